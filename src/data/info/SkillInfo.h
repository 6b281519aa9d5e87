#pragma once
// The active skill of one hero: its row, its experience and level on the skill
// curve, and its cool-down, which falls with the level and with the rings of the
// hero that has it.
#include <memory>

#include "engine/core/EventDispatcher.h"

namespace varnholt {

class SkillSDS;

class SkillInfo : public engine::EventDispatcher {
public:
    // Starts at experience 0, level 1.
    SkillInfo(int skillId, int heroID, int heroSID);

    [[nodiscard]] const std::shared_ptr<const SkillSDS>& sds() const { return _sds; }
    [[nodiscard]] int heroID() const { return _heroID; }
    // The server id of the hero, by which its rings are found.
    [[nodiscard]] int heroSID() const { return _heroSID; }
    void setTutorialHeroSID(int sid) { _heroSID = sid; }

    // Total experience; fractions occur.
    [[nodiscard]] double exp() const { return _exp; }
    // The level follows from the curve (the experience truncated); reaching the
    // top level sets the experience to that level's total. LEVEL_CHANGE when the
    // level changes, then EXP_CHANGE for every stored value.
    void setExp(double exp);
    [[nodiscard]] int level() const { return _level; }
    // The number of levels of the skill curve.
    [[nodiscard]] int getMaxLv() const;
    [[nodiscard]] int getLevelByExp(int exp) const;

    // Cool-down in milliseconds at the current level, shortened by the rings of
    // the owned hero whose server id is heroSID.
    [[nodiscard]] int cd() const;
    // The row's cool-down less 2 % per level above 1, truncated.
    [[nodiscard]] int getCDByLevel(int level) const;

private:
    std::shared_ptr<const SkillSDS> _sds;
    int _heroID;
    int _heroSID;
    double _exp = -1;
    int _level = 1;
};

}  // namespace varnholt
