#pragma once
// The three file roots of the game and safe access to the files under them:
//   Application — the read-only application folder (authored res/, generated art, font)
//   Storage     — the game's writable storage folder: VARNHOLT_STORAGE, else
//                 $XDG_DATA_HOME/varnholt, else ~/.local/share/varnholt
//   Documents   — the documents folder, "documents/" under the storage folder
// Paths handed in are relative to their root; anything that could leave the root
// (absolute paths, "..", backslashes, NUL, empty) is refused with an error.
// Writes are atomic: a temporary file beside the target, flushed, then renamed.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

namespace engine {

enum class Root { Application, Storage, Documents };

using Bytes = std::vector<std::uint8_t>;

class FileStorage {
public:
    FileStorage() = delete;

    [[nodiscard]] static std::filesystem::path rootDir(Root root);
    // The folder of the running program (to find the application folder beside it).
    [[nodiscard]] static std::filesystem::path executableDir();
    // The application folder: set by the program at start (tests: by the fixture).
    static void setApplicationDir(std::filesystem::path dir);
    // Overrides the storage folder (which otherwise follows the environment).
    static void setStorageDir(std::filesystem::path dir);
    static void resetStorageDir();
    // For tests: from now on every write and removal fails with this error
    // number (EROFS: a storage on a read-only file system), as the system
    // itself would fail them; 0 ends it. resetStorageDir ends it too.
    static void failWritesWith(int errorNumber);

    // The full path of a relative path under a root, or the reason it is refused.
    [[nodiscard]] static Result<std::filesystem::path> resolve(Root root, std::string_view relative);

    [[nodiscard]] static bool exists(Root root, std::string_view relative);
    [[nodiscard]] static Result<Bytes> readBytes(Root root, std::string_view relative);
    [[nodiscard]] static Result<std::string> readText(Root root, std::string_view relative);
    // Asynchronous reads complete on a following turn of the Runtime.
    static void readBytesAsync(Root root, std::string relative, std::function<void(Result<Bytes>)> done);
    static void readTextAsync(Root root, std::string relative, std::function<void(Result<std::string>)> done);

    // Writes under Storage or Documents (the application folder is read-only),
    // creating missing folders.
    static Status write(Root root, std::string_view relative, const Bytes& data);
    static Status writeText(Root root, std::string_view relative, std::string_view text);
    static Status remove(Root root, std::string_view relative);

    // The same atomic write for a full path the program made itself; `mode` sets
    // the file's permissions (0600 for secrets), else an existing file's are kept.
    static Status writeAtomic(const std::filesystem::path& path, const void* data, std::size_t size,
                              std::optional<unsigned> mode = {});
};

}  // namespace engine
