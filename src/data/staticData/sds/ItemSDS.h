/*
 * Keeps an item row as typed members that the constructor loads through fill() and the table from
 * fields(). Callers then read it through const accessors, which return the stored values directly
 * except for icon(), which converts its text. The initial values matter as much as the loaded
 * ones: some numbers start at 0 and others at NaN, so a reader has to know which kind it is
 * handling.
 */
#pragma once
// One piece of equipment of the "item" table: weapon, armour or ring, with the fields of the
// effects its logicType list names.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class ItemSDS final : public AStaticDataStruct {
public:
    // The initial values below are set before this body runs, so fill() overwrites them and not
    // the other way round.
    explicit ItemSDS(const pugi::xml_node& row = {}) { fill(row); }

    // The four descriptive texts are optional, so a caller must handle a missing value separately
    // from an empty text.
    [[nodiscard]] const std::optional<std::string>& name() const { return _name; }
    [[nodiscard]] const std::optional<std::string>& desc() const { return _desc; }
    [[nodiscard]] const std::optional<std::string>& story() const { return _story; }
    [[nodiscard]] const std::optional<std::string>& pDesc() const { return _pDesc; }
    [[nodiscard]] int quality() const { return _quality; }
    [[nodiscard]] int type() const { return _type; }
    [[nodiscard]] int heroType() const { return _heroType; }
    [[nodiscard]] double atk() const { return _atk; }
    [[nodiscard]] double hp() const { return _hp; }
    [[nodiscard]] double atkM() const { return _atkM; }
    [[nodiscard]] double hpM() const { return _hpM; }
    [[nodiscard]] double damageTaken() const { return _damageTaken; }
    [[nodiscard]] double doubleHitRate() const { return _doubleHitRate; }
    [[nodiscard]] double lowHpHighAtk() const { return _lowHpHighAtk; }
    [[nodiscard]] int targetType() const { return _targetType; }
    [[nodiscard]] double targetDamageM() const { return _targetDamageM; }
    [[nodiscard]] int hitEffect() const { return _hitEffect; }
    [[nodiscard]] int mulityShot() const { return _mulityShot; }
    [[nodiscard]] int arrowPen() const { return _arrowPen; }
    [[nodiscard]] double onShotRate() const { return _onShotRate; }
    [[nodiscard]] int rangeAdd() const { return _rangeAdd; }
    [[nodiscard]] double expPercentAdd() const { return _expPercentAdd; }
    [[nodiscard]] double cdPercentDec() const { return _cdPercentDec; }
    [[nodiscard]] int thinkPeriodDec() const { return _thinkPeriodDec; }
    [[nodiscard]] int hitBuffID() const { return _hitBuffID; }
    // Returned by value: keep the string itself, not a pointer or view into the temporary.
    [[nodiscard]] std::string icon() const;
    [[nodiscard]] int sellPrice() const { return _sellPrice; }
    [[nodiscard]] double delay() const { return _delay; }
    [[nodiscard]] double dodgeRate() const { return _dodgeRate; }
    [[nodiscard]] const std::vector<std::string>& logicType() const { return _logicType; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    std::optional<std::string> _name;
    std::optional<std::string> _desc;
    std::optional<std::string> _story;
    std::optional<std::string> _pDesc;
    int _quality = 0;
    int _type = 0;
    int _heroType = 0;
    double _atk = 0;
    double _hp = 0;
    // NaN marks a number that has not been set, which 0 could not do because 0 may be a real
    // value. It compares unequal even to itself and spreads through arithmetic: 100 * (1 + NaN) is
    // NaN. Test these members with std::isnan before using them.
    double _atkM = std::numeric_limits<double>::quiet_NaN();
    double _hpM = std::numeric_limits<double>::quiet_NaN();
    double _damageTaken = std::numeric_limits<double>::quiet_NaN();
    double _doubleHitRate = std::numeric_limits<double>::quiet_NaN();
    double _lowHpHighAtk = std::numeric_limits<double>::quiet_NaN();
    int _targetType = 0;
    double _targetDamageM = std::numeric_limits<double>::quiet_NaN();
    int _hitEffect = 0;
    int _mulityShot = 0;
    int _arrowPen = 0;
    double _onShotRate = std::numeric_limits<double>::quiet_NaN();
    int _rangeAdd = 0;
    double _expPercentAdd = std::numeric_limits<double>::quiet_NaN();
    // Starts at 0, unlike _expPercentAdd above, so an isnan test cannot tell an unset value from a
    // stored 0 here.
    double _cdPercentDec = 0;
    int _thinkPeriodDec = 0;
    int _hitBuffID = 0;
    std::string _icon;
    int _sellPrice = 0;
    double _delay = 0;
    double _dodgeRate = 0;
    std::vector<std::string> _logicType;
};

}  // namespace varnholt
