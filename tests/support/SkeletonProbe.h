#pragma once
// The probe skeleton set of tests/fixtures/skeleton/probe: its descriptions,
// a texture whose three pictures are solid red (body), green (arm) and blue
// (head), and set folders written from them for the loaders.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/display/Pixels.h"
#include "engine/display/TextureAtlas.h"

namespace vtest {

// A file of the probe set's fixture folder, as text.
[[nodiscard]] std::string probeFile(const std::string& name);
[[nodiscard]] engine::Pixels probePixels();
// The probe's atlas over a texture of probePixels().
[[nodiscard]] std::shared_ptr<engine::TextureAtlas> probeAtlas();
// Writes the set into `folder`: texture.png and the XML or JSON descriptions.
void writeProbeSet(const std::filesystem::path& folder, bool json = false);
// Writes pixels as a PNG file.
void writePng(const std::filesystem::path& file, const engine::Pixels& pixels);

}  // namespace vtest
