/*
 * Keeps the values of a crossbow grade read-only once the constructor has run fill(). Numbers come
 * back as copies, texts as references that live as long as the row object.
 */
#pragma once
// A crossbow grade ("bowLevel" table) and what it takes to evolve from it.
#include <optional>
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class BowLevelSDS final : public AStaticDataStruct {
public:
    // Without an argument the node is empty, so there is nothing to read and the defaults below
    // remain: numbers 0, texts unset.
    explicit BowLevelSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] const std::optional<std::string>& name() const { return _name; }
    [[nodiscard]] int weight() const { return _weight; }
    [[nodiscard]] int crit() const { return _crit; }
    [[nodiscard]] int arrowNum() const { return _arrowNum; }
    [[nodiscard]] int upgradeDiamond() const { return _upgradeDiamond; }
    [[nodiscard]] const std::optional<std::string>& res() const { return _res; }
    [[nodiscard]] const std::optional<std::string>& arrowRes() const { return _arrowRes; }
    [[nodiscard]] int reqAtkLv() const { return _reqAtkLv; }
    [[nodiscard]] int reqSpeedLv() const { return _reqSpeedLv; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    std::optional<std::string> _name;
    int _weight = 0;
    int _crit = 0;
    int _arrowNum = 0;
    int _upgradeDiamond = 0;
    // Unset is not the same as an empty text, so check has_value() before using it.
    std::optional<std::string> _res;
    std::optional<std::string> _arrowRes;
    int _reqAtkLv = 0;
    int _reqSpeedLv = 0;
};

}  // namespace varnholt
