#pragma once
// The pieces of a suggested player name ("randomName" table, its single row under key 0).
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class RandomNameSDS final : public AStaticDataStruct {
public:
    explicit RandomNameSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] const std::vector<std::string>& from() const { return _from; }
    [[nodiscard]] const std::vector<std::string>& lastname() const { return _lastname; }
    [[nodiscard]] const std::vector<std::string>& firstname() const { return _firstname; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    std::vector<std::string> _from;
    std::vector<std::string> _lastname;
    std::vector<std::string> _firstname;
};

}  // namespace varnholt
