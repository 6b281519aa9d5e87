/*
 * Gives read-only access to one tower row after fill() has set its members in the constructor. The
 * two lists come back by reference and are tied to the life of the row object.
 */
#pragma once
// A tower of the "endlessDifficulty" table: its floors and its ranking rewards.
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class EndlessDifficultySDS final : public AStaticDataStruct {
public:
    explicit EndlessDifficultySDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] int minLevel() const { return _minLevel; }
    [[nodiscard]] int recommendedLevel() const { return _recommendedLevel; }
    [[nodiscard]] int defaultReward() const { return _defaultReward; }
    [[nodiscard]] const std::vector<std::string>& levels() const { return _levels; }
    [[nodiscard]] const std::vector<std::string>& rankReward() const { return _rankReward; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    std::string _name;
    int _minLevel = 0;
    int _recommendedLevel = 0;
    int _defaultReward = 0;
    // Entries stay texts here, so a caller that needs a number must convert each one; a row
    // without the column leaves the list empty.
    std::vector<std::string> _levels;
    std::vector<std::string> _rankReward;
};

}  // namespace varnholt
