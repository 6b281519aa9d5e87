#pragma once
// Writes a picture as PNG or JPEG (by the file's ending: ".jpg" is JPEG, every
// other ending PNG). False after a message on standard error.
#include <filesystem>

#include "engine/display/Pixels.h"

namespace assetgen {

bool savePicture(const engine::Pixels& pixels, const std::filesystem::path& file);

}  // namespace assetgen
