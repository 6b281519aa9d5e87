/*
 * Builds an atlas from an XML or JSON description and finds its sub-textures by name or prefix.
 * Both loaders pass their entries through addChecked, which tests the region and the trim frame
 * before addRegion makes a sub-texture sharing the atlas texture's pixels. addRegion itself checks
 * nothing, so a direct caller must bring a region that fits. The loaders differ in strictness: XML
 * skips a nameless entry and reads missing numbers as 0, while JSON fails the whole load on
 * either.
 */
#include "engine/display/TextureAtlas.h"

#include <cmath>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/core/BoundedJson.h"
#include "engine/core/Trace.h"

namespace engine {

namespace {

bool finite(const Rectangle& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// Why the region cannot be a part of the texture, or null when it can.
const char* badRegion(const Rectangle& r, const Texture& texture) {
    // Finiteness comes first: comparisons with NaN are false, so such a region would pass the
    // tests that follow. A size of zero is accepted.
    if (!finite(r) || r.width < 0 || r.height < 0) return "has no usable size";
    const auto& root = texture.region();
    // Coordinates count from the texture's own corner, so only its size matters here. Reaching the
    // edge is fine: x 200 and width 56 end at 256, which fits a texture 256 wide.
    if (r.x < 0 || r.y < 0 || r.right() > root.width || r.bottom() > root.height) return "lies outside the texture";
    return nullptr;
}

// A trim frame holds the stored part and stays within the largest picture drawn.
bool usableFrame(const Rectangle& frame, const Rectangle& region) {
    // The margin and the stored part must fit together: a region 30 wide with frame x -5 needs a
    // frame at least 35 wide.
    return finite(frame) && frame.width > 0 && frame.height > 0 && frame.width <= TextureAtlas::MAX_FRAME_SIZE &&
           frame.height <= TextureAtlas::MAX_FRAME_SIZE && frame.x <= 0 && frame.y <= 0 &&
           region.width - frame.x <= frame.width && region.height - frame.y <= frame.height;
}

// Adds the region unless it is not a part of the texture; drops a trim frame
// that cannot hold it. Both description syntaxes go through here.
void addChecked(TextureAtlas& atlas, const std::string& name, const Rectangle& region,
                std::optional<Rectangle> frame) {
    // A region outside the pixels would be read out of bounds, or sized without bound.
    if (const char* why = badRegion(region, *atlas.texture())) {
        trace("atlas: the sub-texture \"" + name + "\" " + why + "; it is left out");
        atlas.noteLeftOut();
        return;
    }
    if (frame && !usableFrame(*frame, region)) {
        trace("atlas: the trim frame of \"" + name + "\" does not hold it or is too large; it is drawn untrimmed");
        // Without a frame, the sub-texture's width() and height() fall back to the region's size.
        frame.reset();
    }
    atlas.addRegion(name, region, frame);
}

// Skeleton-set descriptions are small and flat; anything nested deeper is not one.
constexpr int kMaxJsonDepth = 16;

}  // namespace

Result<std::shared_ptr<TextureAtlas>> TextureAtlas::fromXml(std::shared_ptr<Texture> texture, std::string_view xml) {
    if (!texture) return Error{"no texture"};
    pugi::xml_document doc;
    auto parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) return Error{std::string("bad atlas description: ") + parsed.description()};
    auto root = doc.child("TextureAtlas");
    if (!root) return Error{"bad atlas description: no TextureAtlas element"};
    auto atlas = std::make_shared<TextureAtlas>(std::move(texture));
    for (auto sub : root.children("SubTexture")) {
        std::string name = sub.attribute("name").as_string();
        if (name.empty()) continue;
        Rectangle region(sub.attribute("x").as_double(), sub.attribute("y").as_double(),
                         sub.attribute("width").as_double(), sub.attribute("height").as_double());
        std::optional<Rectangle> frame;
        // A frame counts only when both of its sizes are positive; a missing frameX or frameY
        // reads as 0, meaning no margin at the left or top.
        if (sub.attribute("frameWidth") && sub.attribute("frameHeight") && sub.attribute("frameWidth").as_double() > 0 &&
            sub.attribute("frameHeight").as_double() > 0) {
            frame = Rectangle(sub.attribute("frameX").as_double(), sub.attribute("frameY").as_double(),
                              sub.attribute("frameWidth").as_double(), sub.attribute("frameHeight").as_double());
        }
        addChecked(*atlas, name, region, frame);
    }
    return atlas;
}

Result<std::shared_ptr<TextureAtlas>> TextureAtlas::fromJson(std::shared_ptr<Texture> texture, std::string_view json) {
    if (!texture) return Error{"no texture"};
    auto doc = parseBoundedJson(json, kMaxJsonDepth);
    if (doc.is_discarded() || !doc.is_object()) return Error{"bad atlas description: not a JSON object"};
    auto list = doc.find("SubTexture");
    if (list == doc.end() || !list->is_array()) return Error{"bad atlas description: no SubTexture list"};
    auto atlas = std::make_shared<TextureAtlas>(std::move(texture));
    for (const auto& sub : *list) {
        // Gives nothing for a missing key, a non-number or a non-finite value. It is called only
        // after sub is known to be an object.
        auto number = [&](const char* key) -> std::optional<double> {
            auto it = sub.find(key);
            if (it == sub.end() || !it->is_number() || !std::isfinite(it->get<double>())) return std::nullopt;
            return it->get<double>();
        };
        auto name = sub.is_object() ? sub.find("name") : sub.end();
        // Returning here also drops the atlas with the regions added so far.
        if (!sub.is_object() || name == sub.end() || !name->is_string() || name->get<std::string>().empty())
            return Error{"bad atlas description: a SubTexture without a name"};
        auto x = number("x"), y = number("y"), w = number("width"), h = number("height");
        if (!x || !y || !w || !h)
            return Error{"bad atlas description: SubTexture " + name->get<std::string>() + " lacks its rectangle"};
        std::optional<Rectangle> frame;
        auto fw = number("frameWidth"), fh = number("frameHeight");
        if (fw && fh && *fw > 0 && *fh > 0)
            frame = Rectangle(number("frameX").value_or(0), number("frameY").value_or(0), *fw, *fh);
        addChecked(*atlas, name->get<std::string>(), Rectangle(*x, *y, *w, *h), frame);
    }
    return atlas;
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame) {
    // A repeated name replaces the earlier sub-texture; whoever holds the old one keeps it.
    _textures[name] = Texture::fromTexture(_texture, region, frame);
}

void TextureAtlas::removeRegion(const std::string& name) {
    if (auto it = _textures.find(name); it != _textures.end()) _textures.erase(it);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(std::string_view name) const {
    auto it = _textures.find(name);
    return it == _textures.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    // Names sharing a prefix lie side by side in the sorted map, so the walk starts at the first
    // name not below the prefix and stops at the first mismatch. Order goes by character: run_10
    // comes before run_2.
    for (auto it = _textures.lower_bound(prefix); it != _textures.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second);
    return out;
}

bool TextureAtlas::empty() const { return _textures.empty(); }

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> out;
    // This is the same walk as in getTextures, so for one prefix on an unchanged atlas both lists
    // match index by index.
    for (auto it = _textures.lower_bound(prefix); it != _textures.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

void TextureAtlas::dispose() {
    _textures.clear();
    // Pixels are released only if this texture owns them; when it is itself a region of another
    // texture, that root keeps them.
    if (_texture) _texture->dispose();
}

}  // namespace engine
