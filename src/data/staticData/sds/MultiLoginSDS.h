#pragma once
// A step of the login-days reward ("multiLogin" table).
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class MultiLoginSDS final : public AStaticDataStruct {
public:
    explicit MultiLoginSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int count() const { return _count; }
    [[nodiscard]] int dropGroup() const { return _dropGroup; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    int _count = 0;
    int _dropGroup = 0;
};

}  // namespace varnholt
