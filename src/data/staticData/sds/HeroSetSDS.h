/*
 * Holds one table row as plain members that are loaded during construction and read through const
 * accessors. The constructor hands the XML row to fill(), and the private fields() override
 * supplies the table that says which members to load. This class adds no setters, and accessors
 * that return references stay valid only as long as the row object lives.
 */
#pragma once
// A hero set of the "heroSet" table: the bonuses given while every member hero is in the
// working line-up. Members are hero ids as texts.
#include <optional>
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class HeroSetSDS final : public AStaticDataStruct {
public:
    // fill() runs in this constructor's body, when the members already have their initial values
    // and the virtual fields() resolves to this class. Moved into the base constructor, the call
    // could not reach this override. Without an argument, row is an empty node.
    explicit HeroSetSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] int bowAtk() const { return _bowAtk; }
    [[nodiscard]] int bowSpeed() const { return _bowSpeed; }
    [[nodiscard]] int bowCrit() const { return _bowCrit; }
    [[nodiscard]] int arrowWeight() const { return _arrowWeight; }
    [[nodiscard]] int arrowNum() const { return _arrowNum; }
    [[nodiscard]] int wallHp() const { return _wallHp; }
    [[nodiscard]] int totalQuality() const { return _totalQuality; }
    // No value and an empty text are different states, so check for a value before dereferencing.
    [[nodiscard]] const std::optional<std::string>& desc() const { return _desc; }
    [[nodiscard]] int type() const { return _type; }
    [[nodiscard]] int arrowFire() const { return _arrowFire; }
    [[nodiscard]] int arrowThunder() const { return _arrowThunder; }
    [[nodiscard]] int arrowIce() const { return _arrowIce; }
    [[nodiscard]] int arrowEndAll() const { return _arrowEndAll; }
    [[nodiscard]] int critHurt() const { return _critHurt; }
    [[nodiscard]] int wallReduceAd() const { return _wallReduceAd; }
    [[nodiscard]] int wallReduceAdc() const { return _wallReduceAdc; }
    [[nodiscard]] int wallHurtAd() const { return _wallHurtAd; }
    [[nodiscard]] int wallInvincible() const { return _wallInvincible; }
    [[nodiscard]] const std::vector<std::string>& heros() const { return _heros; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    std::string _name;
    int _bowAtk = 0;
    int _bowSpeed = 0;
    int _bowCrit = 0;
    int _arrowWeight = 0;
    int _arrowNum = 0;
    int _wallHp = 0;
    int _totalQuality = 0;
    std::optional<std::string> _desc;
    int _type = 0;
    int _arrowFire = 0;
    int _arrowThunder = 0;
    int _arrowIce = 0;
    int _arrowEndAll = 0;
    int _critHurt = 0;
    int _wallReduceAd = 0;
    int _wallReduceAdc = 0;
    int _wallHurtAd = 0;
    int _wallInvincible = 0;
    std::vector<std::string> _heros;
};

}  // namespace varnholt
