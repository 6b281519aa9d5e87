/*
 * Turns one level row into typed members that the constructor loads and const accessors hand out.
 * Most accessors return the member unchanged, but three multipliers are scaled on reading, so the
 * member and its accessor give different numbers. Lists stay as vectors of texts, which leaves
 * converting them to numbers and matching related lists to the caller.
 */
#pragma once
// One fightable level of the "sceneLevel" table: a normal or hard campaign level, a timed
// instance level or a training level. The monster multipliers are stored four times over and
// read as a quarter.
#include <optional>
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class SceneLevelSDS final : public AStaticDataStruct {
public:
    // fill() must run after the initial values are set and while fields() resolves to this class,
    // and both hold in this body.
    explicit SceneLevelSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int dropGroup() const { return _dropGroup; }
    [[nodiscard]] int type() const { return _type; }
    // Like name, desc and res below, this may hold no value, so test it before dereferencing.
    [[nodiscard]] const std::optional<std::string>& thumb() const { return _thumb; }
    [[nodiscard]] int exp() const { return _exp; }
    [[nodiscard]] int playerExp() const { return _playerExp; }
    [[nodiscard]] const std::optional<std::string>& name() const { return _name; }
    [[nodiscard]] const std::optional<std::string>& desc() const { return _desc; }
    [[nodiscard]] const std::optional<std::string>& res() const { return _res; }
    [[nodiscard]] int gold() const { return _gold; }
    [[nodiscard]] int diamond() const { return _diamond; }
    [[nodiscard]] bool isBoss() const { return _isBoss; }
    [[nodiscard]] int seaBattle() const { return _seaBattle; }
    // The division is in floating point, so fractions survive: a stored 6 reads as 1.5 and a
    // stored 1 as 0.25. Code inside this class should call the accessor too, because _atkK itself
    // is four times the effective multiplier.
    [[nodiscard]] double atkK() const { return _atkK / 4; }
    [[nodiscard]] double hpK() const { return _hpK / 4; }
    [[nodiscard]] double defK() const { return _defK / 4; }
    // Not divided by 4, unlike the three multipliers above.
    [[nodiscard]] double hitQualityK() const { return _hitQualityK; }
    [[nodiscard]] int winCondition() const { return _winCondition; }
    [[nodiscard]] int killNumber() const { return _killNumber; }
    [[nodiscard]] int totalNumber() const { return _totalNumber; }
    [[nodiscard]] int levelTime() const { return _levelTime; }
    [[nodiscard]] int difficulty() const { return _difficulty; }
    [[nodiscard]] int hpItem() const { return _hpItem; }
    [[nodiscard]] int apCost() const { return _apCost; }
    [[nodiscard]] int dailyLimit() const { return _dailyLimit; }
    // The four npc lists are separate vectors whose lengths are not compared here. Code that pairs
    // them by index must keep within the shortest one.
    [[nodiscard]] const std::vector<std::string>& npcHeroId() const { return _npcHeroId; }
    [[nodiscard]] const std::vector<std::string>& npcLevel() const { return _npcLevel; }
    [[nodiscard]] const std::vector<std::string>& npcX() const { return _npcX; }
    [[nodiscard]] const std::vector<std::string>& npcY() const { return _npcY; }
    [[nodiscard]] const std::vector<std::string>& stoneLevels() const { return _stoneLevels; }
    // Coordinates are texts as well and need converting before arithmetic; the lists may be empty.
    [[nodiscard]] const std::vector<std::string>& stoneX() const { return _stoneX; }
    [[nodiscard]] const std::vector<std::string>& stoneY() const { return _stoneY; }
    [[nodiscard]] const std::vector<std::string>& ironX() const { return _ironX; }
    [[nodiscard]] const std::vector<std::string>& ironY() const { return _ironY; }
    [[nodiscard]] const std::vector<std::string>& beginDialog() const { return _beginDialog; }
    // Returned by reference to avoid copying the list; copy it if it must outlive the level
    // object.
    [[nodiscard]] const std::vector<std::string>& endDialog() const { return _endDialog; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    int _dropGroup = 0;
    int _type = 0;
    std::optional<std::string> _thumb;
    int _exp = 0;
    int _playerExp = 0;
    std::optional<std::string> _name;
    std::optional<std::string> _desc;
    std::optional<std::string> _res;
    int _gold = 0;
    int _diamond = 0;
    bool _isBoss = false;
    int _seaBattle = 0;
    // The initial value is the stored number, before the accessor's division.
    double _atkK = 1;
    double _hpK = 1;
    double _defK = 1;
    double _hitQualityK = 1;
    // Starts at 1 while the neighbouring counters start at 0, so an object that loads no condition
    // still reports condition 1.
    int _winCondition = 1;
    int _killNumber = 0;
    int _totalNumber = 0;
    int _levelTime = 0;
    int _difficulty = 0;
    int _hpItem = 0;
    int _apCost = 0;
    int _dailyLimit = 0;
    std::vector<std::string> _npcHeroId;
    std::vector<std::string> _npcLevel;
    std::vector<std::string> _npcX;
    std::vector<std::string> _npcY;
    std::vector<std::string> _stoneLevels;
    std::vector<std::string> _stoneX;
    std::vector<std::string> _stoneY;
    std::vector<std::string> _ironX;
    std::vector<std::string> _ironY;
    std::vector<std::string> _beginDialog;
    std::vector<std::string> _endDialog;
};

}  // namespace varnholt
