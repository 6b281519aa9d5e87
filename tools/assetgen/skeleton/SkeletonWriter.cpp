/*
 * Serialises skeleton data by one template, write, which walks armatures, bones, slots and
 * animations and emits them through an output type. XmlOut turns fields into attributes and list
 * items into child nodes; JsonOut turns them into object keys and arrays of objects. Because both
 * share the walk, a field added to it appears in both syntaxes under the same name. The two public
 * functions differ in how they set up the document and print it.
 */
#include "skeleton/SkeletonWriter.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace assetgen {

namespace {

using engine::BoneTransform;
using engine::Ease;
using engine::Transitions;

// Shortest text that reads back to the same number.
std::string number(double v) {
    // The shortest form of a double takes at most 24 characters, so the buffer suffices. to_chars
    // adds no terminating zero, hence the string is built from the two ends.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : "0";
}

// Both syntaxes through one interface: a node takes fields and list items.
struct XmlOut {
    // A pugixml node is a light handle, so copies of XmlOut still write into the same document.
    pugi::xml_node node;
    // append_attribute does not look for an existing key: writing a key twice on one node would
    // give two attributes, where the JSON side would overwrite the value.
    void text(const char* key, const std::string& v) { node.append_attribute(key).set_value(v.c_str()); }
    void num(const char* key, double v) { text(key, number(v)); }
    void flag(const char* key, bool v) { text(key, v ? "true" : "false"); }
    XmlOut item(const char* list) { return {node.append_child(list)}; }
};

// The pointer leads into the document. Adding another item to the same list may move its elements,
// so an item must be finished before its next sibling is made; write keeps to this order.
struct JsonOut {
    nlohmann::ordered_json* node;
    void text(const char* key, const std::string& v) { (*node)[key] = v; }
    void num(const char* key, double v) {
        // Whole numbers are stored as integers, so 24.0 prints as 24 and not 24.0. The limit of
        // 1e15 keeps the cast well within the range of long long.
        if (v == std::floor(v) && std::fabs(v) < 1e15)
            (*node)[key] = static_cast<long long>(v);
        else
            (*node)[key] = v;
    }
    void flag(const char* key, bool v) { (*node)[key] = v; }
    JsonOut item(const char* list) {
        // Indexing a missing key creates a null value, which the next line makes an array. A list
        // without items therefore leaves no key at all.
        auto& array = (*node)[list];
        if (!array.is_array()) array = nlohmann::ordered_json::array();
        array.push_back(nlohmann::ordered_json::object());
        return {&array.back()};
    }
};

template <class Out>
void transform(Out& out, const BoneTransform& t) {
    // The values left out here must be the ones the parser fills in, or the data will not read
    // back equal. Position and rotation rest at 0, scale at 1.
    if (t.x != 0) out.num("x", t.x);
    if (t.y != 0) out.num("y", t.y);
    if (t.rotation != 0) out.num("rotation", t.rotation);
    if (t.scaleX != 1) out.num("scaleX", t.scaleX);
    if (t.scaleY != 1) out.num("scaleY", t.scaleY);
}

template <class Out>
void ease(Out& out, const Ease& e) {
    if (e.name != Transitions::LINEAR) out.text("tween", e.name);
}

// Call order is output order: the XML nodes and the ordered JSON keys both keep it. Fields written
// without a condition, such as names, duration and frame, appear even when they are 0 or empty.
template <class Out>
void write(Out root, const engine::SkeletonData& data) {
    root.text("name", data.name);
    for (const auto& a : data.armatures) {
        Out arm = root.item("armature");
        arm.text("name", a.name);
        arm.num("frameRate", a.frameRate);
        for (const auto& b : a.bones) {
            Out bone = arm.item("bone");
            bone.text("name", b.name);
            if (!b.parent.empty()) bone.text("parent", b.parent);
            transform(bone, b.transform);
        }
        for (const auto& s : a.slots) {
            Out slot = arm.item("slot");
            slot.text("name", s.name);
            slot.text("bone", s.bone);
            if (!s.display.empty()) slot.text("display", s.display);
            if (s.x != 0) slot.num("x", s.x);
            if (s.y != 0) slot.num("y", s.y);
            if (s.alpha != 1) slot.num("alpha", s.alpha);
            if (!s.visible) slot.flag("visible", false);
        }
        for (const auto& m : a.animations) {
            Out anim = arm.item("animation");
            anim.text("name", m.name);
            anim.num("duration", m.duration);
            // The default is one play, so an endless animation with 0 is written out.
            if (m.playTimes != 1) anim.num("playTimes", m.playTimes);
            if (m.fadeInTime != 0) anim.num("fadeInTime", m.fadeInTime);
            for (const auto& line : m.timelines) {
                Out t = anim.item("timeline");
                t.text("bone", line.bone);
                for (const auto& k : line.frames) {
                    Out f = t.item("frame");
                    f.num("frame", k.frame);
                    transform(f, k.offset);
                    ease(f, k.ease);
                }
            }
            for (const auto& line : m.slotTimelines) {
                Out t = anim.item("slotTimeline");
                t.text("slot", line.slot);
                for (const auto& k : line.frames) {
                    Out f = t.item("frame");
                    f.num("frame", k.frame);
                    if (k.alpha != 1) f.num("alpha", k.alpha);
                    if (!k.visible) f.flag("visible", false);
                    ease(f, k.ease);
                }
            }
            // Both label lists have the same shape and differ in the item name. The pairs hold
            // pointers, so the lists are not copied.
            for (auto [list, labels] : {std::pair{"event", &m.events}, std::pair{"action", &m.actions}})
                for (const auto& e : *labels) {
                    Out label = anim.item(list);
                    label.num("frame", e.frame);
                    label.text("name", e.name);
                }
        }
    }
}

}  // namespace

std::string skeletonToXml(const engine::SkeletonData& data) {
    pugi::xml_document doc;
    // The declaration has to be the first child, before the root node. Adding it by hand lets it
    // name the encoding used in the save below.
    auto decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    write(XmlOut{doc.append_child("skeleton")}, data);
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// Indents by one space and leaves non-ASCII characters unescaped. Invalid UTF-8 is replaced, since
// dump would throw on it by default.
std::string skeletonToJson(const engine::SkeletonData& data) {
    nlohmann::ordered_json doc = nlohmann::ordered_json::object();
    write(JsonOut{&doc}, data);
    return doc.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace assetgen
