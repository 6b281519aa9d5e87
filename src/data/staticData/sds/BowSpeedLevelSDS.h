#pragma once
// A crossbow speed level ("bowSpeedLevel" table) and its upgrade cost.
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class BowSpeedLevelSDS final : public AStaticDataStruct {
public:
    explicit BowSpeedLevelSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int speed() const { return _speed; }
    [[nodiscard]] int gold() const { return _gold; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    int _speed = 0;
    int _gold = 0;
};

}  // namespace varnholt
