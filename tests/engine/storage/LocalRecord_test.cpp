// The local key-value record: structured values survive a restart, an
// unusable file is kept aside rather than overwritten, and an interrupted
// write leaves the previous record in place.
#include "engine/storage/LocalRecord.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <string>

#include "engine/storage/FileStorage.h"
#include "support/RawFiles.h"
#include "support/TraceCapture.h"

using engine::FileStorage;
using engine::LocalRecord;
using engine::Root;
using vtest::modeOf;
using vtest::readRaw;
using vtest::writeRaw;
namespace fs = std::filesystem;

namespace {

fs::path storage(const std::string& relative) { return FileStorage::rootDir(Root::Storage) / relative; }

fs::path recordFile() { return storage("records/settings.json"); }

// An object whose member "n" holds `depth` - 1 nested lists.
std::string nested(int depth) {
    // The object itself counts as one level, so nested(3) gives {"n":[[]]}, one object and two
    // lists. The depth must be at least 2, since 1 leaves the member without a value.
    return "{\"n\":" + std::string(std::size_t(depth - 1), '[') + std::string(std::size_t(depth - 1), ']') + "}";
}

}  // namespace

// The first record is gone before the second opens, so the values compared below can only have
// come from the file.
TEST(LocalRecord, StartsEmptyAndRestoresStructuredValuesAfterFlush) {
    {
        LocalRecord record("settings");
        EXPECT_TRUE(record.data().is_object());
        EXPECT_TRUE(record.data().empty());
        // Opening a record creates no file; only a flush does.
        EXPECT_FALSE(fs::exists(storage("records/settings.json")));
        // The inner value is JSON text held as a string and must come back as that same string,
        // not parsed into an object.
        record.data()["object"] = {{"heroInfo", "{\"musicVoice\":true}"}};
        // The explicit array call keeps this a list with one object in it; bare braces would leave
        // the choice between list and object to the library.
        record.data()["list"] = nlohmann::json::array({{{"sid", 7}, {"x", 2}, {"y", 5}}});
        record.data()["text"] = "主公@example.com";
        record.data()["number"] = 12.5;
        ASSERT_TRUE(record.flush().ok());
    }
    const fs::path file = storage("records/settings.json");
    ASSERT_TRUE(fs::exists(file));
    EXPECT_EQ(modeOf(file), 0600u);

    LocalRecord again("settings");
    EXPECT_EQ(again.data()["object"]["heroInfo"], "{\"musicVoice\":true}");
    EXPECT_EQ(again.data()["list"][0]["sid"], 7);
    EXPECT_EQ(again.data()["list"][0]["y"], 5);
    EXPECT_EQ(again.data()["text"], "主公@example.com");
    EXPECT_DOUBLE_EQ(again.data()["number"].get<double>(), 12.5);

    // A flush replaces the whole record: a removed key stays removed.
    again.data().erase("text");
    ASSERT_TRUE(again.flush().ok());
    // A fresh record reads the file again, so this checks what was saved and not what the other
    // instance holds in memory.
    EXPECT_FALSE(LocalRecord("settings").data().contains("text"));
}

TEST(LocalRecord, UnusableFileIsKeptAsideAndTheRecordStartsEmpty) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The list and the plain text are valid JSON, so parsing alone does not catch them; the top
    // level has to be an object. The binary case gives its length because its first byte is a NUL,
    // which would otherwise end the string at once.
    const Case cases[] = {
        {"broken JSON", "{\"record\": {\"heroInfo\": "},
        {"a list, not an object", "[1, 2, 3]"},
        {"a plain text", "\"acc\""},
        {"an empty file", ""},
        {"binary garbage", std::string("\x00\xff\xfe{", 4)},
        // Writing or copying it would recurse once per level, out of stack.
        {"nested far deeper than any record", nested(100000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies set aside by the previous case have to go, or this case's file would get a higher
        // number than the "corrupt-1" expected below.
        fs::remove_all(storage("records"));
        writeRaw(recordFile(), c.bytes);

        // The capture has to start before the record is built, because the constructor is what
        // reads the file and reports it.
        vtest::TraceCapture traces;
        LocalRecord record("settings");
        EXPECT_TRUE(record.data().is_object());
        EXPECT_TRUE(record.data().empty());
        EXPECT_TRUE(traces.contains("local record settings")) << "no trace line";
        EXPECT_TRUE(traces.contains("settings.json.corrupt-1"));

        // The unusable file is kept byte for byte under a new name …
        const fs::path aside = storage("records/settings.json.corrupt-1");
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(readRaw(aside), c.bytes);
        // The file was moved, not copied, which leaves the name free for the next flush.
        EXPECT_FALSE(fs::exists(recordFile()));

        // … and the next save does not touch it.
        record.data()["acc"] = "new";
        ASSERT_TRUE(record.flush().ok());
        EXPECT_EQ(readRaw(aside), c.bytes);
        EXPECT_EQ(LocalRecord("settings").data()["acc"], "new");
    }
}

TEST(LocalRecord, FileNestedUpToTheLimitIsReadOneLevelMoreIsKeptAside) {
    // The limit counts the object too: 128 levels are the object and 127 lists and still load,
    // while one list more is set aside.
    writeRaw(recordFile(), nested(128));
    EXPECT_TRUE(LocalRecord("settings").data().contains("n"));
    EXPECT_FALSE(fs::exists(storage("records/settings.json.corrupt-1")));

    writeRaw(recordFile(), nested(129));
    vtest::TraceCapture traces;
    EXPECT_TRUE(LocalRecord("settings").data().empty());
    EXPECT_TRUE(traces.contains("nests too deep"));
    EXPECT_EQ(readRaw(storage("records/settings.json.corrupt-1")), nested(129));
}

// The number goes up when a name is taken: the first broken file becomes "corrupt-1", and the
// second finds that in use and becomes "corrupt-2".
TEST(LocalRecord, SetAsideNeverReplacesAnEarlierCopy) {
    vtest::TraceCapture traces;
    writeRaw(recordFile(), "first broken");
    { LocalRecord record("settings"); }
    writeRaw(recordFile(), "second broken");
    { LocalRecord record("settings"); }
    EXPECT_EQ(readRaw(storage("records/settings.json.corrupt-1")), "first broken");
    EXPECT_EQ(readRaw(storage("records/settings.json.corrupt-2")), "second broken");
}

TEST(LocalRecord, WriteInterruptedBeforeTheRenameLeavesTheOldRecord) {
    {
        LocalRecord record("settings");
        record.data()["acc"] = "old@example.com";
        ASSERT_TRUE(record.flush().ok());
    }
    // What a crash between writing the temporary file and renaming it leaves:
    // a half-written temporary file beside the record.
    writeRaw(storage("records/settings.json.tmp482913"), "{\"acc\":\"new@exa");

    vtest::TraceCapture traces;
    LocalRecord record("settings");
    EXPECT_EQ(record.data()["acc"], "old@example.com");
    // A stray copy beside a good record is no fault of the record, so opening it must not report
    // anything.
    EXPECT_TRUE(traces.lines().empty());

    // The next save goes through as usual.
    record.data()["acc"] = "new@example.com";
    ASSERT_TRUE(record.flush().ok());
    EXPECT_EQ(LocalRecord("settings").data()["acc"], "new@example.com");
}

// The constructor reports a refused name but still gives a usable object in memory; the refusal
// reaches the caller again as a failed flush.
TEST(LocalRecord, NamesThatAreNoPlainFileNameStayInMemory) {
    for (const char* name : {"", "../escape", "a/b", ".hidden", "with space", "a\\b"}) {
        SCOPED_TRACE(name);
        vtest::TraceCapture traces;
        LocalRecord record(name);
        record.data()["k"] = 1;
        EXPECT_TRUE(traces.contains("refused record name"));
        EXPECT_FALSE(record.flush().ok());
    }
    // From inside the records folder, "../escape" would have landed here, one level up.
    EXPECT_FALSE(fs::exists(FileStorage::rootDir(Root::Storage) / "escape.json"));
    // Not even the folder is created for a refused name.
    EXPECT_FALSE(fs::exists(storage("records")));
}

TEST(LocalRecord, FileThatCannotBeMovedAsideIsNeverOverwritten) {
    // Fill every set-aside name so that the unusable file has to stay.
    writeRaw(recordFile(), "broken");
    // With the numbers 1 to 1000 all taken, the search for a free name gives up.
    for (int n = 1; n <= 1000; ++n) writeRaw(storage("records/settings.json.corrupt-" + std::to_string(n)), "x");

    vtest::TraceCapture traces;
    LocalRecord record("settings");
    EXPECT_TRUE(record.data().empty());
    EXPECT_TRUE(traces.contains("cannot be moved aside"));
    record.data()["acc"] = "new";
    // The flush has to fail, since saving would replace the only copy of the broken file. The
    // record stays usable in memory.
    EXPECT_FALSE(record.flush().ok());
    EXPECT_EQ(readRaw(recordFile()), "broken");
}

// Read-only access still lets data() be changed in memory, but the flush fails and the file keeps
// its old value.
TEST(LocalRecord, ReadOnlyRecordLeavesEveryFileAsItIs) {
    {
        LocalRecord record("settings");
        record.data()["token"] = "kept";
        ASSERT_TRUE(record.flush().ok());
    }
    LocalRecord readOnly("settings", LocalRecord::Access::ReadOnly);
    EXPECT_EQ(readOnly.data()["token"], "kept");
    readOnly.data()["token"] = "changed";
    EXPECT_FALSE(readOnly.flush().ok());
    EXPECT_EQ(LocalRecord("settings").data()["token"], "kept");

    // Where a writable record would move the broken file aside, a read-only one starts empty and
    // leaves the file under its own name.
    writeRaw(recordFile(), "broken");
    vtest::TraceCapture traces;
    LocalRecord broken("settings", LocalRecord::Access::ReadOnly);
    EXPECT_TRUE(broken.data().empty());
    EXPECT_TRUE(traces.contains("reads as empty"));
    EXPECT_EQ(readRaw(recordFile()), "broken");
    EXPECT_FALSE(fs::exists(storage("records/settings.json.corrupt-1")));
}
