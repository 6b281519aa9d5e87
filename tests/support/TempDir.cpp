/*
 * Makes a uniquely named folder with mkdtemp and deletes it with its content on destruction.
 */
#include "support/TempDir.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace vtest {

TempDir::TempDir(const std::string& tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / ("varnholt-" + tag + "-XXXXXX")).string();
    // mkdtemp writes the final name over the X's, so it needs a writable, null-terminated copy.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("cannot create a temporary folder");
    _path = buf.data();
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

}  // namespace vtest
