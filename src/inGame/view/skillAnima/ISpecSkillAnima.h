#pragma once
// The contract of a special skill animation: built without arguments, `call`
// plays the skill's animation for a cast at the caster's position (direction −1
// mirrors it for a caster on the right-hand side), `dispose` removes what it shows.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace varnholt {

class ISpecSkillAnima {
public:
    virtual ~ISpecSkillAnima() = default;

    virtual void call(int skillId, double x, double y, double damage = 0, int direction = 1) = 0;
    virtual void dispose() = 0;
    // Its show has nothing left to draw or to wait for: the caster may let it
    // go (what it left on the field stays there). Unknown: false.
    [[nodiscard]] virtual bool finished() const { return false; }
};

using SpecSkillAnimaPtr = std::shared_ptr<ISpecSkillAnima>;

// The special animations of one role's casts: each kept while its show runs
// and let go at the role's next cast once it has finished; the role's end
// disposes the rest.
class SpecSkillAnimaList {
public:
    void add(SpecSkillAnimaPtr anima) {
        std::erase_if(_live, [](const SpecSkillAnimaPtr& held) { return held->finished(); });
        _live.push_back(std::move(anima));
    }
    void disposeAll() {
        for (const auto& anima : std::exchange(_live, {})) anima->dispose();
    }
    [[nodiscard]] std::size_t size() const { return _live.size(); }

private:
    std::vector<SpecSkillAnimaPtr> _live;
};

}  // namespace varnholt
