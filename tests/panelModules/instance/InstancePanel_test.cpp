// The timed instances against the loopback server: which entries are listed,
// the first open one chosen, the countdowns and what they lock, the confirm's
// checks in order, offline, and replies that are not what they should be.
#include <gtest/gtest.h>

#include "data/staticData/sds/SceneLevelSDS.h"
#include "panelModules/instance/DifficultyBtn.h"
#include "panelModules/instance/InstancePanel.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/Alert.h"
#include "ui/LeftIndexLabBtn.h"
#include "ui/PanelShots.h"

using namespace varnholt;

namespace {

using Q = QelPanelManager;

// An entry of the instance reply: easy, normal and elite on the instance's
// first three levels, each with `num` attempts used.
nlohmann::json entry(int id, int beginLeft, int endLeft, int num = 0) {
    // Id 1 takes levels 10001 to 10003 and any other id takes 10006 to 10008. An entry made with
    // id 7 or 0 thus still carries the fights of instance 2, and its id is what sets it apart.
    const int first = id == 1 ? 10001 : 10006;
    auto fights = nlohmann::json::array();
    for (int i = 0; i < 3; ++i) fights.push_back({{"sceneLevel", first + i}, {"num", num}});
    // Both times are in seconds. With beginLeft 0 and endLeft 7200 the entry is open and its label
    // counts down from 02:00:00; with beginLeft 3600 it waits and shows 01:00:00.
    return {{"id", id}, {"beginLeft", beginLeft}, {"endLeft", endLeft}, {"fightInfo", fights}};
}

// Tests that need a list call open(), which returns with the reply handled, and then move the
// clock with seconds() or press buttons with tap(). The offline test enters the state itself.
class Instances : public MenuFixture {
protected:
    // The alert is static and outlives the fixture. A failed ASSERT leaves a test body early, so
    // clearing here keeps its alert from showing up in the next test.
    ~Instances() override { Alert::clear(); }

    // Returns null if the panel is missing or of another type. The EXPECTs in here do not stop the
    // test, so callers ASSERT on the result before using it.
    std::shared_ptr<InstancePanel> open(const nlohmann::json& list) {
        goOnline();
        answerMenu();
        // The answer is put in place before the state changes, so that it is ready when the screen
        // asks for its list.
        answer("/Copy/getCopyInfo", list.dump());
        Q::setPanelState(Q::STATE_INSTANCE);
        auto panel = std::dynamic_pointer_cast<InstancePanel>(Q::getPanel(Q::PANEL_INSTANCE));
        EXPECT_TRUE(panel);
        if (panel) {
            // This has to be looked at before settle(), which lets the reply in and the content
            // show.
            EXPECT_FALSE(panel->content()->visible()) << "the content waits for the list";
        }
        EXPECT_TRUE(settle());
        return panel;
    }
    // A locked button both refuses touches and carries a filter, and either sign makes this false.
    // It does not suit the difficulty buttons, where a filter marks those not chosen.
    static bool enabled(const engine::DisplayObject& button) { return button.touchable() && !button.filter(); }
    // The 10 ms on top carry the clock just past the whole second, so that the tick due there has
    // run: seconds(2) advances 2010 ms.
    void seconds(int n) { hs.runtime().advance(n * 1000 + 10); }
};

TEST_F(Instances, ListsWhatOpensWithinADayAndChoosesTheFirstOpenEntry) {
    auto panel = open(nlohmann::json::array(
        {entry(1, 3600, 0), entry(2, 86401, 0), entry(2, 0, 7200), entry(1, 86400, 0), entry(1, 0, 600)}));
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->content()->visible());
    EXPECT_FALSE(LoadingSpinner::isShown());
    // The second of the five entries is dropped, so the listed ones are 0 (waiting 3600 s), 1
    // (open), 2 (waiting 86,400 s) and 3 (open).
    ASSERT_EQ(panel->entries().size(), 4U) << "86,400 s away is listed, 86,401 is not";
    EXPECT_FALSE(enabled(*panel->entries()[2].btn));

    const auto& waiting = panel->entries()[0];
    EXPECT_EQ(waiting.btn->lab()->text(), "黄巾余党");
    EXPECT_EQ(waiting.timeLab->text(), "01:00:00 后开启");
    EXPECT_FALSE(enabled(*waiting.btn));
    const auto& open = panel->entries()[1];
    EXPECT_EQ(open.timeLab->text(), "02:00:00 后结束");
    // The index counts listed entries: the chosen one is third in the reply but second on the
    // screen.
    EXPECT_EQ(panel->index(), 1);
    EXPECT_EQ(panel->difficultyIndex(), 0);
    EXPECT_TRUE(open.btn->selected());
    EXPECT_EQ(open.btn->lab()->color(), 0xFFF954U);
    EXPECT_EQ(waiting.btn->lab()->color(), 0xFFFDF2U);
    EXPECT_FALSE(waiting.btn->touchable()) << "letting the tab go does not unlock it";

    // The easy level of the second instance in the details.
    const auto level = StaticData::getSceneLevel(10006);
    EXPECT_EQ(panel->descLab()->text(), level->desc().value_or(""));
    EXPECT_EQ(panel->costLab()->text(), "消耗体力：" + std::to_string(level->apCost()));
    EXPECT_EQ(panel->countLab()->text(), "今日剩余次数：" + std::to_string(level->dailyLimit()));
    ASSERT_TRUE(panel->rewardRow());
    EXPECT_GT(panel->rewardRow()->numChildren(), 0);
    EXPECT_TRUE(enabled(*panel->confirmBtn()));
    EXPECT_EQ(panel->confirmBtn()->lab()->text(), "进入副本");
    EXPECT_EQ(panel->difficultyBtns()[0]->filter(), nullptr) << "the chosen difficulty is not darkened";
    EXPECT_NE(panel->difficultyBtns()[1]->filter(), nullptr);

    // Elite, then the other open entry: back to easy.
    tap(*panel->difficultyBtns()[2]);
    EXPECT_EQ(panel->difficultyIndex(), 2);
    // The difficulty index picks from the entry's fights in order, so 2 gives 10006 + 2 = 10008.
    EXPECT_EQ(panel->descLab()->text(), StaticData::getSceneLevel(10008)->desc().value_or(""));
    tap(*panel->entries()[2].btn);
    EXPECT_EQ(panel->index(), 1) << "a locked entry cannot be chosen";
    tap(*panel->entries()[3].btn);
    EXPECT_EQ(panel->index(), 3);
    EXPECT_EQ(panel->difficultyIndex(), 0);
    // Changing tabs and difficulties works on the list already loaded and asks for nothing more.
    EXPECT_EQ(sent("/Copy/getCopyInfo"), 1);
}

TEST_F(Instances, CountdownsLockOnlyTheChosenEntry) {
    // The first entry is chosen; the second closes while it is.
    auto panel = open(nlohmann::json::array({entry(1, 0, 3), entry(2, 0, 2), entry(1, 2, 0)}));
    ASSERT_TRUE(panel);
    seconds(2);
    const auto& other = panel->entries()[1];
    // A closed entry goes over to the waiting text with a zero time, the same text as one whose
    // opening time has run out.
    EXPECT_EQ(other.timeLab->text(), "00:00:00 后开启");
    EXPECT_TRUE(enabled(*other.btn)) << "a tab not chosen keeps its state";
    EXPECT_EQ(panel->entries()[2].timeLab->text(), "00:00:00 后开启");
    EXPECT_FALSE(enabled(*panel->entries()[2].btn)) << "an entry not open at the start never opens here";

    // The closed entry chosen: nothing to enter, even before the next tick.
    tap(*other.btn);
    EXPECT_FALSE(enabled(*panel->confirmBtn()));
    EXPECT_EQ(panel->confirmBtn()->lab()->text(), "等待开启");

    // The first entry again, then its own close within a tick.
    tap(*panel->entries()[0].btn);
    EXPECT_TRUE(enabled(*panel->confirmBtn()));
    // With the two seconds before, this makes 3020 ms, just past the first entry's three.
    seconds(1);
    EXPECT_EQ(panel->entries()[0].timeLab->text(), "00:00:00 后开启");
    EXPECT_FALSE(enabled(*panel->confirmBtn()));
    EXPECT_EQ(panel->confirmBtn()->lab()->text(), "等待开启");
    EXPECT_NE(panel->entries()[0].btn->filter(), nullptr);
    seconds(5);
    EXPECT_EQ(panel->entries()[0].timeLab->text(), "00:00:00 后开启") << "a counter past zero shows 00:00:00";
}

TEST_F(Instances, ConfirmChecksAttemptsThenStaminaThenStarts) {
    const auto level = StaticData::getSceneLevel(10001);
    ASSERT_TRUE(level);
    auto& my = GameUtils::myInfo();
    // The stamina is set to the level's cost plus apDelta, so -1 is one short and 0 exactly
    // enough. The form of expect picks the checks below: the state's name, a leading slash for a
    // request, or else the alert's text.
    struct Case {
        const char* what;
        int used;
        int apDelta;
        const char* expect;  // the alert, the stamina offer's request, or the battle state
    };
    const Case cases[] = {
        {"no attempt left", level->dailyLimit(), 0, "本轮挑战次数已经用完啦！"},
        {"one stamina short", level->dailyLimit() - 1, -1, "/User/getApRestoreInfo"},
        {"the last attempt", level->dailyLimit() - 1, 0, "STATE_INSTANCE_GAME"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Q::setToMain();
        auto panel = open(nlohmann::json::array({entry(1, 0, 7200, c.used)}));
        ASSERT_TRUE(panel);
        my.setCurAP(level->apCost() + c.apDelta);
        // Requests are counted over the whole test, so each case compares with the count just
        // before its tap.
        const int offers = sent("/User/getApRestoreInfo");
        tap(*panel->confirmBtn());
        settle();
        const std::string expect = c.expect;
        if (expect == "STATE_INSTANCE_GAME") {
            EXPECT_EQ(Q::curState(), expect);
            const auto current = Q::curData();
            // The pointer form of any_cast gives null on another type instead of throwing. It
            // points into `current`, which therefore has to be a named copy that outlives it.
            const auto* data = std::any_cast<InstanceStateData>(&current);
            ASSERT_TRUE(data);
            EXPECT_EQ(data->levelID, 10001);
            EXPECT_FALSE(Q::hasPanel(Q::PANEL_INSTANCE)) << "leaving drops the screen";
        } else if (expect.front() == '/') {
            EXPECT_EQ(sent(expect), offers + 1);
            EXPECT_EQ(Q::curState(), Q::STATE_INSTANCE);
        } else {
            EXPECT_TRUE(Alert::isShown());
            EXPECT_EQ(Alert::text(), expect);
            EXPECT_EQ(Q::curState(), Q::STATE_INSTANCE);
        }
        EXPECT_EQ(my.curAP(), level->apCost() + c.apDelta) << "the screen spends no stamina";
        // Alerts and popups are shared by the cases; one left up would meet the next case's checks
        // and taps.
        Alert::clear();
        PopupManager::removeAll();
    }
}

TEST_F(Instances, OfflineOnlyTheBackButtonShows) {
    Q::setPanelState(Q::STATE_INSTANCE);
    auto panel = std::dynamic_pointer_cast<InstancePanel>(Q::getPanel(Q::PANEL_INSTANCE));
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->content()->visible());
    ASSERT_TRUE(panel->backBtn());
    EXPECT_TRUE(panel->backBtn()->visible());
    EXPECT_FALSE(LoadingSpinner::isShown());
    tap(*panel->backBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_INSTANCE));
}

TEST_F(Instances, StrangeRepliesListNothingOrKeepThePlaceholders) {
    // The capture starts before the first open() so that it sees what is traced while the replies
    // are read.
    vtest::TraceCapture traces;
    auto panel = open(nlohmann::json{{"id", 1}});
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->entries().empty());
    EXPECT_TRUE(traces.contains("[instance] the instance list is not a list"));
    // Leaving the state drops the screen, so the next open() starts with a new panel.
    Q::setToMain();

    // No fight list at all (a count written as text), an instance on a level
    // the data set lacks, and instances the tables lack (7, 0, none): those
    // are left out, and a level the tables lack is none, as no list is.
    auto odd = entry(1, 0, 100);
    // Just the easy fight is changed; normal and elite keep 10002 and 10003.
    odd["fightInfo"][0]["sceneLevel"] = 99999;
    panel = open(nlohmann::json::array({{{"id", 2}, {"endLeft", "50"}}, odd, entry(7, 0, 100), entry(0, 0, 100),
                                        nlohmann::json::object()}));
    ASSERT_TRUE(panel);
    ASSERT_EQ(panel->entries().size(), 2U);
    EXPECT_TRUE(traces.contains("[instance] 3 entries of the list name no instance row; they are left out"));
    // The text "50" is read as 50 seconds, and the entry counts as open though it has no
    // beginLeft.
    EXPECT_EQ(panel->entries()[0].timeLab->text(), "00:00:50 后结束");
    EXPECT_TRUE(traces.contains("[instance] instance 2 has no level for difficulty 0"));
    EXPECT_EQ(panel->goalLab()->text(), "击败敌兵，守卫城墙");
    EXPECT_EQ(panel->countLab()->text(), "今日剩余次数");
    tap(*panel->confirmBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_INSTANCE) << "no level, nothing starts";
    tap(*panel->entries()[1].btn);
    EXPECT_TRUE(traces.contains("[instance] instance 1 has no level for difficulty 0"));
    tap(*panel->confirmBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_INSTANCE) << "the table's first level is not entered for it";
    // The capture spans both replies, so neither the unknown ids nor level 99999 may leave this
    // trace.
    EXPECT_FALSE(traces.contains("not found"));
}

}  // namespace

namespace {

// The screen for looking at: one entry open, one waiting.
TEST_F(Instances, Shot) {
    // The open entry comes first and is the one chosen, so the picture holds a selected tab and a
    // locked one.
    auto panel = open(nlohmann::json::array({entry(1, 0, 7200), entry(2, 3600, 0)}));
    ASSERT_TRUE(panel);
    hs.runtime().advance(300);
    vtest::savePanelShot(hs, "instance");
}

}  // namespace
