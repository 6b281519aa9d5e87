// The game's local record: first start, save and restore, the preferences,
// the line-up cells, the remembered account and its credential.
#include "data/record/RecordInfo.h"

#include <gtest/gtest.h>

#include "RecordFixture.h"
#include "engine/storage/CredentialStore.h"
#include "support/TraceCapture.h"

using varnholt::RecordInfo;
using varnholt::SoundManager;
using varnholt::TutorialLogic;
using vtest::readRaw;
using vtest::writeRaw;
namespace fs = std::filesystem;

namespace {

// A flat copy of the six preference flags, so that one comparison covers them all. The tests fill
// it by position and every field is a bool, so a changed field order still compiles and silently
// shifts the meaning of each braced list below.
struct Prefs {
    bool musicVoice, musicEffect, autoShot, heroListClose, funcClose, arrowTip;
    bool operator==(const Prefs&) const = default;
};

Prefs currentPrefs() {
    auto& p = varnholt::GameUtils::preferenceInfo();
    return {p.musicVoice(), p.musicEffect(), p.autoShot(), p.heroInforListIsClose(), p.funcIsClose(),
            p.arrowInputCountTipForbidden()};
}

// Tests call this before a load to put the flags on values other than the expected ones, so that a
// flag the load leaves untouched shows up as a failure.
void setPrefs(const Prefs& v) {
    auto& p = varnholt::GameUtils::preferenceInfo();
    p.setMusicVoice(v.musicVoice);
    p.setMusicEffect(v.musicEffect);
    p.setAutoShot(v.autoShot);
    p.setHeroInforListIsClose(v.heroListClose);
    p.setFuncIsClose(v.funcClose);
    p.setArrowInputCountTipForbidden(v.arrowTip);
}

// Lets a failed comparison print the flags as six digits in field order, for example 110000 for
// kDefaults. GoogleTest finds the operator because it stands in the same namespace as Prefs.
std::ostream& operator<<(std::ostream& out, const Prefs& p) {
    return out << p.musicVoice << p.musicEffect << p.autoShot << p.heroListClose << p.funcClose << p.arrowTip;
}

// What a load must give when no usable preferences are stored. It differs from kAllOff in both
// sound flags, which is how the tests tell "nothing was read" from "an object was read and its
// members count as false".
constexpr Prefs kDefaults{true, true, false, false, false, false};
constexpr Prefs kAllOn{true, true, true, true, true, true};
constexpr Prefs kAllOff{false, false, false, false, false, false};

const std::string kDigest = "e10adc3949ba59abbe56e057f20f883e";

// The read has two layers, an outer result that may have failed and an inner value that may be
// absent. Both cases come back as an empty string.
std::string credential() {
    auto stored = engine::CredentialStore::read(RecordInfo::CREDENTIAL_ENTRY);
    return stored && stored->has_value() ? **stored : std::string();
}

// The preferences are stored as text inside the record, JSON within JSON. The parameter is
// therefore a string, which also lets a case pass text that does not parse.
nlohmann::json withPrefs(const std::string& heroInfo) { return {{"record", {{"heroInfo", heroInfo}}}}; }

}  // namespace

using RecordInfoTest = vtest::RecordTest;

TEST_F(RecordInfoTest, FirstStartWithoutARecordUsesTheDefaults) {
    // The exact opposite of kDefaults, so the test passes only if the load sets all six flags.
    setPrefs({false, false, true, true, true, true});
    auto a = addWorkingHero(101, 0);
    auto b = addWorkingHero(102, 1);

    vtest::TraceCapture traces;
    RecordInfo::initRecordData();
    RecordInfo::initHeroPos();
    RecordInfo::initAccInfo();

    EXPECT_EQ(currentPrefs(), kDefaults);
    EXPECT_DOUBLE_EQ(SoundManager::getInstance().volumeBGM(), SoundManager::MAX_SOUND_VOLUME);
    EXPECT_DOUBLE_EQ(SoundManager::getInstance().volumeFX(), SoundManager::MAX_SOUND_VOLUME);
    EXPECT_EQ(a->inGamePosX, 0);
    EXPECT_EQ(b->inGamePosY, 0);
    EXPECT_EQ(info().accountName, "");
    EXPECT_EQ(info().accountPsw, "");
    EXPECT_TRUE(traces.lines().empty());
    EXPECT_FALSE(fs::exists(recordFile()));  // reading writes nothing
}

TEST_F(RecordInfoTest, SavedRecordIsRestoredInTheNextRun) {
    // Slots out of roster order: the record follows the line-up order.
    addWorkingHero(201, 0, 1, 2);
    addWorkingHero(203, 2, 4, 6);
    addWorkingHero(202, 1, 3, 0);
    info().accountName = "lord@example.com";
    info().accountPsw = kDigest;
    setPrefs({false, true, true, true, false, true});

    RecordInfo::saveRecordData();

    const auto saved = readRecord();
    // readRecord parses without exceptions, so a broken file gives a discarded value. This check
    // ends the test before the lookups below, which would throw on it.
    ASSERT_TRUE(saved.is_object());
    // Hero 203 joined the roster before 202 but works at slot 2. A list in roster order would have
    // the last two entries swapped and fail here.
    EXPECT_EQ(saved["heroPosArr"], nlohmann::json::parse(R"([{"sid":201,"x":1,"y":2},{"sid":202,"x":3,"y":0},
                                                             {"sid":203,"x":4,"y":6}])"));
    EXPECT_EQ(saved["acc"], "lord@example.com");
    // heroInfo comes out of the record as text and needs a parse of its own. The sixth key is
    // arrowInputCountTip although the setter says "forbidden"; the value is stored as it is, not
    // inverted.
    const auto heroInfo = nlohmann::json::parse(saved["record"]["heroInfo"].get<std::string>());
    EXPECT_EQ(heroInfo, nlohmann::json::parse(R"({"musicVoice":false,"musicEffect":true,"autoShot":true,
        "heroInforListIsClose":true,"funcIsClose":false,"arrowInputCountTip":true})"));
    // The credential is in the store, not in the record.
    EXPECT_EQ(readRaw(recordFile()).find(kDigest), std::string::npos);
    EXPECT_EQ(credential(), kDigest);

    // The next run: a fresh player state with the same line-up on 0, 0.
    varnholt::GameUtils::resetMyInfo();
    setPrefs(kDefaults);
    auto a = addWorkingHero(201, 0);
    auto b = addWorkingHero(202, 1);
    auto c = addWorkingHero(203, 2);
    RecordInfo::initRecordData();
    RecordInfo::initHeroPos();
    RecordInfo::initAccInfo();

    EXPECT_EQ(currentPrefs(), (Prefs{false, true, true, true, false, true}));
    EXPECT_DOUBLE_EQ(SoundManager::getInstance().volumeBGM(), 0);
    EXPECT_DOUBLE_EQ(SoundManager::getInstance().volumeFX(), SoundManager::MAX_SOUND_VOLUME);
    EXPECT_EQ(std::make_pair(a->inGamePosX, a->inGamePosY), std::make_pair(1, 2));
    EXPECT_EQ(std::make_pair(b->inGamePosX, b->inGamePosY), std::make_pair(3, 0));
    EXPECT_EQ(std::make_pair(c->inGamePosX, c->inGamePosY), std::make_pair(4, 6));
    EXPECT_EQ(info().accountName, "lord@example.com");
    EXPECT_EQ(info().accountPsw, kDigest);

    // Forgetting the account removes the stored credential.
    info().accountName.clear();
    // An account that was loaded and is then cleared counts as forgotten: the save deletes the
    // store's file instead of leaving an empty entry, while acc stays in the record as empty text.
    info().accountPsw.clear();
    RecordInfo::saveRecordData();
    EXPECT_FALSE(fs::exists(storage(engine::CredentialStore::relativePath(RecordInfo::CREDENTIAL_ENTRY))));
    EXPECT_EQ(readRecord()["acc"], "");
}

// When heroInfo holds an object, a flag is true only if its member is literally true; absent or
// oddly typed members become false without a trace. When there is no such object, all six fall
// back to kDefaults. So musicVoice stored as 1 gives false, while a record without heroInfo gives
// true.
TEST_F(RecordInfoTest, StoredPreferencesAreReadMemberByMember) {
    struct Case {
        const char* name;
        nlohmann::json record;
        Prefs expected;
        // True where something of the wrong shape stands in place of the preferences. A part that
        // is simply absent is not reported.
        bool traced;
    };
    const Case cases[] = {
        {"all six stored", withPrefs(R"({"musicVoice":true,"musicEffect":false,"autoShot":true,
            "heroInforListIsClose":false,"funcIsClose":true,"arrowInputCountTip":true})"),
         {true, false, true, false, true, true}, false},
        {"a record of a version without autoShot", withPrefs(R"({"musicVoice":true,"musicEffect":true,
            "heroInforListIsClose":true,"funcIsClose":true,"arrowInputCountTip":false})"),
         {true, true, false, true, true, false}, false},
        {"members that are not true or false count as false",
         withPrefs(R"({"musicVoice":1,"musicEffect":"true","autoShot":null})"), kAllOff, false},
        {"an empty preferences object", withPrefs("{}"), kAllOff, false},
        {"no record at all", nlohmann::json::object(), kDefaults, false},
        {"a record without heroInfo", {{"record", nlohmann::json::object()}}, kDefaults, false},
        {"heroInfo that is no JSON", withPrefs("{\"musicVoice\":fal"), kDefaults, true},
        {"heroInfo that is a list", withPrefs("[true,false]"), kDefaults, true},
        {"heroInfo that is not a text", {{"record", {{"heroInfo", {{"musicVoice", false}}}}}}, kDefaults, true},
        {"record that is not an object", {{"record", "heroInfo"}}, kDefaults, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        writeRecord(c.record);
        // Each flag starts as the opposite of its expected value, so one that the load skips
        // cannot pass through what the previous case left behind.
        setPrefs({!c.expected.musicVoice, !c.expected.musicEffect, !c.expected.autoShot, !c.expected.heroListClose,
                  !c.expected.funcClose, !c.expected.arrowTip});
        vtest::TraceCapture traces;
        RecordInfo::initRecordData();
        EXPECT_EQ(currentPrefs(), c.expected);
        EXPECT_EQ(!traces.lines().empty(), c.traced);
        EXPECT_DOUBLE_EQ(SoundManager::getInstance().volumeBGM(), c.expected.musicVoice ? 0.25 : 0);
        EXPECT_DOUBLE_EQ(SoundManager::getInstance().volumeFX(), c.expected.musicEffect ? 0.25 : 0);
    }
}

TEST_F(RecordInfoTest, FoldingFlagsNeedTheNewInterface) {
    varnholt::ConfigInfo::isNew = false;
    writeRecord(withPrefs(R"({"musicVoice":true,"musicEffect":true,"heroInforListIsClose":true,"funcIsClose":true})"));
    RecordInfo::initRecordData();
    EXPECT_FALSE(prefs().heroInforListIsClose());
    EXPECT_FALSE(prefs().funcIsClose());
    // This save overwrites the stored true values with false, which is why the second half has to
    // write the record anew.
    RecordInfo::saveRecordData();
    auto heroInfo = nlohmann::json::parse(readRecord()["record"]["heroInfo"].get<std::string>());
    EXPECT_EQ(heroInfo["heroInforListIsClose"], false);
    EXPECT_EQ(heroInfo["funcIsClose"], false);

    // The stored flags come back once the new interface is on.
    varnholt::ConfigInfo::isNew = true;
    writeRecord(withPrefs(R"({"heroInforListIsClose":true,"funcIsClose":true})"));
    RecordInfo::initRecordData();
    EXPECT_TRUE(prefs().heroInforListIsClose());
    EXPECT_TRUE(prefs().funcIsClose());
}

TEST_F(RecordInfoTest, SavingDuringTheTutorialKeepsTheCellsAndUnfoldsTheMenu) {
    auto a = addWorkingHero(301, 0, 5, 5);
    RecordInfo::saveRecordData();
    const auto cellsBefore = readRecord()["heroPosArr"];

    // The fixture's step of 999 counts as a finished tutorial, 3 as a running one. The moved hero
    // and the added one below are changes that a save would otherwise write; neither may reach
    // heroPosArr.
    TutorialLogic::curServerStep = 3;
    a->inGamePosX = 9;
    addWorkingHero(302, 1, 2, 2);
    setPrefs(kAllOn);
    RecordInfo::saveRecordData();

    const auto saved = readRecord();
    EXPECT_EQ(saved["heroPosArr"], cellsBefore);
    auto heroInfo = nlohmann::json::parse(saved["record"]["heroInfo"].get<std::string>());
    // All six flags were switched on, yet the two folding flags are stored as false. autoShot
    // shows that the other preferences are still written.
    EXPECT_EQ(heroInfo["heroInforListIsClose"], false);
    EXPECT_EQ(heroInfo["funcIsClose"], false);
    EXPECT_EQ(heroInfo["autoShot"], true);

    // Before the login sets the server step the tutorial counts as running.
    TutorialLogic::curServerStep = 0;
    // With the old file gone there are no cells to carry over, so the save leaves the key out
    // instead of writing the current cells.
    fs::remove(recordFile());
    RecordInfo::saveRecordData();
    EXPECT_FALSE(readRecord().contains("heroPosArr"));
}

TEST_F(RecordInfoTest, StoredCellsGoToTheLineUpHeroesOnTheGrid) {
    auto main = addWorkingHero(401, 0);
    auto second = addWorkingHero(402, 1);
    auto unlisted = addWorkingHero(403, 2);
    auto bench = std::make_shared<varnholt::HeroInfo>(heroIdFor(404), 404);  // owned, not in the line-up
    info().addHero(bench);
    // The first two entries are valid, and the second shows that x may reach 9. Heroes 404 and 999
    // are well formed but not in the line-up, and are passed over silently. The remaining seven,
    // from x = 10 to the bare list, give the seven trace lines counted below.
    writeRecord(nlohmann::json::parse(R"({"heroPosArr":[
        {"sid":401,"x":3,"y":4},
        {"sid":402,"x":9,"y":6},
        {"sid":404,"x":1,"y":1},
        {"sid":999,"x":2,"y":2},
        {"sid":403,"x":10,"y":0},
        {"sid":403,"x":0,"y":-1},
        {"sid":403,"x":"2","y":2},
        {"sid":403,"x":2.5,"y":2},
        {"sid":403},
        "sid:403",
        [403,1,1]
    ]})"));

    vtest::TraceCapture traces;
    RecordInfo::initHeroPos();
    EXPECT_EQ(std::make_pair(main->inGamePosX, main->inGamePosY), std::make_pair(3, 4));
    EXPECT_EQ(std::make_pair(second->inGamePosX, second->inGamePosY), std::make_pair(9, 6));
    // Entries off the grid or of the wrong shape are skipped with a trace line.
    EXPECT_EQ(std::make_pair(unlisted->inGamePosX, unlisted->inGamePosY), std::make_pair(0, 0));
    EXPECT_EQ(traces.lines().size(), 7u);
    // Heroes out of the line-up are not placed.
    EXPECT_EQ(std::make_pair(bench->inGamePosX, bench->inGamePosY), std::make_pair(0, 0));

    // These braces build an object, not a list. The load reports it and moves nobody, so the main
    // hero keeps x = 3 from the load before.
    writeRecord({{"heroPosArr", {{"sid", 401}}}});
    traces.clear();
    RecordInfo::initHeroPos();
    EXPECT_TRUE(traces.contains("is not a list"));
    EXPECT_EQ(main->inGamePosX, 3);
}

TEST_F(RecordInfoTest, PlainCredentialOfAnEarlierVersionMovesIntoTheCredentialStore) {
    writeRecord({{"acc", "old@example.com"}, {"psw", kDigest}, {"record", withPrefs("{}")["record"]}});

    RecordInfo::initAccInfo();
    EXPECT_EQ(info().accountName, "old@example.com");
    EXPECT_EQ(info().accountPsw, kDigest);
    EXPECT_EQ(credential(), kDigest);
    EXPECT_EQ(vtest::modeOf(storage(engine::CredentialStore::relativePath(RecordInfo::CREDENTIAL_ENTRY))), 0600u);
    const auto after = readRecord();
    EXPECT_FALSE(after.contains("psw"));
    EXPECT_EQ(readRaw(recordFile()).find(kDigest), std::string::npos);
    EXPECT_EQ(after["acc"], "old@example.com");
    EXPECT_TRUE(after.contains("record"));  // the rest of the record stays

    // The next start reads the credential from the store.
    varnholt::GameUtils::resetMyInfo();
    RecordInfo::initAccInfo();
    EXPECT_EQ(info().accountPsw, kDigest);
}

TEST_F(RecordInfoTest, ASaveBeforeTheAccountIsReadKeepsTheRememberedAccount) {
    // An earlier version's record, then a music switch on the first screen.
    writeRecord({{"acc", "old@example.com"}, {"psw", kDigest}});
    prefs().setMusicVoice(false);
    // The account in memory is still empty because nothing has loaded it yet. The save must not
    // take that for a forgotten account, unlike the cleared one in the round-trip test, which had
    // been loaded first.
    RecordInfo::saveRecordData();
    EXPECT_EQ(readRecord()["acc"], "old@example.com");

    RecordInfo::initAccInfo();
    EXPECT_EQ(info().accountName, "old@example.com");
    EXPECT_EQ(info().accountPsw, kDigest);  // the pre-login has both
    EXPECT_EQ(credential(), kDigest);
    const auto store = storage(engine::CredentialStore::relativePath(RecordInfo::CREDENTIAL_ENTRY));
    // Searches the whole storage folder and not just the record, so a copy left under another name
    // is caught too. fs::equivalent recognises the store's own file by identity, however the two
    // paths are spelled.
    for (const auto& entry : fs::recursive_directory_iterator(storage("."))) {
        if (!entry.is_regular_file() || fs::equivalent(entry.path(), store)) continue;
        EXPECT_EQ(readRaw(entry.path()).find(kDigest), std::string::npos) << entry.path();
    }

    // Later saves keep it in the store and out of the record.
    RecordInfo::saveRecordData();
    EXPECT_EQ(credential(), kDigest);
    EXPECT_FALSE(readRecord().contains("psw"));

    // A credential of the current version survives an early save too.
    varnholt::GameUtils::resetMyInfo();
    RecordInfo::saveRecordData();
    EXPECT_EQ(credential(), kDigest);
    RecordInfo::initAccInfo();
    EXPECT_EQ(info().accountName, "old@example.com");
    EXPECT_EQ(info().accountPsw, kDigest);
}

TEST_F(RecordInfoTest, PlainCredentialBesideAStoredOneIsDropped) {
    ASSERT_TRUE(engine::CredentialStore::write(RecordInfo::CREDENTIAL_ENTRY, kDigest).ok());
    // The plain value differs from the stored one, so the checks can tell which of them wins.
    writeRecord({{"acc", "a@example.com"}, {"psw", "0123456789abcdef0123456789abcdef"}});
    RecordInfo::initAccInfo();
    EXPECT_EQ(info().accountPsw, kDigest);
    EXPECT_EQ(credential(), kDigest);
    EXPECT_FALSE(readRecord().contains("psw"));

    // A save never carries a plain credential over either.
    writeRecord({{"psw", "0123456789abcdef0123456789abcdef"}});
    info().accountPsw = kDigest;
    RecordInfo::saveRecordData();
    EXPECT_FALSE(readRecord().contains("psw"));
}

TEST_F(RecordInfoTest, PlainCredentialStaysWhenTheStoreCannotTakeIt) {
    // A regular file under the folder's name makes creating an entry below it fail, whatever
    // rights the user running the test has.
    writeRaw(storage("credentials"), "a file where the store's folder belongs");
    writeRecord({{"acc", "a@example.com"}, {"psw", kDigest}});
    vtest::TraceCapture traces;
    RecordInfo::initAccInfo();
    EXPECT_EQ(info().accountPsw, kDigest);  // still used for this login
    // The plain value may go only after the store has taken it; otherwise the next start would
    // have no credential at all.
    EXPECT_EQ(readRecord()["psw"], kDigest);
    EXPECT_TRUE(traces.contains("the old credential stays in the record"));
    for (const auto& line : traces.lines()) EXPECT_EQ(line.find(kDigest), std::string::npos) << line;
}

TEST_F(RecordInfoTest, CorruptedRecordFileStartsFromTheDefaultsAndIsKeptAside) {
    // The text breaks off inside the acc string, after a complete musicVoice of false. A load that
    // used the readable part would leave the music off instead of giving kDefaults.
    const std::string broken = R"({"record":{"heroInfo":"{\"musicVoice\":false}"},"acc":"a@b)";
    writeRaw(recordFile(), broken);
    setPrefs(kAllOff);

    vtest::TraceCapture traces;
    RecordInfo::initRecordData();
    EXPECT_EQ(currentPrefs(), kDefaults);
    EXPECT_TRUE(traces.contains("local record bmOesUZE6"));
    const fs::path aside = recordFile().string() + ".corrupt-1";
    EXPECT_EQ(readRaw(aside), broken);

    info().accountName = "new@example.com";
    // Saving after the failed load writes a fresh record and leaves the copy kept aside as it was,
    // byte for byte.
    RecordInfo::saveRecordData();
    EXPECT_EQ(readRecord()["acc"], "new@example.com");
    EXPECT_EQ(readRaw(aside), broken);
}
