#pragma once
// The protected credential store of the application, as the desktop offers
// it: each named entry is one file under "credentials/" of the storage folder,
// readable by the user alone (mode 0600, in a folder of mode 0700), written
// atomically. The game keeps a single entry.
//
// Secrets never reach a trace line: errors name the entry, not its value.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

namespace engine {

class CredentialStore {
public:
    CredentialStore() = delete;

    static constexpr std::string_view FOLDER = "credentials";
    static constexpr unsigned FILE_MODE = 0600;

    // The stored secret, none when the entry does not exist, or the reason it
    // cannot be read.
    [[nodiscard]] static Result<std::optional<std::string>> read(std::string_view entry);
    static Status write(std::string_view entry, std::string_view secret);
    // Removing an entry that does not exist succeeds.
    static Status remove(std::string_view entry);

    // The entry's file under the storage folder ("credentials/<entry>").
    [[nodiscard]] static std::string relativePath(std::string_view entry);
};

}  // namespace engine
