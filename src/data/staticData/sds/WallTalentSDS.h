/*
 * Holds one talent row in private fields, filled by the constructor through fill(). Costs, rates
 * and values are stored as a base and a per-level amount; the class does no arithmetic on them, so
 * the caller combines the two.
 */
#pragma once
// A wall talent ("wallTalent" table, ids 1 to 10): costs and values per level.
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class WallTalentSDS final : public AStaticDataStruct {
public:
    // Runs after the member defaults are set, when a virtual call to fields() already resolves to
    // this class.
    explicit WallTalentSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int type() const { return _type; }
    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const std::string& desc() const { return _desc; }
    [[nodiscard]] int requireLevel() const { return _requireLevel; }
    [[nodiscard]] int maxLevel() const { return _maxLevel; }
    [[nodiscard]] int baseGold() const { return _baseGold; }
    [[nodiscard]] int goldPerLevel() const { return _goldPerLevel; }
    [[nodiscard]] int baseDiamond() const { return _baseDiamond; }
    [[nodiscard]] int diamondPerLevel() const { return _diamondPerLevel; }
    [[nodiscard]] double baseRate() const { return _baseRate; }
    [[nodiscard]] double ratePerLevel() const { return _ratePerLevel; }
    [[nodiscard]] double baseValue() const { return _baseValue; }
    [[nodiscard]] double valuePerLevel() const { return _valuePerLevel; }
    [[nodiscard]] const std::string& icon() const { return _icon; }
    // Required talents and their levels are handed out as text entries in two separate lists, and
    // callers convert them to numbers.
    [[nodiscard]] const std::vector<std::string>& preTalentId() const { return _preTalentId; }
    [[nodiscard]] const std::vector<std::string>& preTalentLevel() const { return _preTalentLevel; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    int _type = 0;
    // Plain strings here, so a missing text cannot be told from an empty one.
    std::string _name;
    std::string _desc;
    int _requireLevel = 0;
    int _maxLevel = 0;
    int _baseGold = 0;
    int _goldPerLevel = 0;
    int _baseDiamond = 0;
    int _diamondPerLevel = 0;
    double _baseRate = 0;
    double _ratePerLevel = 0;
    double _baseValue = 0;
    double _valuePerLevel = 0;
    std::string _icon;
    std::vector<std::string> _preTalentId;
    std::vector<std::string> _preTalentLevel;
};

}  // namespace varnholt
