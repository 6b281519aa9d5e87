#include "support/AppFolderCopy.h"

#include <fstream>

#include "engine/storage/FileStorage.h"
#include "TestPaths.h"

namespace vtest {

namespace fs = std::filesystem;

namespace {
// Links every entry of `from` into `to`, walking into the folders on the way
// to the files a test may replace (res/data and the folder itself).
void mirror(const fs::path& from, const fs::path& to, int depth) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const auto name = entry.path().filename();
        const bool walk = entry.is_directory() && (depth == 0 ? name == "res" : depth == 1 && name == "data");
        if (walk)
            mirror(entry.path(), to / name, depth + 1);
        else
            fs::create_symlink(entry.path(), to / name);
    }
}
}  // namespace

AppFolderCopy::AppFolderCopy() {
    mirror(VARNHOLT_TEST_APP_DIR, _dir.path(), 0);
    engine::FileStorage::setApplicationDir(_dir.path());
}

AppFolderCopy::~AppFolderCopy() { engine::FileStorage::setApplicationDir(VARNHOLT_TEST_APP_DIR); }

void AppFolderCopy::write(const std::string& relative, const std::string& text) {
    remove(relative);
    const auto file = _dir.path() / relative;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

void AppFolderCopy::remove(const std::string& relative) {
    std::error_code ec;
    fs::remove(_dir.path() / relative, ec);
}

}  // namespace vtest
