#include "picture/PictureGen.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>

#include "picture/Draw.h"
#include "picture/PictureFile.h"

namespace assetgen {

namespace {

namespace fs = std::filesystem;

constexpr int kPadding = 2;
constexpr int kMaxAtlasWidth = 4096;

struct Picture {
    std::string name;  // sub-texture name, or file name inside the folder
    Look look;
    std::string where;
};

struct Section {
    bool atlas = false;
    std::string path;
    std::vector<Picture> pictures;
    std::set<std::string> names;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw std::runtime_error(where + ": " + what); }

// A stable colour of its own for every name.
std::uint32_t colourOf(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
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
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        fail(where, "not a colour: " + text);
    return static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
}

// The rows of a data table, each a map from field to text.
using Rows = std::vector<std::map<std::string, std::string>>;

const Rows& tableRows(const fs::path& dataDir, const std::string& table, const std::string& where) {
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
        for (auto field : row.children()) fields[field.name()] = field.text().get();
        rows.push_back(std::move(fields));
    }
    return cache[table] = std::move(rows);
}

// Replaces every {field} by the row's value; false when a field in the text is empty.
bool substitute(std::string& text, const std::map<std::string, std::string>& row, const std::string& where) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] != '{') {
            out += text[i++];
            continue;
        }
        const auto close = text.find('}', i);
        if (close == std::string::npos) fail(where, "unclosed { in " + text);
        const std::string field = text.substr(i + 1, close - i - 1);
        auto it = row.find(field);
        if (it == row.end()) fail(where, "the table has no field \"" + field + "\"");
        if (it->second.empty()) return false;
        out += it->second;
        i = close + 1;
    }
    text = std::move(out);
    return true;
}

std::string stem(const std::string& name) {
    auto slash = name.find_last_of('/');
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    auto dot = base.find('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

int positive(const Entry& e, const std::string& key) {
    const double v = e.number(key, 0);
    if (v < 1 || v > kMaxAtlasWidth || v != std::floor(v)) fail(e.where, "needs " + key + "= (a whole number of pixels)");
    return static_cast<int>(v);
}

void addPictures(Section& section, const Entry& e, const fs::path& dataDir) {
    if (!knownShape(e.kind)) fail(e.where, "unknown picture shape \"" + e.kind + "\"");
    std::vector<Entry> expanded;
    if (auto table = e.params.find("each"); table != e.params.end()) {
        std::set<std::string> seen;
        for (const auto& row : tableRows(dataDir, table->second, e.where)) {
            Entry one = e;
            one.params.erase("each");
            if (!substitute(one.path, row, e.where)) continue;
            for (auto& [key, value] : one.params) substitute(value, row, e.where);
            if (seen.insert(one.path).second) expanded.push_back(std::move(one));
        }
    } else {
        expanded.push_back(e);
    }
    for (const auto& one : expanded) {
        Look look;
        look.shape = one.kind;
        look.width = positive(one, "w");
        look.height = positive(one, "h");
        const std::string colour = one.text("color", "auto");
        look.color = colour == "auto" ? colourOf(one.path) : parseColour(colour, one.where);
        if (one.params.contains("color2")) look.color2 = parseColour(one.text("color2", ""), one.where);
        std::string label = one.text("label", look.shape == "frames" || look.shape == "arrow" ? "-" : stem(one.path));
        if (label == "-") label.clear();
        std::replace(label.begin(), label.end(), '~', ' ');
        look.label = label;
        if (look.shape != "frames") {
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
        for (int i = 0; i < count; ++i) {
            std::string number = std::to_string(first + i);
            if (static_cast<int>(number.size()) < digits) number.insert(0, digits - number.size(), '0');
            const std::string name = one.path + number;
            if (!section.names.insert(name).second) fail(one.where, "\"" + name + "\" appears twice in " + section.path);
            look.frame = i;
            section.pictures.push_back({name, look, one.where});
        }
    }
}

std::string xmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// ".atf" names (the game's texture files) are written as PNG.
fs::path fileFor(const std::string& path) {
    fs::path p(path);
    if (p.extension() == ".atf") p.replace_extension(".png");
    return p;
}

bool writeAtlas(const Section& atlas, const fs::path& out) {
    struct Placed {
        const Picture* picture;
        engine::Pixels pixels;
        int x = 0, y = 0;
    };
    std::vector<Placed> placed;
    placed.reserve(atlas.pictures.size());
    for (const auto& p : atlas.pictures) placed.push_back({&p, draw(p.look)});

    // Shelves, tallest pictures first (ties keep the manifest's order).
    std::vector<std::size_t> order(placed.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return placed[a].pixels.height > placed[b].pixels.height; });
    double area = 0;
    int widest = 1;
    for (const auto& p : placed) {
        area += double(p.pixels.width + kPadding) * (p.pixels.height + kPadding);
        widest = std::max(widest, p.pixels.width + kPadding);
    }
    const int width = std::min(kMaxAtlasWidth, std::max(widest, static_cast<int>(std::ceil(std::sqrt(area) * 1.15))));
    int x = 0, y = 0, shelf = 0;
    for (auto i : order) {
        auto& p = placed[i];
        if (x + p.pixels.width > width) {
            x = 0;
            y += shelf + kPadding;
            shelf = 0;
        }
        p.x = x;
        p.y = y;
        x += p.pixels.width + kPadding;
        shelf = std::max(shelf, p.pixels.height);
    }
    const int height = std::max(1, y + shelf);
    engine::Pixels sheet(width, height);
    for (const auto& p : placed)
        for (int j = 0; j < p.pixels.height; ++j)
            std::copy_n(p.pixels.at(0, j), std::size_t(p.pixels.width) * 4, sheet.at(p.x, p.y + j));

    const fs::path png = out / fileFor(atlas.path);
    if (!savePicture(sheet, png)) return false;
    fs::path xmlFile = png;
    xmlFile.replace_extension(".xml");
    std::ofstream xml(xmlFile, std::ios::binary | std::ios::trunc);
    xml << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" << xmlEscape(png.filename().string())
        << "\">\n";
    for (const auto& p : placed)
        xml << "  <SubTexture name=\"" << xmlEscape(p.picture->name) << "\" x=\"" << p.x << "\" y=\"" << p.y
            << "\" width=\"" << p.pixels.width << "\" height=\"" << p.pixels.height << "\"/>\n";
    xml << "</TextureAtlas>\n";
    if (!xml) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", xmlFile.string().c_str());
        return false;
    }
    return true;
}

}  // namespace

bool generatePictures(const std::vector<Manifest>& manifests, const Context& context) {
    // Sections by (kind, path), in the order they first appear.
    std::vector<Section> sections;
    std::map<std::pair<bool, std::string>, std::size_t> index;
    try {
        for (const auto& manifest : manifests) {
            constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
            std::size_t current = none;  // each manifest opens its own sections
            for (const auto& e : manifest.entries) {
                if (e.kind == "atlas" || e.kind == "folder") {
                    const bool atlas = e.kind == "atlas";
                    if (!safeRelative(e.path)) fail(e.where, "the path must stay inside the application folder");
                    if (atlas && fs::path(e.path).extension() != ".atf") fail(e.where, "an atlas path ends in .atf");
                    auto key = std::make_pair(atlas, e.path);
                    auto it = index.find(key);
                    if (it == index.end()) {
                        it = index.emplace(key, sections.size()).first;
                        sections.push_back({atlas, e.path, {}, {}});
                    }
                    current = it->second;
                    continue;
                }
                if (current == none) fail(e.where, "a picture must follow an \"atlas\" or \"folder\" line");
                if (!sections[current].atlas && !safeRelative(e.path))
                    fail(e.where, "the path must stay inside the application folder");
                addPictures(sections[current], e, context.data);
            }
        }
        for (const auto& section : sections) {
            if (section.atlas) {
                if (!writeAtlas(section, context.out)) return false;
                continue;
            }
            for (const auto& p : section.pictures)
                if (!savePicture(draw(p.look), context.out / fs::path(section.path) / fileFor(p.name))) return false;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return false;
    }
    return true;
}

}  // namespace assetgen
