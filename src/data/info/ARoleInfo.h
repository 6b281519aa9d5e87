#pragma once
// What every role shares, for heroes and monsters alike: the row of the hero
// table (heroes and monsters share it), the level, and the base attack, HP and
// defence of that level.
#include <memory>

#include "engine/core/EventDispatcher.h"

namespace varnholt {

class HeroSDS;

class ARoleInfo : public engine::EventDispatcher {
public:
    // Looks the row up once (an unknown id takes the table's fall-back row).
    explicit ARoleInfo(int id);

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] const std::shared_ptr<const HeroSDS>& sds() const { return _sds; }
    // 0 until a subclass sets it.
    [[nodiscard]] int level() const { return _level; }

    // Row base + level × row increment, each truncated to an integer.
    [[nodiscard]] virtual int maxHP() const;
    [[nodiscard]] virtual int atk() const;
    [[nodiscard]] virtual int def() const;

protected:
    int _level = 0;

private:
    int _id;
    std::shared_ptr<const HeroSDS> _sds;
};

}  // namespace varnholt
