#pragma once
// The contract of a special skill animation: built without arguments, `call`
// plays the skill's animation for a cast at the caster's position (direction −1
// mirrors it for a caster on the right-hand side), `dispose` removes what it shows.
#include <memory>

namespace varnholt {

class ISpecSkillAnima {
public:
    virtual ~ISpecSkillAnima() = default;

    virtual void call(int skillId, double x, double y, double damage = 0, int direction = 1) = 0;
    virtual void dispose() = 0;
};

using SpecSkillAnimaPtr = std::shared_ptr<ISpecSkillAnima>;

}  // namespace varnholt
