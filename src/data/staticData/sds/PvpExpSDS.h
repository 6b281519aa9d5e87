/*
 * Keeps an arena rank's row as members loaded once by the constructor, and gathers its five combat
 * bonuses into one small value. Battle code can take that value from factorsOf() without treating
 * a player who has no rank as a special case.
 */
#pragma once
// An arena rank ("pvpExp" table): the experience curve, titles, rewards and the bonuses it gives.
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class PvpExpSDS final : public AStaticDataStruct {
public:
    explicit PvpExpSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] int value() const { return _value; }
    [[nodiscard]] const std::string& preName1() const { return _preName1; }
    [[nodiscard]] const std::string& preName2() const { return _preName2; }
    [[nodiscard]] const std::string& preName3() const { return _preName3; }
    [[nodiscard]] int dailyBonus() const { return _dailyBonus; }
    [[nodiscard]] int bonusLv() const { return _bonusLv; }
    [[nodiscard]] const std::string& desc() const { return _desc; }
    [[nodiscard]] double atkDamage() const { return _atkDamage; }
    [[nodiscard]] double skillDamage() const { return _skillDamage; }
    [[nodiscard]] double hp() const { return _hp; }
    [[nodiscard]] double def() const { return _def; }
    [[nodiscard]] double cd() const { return _cd; }

    // The bonuses of a rank as fractions (each taken as 1 + fraction); no
    // rank gives none.
    struct Factors {
        // The zeros are what make an empty Factors neutral: 1 + 0 leaves a number unchanged, while
        // a stored 0.05 turns 200 into 210.
        double hp = 0, def = 0, cd = 0, atkDamage = 0, skillDamage = 0;
    };
    [[nodiscard]] static Factors factorsOf(const PvpExpSDS* rank) {
        // A null rank is a valid argument and yields the zeros above.
        if (!rank) return {};
        // Values are matched by position, and with five doubles the compiler cannot notice a swap.
        // Keep this order the same as the declaration in Factors, which differs from the order of
        // the row's own members.
        return {rank->hp(), rank->def(), rank->cd(), rank->atkDamage(), rank->skillDamage()};
    }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    std::string _name;
    int _value = 0;
    std::string _preName1;
    std::string _preName2;
    std::string _preName3;
    int _dailyBonus = 0;
    int _bonusLv = 0;
    std::string _desc;
    double _atkDamage = 0;
    double _skillDamage = 0;
    double _hp = 0;
    double _def = 0;
    double _cd = 0;
};

}  // namespace varnholt
