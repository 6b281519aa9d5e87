// The login screen's data update and version check against the loopback
// account server: the stored sub-version, downloads named by the server (and
// the names refused), the cache copies they rebuild, the errors that stop the
// chain, the version answers with the notice and the update button, and the
// package and store-page roads of the phones.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "data/staticData/sds/LocalNotificationSDS.h"
#include "engine/native/DeviceServices.h"
#include "engine/native/UrlOpener.h"
#include "engine/storage/FileStorage.h"
#include "login/LoginFixture.h"
#include "login/UpdateVersionPanel.h"
#include "support/RawFiles.h"
#include "support/TlsLoopbackServer.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/PanelShots.h"
#include "ui/SmallWidgets.h"

using namespace varnholt;
using engine::FileStorage;
using engine::Root;
using vtest::LoopbackServer;

namespace {

// Returns the first popup in the manager's list whose dynamic type is T or derives from it, and
// null when there is none. Tests use the result both as the question "is it shown" and as the
// handle to tap, so it has to be fetched again after a popup was closed.
template <class T>
std::shared_ptr<T> shownPopup() {
    for (const auto& p : PopupManager::getInstance().popups())
        if (auto t = std::dynamic_pointer_cast<T>(p)) return t;
    return nullptr;
}

// A table text of the notification rows with a new ticker on row 1, long
// enough for the download to report progress.
std::string notificationTable(const std::string& ticker) {
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root><row><id>1</id><tickerText>" + ticker +
                       "</tickerText><title>Varnholt</title><body>b</body><repeatIntervalType>10</repeatIntervalType>"
                       "<startTime>0</startTime></row>";
    // The filler is an XML comment, so it adds size without changing the row. With it the text is
    // a little over 200000 bytes, which a server sending 50000 at a time delivers in five pieces.
    text += "<!-- " + std::string(200000, 'x') + " -->";
    return text + "</root>\n";
}
// The trailing newline belongs to the text: the tests compare decoded cache copies with it byte
// for byte.
std::string levelText(const std::string& mark) { return "<level><mark>" + mark + "</mark></level>\n"; }

// Takes plain ints so that the tests can write bytes such as 0xFF without a cast. Each value has
// to lie in 0 to 255, since the cast keeps only the low eight bits.
engine::Bytes bytesOf(std::initializer_list<int> values) {
    engine::Bytes out;
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

// Reads a cache copy through the loader's own path and decoding, so that tests can compare plain
// text. A copy that cannot be read gives nullopt, which is unequal to every text.
std::optional<std::string> cacheText(const std::string& name) {
    auto bytes = FileStorage::readBytes(Root::Storage, StaticDataLoader::cachePath("res/data/" + name + ".xml"));
    if (!bytes) return std::nullopt;
    return StaticDataLoader::decodeCache(bytes.value());
}

// Fixture for the update chain. A test first registers the server's replies, then calls start()
// and pumps turns until the panel reaches the awaited state; replies have to be in place before
// start(), because the update check is the first request sent.
class DataUpdate : public vtest::LoginFixture {
protected:
    void TearDown() override {
        LoginFixture::TearDown();
        // Connection type, recorded installer calls and opened addresses are static, so they are
        // reset after the base fixture has been taken down.
        engine::DeviceServices::reset();
        engine::UrlOpener::reset();
    }
    // Answers the update check with a list of names and the sub-version they lead to. The base
    // address points back at this server, so "instance/3001" is fetched from
    // /files/instance/3001.xml, the path serveFile() registers. Names are JSON values and not
    // strings, which lets a test offer a number or an object as well.
    void offerFiles(const std::vector<nlohmann::json>& names, int subVer) {
        server.on("/acc/Version/checkUpdate",
                  LoopbackServer::reply(ok({{"needUpdate", 1},
                                            {"url", server.baseUrl() + "/files"},
                                            {"data", names},
                                            {"subVer", subVer}})));
    }
    void serveFile(const std::string& name, const std::string& body, int status = 200) {
        server.on("/files/" + name + ".xml", LoopbackServer::reply(body, status, "text/xml"));
    }
    void answerVersion(const nlohmann::json& data) {
        server.on("/acc/Version/checkVer", LoopbackServer::reply(ok(data)));
    }
    // The status texts in the order they stood at the end of a turn, until the condition holds.
    std::vector<std::string> statusTexts(const std::function<bool()>& done) {
        std::vector<std::string> seen;
        pump([&] {
            // Only a change is recorded: a text that stands for many turns appears once, and one
            // that comes back later appears again. Recording happens before done() is asked, so
            // the text of the last turn is in the list too. The result does not tell whether the
            // condition was met; the caller has to check that itself.
            if (auto p = panel(); p && (seen.empty() || seen.back() != p->tip()->text())) seen.push_back(p->tip()->text());
            return done();
        });
        return seen;
    }
    // A stored sub-version that the start keeps: the version bookkeeping of the
    // start deletes it when the application version changed.
    static void storeSubver(const engine::Bytes& bytes) {
        // A failing ASSERT leaves only this helper, not the calling test, which runs on with the
        // failure recorded.
        ASSERT_TRUE(FileStorage::writeText(Root::Storage, "history/version.txt", Qel::VERSION));
        ASSERT_TRUE(FileStorage::write(Root::Storage, LoginPanel::SUBVER_FILE, bytes));
    }
    // A missing file and an empty one both give empty bytes, so empty() in a test means that no
    // sub-version is recorded.
    [[nodiscard]] engine::Bytes subver() const {
        auto b = FileStorage::readBytes(Root::Storage, LoginPanel::SUBVER_FILE);
        return b ? b.value() : engine::Bytes{};
    }
    // The panel may not exist in the first turns, so it is checked before its text is read.
    bool tipIs(const std::string& text) {
        return pump([&] { return panel() && panel()->tip()->text() == text; });
    }
};

}  // namespace

TEST_F(DataUpdate, TheStoredSubVersionIsFourBigEndianBytes) {
    // Each row gives the file's bytes, the number read from them and whether a trace is expected.
    // The bytes 0, 0, 1, 2 give 1 * 256 + 2 = 258, and FF FF FF FE reads as signed 32 bits, so -2.
    // A fifth byte is ignored. One to three bytes count as 0 with a trace, while a missing or
    // empty file is 0 without one.
    struct Case {
        std::optional<engine::Bytes> file;
        long long value;
        bool traced;
    } cases[] = {
        {std::nullopt, 0, false},
        {bytesOf({}), 0, false},
        {bytesOf({1, 2}), 0, true},
        {bytesOf({0, 0, 1}), 0, true},
        {bytesOf({0, 0, 1, 2}), 258, false},
        {bytesOf({0xFF, 0xFF, 0xFF, 0xFE}), -2, false},
        {bytesOf({0, 0, 0, 5, 9}), 5, false},
    };
    for (const auto& c : cases) {
        (void)FileStorage::remove(Root::Storage, LoginPanel::SUBVER_FILE);
        if (c.file) {
            ASSERT_TRUE(FileStorage::write(Root::Storage, LoginPanel::SUBVER_FILE, *c.file));
        }
        // Opened anew for each row, so a trace from an earlier row cannot satisfy this one.
        vtest::TraceCapture traces;
        EXPECT_EQ(LoginPanel::readSubVersion(), c.value) << c.value;
        EXPECT_EQ(traces.contains("cut short"), c.traced) << c.value;
    }

    // Online the check goes first and sends it.
    storeSubver(bytesOf({0, 0, 1, 2}));
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply()));
    start();
    ASSERT_TRUE(ready());
    const auto all = server.requests();
    // An ASSERT, because the lines below index the first three requests.
    ASSERT_GE(all.size(), 3u);
    EXPECT_EQ(all[0].path, "/acc/Version/checkUpdate");
    // The vectors compare in order, so the fields have to be sent in exactly this sequence as
    // well.
    EXPECT_EQ(all[0].fieldNames(), (std::vector<std::string>{"token", "ver", "subVer", "channel"}));
    EXPECT_EQ(all[0].field("subVer"), "258");
    EXPECT_EQ(all[0].field("ver"), Qel::VERSION);
    EXPECT_EQ(all[1].path, "/acc/Version/checkVer");
    EXPECT_EQ(all[1].fieldNames(), (std::vector<std::string>{"token", "devicetoken", "v", "platform"}));
    EXPECT_EQ(all[2].path, "/acc/Account/login");
}

// With an empty list there is no last download that could trigger the write, so the sub-version
// has to be stored directly. The version check still follows.
TEST_F(DataUpdate, AnUpdateWithoutFilesRecordsItsSubVersionAtOnce) {
    offerFiles({}, 7);
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply()));
    start();
    ASSERT_TRUE(ready());
    EXPECT_EQ(subver(), bytesOf({0, 0, 0, 7}));
    EXPECT_EQ(requestsTo("/acc/Version/checkVer").size(), 1u);
}

TEST_F(DataUpdate, ThreeFilesCountUpReCacheTablesAndLevelsAndRecordTheSubVersionLast) {
    // A current copy of the level exists already; the update replaces it.
    ASSERT_TRUE(FileStorage::write(Root::Storage, StaticDataLoader::cachePath("res/data/level/1/1001.xml"),
                                   StaticDataLoader::encodeCache(levelText("old"))));
    storeSubver(bytesOf({0, 0, 0, 3}));
    offerFiles({"localNotification", "instance/3001", "level/1/1001"}, 4);
    // The table comes in slow pieces, so that its progress shows between turns.
    server.on("/files/localNotification.xml", [](const LoopbackServer::Request&, httplib::Response& res) {
        // The provider is called after this handler has returned, so the body lives in a shared
        // pointer that the lambda holds by value. A local string captured by reference would be
        // gone by then.
        auto body = std::make_shared<std::string>(notificationTable("新的提示"));
        res.set_content_provider(body->size(), "text/xml",
                                 [body](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                     // The last piece is shorter than 50000 bytes; min() keeps the
                                     // write within the body.
                                     const std::size_t n = std::min<std::size_t>(50000, body->size() - offset);
                                     sink.write(body->data() + offset, n);
                                     // The pause spreads the five pieces over roughly 150 ms,
                                     // enough for the panel to run turns and show a percentage in
                                     // between.
                                     std::this_thread::sleep_for(std::chrono::milliseconds(30));
                                     return true;
                                 });
    });
    serveFile("instance/3001", levelText("instance"));
    // Filled while the server answers for the third file. Being optional, it tells "the file was
    // never asked for" from "asked for while no sub-version was stored".
    std::optional<engine::Bytes> subverAtThird;
    server.on("/files/level/1/1001.xml", [&](const LoopbackServer::Request&, httplib::Response& res) {
        auto b = FileStorage::readBytes(Root::Storage, LoginPanel::SUBVER_FILE);
        subverAtThird = b ? b.value() : engine::Bytes{};
        res.set_content(levelText("new"), "text/xml");
    });
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply()));
    bool tableBeforeStart = false;
    start();
    const auto seen = statusTexts([&] {
        auto p = panel();
        // This moment lies after the downloads and before the start button appears. The flag is
        // set anew in each such turn, so the last of them decides.
        if (p && p->tip()->text() == LoginPanel::TEXT_CHECK_VERSION && !p->startBtn()->visible()) {
            auto row = StaticData::getLocalNotification(1);
            tableBeforeStart = row && row->tickerText() == "新的提示";
        }
        return p && p->isLoadComplete();
    });
    ASSERT_TRUE(panel()->isLoadComplete());
    EXPECT_TRUE(tableBeforeStart) << "the table is in use before the start button is shown";

    // Each file: its count, then its percentage.
    auto at = [&](const std::string& text) {
        // A text that was never seen gives -1. Since the first position is asserted to be at least
        // 0, the rising comparisons below also fail when a later text is missing, not only when
        // the order is wrong.
        auto it = std::find(seen.begin(), seen.end(), text);
        return it == seen.end() ? -1 : static_cast<int>(it - seen.begin());
    };
    const int first = at("下载更新文件(1/3)...");
    const int second = at("下载更新文件(2/3)...");
    const int third = at("下载更新文件(3/3)...");
    ASSERT_GE(first, 0);
    EXPECT_LT(first, second);
    EXPECT_LT(second, third);
    EXPECT_LT(third, at(LoginPanel::TEXT_CHECK_VERSION));
    // The large table reports its progress between its count and the next file's.
    bool percentage = false;
    for (int i = first + 1; i < second; ++i) {
        const auto& text = seen[static_cast<std::size_t>(i)];
        // The prefix test stands before back(), so back() is never called on an empty text. The
        // prefix also ties the percentage to the first file.
        percentage = percentage || (text.rfind("下载更新文件(1/3)...", 0) == 0 && text.back() == '%');
    }
    EXPECT_TRUE(percentage);

    ASSERT_TRUE(subverAtThird);
    EXPECT_EQ(*subverAtThird, bytesOf({0, 0, 0, 3})) << "not yet written while the third file downloads";
    EXPECT_EQ(subver(), bytesOf({0, 0, 0, 4}));
    // An empty optional is unequal to any text, so a missing cache copy fails here too.
    EXPECT_EQ(cacheText("level/1/1001"), levelText("new"));
    EXPECT_EQ(cacheText("instance/3001"), levelText("instance"));
    // Only the ticker is searched for in the large table. value_or("") turns a missing copy into a
    // failed search.
    EXPECT_NE(cacheText("localNotification").value_or("").find("新的提示"), std::string::npos);
    for (const char* name : {"localNotification", "instance/3001", "level/1/1001"})
        EXPECT_FALSE(FileStorage::exists(Root::Storage, std::string("res/data/") + name + ".xml"))
            << name << ": the download is deleted once re-cached";
}

// The second file fails by its status alone, as its body is well-formed XML. The third is served
// correctly, so the absence of a request for it shows that the chain stopped. The sub-version
// stays at 3, the number that the next check will send, although the first file is already in the
// cache.
TEST_F(DataUpdate, AFailedDownloadStopsTheChainAndKeepsWhatCameBefore) {
    storeSubver(bytesOf({0, 0, 0, 3}));
    offerFiles({"instance/3001", "instance/3002", "instance/3003"}, 4);
    serveFile("instance/3001", levelText("one"));
    serveFile("instance/3002", "<level/>", 500);
    serveFile("instance/3003", levelText("three"));
    start();
    ASSERT_TRUE(tipIs(LoginPanel::TEXT_DOWNLOAD_ERROR));
    // Runs the panel on for a while, so that a late download or version check would have time to
    // show up.
    stage.runtime().advance(500);
    EXPECT_EQ(panel()->tip()->text(), LoginPanel::TEXT_DOWNLOAD_ERROR) << "a still screen";
    EXPECT_FALSE(panel()->isLoadComplete());
    EXPECT_EQ(cacheText("instance/3001"), levelText("one"));
    EXPECT_FALSE(cacheText("instance/3002"));
    EXPECT_TRUE(requestsTo("/files/instance/3003.xml").empty());
    EXPECT_TRUE(requestsTo("/acc/Version/checkVer").empty()) << "no version check";
    EXPECT_EQ(subver(), bytesOf({0, 0, 0, 3}));
}

TEST_F(DataUpdate, ANonXmlBodyIsAnErrorAndTheCacheStaysAsItWas) {
    const auto before = StaticDataLoader::encodeCache(levelText("kept"));
    ASSERT_TRUE(FileStorage::write(Root::Storage, StaticDataLoader::cachePath("res/data/instance/3001.xml"), before));
    offerFiles({"instance/3001"}, 9);
    // The status is 200 but the tags are never closed, so the failure has to come from the content
    // and not from the reply's status.
    serveFile("instance/3001", "<html><body>Gateway says hello", 200);
    start();
    ASSERT_TRUE(tipIs(LoginPanel::TEXT_DOWNLOAD_ERROR));
    auto after = FileStorage::readBytes(Root::Storage, StaticDataLoader::cachePath("res/data/instance/3001.xml"));
    ASSERT_TRUE(after);
    // Compares the encoded bytes as they lie on disk: the old copy has to be untouched, and the
    // rejected download is gone from its folder as well.
    EXPECT_EQ(after.value(), before);
    EXPECT_FALSE(FileStorage::exists(Root::Storage, "res/data/instance/3001.xml"));
    EXPECT_TRUE(subver().empty());
}

// Five names are refused: a leading parent step, an absolute path, a backslash, a parent step in
// the middle and an empty name. The valid one stands last, so it is reached only when refusals do
// not end the chain, and the sub-version is recorded in spite of them.
TEST_F(DataUpdate, NamesThatCouldLeaveTheDataFolderAreSkippedAndTheChainGoesOn) {
    offerFiles({"../x", "/etc/passwd", "a\\b", "level/../../x", "", "instance/3001"}, 5);
    serveFile("instance/3001", levelText("fine"));
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply()));
    vtest::TraceCapture traces;
    start();
    ASSERT_TRUE(ready());
    int refused = 0;
    // The comparison yields a bool, which adds 1 for each matching line.
    for (const auto& line : traces.lines()) refused += line.find("refused data update name") != std::string::npos;
    EXPECT_EQ(refused, 5);
    // Checks that a refused name is not even requested from the server.
    for (const auto& r : server.requests()) {
        if (r.path.rfind("/files/", 0) == 0) {
            EXPECT_EQ(r.path, "/files/instance/3001.xml");
        }
    }
    EXPECT_EQ(cacheText("instance/3001"), levelText("fine"));
    EXPECT_EQ(subver(), bytesOf({0, 0, 0, 5}));
    const auto storage = FileStorage::rootDir(Root::Storage);
    // These are places such names could lead to. Starting from res/data, "../x" ends at res/x.xml,
    // and so does "level/../../x": level and its parent step cancel out, and the second step
    // leaves data.
    for (const auto& path : {storage / "res" / "x.xml", storage / "x.xml", storage.parent_path() / "x.xml",
                             storage / "res" / "data" / "a\\b.xml"})
        EXPECT_FALSE(std::filesystem::exists(path)) << path;
}

// The readable name stands between a number and an object, so both the entry before it and the one
// after it have to be passed over without losing the file.
TEST_F(DataUpdate, AReplyOfTheWrongShapeSkipsWhatItCannotRead) {
    // Entries that are not texts are skipped with one trace line.
    offerFiles({1, "instance/3001", {{"name", "x"}}}, 2);
    serveFile("instance/3001", levelText("text"));
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply()));
    {
        vtest::TraceCapture traces;
        start();
        ASSERT_TRUE(ready());
        int lines = 0;
        for (const auto& line : traces.lines()) lines += line.find("not a text") != std::string::npos;
        EXPECT_EQ(lines, 1);
        EXPECT_EQ(cacheText("instance/3001"), levelText("text"));
    }
}

// The first reply carries a text where a number belongs and a text where the list belongs; the
// second carries the array [1]. Both numbers count as 0, so the update check offers nothing, the
// version check leads on and no update button appears.
TEST_F(DataUpdate, AnAnswerThatIsNoNumberCountsZero) {
    server.on("/acc/Version/checkUpdate", LoopbackServer::reply(ok({{"needUpdate", "soon"}, {"data", "hero"}})));
    answerVersion({{"needUpdate", {1}}});
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply()));
    vtest::TraceCapture traces;
    start();
    ASSERT_TRUE(ready());
    EXPECT_TRUE(traces.contains("field \"needUpdate\""));
    EXPECT_EQ(panel()->needUpdate(), 0);
    EXPECT_FALSE(panel()->updateBtn());
}

TEST_F(DataUpdate, VersionAnswersLeadOnOfferTheUpdateOrRefuse) {
    // Answer 2 loads the screen and adds the update button, and 1 stops before the account login.
    // 0 loads without a button, and 7 shows that an unlisted number is handled like 0.
    struct Case {
        int answer;
        bool ready;
        bool updateButton;
    } cases[] = {{0, true, false}, {2, true, true}, {7, true, false}, {1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // One test body covers four starts, so the fixture is cycled by hand: the first TearDown()
        // matches the SetUp() that GoogleTest ran, and the last SetUp() is matched by GoogleTest's
        // own TearDown(). The server is a member and outlives the cycle, which is why its request
        // list is cleared separately.
        TearDown();
        SetUp();
        server.clearRequests();
        // In the content, "\\n" is a backslash followed by the letter n, not a line break. The
        // notice has to turn it into one and end the last line with a break too, as the expected
        // text below shows.
        answerVersion({{"needUpdate", c.answer},
                       {"downloadUrl", "https://example.com/qel.apk"},
                       {"announce", {{"title", "新版本"}, {"content", "修正了城墙\\n新增武将"}}}});
        server.on("/acc/Account/login", LoopbackServer::reply(accountReply()));
        start();
        // Waits for whichever end comes first, the loaded screen or the forced notice, so that the
        // same line serves all four answers.
        ASSERT_TRUE(pump([&] { return panel() && (panel()->isLoadComplete() || shownPopup<UpdateVersionPanel>()); }));
        EXPECT_EQ(panel()->isLoadComplete(), c.ready);
        EXPECT_EQ(static_cast<bool>(panel()->updateBtn()), c.updateButton);
        EXPECT_EQ(requestsTo("/acc/Account/login").size(), c.ready ? 1u : 0u);
        if (c.answer == 2) {
            auto button = panel()->updateBtn();
            ASSERT_TRUE(button->circle()) << "the ring turns behind it";
            // The button has to start at the lower edge of the settings button, with one unit of
            // tolerance.
            EXPECT_GT(button->y(), panel()->settingBtn()->y() + panel()->settingBtn()->height() - 1);
            vtest::savePanelShot(stage, "login-ready-update");
            tap(button);
            auto notice = shownPopup<UpdateVersionPanel>();
            ASSERT_TRUE(notice);
            ASSERT_TRUE(notice->closeBtn()) << "an optional update can be closed";
            tap(notice->closeBtn());
            EXPECT_FALSE(shownPopup<UpdateVersionPanel>());
            EXPECT_TRUE(panel()->isLoadComplete());
        }
        if (c.answer == 1) {
            auto notice = shownPopup<UpdateVersionPanel>();
            ASSERT_TRUE(notice);
            EXPECT_FALSE(notice->closeBtn()) << "a forced update cannot be closed";
            EXPECT_EQ(notice->titleLab()->text(), "新版本");
            EXPECT_EQ(notice->contentLab()->text(), "修正了城墙\n新增武将\n");
            vtest::savePanelShot(stage, "login-update-notice");
            // The desktop has no package: "开始更新" only closes the notice.
            tap(notice->confirmBtn());
            EXPECT_FALSE(shownPopup<UpdateVersionPanel>());
            EXPECT_FALSE(ConfirmPanel::isShown());
            // Gives an account login that was wrongly started time to reach the server before its
            // absence is checked.
            stage.runtime().advance(200);
            EXPECT_EQ(panel()->tip()->text(), LoginPanel::TEXT_CHECK_VERSION);
            EXPECT_TRUE(requestsTo("/acc/Account/login").empty());
        }
    }
}

TEST_F(DataUpdate, TheNoticeDefaultsAndItsLines) {
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply()));
    start();
    ASSERT_TRUE(ready());
    // Two nullopt values stand for a reply without title and content, which selects the built-in
    // texts expected below.
    auto notice = std::make_shared<UpdateVersionPanel>(std::nullopt, std::nullopt, true, nullptr);
    notice->show();
    EXPECT_EQ(notice->titleLab()->text(), "更新公告");
    EXPECT_EQ(notice->contentLab()->text(), "更新日志:\n1\n2\n3\n");
    EXPECT_DOUBLE_EQ(notice->getChildAt(0)->width(), 900);
    EXPECT_DOUBLE_EQ(notice->getChildAt(0)->height(), 590);
    EXPECT_EQ(notice->confirmBtn()->btnWidth(), 160);
    EXPECT_EQ(notice->confirmBtn()->lab()->text(), "开始更新");
    tap(notice->confirmBtn());
    EXPECT_TRUE(PopupManager::getInstance().popups().empty());
}

TEST_F(DataUpdate, TheByteLabel) {
    // A megabyte is 1000000 bytes here: 20000000 gives 20.00, where 1048576 would give 19.07. The
    // value is rounded, not cut: 1999999 gives 2.00, while 1999 is 0.001999 and gives 0.00.
    EXPECT_EQ(LoginPanel::byteLabel(1234567, 20000000), "1.23MB/20.00MB");
    EXPECT_EQ(LoginPanel::byteLabel(0, 0), "0.00MB/0.00MB");
    EXPECT_EQ(LoginPanel::byteLabel(1999, 1999999), "0.00MB/2.00MB");
}

// Follows the forced update on mobile data: notice, question, refusal. Declining leaves the
// version error standing and makes the background touchable, which is then the way back to the
// question.
TEST_F(DataUpdate, AndroidOnMobileDataAsksAndDecliningAForcedUpdateRefusesTheVersion) {
    Platform::type = Platform::TYPE_ANDROID;
    engine::DeviceServices::setConnectionType("MOBILE");
    // The address points at the plain loopback server, so a request for the package would be seen
    // there.
    answerVersion({{"needUpdate", 1}, {"downloadUrl", server.baseUrl() + "/qel.apk"}});
    start();
    ASSERT_TRUE(pump([&] { return static_cast<bool>(shownPopup<UpdateVersionPanel>()); }));
    tap(shownPopup<UpdateVersionPanel>()->confirmBtn());
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), LoginPanel::MSG_MOBILE_DATA);
    ConfirmPanel::tapCancel();
    EXPECT_EQ(panel()->tip()->text(), LoginPanel::TEXT_VERSION_REFUSED);
    EXPECT_TRUE(panel()->versionError());
    EXPECT_TRUE(panel()->bgBtn()->touchable());

    // A background tap (or the login state's true flag) asks again.
    tap(panel()->bgBtn());
    ASSERT_TRUE(ConfirmPanel::isShown());
    ConfirmPanel::tapCancel();
    // Passing true asks the question again without a tap, the second way back after a refusal.
    panel()->initData(std::any(true));
    ASSERT_TRUE(ConfirmPanel::isShown());

    // The package comes only over https: this address is refused before any download.
    ConfirmPanel::tapConfirm();
    EXPECT_EQ(panel()->tip()->text(), LoginPanel::TEXT_DOWNLOAD_ERROR);
    EXPECT_FALSE(panel()->bgBtn()->touchable()) << "the screen takes no touches while downloading";
    // Turns are run before the absence of a request and of an installer call is checked, so that a
    // late one would be noticed.
    stage.runtime().advance(200);
    EXPECT_TRUE(requestsTo("/qel.apk").empty());
    EXPECT_TRUE(engine::DeviceServices::installerCalls().empty());
}

// The package road to its end over https: the loopback server's own
// certificate trusted through the settings, never any check turned off.
class PackageDownload : public DataUpdate {
protected:
    void SetUp() override {
        // The base fixture is set up first; the platform and the replies are then laid over it.
        DataUpdate::SetUp();
        Platform::type = Platform::TYPE_ANDROID;
        packages.on("/qel.apk", LoopbackServer::reply(kPackage, 200, "application/vnd.android.package-archive"));
        // The version answer comes from the plain server and only the package from the TLS server,
        // so packages.requestCount() counts package downloads alone.
        answerVersion({{"needUpdate", 1}, {"downloadUrl", packages.baseUrl() + "/qel.apk"}});
    }
    // The update notice's "开始更新", on Wi-Fi: the download starts at once.
    void startUpdate() {
        start();
        ASSERT_TRUE(pump([&] { return static_cast<bool>(shownPopup<UpdateVersionPanel>()); }));
        tap(shownPopup<UpdateVersionPanel>()->confirmBtn());
    }
    static std::filesystem::path packageFile() {
        return engine::FileStorage::rootDir(engine::Root::Documents) / LoginPanel::APK_FILE;
    }

    // The length is given because the literal contains a zero byte, at which a construction from
    // the bare pointer would stop. The 20 bytes are 18 of text, the written zero and the literal's
    // own terminator, so a download or write that treats the package as text would be found out.
    static inline const std::string kPackage = std::string("PK\3\4 a new version\0", 20);
    vtest::TlsLoopbackServer packages;
};

// The client settings are left alone here, so the server's own certificate is not trusted. The TLS
// handshake fails before any HTTP request is sent, which is why the server counts 0.
TEST_F(PackageDownload, AnUntrustedCertificateEndsTheDownloadAsAnError) {
    startUpdate();
    ASSERT_TRUE(pump([&] { return panel()->tip()->text() == LoginPanel::TEXT_DOWNLOAD_ERROR; }));
    EXPECT_EQ(packages.requestCount(), 0u) << "no request over an unchecked connection";
    EXPECT_FALSE(std::filesystem::exists(packageFile()));
    EXPECT_TRUE(engine::DeviceServices::installerCalls().empty());
}

TEST_F(PackageDownload, ThePackageIsSavedTheInstallerOpensAndTheBackgroundOpensItAgain) {
    // Has to come before startUpdate(), since the download begins within it.
    engine::HttpClient::setSettings(packages.trustedLimits());
    startUpdate();
    ASSERT_TRUE(pump([] { return !engine::DeviceServices::installerCalls().empty(); }));
    EXPECT_EQ(panel()->tip()->text(), LoginPanel::TEXT_APK_SAVED);
    EXPECT_EQ(vtest::readRaw(packageFile()), kPackage);
    const std::vector<std::string> once{packageFile().string()};
    EXPECT_EQ(engine::DeviceServices::installerCalls(), once) << "the installer gets exactly the saved file";
    EXPECT_TRUE(panel()->bgBtn()->touchable());
    tap(panel()->bgBtn());
    EXPECT_EQ(engine::DeviceServices::installerCalls(), (std::vector<std::string>{once[0], once[0]}));
    // Still one request after the second tap: the background hands the saved file to the installer
    // again without downloading it again.
    EXPECT_EQ(packages.requestCount(), 1u);
}

TEST_F(PackageDownload, AFailedWriteAlertsAndConfirmingDownloadsAgain) {
    engine::HttpClient::setSettings(packages.trustedLimits());
    // A folder where the package goes: the file cannot be written.
    std::filesystem::create_directories(packageFile());
    startUpdate();
    ASSERT_TRUE(pump([] { return Alert::isShown(); }));
    EXPECT_EQ(Alert::text(), LoginPanel::MSG_APK_WRITE_FAILED);
    EXPECT_TRUE(engine::DeviceServices::installerCalls().empty());
    // The folder is cleared away before the alert is confirmed, so that the second attempt can
    // write its file.
    std::filesystem::remove_all(packageFile());
    Alert::tapConfirm();
    ASSERT_TRUE(pump([] { return !engine::DeviceServices::installerCalls().empty(); }));
    // The package is fetched again in full, one request for each attempt; the bytes of the failed
    // one are not reused.
    EXPECT_EQ(packages.requestCount(), 2u);
    EXPECT_EQ(vtest::readRaw(packageFile()), kPackage);
}

// Answer 2 has already let the account login run when the question is asked. Declining therefore
// has to leave the loaded screen as it is, without the refusal that answer 1 leads to.
TEST_F(DataUpdate, DecliningAnOptionalUpdateOnlyClosesTheQuestion) {
    Platform::type = Platform::TYPE_ANDROID;
    engine::DeviceServices::setConnectionType("MOBILE");
    answerVersion({{"needUpdate", 2}, {"downloadUrl", "https://example.com/qel.apk"}});
    server.on("/acc/Account/login", LoopbackServer::reply(accountReply()));
    start();
    ASSERT_TRUE(ready());
    tap(panel()->updateBtn());
    tap(shownPopup<UpdateVersionPanel>()->confirmBtn());
    ASSERT_TRUE(ConfirmPanel::isShown());
    ConfirmPanel::tapCancel();
    // A repeated login would need some turns to reach the server, so they are run before counting.
    stage.runtime().advance(200);
    EXPECT_TRUE(panel()->isLoadComplete());
    EXPECT_EQ(requestsTo("/acc/Account/login").size(), 1u) << "the account login is not run twice";
}

TEST_F(DataUpdate, IosOpensTheStorePageWithoutAskingAndOnlyWebAddresses) {
    Platform::type = Platform::TYPE_IOS;
    // Set on purpose: the same connection makes Android ask, so the missing question below is down
    // to the platform.
    engine::DeviceServices::setConnectionType("MOBILE");
    answerVersion({{"needUpdate", 1}, {"downloadUrl", "https://apps.example.com/app/id1"}});
    start();
    ASSERT_TRUE(pump([&] { return static_cast<bool>(shownPopup<UpdateVersionPanel>()); }));
    tap(shownPopup<UpdateVersionPanel>()->confirmBtn());
    EXPECT_FALSE(ConfirmPanel::isShown()) << "no question about mobile data";
    EXPECT_EQ(engine::UrlOpener::opened(), (std::vector<std::string>{"https://apps.example.com/app/id1"}));
    EXPECT_EQ(panel()->tip()->text(), LoginPanel::TEXT_APP_STORE);
    EXPECT_FALSE(panel()->startBtn()->visible());

    // Covers schemes other than http and https, addresses without a host, a space within the host
    // and a trailing line break.
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://", "https:///x",
                            "https://a b.example", "itms-apps://x", "http://x\n"})
        EXPECT_FALSE(engine::UrlOpener::open(bad)) << bad;
    // The scheme is matched without regard to case. isOpenable() only answers the question and
    // opens nothing.
    EXPECT_TRUE(engine::UrlOpener::isOpenable("HTTP://example.com/a?b=c"));
    // Still the one store page from above: neither the refused addresses nor the question was
    // recorded as opened.
    EXPECT_EQ(engine::UrlOpener::opened().size(), 1u);
}

// The address arrives in the server's answer this time. The refusal has to reach the player as the
// download error text, not as a notice that closes without a word.
TEST_F(DataUpdate, IosRefusesAStorePageThatIsNoWebAddress) {
    Platform::type = Platform::TYPE_IOS;
    answerVersion({{"needUpdate", 1}, {"downloadUrl", "file:///etc/passwd"}});
    start();
    ASSERT_TRUE(pump([&] { return static_cast<bool>(shownPopup<UpdateVersionPanel>()); }));
    tap(shownPopup<UpdateVersionPanel>()->confirmBtn());
    EXPECT_TRUE(engine::UrlOpener::opened().empty());
    EXPECT_EQ(panel()->tip()->text(), LoginPanel::TEXT_DOWNLOAD_ERROR);
}
