#pragma once
// A step of the purchase-total reward ("payReward" table).
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class PayRewardSDS final : public AStaticDataStruct {
public:
    explicit PayRewardSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int count() const { return _count; }
    [[nodiscard]] int dropGroup() const { return _dropGroup; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    int _count = 0;
    int _dropGroup = 0;
};

}  // namespace varnholt
