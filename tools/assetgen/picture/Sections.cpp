/*
 * Expands manifest lines into sections of pictures, each with a finished and checked Look.
 * readSections walks the entries in order, opens or reopens sections and hands each picture line
 * to addPictures. Table rows pass the same two steps at both levels: rowWanted filters on if= and
 * unless=, then substitute fills in the {field} marks. Any error throws out of the whole reading,
 * so the caller gets a complete list or none.
 */
#include "picture/Sections.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

namespace fs = std::filesystem;

// The largest width or height of one picture. Raise it only together with kMaxAtlasWidth in
// PictureGen.cpp, or a picture could be wider than its sheet.
constexpr int kMaxSize = 4096;

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw std::runtime_error(where + ": " + what); }

// A stable colour of its own for every name.
std::uint32_t colourOf(const std::string& name) {
    // The hash depends on the name's bytes alone, so a name keeps its colour from run to run.
    // Reading them as unsigned char keeps bytes above 127 from being sign-extended.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    // HSV to RGB with fixed saturation and value; only the hue comes from the hash. Here c and m
    // are both 0.39, so every channel lies between 99 and 199. Hue 0 gives 199, 99, 99, which is
    // 0xC76363.
    const double hue = (h % 360) / 60.0, s = 0.5, v = 0.78;
    const double c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    auto byte = [m](double v) { return static_cast<std::uint32_t>(std::lround((v + m) * 255)); };
    return (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

std::uint32_t parseColour(const std::string& text, const std::string& where) {
    std::string hex = text;
    if (hex.starts_with("#")) hex = hex.substr(1);
    else if (hex.starts_with("0x")) hex = hex.substr(2);
    // Checked before std::stoul, which would itself accept leading spaces, a sign or a second
    // prefix, and would stop quietly at the first bad character.
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        fail(where, "not a colour: " + text);
    return static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
}

// The rows of a data table, each a map from field to text.
using Rows = std::vector<std::map<std::string, std::string>>;

const Rows& tableRows(const fs::path& dataDir, const std::string& table, const std::string& where) {
    // Each table is parsed once. The returned reference stays valid while further tables load,
    // because a std::map does not move its elements. The key is the table's name alone, so the
    // cache serves one data folder per run.
    static std::map<std::string, Rows> cache;
    if (auto it = cache.find(table); it != cache.end()) return it->second;
    if (dataDir.empty()) fail(where, "each= needs the data folder (--data)");
    if (table.find_first_of("/\\.") != std::string::npos) fail(where, "not a table name: " + table);
    pugi::xml_document doc;
    const fs::path file = dataDir / (table + ".xml");
    if (!doc.load_file(file.string().c_str())) fail(where, "cannot read the table " + file.string());
    Rows rows;
    for (auto row : doc.document_element().children("row")) {
        std::map<std::string, std::string> fields;
        // A field given twice in a row keeps its last text.
        for (auto field : row.children()) fields[field.name()] = field.text().get();
        rows.push_back(std::move(fields));
    }
    return cache[table] = std::move(rows);
}

// Replaces every {field} by the row's value. In a name, an empty field or "0"
// (the tables' "none") skips the row: false.
bool substitute(std::string& text, const std::map<std::string, std::string>& row, const std::string& where,
                bool name) {
    // The result is built apart and moved into text only at the end, so a skipped row leaves text
    // as it was. Values go straight to out and this call does not scan them again: a brace inside
    // a table's value is plain text here.
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '{') {
            out += text[i++];
            continue;
        }
        const auto close = text.find('}', i);
        if (close == std::string::npos) fail(where, "unclosed { in " + text);
        std::string field = text.substr(i + 1, close - i - 1);
        // {field|stem}: the value up to its first "."; {field|first}: up to its
        // first "$" (the name of an effect triple).
        char cut = 0;
        if (auto bar = field.find('|'); bar != std::string::npos) {
            const std::string modifier = field.substr(bar + 1);
            if (modifier == "stem")
                cut = '.';
            else if (modifier == "first")
                cut = '$';
            else
                fail(where, "unknown modifier in {" + field + "}");
            field.erase(bar);
        }
        auto it = row.find(field);
        if (it == row.end()) fail(where, "the table has no field \"" + field + "\"");
        // "{icon|stem}" with the value "sword.png" gives "sword". When the cut character is
        // absent, find returns npos and substr keeps the whole value.
        std::string value = cut ? it->second.substr(0, it->second.find(cut)) : it->second;
        // Tested after the cut, so a value such as ".png" with the stem modifier counts as empty
        // too.
        if (name && (value.empty() || value == "0")) return false;
        out += value;
        i = close + 1;
    }
    text = std::move(out);
    return true;
}

// A field is set when the row has it, neither empty nor "0"; a term
// field:v1,v2 holds when the field has one of those values.
bool isSet(const std::map<std::string, std::string>& row, const std::string& term, const std::string& where) {
    // "type:1,3" holds for a row whose type is 1 or 3, and "type" alone for one that is set at
    // all. With a list, even "0" can match: "type:0" picks just those rows. A field the row lacks
    // makes the term false, whereas substitute treats it as an error.
    const auto colon = term.find(':');
    const std::string field = term.substr(0, colon);
    if (field.empty()) fail(where, "an empty field name in if= or unless=");
    auto it = row.find(field);
    if (colon == std::string::npos) return it != row.end() && !it->second.empty() && it->second != "0";
    const std::string values = term.substr(colon + 1);
    if (values.empty()) fail(where, "no values after \"" + field + ":\" in if= or unless=");
    if (it == row.end()) return false;
    // The <= lets a trailing comma count as one more, empty value, so "1," also matches an empty
    // field.
    for (std::size_t from = 0; from <= values.size();) {
        const auto comma = std::min(values.find(',', from), values.size());
        if (values.compare(from, comma - from, it->second) == 0) return true;
        from = comma + 1;
    }
    return false;
}

// if=a|b keeps a row with any of the terms true, unless=a|b one with none.
bool rowWanted(const Entry& e, const std::map<std::string, std::string>& row) {
    const auto any = [&](const std::string& list) {
        std::vector<std::string> fields;
        for (std::size_t from = 0; from <= list.size();) {
            const auto bar = std::min(list.find('|', from), list.size());
            fields.push_back(list.substr(from, bar - from));
            from = bar + 1;
        }
        bool set = false;
        // isSet stands before the ||, so it runs for every term: a malformed term is reported even
        // when an earlier one already holds.
        for (const auto& field : fields) set = isSet(row, field, e.where) || set;
        return set;
    };
    if (auto it = e.params.find("if"); it != e.params.end() && !any(it->second)) return false;
    if (auto it = e.params.find("unless"); it != e.params.end() && any(it->second)) return false;
    return true;
}

// The last part of the path up to its first dot, not its last: "ui/ok.v2.png" gives "ok".
std::string stem(const std::string& name) {
    auto slash = name.find_last_of('/');
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    auto dot = base.find('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

// A missing key reads as 0 and fails the range test, so missing, fractional and oversized values
// share one message.
int positive(const Entry& e, const std::string& key) {
    const double v = e.number(key, 0);
    if (v < 1 || v > kMaxSize || v != std::floor(v)) fail(e.where, "needs " + key + "= (a whole number of pixels)");
    return static_cast<int>(v);
}

// Rows are expanded into plain entries first, so that lines with and without each= go through the
// same checks below. One entry makes one picture, or count= pictures for frames.
void addPictures(Section& section, const Entry& e, const fs::path& dataDir) {
    if (!knownShape(e.kind)) fail(e.where, "unknown picture shape \"" + e.kind + "\"");
    std::vector<Entry> expanded;
    if (auto table = e.params.find("each"); table != e.params.end()) {
        std::set<std::string> seen;
        for (const auto& row : tableRows(dataDir, table->second, e.where)) {
            if (!rowWanted(e, row)) continue;
            Entry one = e;
            one.params.erase("each");
            one.params.erase("if");
            one.params.erase("unless");
            if (!substitute(one.path, row, e.where, true)) continue;
            for (auto& [key, value] : one.params) (void)substitute(value, row, e.where, false);
            // Rows of one line that give the same path make one picture, from the first such row.
            // The same path from another line is an error, caught by section.names below.
            if (seen.insert(one.path).second) expanded.push_back(std::move(one));
        }
    } else {
        expanded.push_back(e);
    }
    // An atlas's picture paths are only names in its XML, so the path test applies to folders
    // alone.
    for (const auto& one : expanded) {
        // Checked after the rows are filled in: a table's value is a path too.
        if (!section.atlas && !safeRelative(one.path))
            fail(one.where, "the path must stay inside the application folder");
        Look look;
        look.shape = one.kind;
        look.width = positive(one, "w");
        look.height = positive(one, "h");
        // color=of:<text>: the colour the generator derives from that text.
        const std::string colour = one.text("color", "auto");
        // "auto" hashes the path before frame numbers are added, so all frames of one line share a
        // colour. Two pictures with "of:fire" get the same colour whatever their paths.
        look.color = colour == "auto"              ? colourOf(one.path)
                     : colour.rfind("of:", 0) == 0 ? colourOf(colour.substr(3))
                                                   : parseColour(colour, one.where);
        if (one.params.contains("color2")) look.color2 = parseColour(one.text("color2", ""), one.where);
        // "-" means no label. Without label=, "ui/start.png" is labelled "start", while the shapes
        // listed here stay blank. A tilde in the text becomes a space.
        std::string label = one.text("label", look.shape == "frames" || look.shape == "arrow" || look.shape == "crossbow" || look.shape == "tile" ? "-" : stem(one.path));
        if (label == "-") label.clear();
        std::replace(label.begin(), label.end(), '~', ' ');
        look.label = label;
        if (one.params.contains("overlap")) {
            if (look.shape != "tile") fail(one.where, "overlap= is for tiles");
            look.overlap = static_cast<int>(one.number("overlap", 0));
            // Staying below the width leaves neighbouring tiles at least one pixel apart in x.
            if (look.overlap < 0 || look.overlap >= look.width) fail(one.where, "overlap= 0…w-1");
        }
        if (one.params.contains("cutout")) {
            if (look.shape != "portrait") fail(one.where, "cutout= is for portraits");
            look.cutout = one.text("cutout", "0") != "0";
        }
        if (one.params.contains("border")) {
            if (look.shape != "outline") fail(one.where, "border= is for outlines");
            look.border = static_cast<int>(one.number("border", 0));
            // Leaves at least one pixel inside the frame: for 10 by 20, a border of 4 passes (8 <
            // 10) and 5 is refused.
            if (look.border < 1 || 2 * look.border >= std::min(look.width, look.height)) fail(one.where, "border= 1…(min(w,h)-1)/2");
        }
        if (one.params.contains("plate")) {
            if (look.shape != "glyph") fail(one.where, "plate= is for glyphs");
            look.plate = one.text("plate", "1") != "0";
        }
        if (one.params.contains("opacity")) {
            look.opacity = one.number("opacity", 1);
            // Written as a negated range so that a NaN, which fails every comparison, is refused
            // too.
            if (!(look.opacity > 0 && look.opacity <= 1)) fail(one.where, "opacity= above 0, at most 1");
        }
        if (look.shape != "frames") {
            // The names belong to the section, which several manifests may fill, so a clash
            // between two manifests is found as well.
            if (!section.names.insert(one.path).second) fail(one.where, "\"" + one.path + "\" appears twice in " + section.path);
            section.pictures.push_back({one.path, look, one.where});
            continue;
        }
        look.motion = one.text("motion", "burst");
        if (!knownMotion(look.motion)) fail(one.where, "unknown motion \"" + look.motion + "\"");
        const int count = static_cast<int>(one.number("count", 8));
        const int first = static_cast<int>(one.number("start", 1));
        const int digits = static_cast<int>(one.number("digits", 4));
        if (count < 1 || count > 200 || digits < 1 || digits > 8) fail(one.where, "count= 1…200 and digits= 1…8");
        look.frames = count;
        look.footX = one.number("footX", -1);
        look.footY = one.number("footY", -1);
        look.mirror = one.text("mirror", "0") != "0";
        for (int i = 0; i < count; ++i) {
            std::string number = std::to_string(first + i);
            // Pads but does not cut: with the defaults, "boom" gives boom0001 to boom0008, and a
            // start of 12345 keeps its five digits.
            if (static_cast<int>(number.size()) < digits) number.insert(0, digits - number.size(), '0');
            const std::string name = one.path + number;
            if (!section.names.insert(name).second) fail(one.where, "\"" + name + "\" appears twice in " + section.path);
            // Only the frame index changes between these pictures; push_back stores a copy of look
            // each time.
            look.frame = i;
            section.pictures.push_back({name, look, one.where});
        }
    }
}

}  // namespace

// A new shape must be listed here before addPictures accepts it.
bool knownShape(const std::string& shape) {
    static const std::set<std::string> shapes = {"panel", "outline", "button", "bar",    "portrait", "icon",
                                                 "circle", "arrow",  "crossbow", "tile", "frames", "glyph", "corner"};
    return shapes.contains(shape);
}

// A new motion must be listed here before a frames line can name it.
bool knownMotion(const std::string& motion) {
    static const std::set<std::string> motions = {"burst", "spin", "slide", "pulse", "walk",
                                                  "attack", "dead", "rest", "skill", "born", "disp", "block", "crumble", "caption"};
    return motions.contains(motion);
}

// "ui/main.atf" becomes "ui/main.png"; every other ending, ".jpg" among them, stays.
fs::path fileFor(const std::string& path) {
    fs::path p(path);
    if (p.extension() == ".atf") p.replace_extension(".png");
    return p;
}

std::vector<Section> readSections(const std::vector<Manifest>& manifests, const fs::path& dataDir) {
    // Sections by (kind, path), in the order they first appear.
    std::vector<Section> sections;
    // Holds positions, not pointers, because sections grows and may move its elements. The bool in
    // the key keeps an atlas and a folder of the same path apart.
    std::map<std::pair<bool, std::string>, std::size_t> index;
    for (const auto& manifest : manifests) {
        // Each manifest opens its own sections; a section line of a table's
        // rows opens one per row.
        std::vector<std::pair<std::size_t, std::map<std::string, std::string>>> current;
        // Tells a missing section line from one whose rows were all filtered out. In the second
        // case current is empty and the pictures that follow are dropped without an error.
        bool opened = false;
        for (const auto& e : manifest.entries) {
            if (e.kind == "atlas" || e.kind == "folder") {
                const bool atlas = e.kind == "atlas";
                const auto open = [&](const std::string& path) {
                    if (!safeRelative(path)) fail(e.where, "the path must stay inside the application folder");
                    if (atlas && fs::path(path).extension() != ".atf") fail(e.where, "an atlas path ends in .atf");
                    auto key = std::make_pair(atlas, path);
                    auto it = index.find(key);
                    if (it == index.end()) {
                        it = index.emplace(key, sections.size()).first;
                        sections.push_back({atlas, path, {}, {}});
                    }
                    return it->second;
                };
                current.clear();
                if (auto table = e.params.find("each"); table != e.params.end()) {
                    // One section per row: the pictures below are filled in
                    // with that row's fields; rows naming one path twice
                    // make it once.
                    std::set<std::string> seen;
                    for (const auto& row : tableRows(dataDir, table->second, e.where)) {
                        if (!rowWanted(e, row)) continue;
                        std::string path = e.path;
                        // The first row that gives a path is the one kept in current, so the
                        // pictures below take their fields from it.
                        if (!substitute(path, row, e.where, true) || !seen.insert(path).second) continue;
                        current.push_back({open(path), row});
                    }
                    opened = true;
                } else {
                    current.push_back({open(e.path), {}});
                    opened = true;
                }
                continue;
            }
            if (!opened) fail(e.where, "a picture must follow an \"atlas\" or \"folder\" line");
            for (const auto& [sectionIndex, row] : current) {
                // An empty row marks a section without a table. The entry goes on unchanged, and
                // its each=, if= and unless= are left to addPictures.
                if (row.empty()) {
                    addPictures(sections[sectionIndex], e, dataDir);
                    continue;
                }
                if (!rowWanted(e, row)) continue;
                // Here the conditions are tested against the section's row, then removed: left in,
                // they would be tested again on the rows of the picture's own each= table. All
                // {field} marks are filled from the section's row too, before that table is read.
                Entry one = e;
                one.params.erase("if");
                one.params.erase("unless");
                if (!substitute(one.path, row, e.where, true)) continue;
                for (auto& [key, value] : one.params) (void)substitute(value, row, e.where, false);
                addPictures(sections[sectionIndex], one, dataDir);
            }
        }
    }
    return sections;
}

}  // namespace assetgen
