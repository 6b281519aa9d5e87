#pragma once
// Direct file access for tests that check what the game left on disk: whole
// files as bytes, and a file's permission bits.
#include <filesystem>
#include <string>

namespace vtest {

// The file's bytes; empty when it cannot be read.
[[nodiscard]] std::string readRaw(const std::filesystem::path& path);
// Writes the bytes, creating missing folders, replacing the file.
void writeRaw(const std::filesystem::path& path, const std::string& bytes);
// The permission bits (e.g. 0600), or 0 when the file does not exist.
[[nodiscard]] unsigned modeOf(const std::filesystem::path& path);

}  // namespace vtest
