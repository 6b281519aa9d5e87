#pragma once
// The boss of the second raid at one raid level ("raidMeng" table): the fields of
// the first raid's rows under a class of its own.
#include "data/staticData/sds/RaidSDS.h"

namespace varnholt {

class RaidMengSDS final : public RaidSDS {
public:
    explicit RaidMengSDS(const pugi::xml_node& row = {}) : RaidSDS(Unfilled{}) { fill(row); }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;
};

}  // namespace varnholt
