#pragma once
// A step of the growth fund: the player level from which its reward can be claimed.
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class GrowthFundSDS final : public AStaticDataStruct {
public:
    explicit GrowthFundSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int level() const { return _level; }
    [[nodiscard]] int dropGroup() const { return _dropGroup; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    int _level = 0;
    int _dropGroup = 0;
};

}  // namespace varnholt
