#pragma once
// Whether a pugixml node handle points at a node, read in place: the handle's
// own test is a library call, and filling the rows tests every element.
#include <pugixml.hpp>

namespace varnholt::detail {

class XmlNodes : private pugi::xml_node {
public:
    [[nodiscard]] static bool isNode(const pugi::xml_node& node) { return node.*(&XmlNodes::_root) != nullptr; }
};

inline bool isNode(const pugi::xml_node& node) { return XmlNodes::isNode(node); }

}  // namespace varnholt::detail
