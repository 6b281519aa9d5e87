/*
 * Reads the manifests on the first get() and turns them into lookup sets that the has methods
 * query. Picture manifests are gathered and expanded together into sections, while other kinds add
 * their paths directly.
 */
#include "support/ArtManifest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Manifest.h"
#include "TestPaths.h"

namespace vtest {

namespace fs = std::filesystem;

const ArtManifest& ArtManifest::get() {
    static const ArtManifest art;
    return art;
}

ArtManifest::ArtManifest() {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(VARNHOLT_TEST_MANIFESTS))
        if (e.path().extension() == ".txt") files.push_back(e.path());
    // Directory order is unspecified; sorting keeps the section order the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<assetgen::Manifest> pictures;
    for (const auto& f : files) {
        auto m = assetgen::readManifest(f);
        EXPECT_TRUE(m) << f;
        // The expectation above records the failure without stopping, so the remaining manifests
        // are still read.
        if (!m) continue;
        if (m->kind == "pictures") {
            pictures.push_back(std::move(*m));
        } else {
            for (const auto& entry : m->entries) _files.insert(entry.path);
        }
    }
    _sections = assetgen::readSections(pictures, VARNHOLT_TEST_DATA);
    for (const auto& section : _sections) {
        if (section.atlas) {
            _atlases.insert(section.path);
            continue;
        }
        // Stored and queried paths both go through fileFor(), so they meet in the same form.
        for (const auto& p : section.pictures) _pictures.insert(assetgen::fileFor(section.path + "/" + p.name).string());
    }
}

bool ArtManifest::hasAtlas(const std::string& key) const { return _atlases.count(key) > 0; }
bool ArtManifest::hasPicture(const std::string& path) const {
    return _pictures.count(assetgen::fileFor(path).string()) > 0;
}
bool ArtManifest::hasFile(const std::string& path) const { return _files.count(path) > 0; }

}  // namespace vtest
