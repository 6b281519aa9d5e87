/*
 * Turns XML or JSON text into the skeleton model, checking names, references and frame ranges on
 * the way. Each syntax has a thin node type with the same readers for text, number, flag and list,
 * and one Reader template walks either, so both obey the same rules. Order matters: bones are read
 * before slots and both before the animations, because later parts are looked up among the earlier
 * ones. The first fault leaves its message in _error, false travels up through the calls, and
 * read() hands out the message instead of a model.
 */
#include "engine/skeleton/SkeletonParser.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/core/BoundedJson.h"

namespace engine {

namespace {

// A description nests its keyframes eight levels deep (skeleton, armatures,
// animations, timelines, keyframes); a text nested far deeper is not one.
constexpr int kMaxJsonDepth = 16;

// One field of a node as the reader sees it: absent, a usable value, or present
// but of the wrong kind.
template <class T>
struct Field {
    // Absent lets the model's default stand while Bad stops the reading, so the two must stay
    // apart.
    enum State { Absent, Ok, Bad } state = Absent;
    T value{};
};

// The XML syntax: fields are attributes, lists are child elements of that name.
struct XmlNode {
    // A light handle into the document, which has to outlive it; parseXml keeps the document in a
    // local for the whole read.
    pugi::xml_node node;

    [[nodiscard]] Field<std::string> text(const char* key) const {
        auto a = node.attribute(key);
        if (!a) return {};
        return {Field<std::string>::Ok, a.as_string()};
    }
    [[nodiscard]] Field<double> number(const char* key) const {
        auto a = node.attribute(key);
        if (!a) return {};
        std::string_view s = a.as_string();
        double v = 0;
        // from_chars ignores the locale and skips no leading space, and the check of the end
        // refuses anything left over, so " 12" and "12px" are both Bad. It does accept "inf" and
        // "nan", which is why isfinite() is asked as well.
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || ec != std::errc() || end != s.data() + s.size() || !std::isfinite(v))
            return {Field<double>::Bad, 0};
        return {Field<double>::Ok, v};
    }
    [[nodiscard]] Field<bool> flag(const char* key) const {
        auto a = node.attribute(key);
        if (!a) return {};
        std::string_view s = a.as_string();
        if (s == "1" || s == "true") return {Field<bool>::Ok, true};
        if (s == "0" || s == "false") return {Field<bool>::Ok, false};
        return {Field<bool>::Bad, false};
    }
    [[nodiscard]] Field<std::vector<XmlNode>> list(const char* key) const {
        // Never Absent or Bad in XML: a node without children of that name gives an empty list
        // that is Ok.
        Field<std::vector<XmlNode>> out{Field<std::vector<XmlNode>>::Ok, {}};
        for (auto c : node.children(key)) out.value.push_back({c});
        return out;
    }
};

// The JSON syntax: fields are scalar members, lists are arrays of objects.
struct JsonNode {
    // Points into the parsed document and owns nothing, so the document must stay alive and
    // unchanged while nodes are in use.
    const nlohmann::json* node;

    [[nodiscard]] const nlohmann::json* member(const char* key) const {
        auto it = node->find(key);
        return it == node->end() ? nullptr : &*it;
    }
    [[nodiscard]] Field<std::string> text(const char* key) const {
        auto* m = member(key);
        if (!m) return {};
        if (!m->is_string()) return {Field<std::string>::Bad, {}};
        return {Field<std::string>::Ok, m->get<std::string>()};
    }
    [[nodiscard]] Field<double> number(const char* key) const {
        auto* m = member(key);
        if (!m) return {};
        if (!m->is_number()) return {Field<double>::Bad, 0};
        double v = m->get<double>();
        if (!std::isfinite(v)) return {Field<double>::Bad, 0};
        return {Field<double>::Ok, v};
    }
    [[nodiscard]] Field<bool> flag(const char* key) const {
        auto* m = member(key);
        if (!m) return {};
        if (m->is_boolean()) return {Field<bool>::Ok, m->get<bool>()};
        // Whole numbers 0 and 1 are taken to match the XML flags. A 1.0 is held as a
        // floating-point number and comes out Bad.
        if (m->is_number_integer() && (m->get<std::int64_t>() == 0 || m->get<std::int64_t>() == 1))
            return {Field<bool>::Ok, m->get<std::int64_t>() == 1};
        return {Field<bool>::Bad, false};
    }
    [[nodiscard]] Field<std::vector<JsonNode>> list(const char* key) const {
        Field<std::vector<JsonNode>> out{Field<std::vector<JsonNode>>::Ok, {}};
        auto* m = member(key);
        // A missing list counts as an empty one, as in the XML syntax, so the reader needs no
        // separate case for it.
        if (!m) return out;
        if (!m->is_array()) return {Field<std::vector<JsonNode>>::Bad, {}};
        for (const auto& e : *m) {
            // One entry of another kind spoils the whole list. Letting through objects only means
            // member() can look up keys in each node made here.
            if (!e.is_object()) return {Field<std::vector<JsonNode>>::Bad, {}};
            out.value.push_back({&e});
        }
        return out;
    }
};

// Builds the model from either syntax; the first fault found stops it.
template <class Node>
class Reader {
public:
    // Writes to error only on failure. The skeleton's own name may be missing and its list of
    // armatures may be empty, but an armature must have a name of its own.
    std::optional<SkeletonData> read(const Node& root, std::string& error) {
        SkeletonData data;
        if (!text(root, "name", data.name, false, "skeleton")) return fail(error);
        auto armatures = list(root, "armature", "skeleton");
        if (!armatures) return fail(error);
        std::set<std::string> names;
        for (const auto& a : *armatures) {
            ArmatureData armature;
            if (!readArmature(a, armature)) return fail(error);
            // The set keeps a copy of the name, so moving the armature into the model below does
            // not disturb it.
            if (!names.insert(armature.name).second) {
                _error = "two armatures named \"" + armature.name + "\"";
                return fail(error);
            }
            data.armatures.push_back(std::move(armature));
        }
        return data;
    }

private:
    std::nullopt_t fail(std::string& error) {
        error = _error;
        return std::nullopt;
    }

    // Returns false in every case, so a check can record its message and fail in one statement.
    // The parts join up as: armature "hero": "frameRate" is not above 0.
    bool bad(const std::string& where, const char* key, const std::string& what) {
        _error = where + ": \"" + key + "\" " + what;
        return false;
    }

    // An absent optional text leaves out untouched, so the default of the caller's struct
    // survives. An empty text is a fault only where the field is required.
    bool text(const Node& n, const char* key, std::string& out, bool required, const std::string& where) {
        auto f = n.text(key);
        if (f.state == Field<std::string>::Bad) return bad(where, key, "is not a text");
        if (f.state == Field<std::string>::Absent) return required ? bad(where, key, "is missing") : true;
        if (required && f.value.empty()) return bad(where, key, "is empty");
        out = std::move(f.value);
        return true;
    }

    // Leaves out as it was when the field is absent: a keyframe without scaleX keeps 1, which
    // changes nothing when multiplied in.
    bool number(const Node& n, const char* key, double& out, const std::string& where) {
        auto f = n.number(key);
        if (f.state == Field<double>::Bad) return bad(where, key, "is not a number");
        if (f.state == Field<double>::Ok) out = f.value;
        return true;
    }

    // A whole number of at least `min`.
    bool whole(const Node& n, const char* key, int& out, int min, bool required, const std::string& where) {
        auto f = n.number(key);
        if (f.state == Field<double>::Bad) return bad(where, key, "is not a number");
        if (f.state == Field<double>::Absent) return required ? bad(where, key, "is missing") : true;
        // The range is tested on the double because casting a value that does not fit an int is
        // undefined. With a minimum of 0 this refuses 2.5, -1 and 3000000000.
        if (f.value != std::floor(f.value) || f.value < min || f.value > INT_MAX)
            return bad(where, key, min == 0 ? "is not a whole number of 0 or more" : "is not a whole number");
        out = static_cast<int>(f.value);
        return true;
    }

    bool flag(const Node& n, const char* key, bool& out, const std::string& where) {
        auto f = n.flag(key);
        if (f.state == Field<bool>::Bad) return bad(where, key, "is not 0, 1, true or false");
        if (f.state == Field<bool>::Ok) out = f.value;
        return true;
    }

    // No value means the fault is already recorded and the caller only has to return; an empty
    // list is a good result.
    std::optional<std::vector<Node>> list(const Node& n, const char* key, const std::string& where) {
        auto f = n.list(key);
        if (f.state == Field<std::vector<Node>>::Bad) {
            bad(where, key, "is not a list of objects");
            return std::nullopt;
        }
        return std::move(f.value);
    }

    // Serves both a bone's setup pose and a keyframe's offset. The chain stops at the first bad
    // number, so a later one cannot overwrite its message.
    bool transform(const Node& n, BoneTransform& t, const std::string& where) {
        return number(n, "x", t.x, where) && number(n, "y", t.y, where) &&
               number(n, "rotation", t.rotation, where) && number(n, "scaleX", t.scaleX, where) &&
               number(n, "scaleY", t.scaleY, where);
    }

    bool ease(const Node& n, Ease& e, const std::string& where) {
        if (!text(n, "tween", e.name, false, where)) return false;
        // A tween that is present but empty would have replaced the default name, so it is put
        // back before the curve is looked up.
        if (e.name.empty()) e.name = Transitions::LINEAR;
        e.curve = e.name == "none" ? nullptr : Transitions::getTransition(e.name);
        return true;
    }

    bool readArmature(const Node& n, ArmatureData& a) {
        if (!text(n, "name", a.name, true, "armature")) return false;
        const std::string where = "armature \"" + a.name + "\"";
        if (!number(n, "frameRate", a.frameRate, where)) return false;
        if (!(a.frameRate > 0)) return bad(where, "frameRate", "is not above 0");

        auto bones = list(n, "bone", where);
        if (!bones) return false;
        for (const auto& b : *bones) {
            BoneData bone;
            if (!text(b, "name", bone.name, true, where + ": bone")) return false;
            const std::string bw = where + ": bone \"" + bone.name + "\"";
            if (!text(b, "parent", bone.parent, false, bw) || !transform(b, bone.transform, bw)) return false;
            if (findBone(a, bone.name)) return bad(bw, "name", "is used twice");
            // The bone itself is not in the list yet, so one that names itself as parent is
            // refused as well. Parents therefore come before their children and no loop can form.
            if (!bone.parent.empty() && !findBone(a, bone.parent))
                return bad(bw, "parent", "names no bone defined before it");
            a.bones.push_back(std::move(bone));
        }

        auto slots = list(n, "slot", where);
        if (!slots) return false;
        for (const auto& s : *slots) {
            SlotData slot;
            if (!text(s, "name", slot.name, true, where + ": slot")) return false;
            const std::string sw = where + ": slot \"" + slot.name + "\"";
            if (!text(s, "bone", slot.bone, true, sw) || !text(s, "display", slot.display, false, sw) ||
                !number(s, "x", slot.x, sw) || !number(s, "y", slot.y, sw) || !number(s, "alpha", slot.alpha, sw) ||
                !flag(s, "visible", slot.visible, sw))
                return false;
            if (!findBone(a, slot.bone)) return bad(sw, "bone", "names no bone of the armature");
            // Slot timelines refer to slots by name, so a name has to point to one slot only.
            if (std::any_of(a.slots.begin(), a.slots.end(), [&](const SlotData& o) { return o.name == slot.name; }))
                return bad(sw, "name", "is used twice");
            a.slots.push_back(std::move(slot));
        }

        auto animations = list(n, "animation", where);
        if (!animations) return false;
        for (const auto& m : *animations) {
            AnimationData anim;
            if (!readAnimation(m, a, anim, where)) return false;
            // getAnimation() returns the first match, so a second animation of the same name could
            // not be found by it.
            if (a.getAnimation(anim.name)) return bad(where + ": animation \"" + anim.name + "\"", "name", "is used twice");
            a.animations.push_back(std::move(anim));
        }
        return true;
    }

    static bool findBone(const ArmatureData& a, const std::string& name) {
        return std::any_of(a.bones.begin(), a.bones.end(), [&](const BoneData& b) { return b.name == name; });
    }

    // Keyframes of one timeline: within the animation, strictly increasing.
    bool frameOf(const Node& k, int& frame, int previous, int duration, const std::string& where) {
        if (!whole(k, "frame", frame, 0, true, where)) return false;
        if (frame > duration) return bad(where, "frame", "lies beyond the animation's duration");
        // The caller starts previous at -1, so frame 0 can come first, and the duration itself is
        // still allowed. With a duration of 10 the frames 0, 5, 10 pass, while 0, 5, 5 fails at
        // the third.
        if (frame <= previous) return bad(where, "frame", "does not follow the keyframe before it");
        return true;
    }

    // Timelines of one kind: each keys a bone or slot of the armature, at most
    // once per animation, with keyframes in order.
    template <class Line, class Target, class ReadKey>
    bool timelines(const Node& n, const char* key, const char* targetKey, std::string Line::*target,
                   const std::vector<Target>& targets, std::vector<Line>& out, int duration, const std::string& where,
                   ReadKey readKey) {
        // The member pointer tells which field of Line holds the name of the bone or slot. Frame
        // and ease are read here for both kinds, and readKey adds the fields that only one kind
        // has.
        auto items = list(n, key, where);
        if (!items) return false;
        for (const auto& t : *items) {
            Line line;
            if (!text(t, targetKey, line.*target, true, where + ": " + key)) return false;
            // Refers into line, so it must not be used once line has been moved into out at the
            // end of the pass.
            const std::string& name = line.*target;
            const std::string tw = where + ": " + key + " of \"" + name + "\"";
            if (std::none_of(targets.begin(), targets.end(), [&](const Target& o) { return o.name == name; }))
                return bad(tw, targetKey, std::string("names no ") + targetKey + " of the armature");
            if (std::any_of(out.begin(), out.end(), [&](const Line& o) { return o.*target == name; }))
                return bad(tw, targetKey, "has two timelines");
            auto frames = list(t, "frame", tw);
            if (!frames) return false;
            // A timeline in the model thus has at least one keyframe, and code using it can count
            // on a first one.
            if (frames->empty()) return bad(tw, "frame", "list is empty");
            int previous = -1;
            for (const auto& k : *frames) {
                // The type follows from the line's own list. A fresh keyframe starts from the
                // defaults, so nothing carries over from the one before: after an alpha of 0.5, a
                // keyframe that gives no alpha has 1.
                typename decltype(line.frames)::value_type keyframe;
                if (!frameOf(k, keyframe.frame, previous, duration, tw) || !readKey(k, keyframe, tw) ||
                    !ease(k, keyframe.ease, tw))
                    return false;
                previous = keyframe.frame;
                line.frames.push_back(std::move(keyframe));
            }
            out.push_back(std::move(line));
        }
        return true;
    }

    bool readAnimation(const Node& n, const ArmatureData& a, AnimationData& anim, const std::string& armatureWhere) {
        if (!text(n, "name", anim.name, true, armatureWhere + ": animation")) return false;
        const std::string where = armatureWhere + ": animation \"" + anim.name + "\"";
        // The duration has to be read before the timelines and labels, since it bounds their
        // frames. It is required but may be 0, and then only frame 0 fits.
        if (!whole(n, "duration", anim.duration, 0, true, where) ||
            !whole(n, "playTimes", anim.playTimes, 0, false, where) ||
            !number(n, "fadeInTime", anim.fadeInTime, where))
            return false;
        if (anim.fadeInTime < 0) return bad(where, "fadeInTime", "is below 0");

        return timelines(n, "timeline", "bone", &BoneTimeline::bone, a.bones, anim.timelines, anim.duration, where,
                         [&](const Node& k, BoneKeyframe& key, const std::string& w) {
                             return transform(k, key.offset, w);
                         }) &&
               timelines(n, "slotTimeline", "slot", &SlotTimeline::slot, a.slots, anim.slotTimelines, anim.duration,
                         where,
                         [&](const Node& k, SlotKeyframe& key, const std::string& w) {
                             return number(k, "alpha", key.alpha, w) && flag(k, "visible", key.visible, w);
                         }) &&
               labels(n, "event", anim.events, anim.duration, where) &&
               labels(n, "action", anim.actions, anim.duration, where);
    }

    // Unlike keyframes, labels may stand in any order in the text and several may share a frame.
    bool labels(const Node& n, const char* key, std::vector<FrameLabel>& out, int duration, const std::string& where) {
        auto items = list(n, key, where);
        if (!items) return false;
        for (const auto& e : *items) {
            FrameLabel label;
            const std::string ew = where + ": " + key;
            if (!whole(e, "frame", label.frame, 0, true, ew) || !text(e, "name", label.name, true, ew)) return false;
            if (label.frame > duration) return bad(ew + " \"" + label.name + "\"", "frame", "lies beyond the animation's duration");
            out.push_back(std::move(label));
        }
        // Stable, so labels on the same frame keep their order in the text: "b" at 5, "a" at 2,
        // "c" at 5 become "a", "b", "c".
        std::stable_sort(out.begin(), out.end(), [](const FrameLabel& l, const FrameLabel& r) { return l.frame < r.frame; });
        return true;
    }

    // Has to be set before a method returns false, because fail() passes on whatever it holds.
    std::string _error;
};

}  // namespace

Result<SkeletonData> SkeletonParser::parseXml(std::string_view text) {
    pugi::xml_document doc;
    // load_buffer works on its own copy, so the caller's text stays unchanged, and the size is
    // passed because a string_view need not end in a zero.
    auto parsed = doc.load_buffer(text.data(), text.size());
    if (!parsed) return Error{std::string("bad skeleton description: ") + parsed.description()};
    auto root = doc.child("skeleton");
    if (!root) return Error{"bad skeleton description: no skeleton element"};
    std::string error;
    auto data = Reader<XmlNode>().read(XmlNode{root}, error);
    if (!data) return Error{"bad skeleton description: " + error};
    return std::move(*data);
}

Result<SkeletonData> SkeletonParser::parseJson(std::string_view text) {
    bool tooDeep = false;
    auto doc = parseBoundedJson(text, kMaxJsonDepth, &tooDeep);
    // Asked before is_discarded(), so that the depth is the fault reported when both hold.
    if (tooDeep) return Error{"bad skeleton description: nested too deeply"};
    if (doc.is_discarded()) return Error{"bad skeleton description: not JSON"};
    // The top object is the skeleton itself, with no "skeleton" key around it, whereas the XML has
    // an element of that name.
    if (!doc.is_object()) return Error{"bad skeleton description: not a JSON object"};
    std::string error;
    auto data = Reader<JsonNode>().read(JsonNode{&doc}, error);
    if (!data) return Error{"bad skeleton description: " + error};
    return std::move(*data);
}

}  // namespace engine
