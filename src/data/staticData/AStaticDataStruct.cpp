#include "data/staticData/AStaticDataStruct.h"

#include <sstream>
#include <string>

#include "engine/core/Trace.h"

namespace varnholt {

void AStaticDataStruct::initProps(std::string_view name, std::optional<std::string_view> value) {
    const SdsField* field = fields().find(name);
    if (!field)
        warnUnknown(name);
    else if (value)
        field->set(*this, *value);
}

void AStaticDataStruct::warnUnknown(std::string_view name) const {
    engine::trace("[warning] " + fields().className() + " has no field _" + std::string(name) + " (row id " +
                  std::to_string(_id) + ")");
}

void AStaticDataStruct::fill(const pugi::xml_node& row) {
    if (!row) return;
    const auto& table = fields();
    table.startRow();
    std::string markup;
    for (pugi::xml_node element = row.first_child(); element; element = element.next_sibling()) {
        // Text between the row's elements has no name; only elements have.
        const char* name = element.name();
        if (!*name) continue;
        const SdsField* field = table.find(name);
        if (!field) {
            warnUnknown(name);
            continue;
        }
        // A text that is the element's first child may be kept in the element
        // itself (the loader parses so) or be a child node of its own.
        const char* embedded = element.value();
        const pugi::xml_node first = element.first_child();
        if (*embedded && !first) {
            field->set(*this, embedded);
        } else if (*embedded || (first && first.next_sibling())) {
            // More than one child node: the element's whole markup.
            std::ostringstream out;
            element.print(out, "", pugi::format_raw);
            markup = out.str();
            field->set(*this, markup.c_str());
        } else if (first && !*first.name()) {
            field->set(*this, first.value());  // the one text (or CDATA) node
        }
        // An element whose only child is an element holds no value either.
    }
}

}  // namespace varnholt
