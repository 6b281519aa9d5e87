#pragma once
// The game's font file in the application folder (TextField draws with it),
// for the few that open it themselves, such as the start failure's window.
#include <filesystem>

namespace engine::detail {

[[nodiscard]] std::filesystem::path gameFontFile();

}  // namespace engine::detail
