#pragma once
// The pictures the manifests of kind "pictures" describe, gathered by section:
// each atlas with its sub-textures, each folder with its files, the rows of data
// tables expanded. Errors are thrown as std::runtime_error naming "file:line".
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Manifest.h"

namespace assetgen {

// How one picture looks (see docs/art-manifest.md for the shapes).
struct Look {
    std::string shape;
    int width = 0;
    int height = 0;
    std::uint32_t color = 0x808080;  // 0xRRGGBB
    std::uint32_t color2 = 0;        // second colour of tiles and bars' troughs
    std::string label;               // empty: none
    int overlap = 0;                 // tiles only: px by which neighbouring tiles overlap in x
    std::string motion = "burst";    // frames only
    int frame = 0;                   // frames only: this frame, of `frames`
    int frames = 1;
    // figure motions only: the foot point and the facing (true: to the left)
    double footX = -1;
    double footY = -1;
    bool mirror = false;
    double opacity = 1;
    bool cutout = false;  // portraits only: the figure alone, to the left, on a clear ground
    int border = 0;      // outlines only: the frame's thickness in px (0: a fifth of the shorter side)  // 0…1: the whole picture's alpha (see-through masks)
    bool plate = true;   // glyphs only: false draws the character alone, in `color` on a dark rim
};

struct Picture {
    std::string name;  // sub-texture name, or file name inside the folder
    Look look;
    std::string where;
};

struct Section {
    bool atlas = false;
    std::string path;  // an atlas's key (".atf"), or a folder
    std::vector<Picture> pictures;
    std::set<std::string> names;
};

[[nodiscard]] std::vector<Section> readSections(const std::vector<Manifest>& manifests,
                                                const std::filesystem::path& dataDir);

[[nodiscard]] bool knownShape(const std::string& shape);
[[nodiscard]] bool knownMotion(const std::string& motion);

// The file written for a game texture path: ".atf" textures are PNG pictures.
[[nodiscard]] std::filesystem::path fileFor(const std::string& path);

}  // namespace assetgen
