// The daily drink against the loopback server: the window labels, the noon
// window first, a drink in its order, a refused drink, the drinking scene's
// frames and the offline state.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "data/info/event/MyEvent.h"
#include "engine/display/Image.h"
#include "panelModules/gameEvent/DailyHub.h"
#include "panelModules/gameEvent/dailyDrink/DailyDrinkAvatar.h"
#include "panelModules/gameEvent/dailyDrink/DailyDrinkPanel.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "TestPaths.h"

using namespace varnholt;
using nlohmann::json;

namespace {

// Builds a getDrinkInfo reply, the noon window first and the evening window second. A time of 0
// means not yet open, 1 open and 2 past.
json info(int time1, int drunk1, int time2, int drunk2) {
    return {{"isInDrinkTime1", time1}, {"isDrunk1", drunk1}, {"isInDrinkTime2", time2}, {"isDrunk2", drunk2}};
}

class DailyDrink : public DailyHub {
protected:
    // Sets a successful drink reply as well, so a test that wants a refusal has to call refuse
    // after this.
    std::shared_ptr<DailyDrinkPanel> open(const json& state) {
        goOnline();
        answer("/Activity/getDrinkInfo", state.dump());
        answer("/Activity/drink", "{}");
        return openHub<DailyDrinkPanel>(3);
    }
};

TEST_F(DailyDrink, TheLabelsOfEachWindowAndWhetherTheButtonIsOn) {
    struct Case {
        json state;
        const char* noon;
        const char* evening;
        bool enabled;
    };
    // A drunk flag wins over the time, as the first row shows with one window open and one past.
    // The button is on when a window is open and not yet drunk. The two windows word "not yet"
    // differently, 时间没到 at noon and 没到时间 in the evening.
    const Case cases[] = {
        {info(1, 1, 2, 1), "饮用过了", "饮用过了", false},
        {info(1, 0, 0, 0), "饮酒时间", "没到时间", true},
        {info(2, 0, 1, 0), "时间过了", "饮酒时间", true},
        {info(0, 0, 0, 0), "时间没到", "没到时间", false},
        {info(2, 0, 2, 0), "时间过了", "时间过了", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state.dump());
        auto panel = open(c.state);
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->stateLab(1)->text(), c.noon);
        EXPECT_EQ(panel->stateLab(2)->text(), c.evening);
        EXPECT_EQ(panel->btn()->touchable(), c.enabled);
        // The filter goes together with the touch state: a button that is off has one, a button
        // that is on has none.
        EXPECT_EQ(panel->btn()->filter() == nullptr, c.enabled);
    }
}

TEST_F(DailyDrink, BothOpenTheNoonDrinkInItsOrderAboveTheMaximum) {
    auto& my = GameUtils::myInfo();
    my.setMaxAP(60);
    // Starting at the maximum of 60, the 10 points must take it to 70, so a cap at the maximum
    // would show.
    my.setCurAP(60);
    auto panel = open(info(1, 0, 1, 0));
    ASSERT_TRUE(panel);
    vtest::savePanelShot(hs, "drink");
    int fired = 0;
    bool playingWhenFired = false;
    auto heard = my.addEventListener(MyEvent::HAS_DRINK, [&](engine::Event&) {
        ++fired;
        // Read inside the listener, because the scene and the button may have changed again by the
        // time settle returns.
        playingWhenFired = panel->avatar()->isPlay() && !panel->btn()->touchable();
    });
    tap(*panel->btn());
    settle();
    my.removeEventListener(heard);
    // An assertion, since reading back() of an empty request list below would be undefined.
    ASSERT_EQ(sent("/Activity/drink"), 1);
    EXPECT_EQ(server.requests().back().field("type"), "1");
    EXPECT_EQ(my.curAP(), 70);
    EXPECT_EQ(TextAlert::recentTexts().back(), "体力回复10点");
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(playingWhenFired) << "button off and scene started before the event";
    EXPECT_FALSE(panel->btn()->touchable()) << "off although the evening window is open too";
    // A drink does not relabel its window: the noon label stays as it was when the panel opened.
    EXPECT_EQ(panel->stateLab(1)->text(), "饮酒时间");
    // Frame 12 exactly: drawn without letting time (and frames) pass.
    panel->avatar()->playDrink();
    // Thirteen steps run the frames 0 to 12, because a new scene starts with frame 0 still to run.
    for (int i = 0; i <= 12; ++i) panel->avatar()->stepFrame();
    EXPECT_TRUE(panel->avatar()->stream()->visible());
    hs.frame();
    const auto out = std::filesystem::path(VARNHOLT_TEST_SHOT_DIR) / "drink-frame12.png";
    ASSERT_TRUE(hs.stage().renderer()->savePng(out));
    hs.keep("drink-frame12");
}

TEST_F(DailyDrink, TheEveningWindowAloneSendsTypeTwoAndARefusalLeavesTheButtonOn) {
    auto panel = open(info(2, 0, 1, 0));
    ASSERT_TRUE(panel);
    // Replaces the successful reply that open has set.
    refuse("/Activity/drink");
    GameUtils::myInfo().setCurAP(5);
    tap(*panel->btn());
    settle();
    // The noon window is past, so the type sent is that of the evening window.
    EXPECT_EQ(server.requests().back().field("type"), "2");
    EXPECT_EQ(TextAlert::recentTexts().back(), "喝酒失败");
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_TRUE(panel->btn()->touchable());
    EXPECT_EQ(GameUtils::myInfo().curAP(), 5);
    EXPECT_FALSE(panel->avatar()->isPlay());
}

TEST_F(DailyDrink, TheSceneFrameByFrame) {
    DailyDrinkAvatar avatar;
    const double rest = avatar.jarRestY();
    // The rotation is in radians. It is rounded to whole degrees so that the table can be compared
    // exactly.
    const auto degrees = [&] { return std::lround(avatar.jar()->rotation() * 180 / std::numbers::pi); };
    avatar.playDrink();
    EXPECT_TRUE(avatar.listening());
    EXPECT_TRUE(avatar.drumstick()->visible());
    EXPECT_TRUE(avatar.grin()->visible());
    struct After {
        int frame;
        double dy;
        long angle;
        bool stream, wine;
    };
    // The state once frame f has run.
    const After table[] = {{0, -5, 0, false, false},   {4, -25, 0, false, false}, {9, -25, 55, false, false},
                           {10, -25, 55, true, false}, {11, -25, 55, true, true}, {14, -25, 55, true, true},
                           {15, -25, 44, false, true}, {19, -25, 0, false, true}, {20, -20, 0, false, true},
                           {24, 0, 0, false, true},    {25, 0, 0, false, true}};
    // Carried over from row to row, so every frame runs once. After the row for frame 0 the next
    // row steps frames 1 to 4.
    int f = 0;
    for (const auto& row : table) {
        for (; f <= row.frame; ++f) avatar.stepFrame();
        SCOPED_TRACE(row.frame);
        EXPECT_DOUBLE_EQ(avatar.jar()->y() - rest, row.dy);
        EXPECT_EQ(degrees(), row.angle);
        EXPECT_EQ(avatar.stream()->visible(), row.stream);
        EXPECT_EQ(avatar.wine()->visible(), row.wine);
    }
    avatar.stepFrame();  // frame 26: the end
    EXPECT_FALSE(avatar.isPlay());
    EXPECT_FALSE(avatar.listening());
    EXPECT_EQ(avatar.playFrame(), 0);
    EXPECT_FALSE(avatar.wine()->visible());
    EXPECT_FALSE(avatar.drumstick()->visible());
    EXPECT_DOUBLE_EQ(avatar.jar()->y(), rest);

    // A second start in mid-scene begins again at frame 0.
    avatar.playDrink();
    // Twelve steps run frames 0 to 11, far enough for the wine to show and the jar to be raised
    // and tilted, so the restart has something to reset.
    for (int i = 0; i < 12; ++i) avatar.stepFrame();
    avatar.playDrink();
    EXPECT_EQ(avatar.playFrame(), 0);
    EXPECT_DOUBLE_EQ(avatar.jar()->y(), rest);
    EXPECT_FALSE(avatar.wine()->visible());
    EXPECT_TRUE(avatar.grin()->visible());
    // Disposed while the scene is playing, which must also end its frame listening.
    avatar.dispose();
    EXPECT_FALSE(avatar.listening());
}

TEST_F(DailyDrink, OfflineTheBuiltInStateAndADrinkSendsNothing) {
    auto panel = openHub<DailyDrinkPanel>(3);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->stateLab(1)->text(), "饮酒时间");
    ASSERT_TRUE(panel->btn()->touchable());
    // Offline the tap ends in the alert, and the action points must equal this value afterwards.
    const int ap = GameUtils::myInfo().curAP();
    tap(*panel->btn());
    EXPECT_EQ(TextAlert::recentTexts().back(), "离线模式无法连接服务器");
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(GameUtils::myInfo().curAP(), ap);
}

}  // namespace
