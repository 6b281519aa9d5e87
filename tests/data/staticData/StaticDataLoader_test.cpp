/*
 * Runs the loader against a temporary application folder and checks what it leaves behind: rows in
 * the registered table, the cache file in the storage folder, trace lines, the alert and the
 * recorded exit calls. The table, the alert, the platform type and the application folder are
 * process-wide, so the fixture sets or clears them around each test. A cache is twelve header
 * bytes, with the version tag in bytes 1 to 9, and then a zlib stream. Several tests alter those
 * bytes and run the loader again to see whether the cache is read or rebuilt.
 */
#include "data/staticData/StaticDataLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/Qel.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/TestRows.h"
#include "engine/storage/FileStorage.h"
#include "support/ExitRecorder.h"
#include "support/TempDir.h"
#include "support/TraceCapture.h"
#include "toolkit/platform/Platform.h"
#include "ui/Alert.h"
#include "TestPaths.h"

using namespace varnholt;
using engine::FileStorage;
using engine::Root;
namespace fs = std::filesystem;

namespace {

// The three values must agree: the loader takes the table name from the file's stem and the cache
// path from the file's path without .xml.
const char* kTable = "loaderRow";
const char* kPath = "res/data/loaderRow.xml";
const char* kCache = "res/data/loaderRow";
// The two texts have no id in common, so the keys in the table tell which of them was loaded.
const std::string kRowsA = "<root><row><id>1</id><name>a</name></row><row><id>2</id><name>b</name></row></root>";
const std::string kRowsB = "<root><row><id>3</id><name>c</name></row></root>";

// Each test gets its own application folder with the shipped tables in it; the
// storage folder is the test's own already.
class StaticDataLoaderTest : public testing::Test {
protected:
    void SetUp() override {
        // Registration has to come before emptyTable, which dereferences the entry it finds under
        // this name.
        StaticData::addNewMap(kTable, SdsClass::of<vtest::UnitRowSDS>("UnitRowSDS"));
        FileStorage::setApplicationDir(_app.path());
        Alert::clear();
        emptyTable();
    }
    // Runs even when an ASSERT ended the test early, so an open alert or a changed platform type
    // does not reach the next test.
    void TearDown() override {
        Alert::clear();
        Platform::type = Platform::TYPE_NORMAL;
        FileStorage::setApplicationDir(VARNHOLT_TEST_APP_DIR);
        emptyTable();
    }
    static void emptyTable() { StaticData::getVoByName(kTable)->map.clear(); }

    // A test that does not call this has no shipped data file, which is what the missing-file test
    // needs.
    void ship(const std::string& text) const { write(_app.path() / kPath, text); }
    static void write(const fs::path& file, const std::string& text) {
        // An ofstream does not create folders, so the parents must exist first.
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    static fs::path storage(const char* relative) { return FileStorage::rootDir(Root::Storage) / relative; }
    static engine::Bytes cacheBytes() { return FileStorage::readBytes(Root::Storage, kCache).value(); }
    // ASSERT_TRUE needs a function that returns void; on failure it leaves this helper, not the
    // calling test.
    static void setCache(const engine::Bytes& bytes) { ASSERT_TRUE(FileStorage::write(Root::Storage, kCache, bytes)); }
    static std::vector<int> keys() { return StaticData::getMapByKey(kTable).getKeys(); }

    vtest::TempDir _app{"app"};
};

TEST_F(StaticDataLoaderTest, NamesTheTableAndItsCacheByThePath) {
    EXPECT_EQ(StaticDataLoader("res/data/hero.xml").dataName(), "hero");
    EXPECT_EQ(StaticDataLoader("res/data/level/3/3001.xml").dataName(), "3001");
    EXPECT_EQ(StaticDataLoader::cachePath("res/data/hero.xml"), "res/data/hero");
    EXPECT_EQ(StaticDataLoader::cachePath("res/data/level/3/3001.xml"), "res/data/level/3/3001");
}

TEST_F(StaticDataLoaderTest, AFirstLoadWritesTheHeaderAndTheStreamOfTheShippedText) {
    ship(kRowsA);
    StaticDataLoader(kPath).run();

    EXPECT_EQ(keys(), (std::vector<int>{1, 2}));
    auto bytes = cacheBytes();
    // Guards the reads below: the stream starts at index 12, so the cache must hold at least 13
    // bytes.
    ASSERT_GT(bytes.size(), 12u);
    EXPECT_LT(bytes[0], 255);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 10), Qel::VERSION);
    EXPECT_LT(bytes[10], 255);
    EXPECT_LT(bytes[11], 255);
    EXPECT_EQ(bytes[12], 0x78) << "a zlib stream header";
    EXPECT_EQ(StaticDataLoader::decodeCache(bytes), kRowsA);
    EXPECT_FALSE(Alert::isShown());

    // The random bytes never take the value 255.
    for (int i = 0; i < 300; ++i) {
        // Each pass draws three header bytes, 900 in all. With 255 as one of 256 equally likely
        // values, the chance of not meeting it would be about 3 percent.
        auto header = StaticDataLoader::encodeCache("x");
        ASSERT_TRUE(header[0] != 255 && header[10] != 255 && header[11] != 255);
    }
}

TEST_F(StaticDataLoaderTest, AMatchingTagIsUsedAndAnotherTagRebuilds) {
    ship(kRowsA);
    StaticDataLoader(kPath).run();
    ship(kRowsB);  // the shipped file changes; the cache of this version stays in use

    auto bytes = cacheBytes();
    // The encoder does not write 255, yet a reader has to accept it. Rows 1 and 2 show that the
    // cache was read, because the shipped text now holds row 3.
    bytes[0] = 255;
    bytes[10] = 0;
    bytes[11] = 7;
    setCache(bytes);
    StaticDataLoader(kPath).run();
    EXPECT_EQ(keys(), (std::vector<int>{1, 2})) << "the random header bytes do not matter";

    // Picks a digit that differs from the present one, so the tag mismatches whatever the version
    // ends in: 9 becomes 8, and 2 becomes 9.
    bytes[9] = bytes[9] == '9' ? '8' : '9';  // another version's tag
    setCache(bytes);
    StaticDataLoader(kPath).run();
    EXPECT_EQ(keys(), std::vector<int>{3});
    auto rebuilt = cacheBytes();
    EXPECT_EQ(std::string(rebuilt.begin() + 1, rebuilt.begin() + 10), Qel::VERSION);
    EXPECT_EQ(StaticDataLoader::decodeCache(rebuilt), kRowsB);
}

TEST_F(StaticDataLoaderTest, ACacheTooShortForItsTagOrAForcedReloadRebuilds) {
    ship(kRowsA);
    // Four bytes end inside the nine-character tag, so there is no complete tag to compare and the
    // shipped text must be read.
    setCache({1, '6', '0', '2'});
    StaticDataLoader(kPath).run();
    EXPECT_EQ(keys(), (std::vector<int>{1, 2}));

    ship(kRowsB);
    // The cache from the run above still has a matching tag; without the argument true, rows 1 and
    // 2 would come back.
    StaticDataLoader(kPath).run(true);
    EXPECT_EQ(keys(), std::vector<int>{3});
}

TEST_F(StaticDataLoaderTest, ADamagedStreamIsRebuiltOnceAndRead) {
    struct Case {
        const char* name;
        void (*damage)(engine::Bytes&);
    };
    // The damage leaves the tag in bytes 1 to 9 matching, so the loader gets past the header and
    // fails on the stream. The XOR starts at index 14, behind the two-byte zlib header at 12 and
    // 13.
    const Case cases[] = {
        {"cut short", [](engine::Bytes& b) { b.resize(b.size() - 6); }},
        {"corrupted", [](engine::Bytes& b) { for (std::size_t i = 14; i < b.size(); ++i) b[i] ^= 0x5A; }},
        {"header only", [](engine::Bytes& b) { b.resize(12); }},
        // A stream that still inflates, to a text that its check value refutes.
        {"check value wrong", [](engine::Bytes& b) { b.back() ^= 0x01; }},
        {"inflates past any table's size",
         [](engine::Bytes& b) {
             // 80 MiB of one character compresses to a few dozen kilobytes.
             auto bomb = StaticDataLoader::encodeCache(std::string(std::size_t{80} << 20, 'x'));
             // Replaces header and stream alike. The new header also comes from encodeCache, so
             // its tag matches, and the stream stands for 83,886,080 characters.
             b.assign(bomb.begin(), bomb.end());
         }},
    };
    ship(kRowsA);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Makes sure there is a good cache to damage. From the second case on, this run finds the
        // one rebuilt by the case before.
        StaticDataLoader(kPath).run();
        auto bytes = cacheBytes();
        c.damage(bytes);
        setCache(bytes);
        // Without this the rows of the preparing run would still be there and the key check below
        // would prove nothing.
        emptyTable();

        vtest::TraceCapture traces;
        StaticDataLoader(kPath).run();
        EXPECT_EQ(keys(), (std::vector<int>{1, 2}));
        EXPECT_EQ(StaticDataLoader::decodeCache(cacheBytes()), kRowsA);
        EXPECT_FALSE(Alert::isShown());
        EXPECT_EQ(traces.lines().size(), 1u) << "one line for the damaged copy";
    }
}

TEST_F(StaticDataLoaderTest, AShippedFileThatIsNotXmlShowsTheInitFailureAfterTheSecondAttempt) {
    // Row 8 is in neither shipped text, so finding it afterwards shows that a failed load did not
    // clear or partly fill the table.
    StaticData::initMap([] {
        pugi::xml_document doc;
        doc.load_string("<t><row><id>8</id></row></t>");
        return doc;
    }(), kTable);
    ship("<root><row><id>1</id></row>");  // never closed

    vtest::TraceCapture traces;
    StaticDataLoader(kPath).run();
    EXPECT_EQ(keys(), std::vector<int>{8}) << "the table keeps the rows it held";
    int attempts = 0;
    // The comparison adds 1 for a line with the phrase and 0 for another. Two matches stand for
    // the first attempt and the single retry.
    for (const auto& line : traces.lines()) attempts += line.find("not well-formed") != std::string::npos;
    EXPECT_EQ(attempts, 2);
    ASSERT_TRUE(Alert::isShown());
    EXPECT_EQ(Alert::text(), "数据文件初始化失败，请尝试重新安装游戏！");
    EXPECT_EQ(Alert::confirmLabel(), "关闭游戏");

    Platform::type = Platform::TYPE_ANDROID;
    // The exit is recorded and not carried out, so the test goes on and can read the status.
    Alert::tapConfirm();
    EXPECT_EQ(vtest::ExitRecorder::calls(), std::vector<int>{1}) << "a start that cannot go on";
}

TEST_F(StaticDataLoaderTest, AMissingShippedFileShowsTheReinstallMessage) {
    vtest::TraceCapture traces;
    StaticDataLoader(kPath).run();
    // An absent file is not tried a second time, unlike a malformed one: the whole trace is this
    // one line.
    EXPECT_EQ(traces.lines(), std::vector<std::string>{"data file res/data/loaderRow.xml not found"});
    EXPECT_TRUE(keys().empty());
    EXPECT_FALSE(FileStorage::exists(Root::Storage, kCache)) << "nothing is copied";
    ASSERT_TRUE(Alert::isShown());
    EXPECT_EQ(Alert::text(), "找不到必要的数据文件，请重新安装游戏");
    EXPECT_EQ(Alert::confirmLabel(), "确定");

    // Closing the message ends the application with status 1, on the desktop
    // player as on a phone.
    Alert::tapMask();
    EXPECT_EQ(vtest::ExitRecorder::calls(), std::vector<int>{1});
    Platform::type = Platform::TYPE_IOS;
    // The file is still absent, so the message comes up again. The recorder keeps the first call,
    // hence two entries at the end.
    StaticDataLoader(kPath).run();
    Alert::tapConfirm();
    EXPECT_EQ(vtest::ExitRecorder::calls(), (std::vector<int>{1, 1}));
}

TEST_F(StaticDataLoaderTest, AnUnwritableStorageFolderShowsTheRetryMessageAndTheRetryLoads) {
    ship(kRowsA);
    // A plain file named res blocks the creation of res/data below it, so writing the cache fails
    // without any change to permissions.
    write(storage("res"), "a file where the folder should be");

    vtest::TraceCapture traces;
    StaticDataLoader(kPath).run();
    EXPECT_TRUE(traces.contains("cannot copy data file res/data/loaderRow.xml"));
    EXPECT_TRUE(keys().empty());
    ASSERT_TRUE(Alert::isShown());
    EXPECT_EQ(Alert::text(), "拷贝文件失败，请检查系统空间是否充足。");
    EXPECT_EQ(Alert::confirmLabel(), "重试");

    // The blocking file must be gone before the tap, because confirming runs the load again at
    // once; the rows are checked with no further call to run.
    fs::remove(storage("res"));
    Alert::tapConfirm();
    EXPECT_EQ(keys(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(Alert::isShown());
    EXPECT_TRUE(FileStorage::exists(Root::Storage, kCache));
}

TEST_F(StaticDataLoaderTest, ADownloadedUpdateReplacesCacheAndRowsWhateverTheTag) {
    ship(kRowsA);
    StaticDataLoader(kPath).run();
    // The update lies in the storage folder under the same relative path, while the shipped text
    // keeps rows 1 and 2. The cache also has a matching tag, so row 3 can come from the update
    // alone.
    ASSERT_TRUE(FileStorage::writeText(Root::Storage, kPath, kRowsB));

    StaticDataLoader(*StaticDataLoader::updatePath(kTable)).run(true, true);
    EXPECT_EQ(keys(), std::vector<int>{3});
    EXPECT_EQ(StaticDataLoader::decodeCache(cacheBytes()), kRowsB);
}

TEST_F(StaticDataLoaderTest, UpdateNamesFromTheServerMustBePlainNames) {
    struct Case {
        std::string name;
        bool accepted;
    };
    // Accepted names consist of ASCII letters, digits, underscores and dashes, in parts joined by
    // single slashes. The explicit length 3 keeps the null character inside the string; built from
    // the bare literal, the name would end after "a" and be a valid one.
    const Case cases[] = {
        {"hero", true},          {"level/3/3001", true}, {"pay_ipay", true},    {"a-b_C9", true},
        {"", false},             {"..", false},          {"../hero", false},    {"level/../../x", false},
        {"/etc/passwd", false},  {"level//3", false},    {"level/", false},     {"a\\b", false},
        {"hero.xml", false},     {"he ro", false},       {"关卡", false},       {std::string("a\0b", 3), false},
        {std::string(201, 'a'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vtest::TraceCapture traces;
        auto path = StaticDataLoader::updatePath(c.name);
        EXPECT_EQ(path.has_value(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(*path, "res/data/" + c.name + ".xml");
            EXPECT_TRUE(traces.lines().empty());
        } else {
            EXPECT_EQ(traces.lines().size(), 1u);
            EXPECT_TRUE(traces.contains("refused"));
        }
    }

    // A loader for a downloaded file checks its path too: nothing is read or written.
    ASSERT_TRUE(FileStorage::writeText(Root::Storage, "res/x.xml", kRowsB));
    vtest::TraceCapture traces;
    // This path resolves to res/x.xml, which exists and holds valid rows, so an empty table means
    // that the path was refused and not that the file was absent.
    StaticDataLoader("res/data/../x.xml").run(true, true);
    EXPECT_TRUE(traces.contains("refused"));
    EXPECT_TRUE(keys().empty());
    EXPECT_FALSE(Alert::isShown());
}

}  // namespace
