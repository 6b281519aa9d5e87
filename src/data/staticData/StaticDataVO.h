#pragma once
// One registered design table: its name (also its file name without folder and
// extension), the row class built for each row, the element that keys the rows,
// and the rows by key. The table owns its rows; a reload replaces them all.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <pugixml.hpp>

#include "data/staticData/AStaticDataStruct.h"
#include "toolkit/ds/HashMap.h"

namespace varnholt {

using StaticDataRow = std::shared_ptr<AStaticDataStruct>;
using StaticDataMap = HashMap<int, StaticDataRow>;

// A row class as the registry knows it: its name and how to build a row from an
// element. A table whose row class is not written yet has a name and no builder.
struct SdsClass {
    using Builder = StaticDataRow (*)(const pugi::xml_node& row);

    std::string_view name;
    Builder build = nullptr;

    template <class Row>
    static SdsClass of(std::string_view name) {
        return {name, [](const pugi::xml_node& row) -> StaticDataRow { return std::make_shared<Row>(row); }};
    }
    static SdsClass pending(std::string_view name) { return {name, nullptr}; }
};

class StaticDataVO {
public:
    StaticDataVO(std::string childName, SdsClass sdsClass, std::string indexElementName = "id")
        : sdsClass(sdsClass), indexElementName(std::move(indexElementName)), _childName(std::move(childName)) {}

    [[nodiscard]] const std::string& childName() const { return _childName; }

    SdsClass sdsClass;
    std::string indexElementName;
    StaticDataMap map;

private:
    std::string _childName;
};

}  // namespace varnholt
