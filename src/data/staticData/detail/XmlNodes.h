#pragma once
// Walking the parsed design tables node by node. pugixml's accessors are
// functions of its library, each a call (and a node handle built and returned)
// per node visited: filling the rows of a table spent more time in those calls
// than in everything else the walk does. So the walk reads the links and texts
// of a node in place where it can, from the layout of the nodes of pugixml 1.x
// in its default (not compact) build: a word of header, then name, value,
// parent, first child, the cyclic previous sibling, next sibling and first
// attribute, all pointer-sized. That layout is checked once against the
// accessors on a probe document; where it differs the walk goes through the
// accessors instead, with the same results.
//
// Both ways are written as a policy with the same static functions over node
// pointers (never null), so that each walk is written once:
//   firstChild, nextSibling   the links, nullptr at the end
//   name, value               the texts, "" for none
//   type                      the node's kind
//   childValue                as pugi::xml_node::child_value()
#include <cstdint>
#include <cstring>

#include <pugixml.hpp>

namespace varnholt::detail {

using XmlNode = pugi::xml_node_struct*;

class XmlNodes : private pugi::xml_node {
public:
    // The node a handle points at (nullptr for an empty handle), read in place.
    [[nodiscard]] static XmlNode of(const pugi::xml_node& node) { return node.*(&XmlNodes::_root); }
};

inline XmlNode nodeOf(const pugi::xml_node& node) { return XmlNodes::of(node); }
inline bool isNode(const pugi::xml_node& node) { return XmlNodes::of(node) != nullptr; }

// Through the library's accessors.
struct LibraryXml {
    static XmlNode firstChild(XmlNode n) { return pugi::xml_node(n).first_child().internal_object(); }
    static XmlNode nextSibling(XmlNode n) { return pugi::xml_node(n).next_sibling().internal_object(); }
    static const char* name(XmlNode n) { return pugi::xml_node(n).name(); }
    static const char* value(XmlNode n) { return pugi::xml_node(n).value(); }
    static pugi::xml_node_type type(XmlNode n) { return pugi::xml_node(n).type(); }
    static const char* childValue(XmlNode n) { return pugi::xml_node(n).child_value(); }
};

// The layout read in place (only where directXml() says it holds).
struct DirectXml {
    static XmlNode firstChild(XmlNode n) { return word<XmlNode>(n, kFirstChild); }
    static XmlNode nextSibling(XmlNode n) { return word<XmlNode>(n, kNextSibling); }
    static const char* name(XmlNode n) { return orEmpty(word<const char*>(n, kName)); }
    static const char* value(XmlNode n) { return orEmpty(word<const char*>(n, kValue)); }
    static pugi::xml_node_type type(XmlNode n) {
        return static_cast<pugi::xml_node_type>(word<std::uintptr_t>(n, kHeader) & kTypeMask);
    }
    static const char* childValue(XmlNode n) {
        // An element's own (embedded) text, else its first text or CDATA child's.
        if (const char* own = word<const char*>(n, kValue); own && type(n) == pugi::node_element) return own;
        for (XmlNode c = firstChild(n); c; c = nextSibling(c)) {
            const auto t = type(c);
            const char* text = word<const char*>(c, kValue);
            if ((t == pugi::node_pcdata || t == pugi::node_cdata) && text) return text;
        }
        return "";
    }

    // The words of a node, in pointer-sized steps, and the kind's bits of its header.
    static constexpr int kHeader = 0;
    static constexpr int kName = 1;
    static constexpr int kValue = 2;
    static constexpr int kFirstChild = 4;
    static constexpr int kNextSibling = 6;
    static constexpr std::uintptr_t kTypeMask = 15;

    // A word as stored, possibly null (for the layout check).
    template <class T>
    static T word(XmlNode n, int index) {
        T v;
        std::memcpy(&v, reinterpret_cast<const char*>(n) + index * sizeof(void*), sizeof v);
        return v;
    }

private:
    static const char* orEmpty(const char* text) { return text ? text : ""; }
};

// Whether DirectXml may be used: the layout check passed (done on first call)
// and the walk has not been sent through the accessors.
[[nodiscard]] bool directXml();
// Sends the walk through the accessors (false) or back in place (true, only if
// the layout check passed); returns the previous setting. For tests.
bool useDirectXml(bool direct);

}  // namespace varnholt::detail
