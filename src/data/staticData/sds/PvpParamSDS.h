#pragma once
// One arena tuning factor ("pvpParam" table, ids 1 to 4).
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class PvpParamSDS final : public AStaticDataStruct {
public:
    explicit PvpParamSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] double value() const { return _value; }
    [[nodiscard]] const std::string& des() const { return _des; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    double _value = 1;
    std::string _des;
};

}  // namespace varnholt
