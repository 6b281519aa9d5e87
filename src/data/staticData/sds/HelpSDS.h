#pragma once
// One help page of the mode screens ("help" table).
#include <string>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class HelpSDS final : public AStaticDataStruct {
public:
    explicit HelpSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const std::string& content() const { return _content; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    std::string _name;
    std::string _content;
};

}  // namespace varnholt
