#pragma once
// A stand-in application folder for one test: every file of the build's
// application folder seen through links, so that a test can replace or remove
// single files (a damaged configuration, a store's channel files) without
// touching the build's own folder. It is the application folder while it
// lives.
#include <filesystem>
#include <string>

#include "support/TempDir.h"

namespace vtest {

class AppFolderCopy {
public:
    AppFolderCopy();
    ~AppFolderCopy();
    AppFolderCopy(const AppFolderCopy&) = delete;
    AppFolderCopy& operator=(const AppFolderCopy&) = delete;

    // Replaces (or adds) the file at the path relative to the folder.
    void write(const std::string& relative, const std::string& text);
    void remove(const std::string& relative);
    [[nodiscard]] const std::filesystem::path& path() const { return _dir.path(); }

private:
    TempDir _dir{"app"};
};

}  // namespace vtest
