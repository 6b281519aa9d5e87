/*
 * Turns the manifests' sections into files: an atlas becomes one packed sheet with an XML list of
 * its rectangles, a folder one file per picture. All sections are read and checked before the
 * first picture is drawn, so a manifest error leaves the output untouched. After that the first
 * failure ends the run, and files already written stay. Exceptions stop here and become a message
 * and false.
 */
#include "picture/PictureGen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>

#include "picture/Draw.h"
#include "picture/PictureFile.h"

namespace assetgen {

namespace {

namespace fs = std::filesystem;

// The gap between neighbours on a sheet; without it, smoothed sampling at a picture's edge would
// mix in the next picture.
constexpr int kPadding = 2;
constexpr int kMaxAtlasWidth = 4096;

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

bool writeAtlas(const Section& atlas, const fs::path& out) {
    struct Placed {
        // Points into the section's own list, which must outlive the packing.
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
    // Four pictures of 98 by 98 give an area of 40000 and a width of 230: two fit on a shelf, the
    // third starts a new one at y = 100, and the sheet is 198 high. The wrap test leaves out the
    // padding, so a picture as wide as the limit still fits.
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
    // At least 1, so an atlas without pictures gives a sheet of 1 by 1.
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
    // Goes through placed, not order, so the XML keeps the manifest's order whatever the packing
    // did.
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
    try {
        const auto sections = readSections(manifests, context.data);
        for (const auto& section : sections) {
            if (section.atlas) {
                // The filter gets the atlas's own path, ending in .atf, but for a folder's picture
                // the name of the file to be written.
                if (context.writes(section.path) && !writeAtlas(section, context.out)) return false;
                continue;
            }
            for (const auto& p : section.pictures) {
                const fs::path file = fs::path(section.path) / fileFor(p.name);
                if (context.writes(file) && !savePicture(draw(p.look), context.out / file)) return false;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s\n", e.what());
        return false;
    }
    return true;
}

}  // namespace assetgen
