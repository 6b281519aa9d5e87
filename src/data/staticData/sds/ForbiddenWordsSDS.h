#pragma once
// The words refused in player names ("forbiddenWords" table, row 1).
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class ForbiddenWordsSDS final : public AStaticDataStruct {
public:
    explicit ForbiddenWordsSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] const std::vector<std::string>& words() const { return _words; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    std::vector<std::string> _words;
};

}  // namespace varnholt
