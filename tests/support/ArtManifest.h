#pragma once
// What the art manifests (tools/assetgen/manifest) make for the application
// folder, for tests that check a resource the game asks for is made: each
// picture section (atlases under their ".atf" keys, folders with their files)
// with the rows of the data tables expanded, and the files of the other kinds
// (skeleton descriptions, sounds, movies).
#include <set>
#include <string>
#include <vector>

#include "picture/Sections.h"

namespace vtest {

class ArtManifest {
public:
    // Reads every manifest once (a manifest that does not read is a test failure).
    static const ArtManifest& get();

    [[nodiscard]] const std::vector<assetgen::Section>& sections() const { return _sections; }
    // An atlas of that ".atf" key.
    [[nodiscard]] bool hasAtlas(const std::string& key) const;
    // A single picture ("res/icon/avatar/x.atf", written as "x.png"): a file
    // of a folder section.
    [[nodiscard]] bool hasPicture(const std::string& path) const;
    // A file of a manifest of another kind ("res/sheet/character/x/skeleton.xml").
    [[nodiscard]] bool hasFile(const std::string& path) const;

private:
    ArtManifest();
    std::vector<assetgen::Section> _sections;
    std::set<std::string> _atlases;
    std::set<std::string> _pictures;
    std::set<std::string> _files;
};

}  // namespace vtest
