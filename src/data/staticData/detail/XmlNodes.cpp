#include "data/staticData/detail/XmlNodes.h"

#include "engine/core/Trace.h"

namespace varnholt::detail {

namespace {

bool sameText(const char* direct, const char* library) {
    // Where a node holds a text, both give that very text; where it holds none,
    // the library gives an empty one.
    return direct ? direct == library : *library == '\0';
}

// Every node under `n` (and `n`) reads the same both ways.
bool agrees(XmlNode n, int depth = 0) {
    if (depth > 16) return false;
    if (DirectXml::firstChild(n) != LibraryXml::firstChild(n)) return false;
    if (DirectXml::nextSibling(n) != LibraryXml::nextSibling(n)) return false;
    if (!sameText(DirectXml::word<const char*>(n, DirectXml::kName), LibraryXml::name(n))) return false;
    if (!sameText(DirectXml::word<const char*>(n, DirectXml::kValue), LibraryXml::value(n))) return false;
    if (DirectXml::type(n) != LibraryXml::type(n)) return false;
    const char* direct = DirectXml::childValue(n);
    const char* library = LibraryXml::childValue(n);
    if (direct != library && (*direct || *library)) return false;
    for (XmlNode c = LibraryXml::firstChild(n); c; c = LibraryXml::nextSibling(c))
        if (!agrees(c, depth + 1)) return false;
    return true;
}

bool layoutHolds() {
#if defined(PUGIXML_COMPACT) || PUGIXML_VERSION < 1000 || PUGIXML_VERSION >= 2000
    return false;
#else
    static_assert(sizeof(pugi::xml_node) == sizeof(void*), "a node handle is one pointer");
    // Every kind of node, texts kept in their elements or as nodes of their own,
    // empty elements, attributes, and texts after child elements.
    static const char* const kProbe =
        "<?xml version=\"1.0\"?><!DOCTYPE t><!-- note --><t a=\"1\"><row><id>7</id><s>text<b/>tail</s>"
        "<e/><c><![CDATA[x]]></c><?pi v?></row><row>  <n>  spaced </n><m><k>1</k></m></row>text</t>";
    const unsigned modes[] = {pugi::parse_default,
                              pugi::parse_default | pugi::parse_trim_pcdata | pugi::parse_embed_pcdata,
                              pugi::parse_full,
                              pugi::parse_full | pugi::parse_embed_pcdata | pugi::parse_ws_pcdata};
    for (unsigned mode : modes) {
        pugi::xml_document doc;
        if (!doc.load_string(kProbe, mode)) return false;
        if (!agrees(nodeOf(doc))) return false;
    }
    return true;
#endif
}

struct State {
    bool holds;
    bool direct;
};

State& state() {
    static State s = [] {
        const bool holds = layoutHolds();
        if (!holds)
            engine::trace("XML nodes are read through the library's accessors: the node layout is not the expected one");
        return State{holds, holds};
    }();
    return s;
}

}  // namespace

bool directXml() { return state().direct; }

bool useDirectXml(bool direct) {
    auto& s = state();
    const bool before = s.direct;
    s.direct = direct && s.holds;
    return before;
}

}  // namespace varnholt::detail
