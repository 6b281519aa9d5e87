/*
 * Maps a root and a relative path to a full path, and reads, replaces or removes the file there.
 * Calls that take a relative path go through resolve, which checks it before a file is opened;
 * both write calls then end in writeAtomic. Function-local statics hold the state shared by the
 * whole process: the folder settings, the simulated error number and the set of files already
 * swept for leftover copies. The asynchronous reads queue the synchronous ones on the Runtime.
 */
#include "engine/storage/FileStorage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/storage/detail/Leftovers.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
fs::path& appDir() {
    static fs::path dir;
    return dir;
}
std::optional<fs::path>& storageOverride() {
    static std::optional<fs::path> dir;
    return dir;
}

std::string rootName(Root root) {
    switch (root) {
        case Root::Application: return "application folder";
        case Root::Storage: return "storage folder";
        case Root::Documents: return "documents folder";
    }
    return "folder";
}

// Reads errno at the moment of the call, so callers take the text before close or remove can
// change it.
std::string errnoText() { return std::strerror(errno); }

int& failedWrites() {
    static int errorNumber = 0;
    return errorNumber;
}

// The temporary copies of writeAtomic are named "<name>.tmp<digits>" beside
// their file. A write cut short (the process killed) leaves one behind: a full
// or partial copy, maybe of a secret.
bool isCopyOf(const std::string& name, const std::string& candidate) {
    // The size test asks for at least one character after ".tmp": for "a.json" the name
    // "a.json.tmp7" can match, while "a.json.tmp" cannot.
    if (candidate.size() <= name.size() + 4 || candidate.compare(0, name.size(), name) != 0 ||
        candidate.compare(name.size(), 4, ".tmp") != 0)
        return false;
    const std::string digits = candidate.substr(name.size() + 4);
    // The number writeAtomic appends is below 1000000000 and so has at most nine digits; a tail
    // longer than ten belongs to some other file.
    if (digits.size() > 10) return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    return true;
}
}  // namespace

void detail::removeCopiesOf(const fs::path& file) {
    // Once per file and run: the copies are old ones only before the first write.
    static std::set<fs::path> swept;
    // insert tells whether the path is new and marks it before the scan, so a folder that cannot
    // be listed is not tried again for this file.
    if (file.filename().empty() || !swept.insert(file).second) return;
    const std::string name = file.filename().string();
    std::error_code ec;
    fs::directory_iterator it(file.parent_path(), ec);
    int removed = 0;
    // With an error code neither the opening nor increment throws; a missing folder ends the loop
    // before its first pass.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& path = it->path();
        struct stat st {};
        // lstat describes a link itself instead of its target, so a link named like a copy fails
        // the S_ISREG test and stays.
        if (!isCopyOf(name, path.filename().string()) || ::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_uid != ::geteuid())
            continue;
        std::error_code gone;
        if (fs::remove(path, gone)) ++removed;
    }
    if (removed > 0)
        trace("storage: removed " + std::to_string(removed) + " copies of " + name + " left by interrupted writes");
}

fs::path FileStorage::rootDir(Root root) {
    switch (root) {
        case Root::Application:
            return appDir().empty() ? fs::current_path() : appDir();
        case Root::Documents:
            return rootDir(Root::Storage) / "documents";
        case Root::Storage:
            break;
    }
    fs::path dir;
    // The first source that is set wins, and an empty variable counts as unset. A relative
    // XDG_DATA_HOME is passed over too: with no override or VARNHOLT_STORAGE, XDG_DATA_HOME=data
    // and HOME=/home/u give /home/u/.local/share/varnholt.
    if (storageOverride())
        dir = *storageOverride();
    else if (const char* env = std::getenv("VARNHOLT_STORAGE"); env && *env)
        dir = fs::path(env);
    else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        dir = fs::path(xdg) / "varnholt";
    else if (const char* home = std::getenv("HOME"); home && *home)
        dir = fs::path(home) / ".local/share/varnholt";
    else
        dir = fs::temp_directory_path() / "varnholt";
    return dir;
}

fs::path FileStorage::executableDir() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

void FileStorage::setApplicationDir(fs::path dir) { appDir() = std::move(dir); }
void FileStorage::setStorageDir(fs::path dir) { storageOverride() = std::move(dir); }
void FileStorage::resetStorageDir() {
    storageOverride().reset();
    failedWrites() = 0;
}

Result<fs::path> FileStorage::resolve(Root root, std::string_view relative) {
    auto refuse = [&](const char* why) {
        return Error{"refused path \"" + std::string(relative.substr(0, relative.find('\0'))) + "\" under the " +
                     rootName(root) + ": " + why};
    };
    if (relative.empty()) return refuse("empty");
    if (relative.find('\0') != std::string_view::npos) return refuse("contains NUL");
    if (relative.find('\\') != std::string_view::npos) return refuse("contains a backslash");
    if (relative.front() == '/') return refuse("absolute");
    fs::path rel(std::string{relative});
    if (rel.has_root_name() || rel.has_root_directory()) return refuse("absolute");
    // Whole components are compared, so "a..b" passes, while "a/../b" is refused although it would
    // end up under the root.
    for (const auto& part : rel)
        if (part == "..") return refuse("leaves its folder");
    return rootDir(root) / rel;
}

bool FileStorage::exists(Root root, std::string_view relative) {
    auto path = resolve(root, relative);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

Result<Bytes> FileStorage::readBytes(Root root, std::string_view relative) {
    auto path = resolve(root, relative);
    if (!path) return Error{path.error()};
    if (root != Root::Application) detail::removeCopiesOf(*path);
    int fd = ::open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Error{"cannot read " + path->string() + ": " + errnoText()};
    // The whole file in one read where its size is known (one byte more, to see
    // its end); a file that grows meanwhile is still read to its end. A regular
    // file that gives less than was asked has ended.
    struct stat st {};
    const bool statted = ::fstat(fd, &st) == 0;
    const bool regular = statted && S_ISREG(st.st_mode);
    std::size_t guess = statted && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) : 0;
    // For a 10-byte file the buffer has 11 bytes: the first read asks for 11, gets 10, and the
    // loop ends without a second call. If the file has grown and all 11 are filled, the buffer
    // doubles to 22 and reading goes on.
    Bytes data(guess + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled == data.size()) data.resize(data.size() * 2);
        const std::size_t asked = data.size() - filled;
        ssize_t n = ::read(fd, data.data() + filled, asked);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string why = errnoText();
            ::close(fd);
            return Error{"cannot read " + path->string() + ": " + why};
        }
        if (n == 0) break;
        filled += static_cast<std::size_t>(n);
        if (regular && static_cast<std::size_t>(n) < asked) break;
    }
    ::close(fd);
    data.resize(filled);
    return data;
}

Result<std::string> FileStorage::readText(Root root, std::string_view relative) {
    auto bytes = readBytes(root, relative);
    if (!bytes) return Error{bytes.error()};
    return std::string(bytes->begin(), bytes->end());
}

void FileStorage::readBytesAsync(Root root, std::string relative, std::function<void(Result<Bytes>)> done) {
    // The path and the callback move into the closure because they must outlive this call. The
    // file is opened only when the closure runs, and a failure arrives through done as well.
    Runtime::instance().callLater([root, relative = std::move(relative), done = std::move(done)] {
        done(readBytes(root, relative));
    });
}

void FileStorage::readTextAsync(Root root, std::string relative, std::function<void(Result<std::string>)> done) {
    Runtime::instance().callLater([root, relative = std::move(relative), done = std::move(done)] {
        done(readText(root, relative));
    });
}

Status FileStorage::write(Root root, std::string_view relative, const Bytes& data) {
    if (root == Root::Application) return Error{"the application folder is read-only"};
    auto path = resolve(root, relative);
    if (!path) return Error{path.error()};
    return writeAtomic(*path, data.data(), data.size());
}

Status FileStorage::writeText(Root root, std::string_view relative, std::string_view text) {
    if (root == Root::Application) return Error{"the application folder is read-only"};
    auto path = resolve(root, relative);
    if (!path) return Error{path.error()};
    return writeAtomic(*path, text.data(), text.size());
}

void FileStorage::failWritesWith(int errorNumber) { failedWrites() = errorNumber; }

Status FileStorage::remove(Root root, std::string_view relative) {
    if (root == Root::Application) return Error{"the application folder is read-only"};
    auto path = resolve(root, relative);
    if (!path) return Error{path.error()};
    if (failedWrites() != 0) return Error{"cannot remove " + path->string() + ": " + std::strerror(failedWrites())};
    std::error_code ec;
    fs::remove(*path, ec);
    if (ec) return Error{"cannot remove " + path->string() + ": " + ec.message()};
    return Done{};
}

Status FileStorage::writeAtomic(const fs::path& path, const void* data, std::size_t size, std::optional<unsigned> mode) {
    // Tested before anything is created, so a simulated failure leaves no folder or temporary file
    // behind.
    if (failedWrites() != 0) return Error{"cannot write " + path.string() + ": " + std::strerror(failedWrites())};
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) return Error{"cannot create " + path.parent_path().string() + ": " + ec.message()};

    // Has to come before the temporary file below exists, since that file's name matches the
    // pattern being swept.
    detail::removeCopiesOf(path);
    static std::mt19937_64 rng{std::random_device{}()};
    fs::path tmp = path;
    tmp += ".tmp" + std::to_string(rng() % 1000000000ULL);

    // Created with 0600 so that the contents stay private while they are written; the final mode
    // is set just before the rename.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Error{"cannot write " + path.string() + ": " + errnoText()};
    const auto* p = static_cast<const char*>(data);
    std::size_t left = size;
    // write may accept fewer bytes than offered, so p and left advance by what it took. With size
    // 0 the loop is skipped and the result is an empty file.
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            std::string why = errnoText();
            ::close(fd);
            fs::remove(tmp, ec);
            return Error{"cannot write " + path.string() + ": " + why};
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The data is forced to disk before the rename, so that after a crash the real name does not
    // stand for contents that never arrived.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        std::string why = errnoText();
        fs::remove(tmp, ec);
        return Error{"cannot write " + path.string() + ": " + why};
    }
    // Without an explicit mode a file keeps the permissions it had, else the usual ones.
    mode_t finalMode = 0644;
    struct stat st {};
    if (mode)
        finalMode = static_cast<mode_t>(*mode);
    else if (::stat(path.c_str(), &st) == 0)
        finalMode = st.st_mode & 07777;
    ::chmod(tmp.c_str(), finalMode);
    // The temporary file lies in the target's folder, so rename can replace the target in one
    // step: whoever opens the path gets the old file or the new one, not a part.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string why = errnoText();
        fs::remove(tmp, ec);
        return Error{"cannot write " + path.string() + ": " + why};
    }
    return Done{};
}

}  // namespace engine
