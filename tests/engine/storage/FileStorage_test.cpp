#include "engine/storage/FileStorage.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Runtime.h"
#include "support/TempDir.h"

using engine::FileStorage;
using engine::Root;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one test and restores it after.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : _name(name) {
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
    std::optional<std::string> _old;
};

}  // namespace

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

TEST(FileStorage, RefusesPathsThatLeaveTheirRoot) {
    struct Case {
        const char* name;
        std::string path;
        bool accepted;
    };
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
        if (r.ok()) { EXPECT_EQ(r->string().rfind(FileStorage::rootDir(Root::Storage).string(), 0), 0u); }
        EXPECT_EQ(FileStorage::writeText(Root::Storage, c.path, "x").ok(), c.accepted);
    }
}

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
    FileStorage::readTextAsync(Root::Documents, "a.txt", [&](engine::Result<std::string> r) { got = *r; });
    FileStorage::readTextAsync(Root::Documents, "missing.txt", [&](engine::Result<std::string> r) {
        EXPECT_FALSE(r.ok());
        error = r.error();
    });
    EXPECT_EQ(got, "");
    rt.step();
    EXPECT_EQ(got, "hello");
    EXPECT_NE(error.find("missing.txt"), std::string::npos);
}

TEST(FileStorage, TheApplicationFolderHoldsTheFont) {
    EXPECT_TRUE(FileStorage::exists(Root::Application, "res/fonts/wqy-microhei.ttc"));
}
