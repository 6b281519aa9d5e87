#pragma once
// One registered design table: its name (also its file name without folder and
// extension), the row class built for each row, the element that keys the rows,
// and the rows by key. The table owns its rows; a reload replaces them all.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "data/staticData/AStaticDataStruct.h"
#include "toolkit/ds/HashMap.h"

namespace varnholt {

using StaticDataRow = std::shared_ptr<AStaticDataStruct>;
using StaticDataMap = HashMap<int, StaticDataRow>;

// The key of a row element: the integer value of its key element's text; 0
// when it has none or the text is no number.
int staticDataRowKey(const pugi::xml_node& row, const char* keyName);

// The element children of a node, in document order.
std::vector<pugi::xml_node> staticDataRowElements(const pugi::xml_node& root);

// The rows of one load of a table, built in one block: the rows handed out
// share the block, which lives while any of them does.
template <class Row>
class SdsRowBlock {
public:
    explicit SdsRowBlock(std::size_t capacity) : _rows(std::allocator<Row>().allocate(capacity)), _capacity(capacity) {}
    ~SdsRowBlock() {
        std::destroy_n(_rows, _count);
        std::allocator<Row>().deallocate(_rows, _capacity);
    }
    SdsRowBlock(const SdsRowBlock&) = delete;
    SdsRowBlock& operator=(const SdsRowBlock&) = delete;

    // Builds the next row; a row that throws is not counted.
    Row* emplace(const pugi::xml_node& element) {
        Row* row = std::construct_at(_rows + _count, element);
        ++_count;
        return row;
    }

private:
    Row* _rows;
    std::size_t _capacity;
    std::size_t _count = 0;
};

// A row class as the registry knows it: its name and how to build the rows of
// a table from the root element. A table whose row class is not written yet has
// a name and no builder.
struct SdsClass {
    // Adds a row for each child element of the root, in document order, under
    // its key; a later row with a key replaces the earlier one.
    using Builder = void (*)(const pugi::xml_node& root, const char* keyName, StaticDataMap& rows);

    std::string_view name;
    Builder build = nullptr;

    template <class Row>
    static SdsClass of(std::string_view name) {
        return {name, [](const pugi::xml_node& root, const char* keyName, StaticDataMap& rows) {
                    const auto elements = staticDataRowElements(root);
                    auto block = std::make_shared<SdsRowBlock<Row>>(elements.size());
                    rows.reserve(elements.size());
                    for (const auto& e : elements) {
                        Row* row = block->emplace(e);
                        rows.add(staticDataRowKey(e, keyName), StaticDataRow(block, row));
                    }
                }};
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
