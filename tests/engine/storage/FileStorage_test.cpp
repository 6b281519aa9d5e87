/*
 * Tests how FileStorage maps a root and a relative path to a real file, and how it reads and
 * replaces files there. Paths go through resolve, which refuses those that could leave their root.
 * A write fills a temporary copy beside the target and then renames it over the target, so copies
 * of a writer that died must be cleared later. The storage folder is process-wide state, set by
 * setStorageDir or derived from the environment, so the order of these calls matters. Asynchronous
 * reads hand over their results only when a Runtime steps.
 */
#include "engine/storage/FileStorage.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"

using engine::FileStorage;
using engine::Root;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one test and restores it after.
class EnvVar {
public:
    // A null value unsets the variable for the scope. The name is kept as a bare pointer, so it
    // has to outlive the object, as the string literals used here do.
    EnvVar(const char* name, const char* value) : _name(name) {
        // The old value is copied before the change, because setenv or unsetenv may invalidate the
        // pointer that getenv returned.
        if (const char* old = std::getenv(name)) _old = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~EnvVar() {
        if (_old)
            setenv(_name, _old->c_str(), 1);
        else
            unsetenv(_name);
    }

private:
    const char* _name;
    // Empty means the variable was not set at all; the destructor then unsets it, which is not the
    // same as setting an empty text.
    std::optional<std::string> _old;
};

}  // namespace

// The blocks check the precedence: VARNHOLT_STORAGE is taken as it is, then XDG_DATA_HOME and last
// HOME, each with a subfolder appended. The stronger variables are unset in each block, since a
// value from the caller's environment would win otherwise.
TEST(FileStorage, StorageRootFollowsTheEnvironment) {
    FileStorage::resetStorageDir();
    {
        EnvVar s("VARNHOLT_STORAGE", "/tmp/vh-a");
        EnvVar x("XDG_DATA_HOME", "/tmp/xdg");
        EXPECT_EQ(FileStorage::rootDir(Root::Storage), fs::path("/tmp/vh-a"));
        EXPECT_EQ(FileStorage::rootDir(Root::Documents), fs::path("/tmp/vh-a/documents"));
    }
    {
        EnvVar s("VARNHOLT_STORAGE", nullptr);
        EnvVar x("XDG_DATA_HOME", "/tmp/xdg");
        EXPECT_EQ(FileStorage::rootDir(Root::Storage), fs::path("/tmp/xdg/varnholt"));
    }
    {
        EnvVar s("VARNHOLT_STORAGE", nullptr);
        EnvVar x("XDG_DATA_HOME", nullptr);
        EnvVar h("HOME", "/home/someone");
        EXPECT_EQ(FileStorage::rootDir(Root::Storage), fs::path("/home/someone/.local/share/varnholt"));
    }
}

// Two dots count as a parent step only when they are a whole component, so "a..b/c" passes, while
// "a/.." is refused although it would end at the root itself.
TEST(FileStorage, RefusesPathsThatLeaveTheirRoot) {
    struct Case {
        const char* name;
        std::string path;
        bool accepted;
    };
    // The NUL case passes its length of 3, since the literal alone would end at the NUL and give
    // the valid path "a".
    const Case cases[] = {
        {"plain", "res/data/config.xml", true},
        {"dot folder", "./history/version.txt", true},
        {"dots inside a name", "a..b/c", true},
        {"empty", "", false},
        {"absolute", "/etc/passwd", false},
        {"parent", "../secret", false},
        {"parent inside", "a/../../b", false},
        {"trailing parent", "a/..", false},
        {"backslash", "a\\..\\b", false},
        {"NUL", std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = FileStorage::resolve(Root::Storage, c.path);
        EXPECT_EQ(r.ok(), c.accepted) << (r.ok() ? r->string() : r.error());
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the path begins with the root.
        if (r.ok()) { EXPECT_EQ(r->string().rfind(FileStorage::rootDir(Root::Storage).string(), 0), 0u); }
        EXPECT_EQ(FileStorage::writeText(Root::Storage, c.path, "x").ok(), c.accepted);
    }
}

// The second text is shorter, 5 characters over 24, so overwriting in place without truncation
// would leave the old tail behind "1.0.0".
TEST(FileStorage, AtomicWriteReplacesWholeAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(FileStorage::writeText(Root::Storage, "history/version.txt", "old content that is long").ok());
    ASSERT_TRUE(FileStorage::writeText(Root::Storage, "history/version.txt", "1.0.0").ok());
    auto text = FileStorage::readText(Root::Storage, "history/version.txt");
    ASSERT_TRUE(text.ok());
    EXPECT_EQ(*text, "1.0.0");
    int files = 0;
    for (auto& e : fs::directory_iterator(FileStorage::rootDir(Root::Storage) / "history")) {
        (void)e;
        ++files;
    }
    EXPECT_EQ(files, 1);
}

TEST(FileStorage, CopiesLeftByAKilledWriterGoWhenTheirFileIsNextUsed) {
    vtest::TempDir dir("leftovers");
    const fs::path record = dir.path() / "records" / "bmOesUZE6.json";
    // A writer that dies inside the write: its file size limit stops it with
    // SIGXFSZ once the copy has its first 4 KiB.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The default action of SIGXFSZ may dump core, which the zero limit prevents.
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        const rlimit small{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &small);
        const std::string secret(1 << 20, 's');
        (void)FileStorage::writeAtomic(record, secret.data(), secret.size(), 0600);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Had the write returned, the child would have reached _exit and this would fail, so the
    // leftover below surely comes from a killed writer.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGXFSZ);
    std::vector<fs::path> left;
    for (const auto& e : fs::directory_iterator(record.parent_path())) left.push_back(e.path());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].filename().string().rfind("bmOesUZE6.json.tmp", 0), 0u) << left[0];

    // What looks like a copy but is none of a file the game uses stays: the
    // user's own files where the storage setting names a folder of theirs,
    // other names, a copy of the record's name elsewhere, and what a link
    // points at.
    vtest::TempDir outside("outside");
    fs::create_directories(dir.path() / "photos");
    // Each name misses by one detail: "tmp12a" does not end in digits alone, "x.tmpl" has another
    // suffix, and the copy in "photos" lies in a different folder from the record.
    const std::vector<fs::path> others = {dir.path() / "notes.txt.tmp123",         dir.path() / "notes.tmp",
                                          dir.path() / "records" / "x.json.tmp42", dir.path() / "records" / "x.tmpl",
                                          dir.path() / "photos" / "bmOesUZE6.json.tmp7",
                                          record.parent_path() / "bmOesUZE6.json.tmp12a",
                                          outside.path() / "their.tmp7"};
    for (const auto& p : others) std::ofstream(p) << "keep";
    // The link's own name does fit the pattern of a copy, so only its being a link keeps it.
    fs::create_symlink(outside.path() / "their.tmp7", record.parent_path() / "bmOesUZE6.json.tmp5");

    FileStorage::setStorageDir(dir.path());
    EXPECT_EQ(FileStorage::rootDir(Root::Storage), dir.path());
    EXPECT_TRUE(fs::exists(left[0])) << "opening the storage folder removes nothing";
    vtest::TraceCapture traces;
    // The read fails because the killed writer never reached the rename and no record exists; the
    // clearing happens all the same.
    EXPECT_FALSE(FileStorage::readText(Root::Storage, "records/bmOesUZE6.json").ok());
    EXPECT_FALSE(fs::exists(left[0])) << "the record's copy goes before the record is read";
    EXPECT_TRUE(traces.contains("copies of bmOesUZE6.json"));
    for (const auto& p : others) EXPECT_TRUE(fs::exists(p)) << p;
    EXPECT_TRUE(fs::is_symlink(record.parent_path() / "bmOesUZE6.json.tmp5"));
}

TEST(FileStorage, AWriteRemovesTheCopiesOfItsFileFirst) {
    vtest::TempDir dir("leftovers-write");
    const fs::path file = dir.path() / "subver";
    std::ofstream(dir.path() / "subver.tmp99") << "half";
    std::ofstream(dir.path() / "other.tmp99") << "keep";
    ASSERT_TRUE(FileStorage::writeAtomic(file, "7", 1).ok());
    EXPECT_FALSE(fs::exists(dir.path() / "subver.tmp99"));
    EXPECT_TRUE(fs::exists(dir.path() / "other.tmp99"));
    std::vector<std::string> names;
    // Directory iteration has no fixed order, hence the sort before comparing.
    for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"other.tmp99", "subver"})) << "the write leaves no copy of its own";
}

TEST(FileStorage, SecretsCanBeWrittenForTheUserAlone) {
    auto path = FileStorage::rootDir(Root::Storage) / "cred";
    const char data[] = "x";
    ASSERT_TRUE(FileStorage::writeAtomic(path, data, 1, 0600).ok());
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(FileStorage, AWriteIntoAnUnwritablePlaceFailsAndKeepsTheOldFile) {
    ASSERT_TRUE(FileStorage::writeText(Root::Storage, "keep.txt", "precious").ok());
    // A folder where the file should be: the rename cannot replace it.
    fs::create_directories(FileStorage::rootDir(Root::Storage) / "dir.txt" / "inner");
    // The folder is not empty, and a rename cannot put a file over a folder, so the write fails at
    // its last step.
    auto st = FileStorage::writeText(Root::Storage, "dir.txt", "data");
    EXPECT_FALSE(st.ok());
    EXPECT_EQ(*FileStorage::readText(Root::Storage, "keep.txt"), "precious");
    EXPECT_FALSE(FileStorage::write(Root::Application, "res/x", {1}).ok());
}

TEST(FileStorage, AsynchronousReadsCompleteOnALaterTurn) {
    engine::Runtime rt;
    ASSERT_TRUE(FileStorage::writeText(Root::Documents, "a.txt", "hello").ok());
    std::string got;
    std::string error;
    // The callbacks capture these locals by reference, so the locals must live until the step that
    // runs them.
    FileStorage::readTextAsync(Root::Documents, "a.txt", [&](engine::Result<std::string> r) { got = *r; });
    FileStorage::readTextAsync(Root::Documents, "missing.txt", [&](engine::Result<std::string> r) {
        EXPECT_FALSE(r.ok());
        error = r.error();
    });
    // Still empty here: the callback did not run inside the call. A single step then delivers both
    // the success and the failure.
    EXPECT_EQ(got, "");
    rt.step();
    EXPECT_EQ(got, "hello");
    EXPECT_NE(error.find("missing.txt"), std::string::npos);
}

TEST(FileStorage, TheApplicationFolderHoldsTheFont) {
    EXPECT_TRUE(FileStorage::exists(Root::Application, "res/fonts/wqy-microhei.ttc"));
}
