#pragma once
// One of the player's ten wall talents: its row, its level (0 = not learnt) and
// the value and rate of that level. Both are truncated toward zero to two
// decimals in decimal terms: talent 2 at level 3 has the value 2.3, though
// (2 + 3 × 0.1) × 100 is 229.99999999999997 in doubles (the cut forgives a
// few ulps of binary error). The battle reads the same values.
#include <memory>
#include <string>
#include <vector>

namespace varnholt {

class WallTalentSDS;

class WallTalentInfo {
public:
    WallTalentInfo(int id, int level);

    [[nodiscard]] int id() const { return _id; }
    // Looked up once, at construction.
    [[nodiscard]] const std::shared_ptr<const WallTalentSDS>& sds() const { return _sds; }
    [[nodiscard]] int level() const { return _level; }
    [[nodiscard]] double value() const { return _value; }
    [[nodiscard]] double rate() const { return _rate; }

    // The player's level reaches the row's requireLevel and every prerequisite
    // talent of the player its level. The row's maxLevel is the screen's test.
    [[nodiscard]] bool isLevelUpEnable() const;
    // The price of the next level.
    [[nodiscard]] int goldNeed() const;
    [[nodiscard]] int diamondNeed() const;
    // The row's text with "$value$" and "$rate$" replaced by the numbers.
    [[nodiscard]] std::string desc() const;
    // One level up; value and rate follow.
    void upGrade();

    // The talent of that id in a list: the first that holds it, so that a list
    // naming an id twice (a login record may) reads the same on the wall's
    // screens and in battle.
    [[nodiscard]] static std::shared_ptr<WallTalentInfo> find(const std::vector<std::shared_ptr<WallTalentInfo>>& list,
                                                              int talentId);

private:
    void compute();

    int _id;
    std::shared_ptr<const WallTalentSDS> _sds;
    int _level;
    double _value = 0;
    double _rate = 0;
};

}  // namespace varnholt
