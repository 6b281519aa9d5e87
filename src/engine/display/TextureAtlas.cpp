#include "engine/display/TextureAtlas.h"

#include <cmath>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace engine {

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
        if (sub.attribute("frameWidth") && sub.attribute("frameHeight") && sub.attribute("frameWidth").as_double() > 0 &&
            sub.attribute("frameHeight").as_double() > 0)
            frame = Rectangle(sub.attribute("frameX").as_double(), sub.attribute("frameY").as_double(),
                              sub.attribute("frameWidth").as_double(), sub.attribute("frameHeight").as_double());
        atlas->addRegion(name, region, frame);
    }
    return atlas;
}

Result<std::shared_ptr<TextureAtlas>> TextureAtlas::fromJson(std::shared_ptr<Texture> texture, std::string_view json) {
    if (!texture) return Error{"no texture"};
    auto doc = nlohmann::json::parse(json, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return Error{"bad atlas description: not a JSON object"};
    auto list = doc.find("SubTexture");
    if (list == doc.end() || !list->is_array()) return Error{"bad atlas description: no SubTexture list"};
    auto atlas = std::make_shared<TextureAtlas>(std::move(texture));
    for (const auto& sub : *list) {
        auto number = [&](const char* key) -> std::optional<double> {
            auto it = sub.find(key);
            if (it == sub.end() || !it->is_number() || !std::isfinite(it->get<double>())) return std::nullopt;
            return it->get<double>();
        };
        auto name = sub.is_object() ? sub.find("name") : sub.end();
        if (!sub.is_object() || name == sub.end() || !name->is_string() || name->get<std::string>().empty())
            return Error{"bad atlas description: a SubTexture without a name"};
        auto x = number("x"), y = number("y"), w = number("width"), h = number("height");
        if (!x || !y || !w || !h)
            return Error{"bad atlas description: SubTexture " + name->get<std::string>() + " lacks its rectangle"};
        std::optional<Rectangle> frame;
        auto fw = number("frameWidth"), fh = number("frameHeight");
        if (fw && fh && *fw > 0 && *fh > 0)
            frame = Rectangle(number("frameX").value_or(0), number("frameY").value_or(0), *fw, *fh);
        atlas->addRegion(name->get<std::string>(), Rectangle(*x, *y, *w, *h), frame);
    }
    return atlas;
}

void TextureAtlas::addRegion(const std::string& name, const Rectangle& region, std::optional<Rectangle> frame) {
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
    for (auto it = _textures.lower_bound(prefix); it != _textures.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second);
    return out;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = _textures.lower_bound(prefix); it != _textures.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

void TextureAtlas::dispose() {
    _textures.clear();
    if (_texture) _texture->dispose();
}

}  // namespace engine
