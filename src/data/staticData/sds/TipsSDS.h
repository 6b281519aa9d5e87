#pragma once
// One tip of the loading view ("tips" table).
#include <optional>
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class TipsSDS final : public AStaticDataStruct {
public:
    explicit TipsSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] const std::optional<std::string>& value() const { return _value; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    std::optional<std::string> _value;
};

}  // namespace varnholt
