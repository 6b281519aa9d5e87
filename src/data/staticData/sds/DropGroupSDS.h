#pragma once
// A drop group: the reward tokens a source may give, shown wherever the game tells what a
// level, chapter, ranking or offer gives. items hands out a copy each time.
#include <string>
#include <vector>

#include "data/staticData/AStaticDataStruct.h"

namespace varnholt {

class DropGroupSDS final : public AStaticDataStruct {
public:
    explicit DropGroupSDS(const pugi::xml_node& row = {}) { fill(row); }

    [[nodiscard]] int type() const { return _type; }
    [[nodiscard]] std::vector<std::string> items() const { return _items; }
    [[nodiscard]] const std::vector<std::string>& rate() const { return _rate; }

private:
    [[nodiscard]] const SdsFieldTable& fields() const override;

    int _type = 0;
    std::vector<std::string> _items;
    std::vector<std::string> _rate;
};

}  // namespace varnholt
