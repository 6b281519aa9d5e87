#include "data/staticData/AStaticDataStruct.h"

#include <sstream>
#include <string>

#include "engine/core/Trace.h"

namespace varnholt {

void AStaticDataStruct::initProps(std::string_view name, std::optional<std::string_view> value) {
    const auto& table = fields();
    const SdsField* field = table.find(name);
    if (!field) {
        engine::trace("[warning] " + table.className() + " has no field _" + std::string(name) + " (row id " +
                      std::to_string(_id) + ")");
        return;
    }
    if (value) field->set(*this, *value);
}

void AStaticDataStruct::fill(const pugi::xml_node& row) {
    const auto& table = fields();
    _className = table.className();
    if (!row) return;
    table.startRow();
    std::string markup;
    for (auto element = row.first_child(); element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element) continue;
        std::optional<std::string_view> value;
        auto first = element.first_child();
        if (first && first.next_sibling()) {
            // More than one child node: the element's whole markup.
            std::ostringstream out;
            element.print(out, "", pugi::format_raw);
            markup = out.str();
            value = markup;
        } else if (first && (first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata)) {
            value = std::string_view(first.value());
        }
        initProps(element.name(), value);
    }
}

}  // namespace varnholt
