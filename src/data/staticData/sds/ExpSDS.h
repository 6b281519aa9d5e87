#pragma once
// A level of an experience curve ("playerExp", "heroExp", "skillExp"): the experience
// gathered in total on reaching it; the player curve also holds the stamina cap.
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class ExpSDS final : public AStaticDataStruct {
public:
    explicit ExpSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int value() const { return _value; }
    [[nodiscard]] int maxAp() const { return _maxAp; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    int _value = 0;
    int _maxAp = 0;
};

}  // namespace varnholt
