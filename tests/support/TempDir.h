#pragma once
// A fresh folder under the system's temporary folder, removed with its content
// when the object goes away.
#include <filesystem>
#include <string>

namespace vtest {

class TempDir {
public:
    explicit TempDir(const std::string& tag = "tmp");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace vtest
