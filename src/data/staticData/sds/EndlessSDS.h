/*
 * Holds the numbers and lists from which an endless level or tower floor is generated; fill() sets
 * them once in the constructor. Getters return the stored values, except bossSkill(), which splits
 * its texts anew on each call. The lists come back as references into the row, while bossSkill()
 * gives the caller its own copy.
 */
#pragma once
// The generator parameters of one endless level or one tower floor ("endless" table).
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class EndlessSDS final : public AStaticDataStruct {
public:
    // A default-built row is valid too: counts and levels are 0, the four factors are 1 and the
    // lists are empty.
    explicit EndlessSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int enemyLevel() const { return _enemyLevel; }
    [[nodiscard]] int formationLimit() const { return _formationLimit; }
    [[nodiscard]] int disNum() const { return _disNum; }
    [[nodiscard]] int formationNum() const { return _formationNum; }
    [[nodiscard]] int throwerLevel() const { return _throwerLevel; }
    [[nodiscard]] int throwerNum() const { return _throwerNum; }
    [[nodiscard]] int bigoneNum() const { return _bigoneNum; }
    [[nodiscard]] int bigoneLevel() const { return _bigoneLevel; }
    [[nodiscard]] int sceneTime() const { return _sceneTime; }
    [[nodiscard]] double atkK() const { return _atkK; }
    [[nodiscard]] double hpK() const { return _hpK; }
    [[nodiscard]] double defK() const { return _defK; }
    [[nodiscard]] double hitQualityK() const { return _hitQualityK; }
    [[nodiscard]] const std::string& bossName() const { return _bossName; }
    [[nodiscard]] const std::vector<std::string>& enemyIds() const { return _enemyIds; }
    [[nodiscard]] const std::vector<std::string>& bossLevel() const { return _bossLevel; }
    [[nodiscard]] const std::vector<std::string>& bossId() const { return _bossId; }
    [[nodiscard]] const std::vector<std::string>& reward() const { return _reward; }
    // Keep the result in a variable when looping over one inner list, because the returned object
    // is a temporary.
    [[nodiscard]] std::vector<std::vector<std::string>> bossSkill() const;

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    int _enemyLevel = 0;
    int _formationLimit = 0;
    int _disNum = 0;
    int _formationNum = 0;
    int _throwerLevel = 0;
    int _throwerNum = 0;
    int _bigoneNum = 0;
    int _bigoneLevel = 0;
    int _sceneTime = 0;
    // These four start at 1, not 0, so that a value multiplied by a factor the row leaves out
    // stays as it is.
    double _atkK = 1;
    double _hpK = 1;
    double _defK = 1;
    double _hitQualityK = 1;
    std::string _bossName;
    std::vector<std::string> _enemyIds;
    // Boss levels and ids are kept as texts, so callers must convert them before calculating or
    // looking up a row.
    std::vector<std::string> _bossLevel;
    std::vector<std::string> _bossId;
    std::vector<std::string> _reward;
    std::vector<std::string> _bossSkill;
};

}  // namespace varnholt
