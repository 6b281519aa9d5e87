#include "data/staticData/AStaticDataStruct.h"

#include <sstream>
#include <string>

#include "data/staticData/detail/XmlNodes.h"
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
    const auto& table = fields();
    if (!detail::isNode(row)) return;
    table.startRow();
    if (detail::directXml())
        fillFrom<detail::DirectXml>(table, detail::nodeOf(row));
    else
        fillFrom<detail::LibraryXml>(table, detail::nodeOf(row));
}

template <class Xml>
void AStaticDataStruct::fillFrom(const SdsFieldTable& table, pugi::xml_node_struct* row) {
    std::string markup;
    for (detail::XmlNode element = Xml::firstChild(row); element; element = Xml::nextSibling(element)) {
        // Text between the row's elements has no name; only elements have.
        const char* name = Xml::name(element);
        if (!*name) continue;
        const SdsField* field = table.find(name);
        if (!field) {
            warnUnknown(name);
            continue;
        }
        // A text that is the element's first child may be kept in the element
        // itself (the loader parses so) or be a child node of its own.
        const char* embedded = Xml::value(element);
        const detail::XmlNode first = Xml::firstChild(element);
        if (*embedded && !first) {
            field->set(*this, embedded);
        } else if (*embedded || (first && Xml::nextSibling(first))) {
            // More than one child node: the element's whole markup.
            std::ostringstream out;
            pugi::xml_node(element).print(out, "", pugi::format_raw);
            markup = out.str();
            field->set(*this, markup.c_str());
        } else if (first && !*Xml::name(first)) {
            field->set(*this, Xml::value(first));  // the one text (or CDATA) node
        }
        // An element whose only child is an element holds no value either.
    }
}

}  // namespace varnholt
