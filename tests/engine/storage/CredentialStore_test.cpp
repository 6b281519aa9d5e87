// The credential store: one file per entry, readable by the user alone, and
// no secret in any message.
#include "engine/storage/CredentialStore.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/FileStorage.h"
#include "support/RawFiles.h"
#include "support/TraceCapture.h"

using engine::CredentialStore;
using engine::FileStorage;
using engine::Root;
using vtest::modeOf;
namespace fs = std::filesystem;

namespace {

const std::string kSecret = "5f4dcc3b5aa765d61d8327deb882cf99";

}  // namespace

TEST(CredentialStore, EntryIsWrittenReadableByTheUserAloneAndRemoved) {
    auto none = CredentialStore::read("account");
    ASSERT_TRUE(none.ok());
    EXPECT_FALSE(none->has_value());

    ASSERT_TRUE(CredentialStore::write("account", kSecret).ok());
    const fs::path file = FileStorage::rootDir(Root::Storage) / "credentials/account";
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(modeOf(file.parent_path()), 0700u);
    auto stored = CredentialStore::read("account");
    ASSERT_TRUE(stored.ok());
    EXPECT_EQ(stored->value_or(""), kSecret);

    // A file widened by hand is narrowed again by the next write.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::others_read);
    ASSERT_TRUE(CredentialStore::write("account", "other").ok());
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(CredentialStore::read("account")->value_or(""), "other");

    ASSERT_TRUE(CredentialStore::remove("account").ok());
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(CredentialStore::read("account")->has_value());
    EXPECT_TRUE(CredentialStore::remove("account").ok());
}

TEST(CredentialStore, FailuresNameTheEntryNeverTheSecret) {
    // A plain file where the store's folder belongs makes every write fail.
    vtest::writeRaw(FileStorage::rootDir(Root::Storage) / "credentials", "in the way");
    vtest::TraceCapture traces;
    auto written = CredentialStore::write("account", kSecret);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().find(kSecret), std::string::npos);
    for (const auto& line : traces.lines()) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;

    for (const char* entry : {"", "../account", "a/b"}) {
        SCOPED_TRACE(entry);
        EXPECT_FALSE(CredentialStore::write(entry, kSecret).ok());
        EXPECT_FALSE(CredentialStore::read(entry).ok());
    }
}
