#pragma once
// A band of the endless ranking's daily reward; the key is the last rank of the band.
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class EndlessRewardSDS final : public AStaticDataStruct {
public:
    explicit EndlessRewardSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int dropGroup() const { return _dropGroup; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    int _dropGroup = 0;
};

}  // namespace varnholt
