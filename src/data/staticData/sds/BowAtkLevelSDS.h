#pragma once
// A crossbow attack level ("bowAtkLevel" table) and its upgrade cost.
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class BowAtkLevelSDS final : public AStaticDataStruct {
public:
    explicit BowAtkLevelSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int atk() const { return _atk; }
    [[nodiscard]] int gold() const { return _gold; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    int _atk = 0;
    int _gold = 0;
};

}  // namespace varnholt
