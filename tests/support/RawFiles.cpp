/*
 * Reads and writes whole files in binary mode and asks stat for their mode.
 */
#include "support/RawFiles.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace vtest {

std::string readRaw(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeRaw(const std::filesystem::path& path, const std::string& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes with this statement, so the bytes are flushed before returning.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

unsigned modeOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    // Drops the file type: 0100600 gives 0600.
    return st.st_mode & 07777;
}

}  // namespace vtest
