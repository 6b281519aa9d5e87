// The start-up file operations of GameUtils: the version file with the data
// sub-version, and the device token of each platform.
#include "utils/GameUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/Qel.h"
#include "engine/native/DeviceServices.h"
#include "engine/storage/FileStorage.h"
#include "engine/storage/LocalRecord.h"
#include "net/UrlLoaderService.h"
#include "support/RawFiles.h"
#include "support/TraceCapture.h"
#include "toolkit/platform/Platform.h"

using engine::DeviceServices;
using engine::FileStorage;
using engine::Root;
using varnholt::GameUtils;
using varnholt::Platform;
using varnholt::UrlLoaderService;
using vtest::modeOf;
using vtest::readRaw;
using vtest::writeRaw;
namespace fs = std::filesystem;

namespace {

// Both helpers ask for the root on every call, so they follow the storage folder in force at that
// moment.
fs::path storage(const std::string& relative) { return FileStorage::rootDir(Root::Storage) / relative; }
fs::path documents(const std::string& relative) { return FileStorage::rootDir(Root::Documents) / relative; }

// A decimal integer of at least 0 and below the largest 32-bit signed integer.
bool randomDecimal(const std::string& text) {
    // The length test comes before stoll, which would throw on a number too long for it. Ten
    // digits can still be too large, hence the comparison: "2147483646" passes, "2147483647" does
    // not.
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    return std::stoll(text) < 2147483647LL;
}

// Platform, device services and the request layer's token, restored after each test.
class GameUtilsFiles : public testing::Test {
protected:
    // kConfigured has its value by now, as member initialisers run before the constructor body.
    GameUtilsFiles() { UrlLoaderService::deviceToken = kConfigured; }
    ~GameUtilsFiles() override {
        Platform::type = Platform::TYPE_NORMAL;
        DeviceServices::reset();
        UrlLoaderService::deviceToken = UrlLoaderService::defaultDeviceToken();
    }

    // Stands for a token set before start-up. Finding it unchanged after initDeviceToken() means
    // that no other source was used.
    const std::string kConfigured = "862311020000001";
};

}  // namespace

TEST_F(GameUtilsFiles, NewVersionDeletesTheSubVersionOnce) {
    const fs::path version = storage("history/version.txt");
    // The sub-version is written with an explicit length of 4, because its leading zero bytes
    // would end an ordinary C string at once.
    const fs::path subver = storage("subver");

    // First start of this version, after an update that left a sub-version.
    writeRaw(subver, std::string("\0\0\0\x07", 4));
    EXPECT_TRUE(GameUtils::createFiles());
    EXPECT_FALSE(fs::exists(subver));
    EXPECT_EQ(readRaw(version), varnholt::Qel::VERSION);  // no line end

    // The next start of the same version changes nothing.
    writeRaw(subver, std::string("\0\0\0\x08", 4));
    // The version file now equals the running version, so the sub-version of a data update made
    // since then survives.
    EXPECT_TRUE(GameUtils::createFiles());
    EXPECT_TRUE(fs::exists(subver));

    struct Case {
        const char* name;
        std::string lastVersion;
    };
    // The comparison is exact: an empty file or a trailing line end counts as another version, and
    // the file is rewritten without it.
    const Case cases[] = {
        {"an older version", "602008001"},
        {"an empty file", ""},
        {"the version with a line end", varnholt::Qel::VERSION + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeRaw(version, c.lastVersion);
        writeRaw(subver, "x");
        EXPECT_TRUE(GameUtils::createFiles());
        EXPECT_FALSE(fs::exists(subver));
        EXPECT_EQ(readRaw(version), varnholt::Qel::VERSION);
    }
}

TEST_F(GameUtilsFiles, FileErrorsMakeCreateFilesFailUntilARetrySucceeds) {
    vtest::TraceCapture traces;
    // A sub-version that cannot be deleted (a folder with content in its place).
    writeRaw(storage("subver/inside"), "x");
    // Deleting comes before noting the version. In the other order a failed deletion would be
    // forgotten, as the next start would find the version current and leave the old sub-version in
    // place.
    EXPECT_FALSE(GameUtils::createFiles());
    EXPECT_FALSE(fs::exists(storage("history/version.txt")));  // not noted, so a retry deletes again
    fs::remove_all(storage("subver"));
    EXPECT_TRUE(GameUtils::createFiles());

    // A version file that cannot be written.
    fs::remove_all(storage("history"));
    writeRaw(storage("history"), "a file where the folder belongs");
    // No sub-version exists at this point, so the failure can come from nothing but the version
    // file, whose folder cannot be made while a plain file holds its name.
    EXPECT_FALSE(GameUtils::createFiles());
    EXPECT_FALSE(GameUtils::writeVersion("history/version.txt"));
    EXPECT_FALSE(traces.lines().empty());
    fs::remove(storage("history"));
    EXPECT_TRUE(GameUtils::createFiles());
}

TEST_F(GameUtilsFiles, DesktopKeepsTheConfiguredDeviceToken) {
    Platform::type = Platform::TYPE_NORMAL;
    // A usable id is on offer, to show that the desktop does not take it. The empty storage root
    // shows that no token file is made either.
    DeviceServices::setDeviceId("356938035643809");
    GameUtils::initDeviceToken();
    EXPECT_EQ(UrlLoaderService::deviceToken, kConfigured);
    EXPECT_TRUE(fs::is_empty(FileStorage::rootDir(Root::Storage)));
}

TEST_F(GameUtilsFiles, IosMakesOneTokenAndKeepsIt) {
    Platform::type = Platform::TYPE_IOS;
    const fs::path file = storage("tkdat");

    GameUtils::initDeviceToken();
    const std::string first = UrlLoaderService::deviceToken;
    // rfind with start 0 can match at the very beginning and nowhere else, so it tests for the
    // prefix. The four characters of "IOS_" are then skipped and the rest must be a drawn number.
    ASSERT_EQ(first.rfind("IOS_", 0), 0u) << first;
    EXPECT_TRUE(randomDecimal(first.substr(4))) << first;
    EXPECT_EQ(readRaw(file), first);
    EXPECT_EQ(modeOf(file), 0600u);

    // Later starts read it back.
    UrlLoaderService::deviceToken = kConfigured;
    // The token was set back to the configured one just before, so getting the first value again
    // proves it was read from the file.
    GameUtils::initDeviceToken();
    EXPECT_EQ(UrlLoaderService::deviceToken, first);

    // An empty file gets a new token; a new token is a new draw.
    writeRaw(file, "");
    GameUtils::initDeviceToken();
    EXPECT_NE(UrlLoaderService::deviceToken, first);
    EXPECT_EQ(readRaw(file), UrlLoaderService::deviceToken);

    // A file written by an earlier version is used as it is.
    writeRaw(file, "IOS_12345");
    // Read access for others is added on purpose: the 0600 found afterwards must come from
    // initDeviceToken() narrowing an existing file, not from how the file was created.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    GameUtils::initDeviceToken();
    EXPECT_EQ(UrlLoaderService::deviceToken, "IOS_12345");
    EXPECT_EQ(modeOf(file), 0600u);  // narrowed to its owner
}

// Sources are tried in a fixed order: token file, telephony id, old record, random draw. An empty
// value, or an id of letters or of zeros, is passed over for the next source. Whichever one wins
// is written to the token file, so later starts stop at the first step.
TEST_F(GameUtilsFiles, AndroidTokenComesFromTheFileTheTelephonyIdTheOldRecordOrADraw) {
    struct Case {
        const char* name;
        // "mounted" puts the token file under the documents root; with "removed" it goes under the
        // storage root instead.
        std::string storageState;
        std::optional<std::string> deviceId;
        std::optional<std::string> existingFile;  // content of qel/bak/tkdat before the start
        std::optional<std::string> oldRecordToken;
        // A predicate and not a value, because a drawn token can be checked for its form alone.
        std::function<bool(const std::string&)> expected;
        bool fileInDocuments;
    };
    // Captures its own copy of v, so the predicate stays valid after is() has returned.
    auto is = [](std::string v) { return [v](const std::string& t) { return t == v; }; };
    const Case cases[] = {
        {"a stored token", "mounted", "356938035643809", "stored-token", "old", is("stored-token"), true},
        {"the telephony id", "mounted", "356938035643809", std::nullopt, "old", is("356938035643809"), true},
        {"an empty file and a telephony id of letters", "mounted", "a1b2c3", "", "old-token", is("old-token"), true},
        {"no usable id and no old record", "mounted", "a1b2c3", "", std::nullopt, randomDecimal, true},
        {"a telephony id of zeros", "mounted", "0000", std::nullopt, std::nullopt, randomDecimal, true},
        {"no telephony id, an empty old token", "mounted", std::nullopt, std::nullopt, "", randomDecimal, true},
        {"external storage not mounted", "removed", "356938035643809", std::nullopt, std::nullopt,
         is("356938035643809"), false},
    };
    Platform::type = Platform::TYPE_ANDROID;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must start without the files of the one before: the second expects the
        // telephony id, which the "stored-token" file of the first would override.
        fs::remove_all(FileStorage::rootDir(Root::Storage));
        DeviceServices::setStorageState(c.storageState);
        DeviceServices::setDeviceId(c.deviceId);
        const fs::path file = c.fileInDocuments ? documents("qel/bak/tkdat") : storage("qel/bak/tkdat");
        if (c.existingFile) writeRaw(file, *c.existingFile);
        if (c.oldRecordToken) {
            engine::LocalRecord old(GameUtils::OLD_TOKEN_RECORD);
            old.data()["token"] = *c.oldRecordToken;
            // The record has to be on disk before the start, since initDeviceToken() reads it from
            // there.
            ASSERT_TRUE(old.flush().ok());
        }
        // Kept as raw text to show that taking the token over neither changes nor removes the old
        // record.
        const std::string oldRecordBefore = readRaw(storage("records/QEL_DATA06091.json"));
        UrlLoaderService::deviceToken = kConfigured;

        GameUtils::initDeviceToken();
        const std::string token = UrlLoaderService::deviceToken;
        EXPECT_TRUE(c.expected(token)) << token;
        EXPECT_EQ(readRaw(file), token);
        EXPECT_EQ(modeOf(file), 0600u);
        EXPECT_EQ(readRaw(storage("records/QEL_DATA06091.json")), oldRecordBefore);  // only read
    }
}

TEST_F(GameUtilsFiles, AndroidFallsBackToTheTelephonyIdWhenTheFileFails) {
    Platform::type = Platform::TYPE_ANDROID;
    // A plain file where the token's folder belongs: nothing can be written.
    writeRaw(documents("qel/bak"), "in the way");
    struct Case {
        const char* name;
        std::optional<std::string> deviceId;
        std::string expected;
    };
    // With no file to write, the id is taken as it is: "a1b2c3" is accepted here although its
    // letters rule it out when the file works. The second expected value repeats kConfigured.
    const Case cases[] = {
        {"with a telephony id", "a1b2c3", "a1b2c3"},
        {"without one the configured token stays", std::nullopt, "862311020000001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceServices::setDeviceId(c.deviceId);
        UrlLoaderService::deviceToken = kConfigured;
        // A new capture per case, so each of the two has to log its token itself.
        vtest::TraceCapture traces;
        GameUtils::initDeviceToken();
        EXPECT_EQ(UrlLoaderService::deviceToken, c.expected);
        EXPECT_TRUE(traces.contains("device token:"));
        EXPECT_EQ(readRaw(documents("qel/bak")), "in the way");
    }
}
