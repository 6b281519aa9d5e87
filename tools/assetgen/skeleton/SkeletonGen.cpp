/*
 * Turns manifest entries into skeleton files in two passes. The first walks the entries in order,
 * gathers those that share a path into one SkeletonFile and has addEntry append an armature to it.
 * The second checks each gathered file against its picture atlas, turns it into text, parses that
 * text again and writes it once the result equals the data in memory. Errors go through fail,
 * whose false is handed up to the caller, so the first error ends the run.
 */
#include "skeleton/SkeletonGen.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/skeleton/SkeletonParser.h"
#include "skeleton/Rigs.h"
#include "skeleton/SkeletonWriter.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {

// One output file while its entries are gathered. The set and atlas come from the first entry of
// the path; firstWhere is that entry's place, used for errors that concern the file as a whole.
struct SkeletonFile {
    std::string path;
    std::string set;
    std::string atlas;
    engine::SkeletonData data;
    std::string firstWhere;
};

// The result is false in every case, so a caller can report and leave in one return statement.
bool fail(const std::string& where, const std::string& what) {
    std::fprintf(stderr, "assetgen: %s: %s\n", where.c_str(), what.c_str());
    return false;
}

// A folder that cannot be made is not reported here: opening the file then fails, and the stream's
// state gives false.
bool writeFile(const fs::path& file, const std::string& text) {
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// The sub-texture rectangles of an XML atlas description, in its order.
struct Region {
    std::string name;
    int x, y, width, height;
};

// False means the file could not be loaded. A document without a TextureAtlas node gives an empty
// list instead, which shows up later as a missing picture.
bool readAtlas(const fs::path& file, std::vector<Region>& out) {
    pugi::xml_document doc;
    if (!doc.load_file(file.string().c_str())) return false;
    for (auto sub : doc.child("TextureAtlas").children("SubTexture"))
        out.push_back({sub.attribute("name").as_string(), sub.attribute("x").as_int(), sub.attribute("y").as_int(),
                       sub.attribute("width").as_int(), sub.attribute("height").as_int()});
    return true;
}

// The ordered JSON type keeps the fields in the order they are set here, and the replace handler
// puts a substitute character for invalid UTF-8 where dump would otherwise throw.
std::string atlasToJson(const std::string& set, const std::vector<Region>& regions) {
    nlohmann::ordered_json doc = {{"name", set}, {"imagePath", "texture.png"}};
    auto list = nlohmann::ordered_json::array();
    for (const auto& r : regions)
        list.push_back({{"name", r.name}, {"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}});
    doc["SubTexture"] = std::move(list);
    return doc.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

bool addEntry(const Entry& e, SkeletonFile& file) {
    const std::string name = e.text("name", "");
    if (name.empty()) return fail(e.where, "an armature needs name=");
    // Names must be unique within one skeleton file, across both kinds; the same name in another
    // file is accepted.
    if (file.data.getArmature(name)) return fail(e.where, "armature " + name + " is made twice");
    if (e.kind == "monster") {
        const std::string weapon = e.text("weapon", "blade");
        if (!knownWeapon(weapon)) return fail(e.where, "unknown weapon \"" + weapon + "\"");
        file.data.armatures.push_back(monsterRig(name, weapon, e.text("stages", "1") == "2"));
    } else if (e.kind == "effect") {
        const std::string motion = e.text("motion", "burst");
        if (!knownEffectMotion(motion)) return fail(e.where, "unknown motion \"" + motion + "\"");
        const double plays = e.number("plays", 1);
        // The cast drops the fraction, so 2.5 becomes 2, differs and is refused, while 0 passes
        // and means endless repeats.
        if (plays < 0 || plays != static_cast<int>(plays)) return fail(e.where, "plays= is a whole number of 0 or more");
        // anims=rest,disp: the motion also under those names.
        std::vector<std::string> extras;
        std::string list = e.text("anims", "");
        // For "rest,disp" the comma is at 4, which gives "rest"; the search goes on at 5, finds no
        // comma, takes "disp" and stops. An empty list skips the loop, so no empty name is added.
        for (std::size_t at = 0; !list.empty();) {
            const std::size_t comma = list.find(',', at);
            extras.push_back(list.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
            if (comma == std::string::npos) break;
            at = comma + 1;
        }
        file.data.armatures.push_back(effectRig(name, motion, static_cast<int>(plays), extras));
    } else {
        return fail(e.where, "unknown skeleton kind \"" + e.kind + "\" (monster or effect)");
    }
    return true;
}

// All checks come before the first write, so a failed check leaves the files on disk as they were.
bool writeSkeleton(const SkeletonFile& file, const Context& context) {
    const bool json = file.path.ends_with(".json");
    std::vector<Region> regions;
    if (!readAtlas(context.atlasFolder() / file.atlas, regions))
        return fail(file.firstWhere, "cannot read the atlas " + file.atlas + " (is it in a picture manifest?)");
    std::set<std::string> names;
    for (const auto& r : regions) names.insert(r.name);
    for (const auto& armature : file.data.armatures)
        for (const auto& picture : pictureNames(armature))
            if (!names.contains(picture))
                return fail(file.firstWhere, "the atlas " + file.atlas + " has no picture " + picture);

    const std::string text = json ? skeletonToJson(file.data) : skeletonToXml(file.data);
    // What is written must read back to the same armatures.
    auto back = json ? engine::SkeletonParser::parseJson(text) : engine::SkeletonParser::parseXml(text);
    if (!back) return fail(file.firstWhere, "the skeleton does not read back: " + back.error());
    // This catches a field that the writer leaves out or formats differently from what the parser
    // expects.
    if (!(back.value() == file.data)) return fail(file.firstWhere, "the skeleton reads back different");

    const fs::path target = context.out / file.path;
    if (!writeFile(target, text)) return fail(file.firstWhere, "cannot write " + target.string());
    if (json && !writeFile(target.parent_path() / "texture.json", atlasToJson(file.set, regions)))
        return fail(file.firstWhere, "cannot write the JSON atlas beside " + file.path);
    return true;
}

}  // namespace

bool generateSkeletons(const std::vector<Manifest>& manifests, const Context& context) {
    std::vector<SkeletonFile> files;
    for (const auto& m : manifests)
        for (const auto& e : m.entries) {
            const fs::path path(e.path);
            if (!safeRelative(path)) return fail(e.where, "the path must stay inside the application folder");
            if (path.extension() != ".xml" && path.extension() != ".json")
                return fail(e.where, "a skeleton file ends in .xml or .json");
            // Paths are compared as text, and a linear search keeps the files in the order of
            // their first entries.
            auto it = std::find_if(files.begin(), files.end(), [&](const SkeletonFile& f) { return f.path == e.path; });
            if (it == files.end()) {
                SkeletonFile file;
                file.path = e.path;
                // For res/sheet/effect/gx/skeleton.json the defaults are the set "gx" and the
                // atlas res/sheet/effect/gx/texture.xml. Later entries of the same path do not
                // change either value.
                file.set = e.text("set", path.parent_path().filename().string());
                file.atlas = e.text("atlas", (path.parent_path() / "texture.xml").generic_string());
                if (!safeRelative(file.atlas)) return fail(e.where, "the atlas must lie inside the application folder");
                file.data.name = file.set;
                file.firstWhere = e.where;
                files.push_back(std::move(file));
                // push_back may move the whole vector, so the iterator has to be taken again.
                it = files.end() - 1;
            }
            if (!addEntry(e, *it)) return false;
        }
    // The filter applies only now, so entries of files that are not to be written have still been
    // checked.
    for (const auto& f : files)
        if (context.writes(f.path) && !writeSkeleton(f, context)) return false;
    return true;
}

}  // namespace assetgen
