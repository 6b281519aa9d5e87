// The status bar: its figures follow the player state, its taps, its place on
// the panel layer through the screen switches, and the double-event marks.
#include <gtest/gtest.h>

#include "data/vo/GameSceneVO.h"
#include "ui/GamePrompts.h"
#include "utils/GameSceneUtil.h"

#include "data/info/HeroInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Image.h"
#include "managers/QelPanelManager.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "ui/GameEventStatusView.h"
#include "ui/IconNumLabel.h"
#include "ui/MyInfoPanel.h"
#include "ui/OnlineUi.h"
#include "ui/SmallWidgets.h"
#include "ui/StatusBar.h"
#include "ui/icon/Icons.h"

using namespace varnholt;
using Q = QelPanelManager;

namespace {

// Seeds the player state before a test builds its bar: 35 of 80 stamina here is what the first
// test reads back as "35/80". The panel manager keeps its state in statics, so it is reset on both
// sides of a test; otherwise a bar or a panel state from one test would show up in the next.
class StatusBarTest : public OnlineUi {
protected:
    StatusBarTest() {
        fillPlayer(35, 80);
        Q::reset();
    }
    // The manager lets go of its bar and screens first, then the layers are emptied.
    ~StatusBarTest() override {
        Q::reset();
        UIMananger::removeAll(true);
    }
    static MyInfo& my() { return GameUtils::myInfo(); }
};

}  // namespace

// The bar is built once and never refreshed by hand, so a figure that changes here has followed a
// setter of the player state on its own.
TEST_F(StatusBarTest, FiguresFollowThePlayerState) {
    StatusBar bar;
    EXPECT_EQ(bar.nickName()->text(), "赵子龙");
    EXPECT_EQ(bar.goldLabel()->text(), "5200");
    EXPECT_EQ(bar.diamondLabel()->text(), "88");
    EXPECT_EQ(bar.apLabel()->text(), "35/80");
    EXPECT_EQ(bar.levelBar()->label()->text(), "12");

    struct Case {
        double gold;
        const char* shown;
    };
    // 999999 still shows as plain digits, while 1234567 is divided by 10000 and shows as 123.4567
    // with the sign 万. Zero shows as "0", not as an empty label.
    for (const auto& c : {Case{999999, "999999"}, Case{1234567, "123.4567万"}, Case{0, "0"}}) {
        SCOPED_TRACE(c.shown);
        my().setGold(c.gold);
        my().setDiamond(c.gold);
        EXPECT_EQ(bar.goldLabel()->text(), c.shown);
        EXPECT_EQ(bar.diamondLabel()->text(), c.shown);
    }
    my().setCurAP(120);  // above the cap, shown as it is
    EXPECT_EQ(bar.apLabel()->text(), "120/80");

    // A level-up: the level bar and, through the new cap, the stamina text.
    my().setCurAP(10);
    // Five points past the whole experience of level 13 gives level 13. Stamina was set to 10 just
    // before, so the cap on both sides of the slash shows that the level-up also filled it up.
    my().setExp(StaticData::getWholeLvExp(13) + 5);
    EXPECT_EQ(bar.levelBar()->label()->text(), "13");
    EXPECT_EQ(bar.apLabel()->text(), std::to_string(my().getMaxAPByLevel(13)) + "/" +
                                         std::to_string(my().getMaxAPByLevel(13)));
    // The top level: the bar is full.
    my().setExp(StaticData::getWholeLvExp(100) + 30);
    EXPECT_TRUE(bar.levelBar()->bar()->fill()->visible());
    // The experience lies 30 past that of level 100, and the fill still has its full width of 88,
    // neither empty nor longer than the bar.
    EXPECT_DOUBLE_EQ(bar.levelBar()->bar()->fill()->width(), 88);
}

// The amounts keep the player state's text and fit their boxes: gold ends in
// its box, jade left of the plus that lies over its plate, and the head stays
// left of the nickname.
TEST_F(StatusBarTest, AmountsFitTheirBoxesAndTheHeadLeavesTheName) {
    StatusBar bar;
    // Adds the widget's place in the bar, the label's place in the widget and the label's width,
    // which gives the right edge in the bar's own coordinates. That makes it comparable with the x
    // of the plus button.
    const auto rightEnd = [](const IconNumLabel& widget) {
        return widget.x() + widget.label()->x() + widget.label()->width();
    };
    // Runs from two digits to twelve, with amounts that show plain and amounts that show in 万, so
    // the fitting meets short and long texts alike.
    for (const double amount : {88.0, 999999.0, 5000010.0, 1234567.0, 123456789012.0}) {
        SCOPED_TRACE(amount);
        my().setGold(amount);
        my().setDiamond(amount);
        EXPECT_EQ(bar.goldLabel()->text(), my().getGoldView());
        EXPECT_EQ(bar.diamondLabel()->text(), my().getDiamondView());
        // Gold ends on its plate (165 wide), jade before the plus.
        EXPECT_LE(rightEnd(*bar.goldLabel()), bar.goldLabel()->x() + 165);
        EXPECT_LE(rightEnd(*bar.diamondLabel()), bar.plusBtn()->x());
        // Measured inside the widget: the lower edge of the text may reach 42 but not pass it.
        EXPECT_LE(bar.goldLabel()->label()->y() + bar.goldLabel()->label()->height(), 42);
    }
    // A short amount keeps the full size.
    my().setGold(88);
    // The loop left a twelve-digit amount in the label, so a size reduced for that text has to be
    // undone when a short one follows.
    EXPECT_EQ(bar.goldLabel()->label()->fontSize(), IconNumLabel::TEXT_SIZE);
    my().setDiamond(5000010);
    EXPECT_EQ(bar.diamondLabel()->text(), "500.001万");
    // "500.001万" is too long for the room left of the plus, so this label gives up size, not
    // digits.
    EXPECT_LT(bar.diamondLabel()->label()->fontSize(), IconNumLabel::TEXT_SIZE);

    // Bounds taken relative to the bar include the icon's own offset and scale, so they can be
    // held against the nickname's x.
    const auto head = bar.headIcon()->getBounds(&bar);
    EXPECT_LE(head.x + head.width, bar.nickName()->x());
    EXPECT_LE(head.width, 70);
}

TEST_F(StatusBarTest, ReplacingTheMainHeroSwapsTheHead) {
    StatusBar bar;
    EXPECT_EQ(bar.headIcon()->id(), 10001);  // no hero at all
    auto first = std::make_shared<HeroInfo>(10002, 1);
    auto second = std::make_shared<HeroInfo>(10003, 2);
    // The heroes are made with an id and a serial number: setMainHero takes the serial number (1,
    // 2), the head shows the id (10002, 10003).
    my().addHero(first);
    my().addHero(second);
    my().setMainHero(1);
    EXPECT_EQ(bar.headIcon()->id(), 10002);
    // A weak pointer, because a shared one would keep the old icon alive and the check for its
    // release below could not succeed.
    std::weak_ptr<HeroIcon> old = bar.headIcon();
    my().setMainHero(2);
    EXPECT_EQ(bar.headIcon()->id(), 10003);
    EXPECT_TRUE(old.expired());
    // The new head becomes the last child, so it is drawn above the rest of the bar just as the
    // first one was meant to be.
    EXPECT_EQ(bar.getChildIndex(bar.headIcon().get()), bar.numChildren() - 1);
}

TEST_F(StatusBarTest, TapsLeadToTheStatusPopupTheCashShopAndTheStaminaPurchase) {
    Q::setPanelState(Q::STATE_MAIN_MENU);
    auto bar = Q::statusBar();
    ASSERT_NE(bar, nullptr);
    // Finds the first status popup among the open ones, or null when there is none.
    auto shown = []() -> std::shared_ptr<MyInfoPanel> {
        for (const auto& p : PopupManager::getInstance().popups())
            if (auto panel = std::dynamic_pointer_cast<MyInfoPanel>(p)) return panel;
        return nullptr;
    };
    tap(*bar->headFrame());
    auto first = shown();
    ASSERT_NE(first, nullptr);
    first->hide();
    tap(*bar->headFrame());
    auto second = shown();
    ASSERT_NE(second, nullptr);
    // The first popup is still held here, so its address cannot be reused and the comparison
    // really tells two objects apart.
    EXPECT_NE(second, first);  // a new popup on each tap
    second->hide();

    tap(*bar->diamondLabel());
    EXPECT_EQ(Q::curState(), Q::STATE_CASH_SHOP);
    // Leaves the shop again; without this step the check after the tap on the plus would pass even
    // if that tap did nothing.
    Q::setToLastState();
    tap(*bar->plusBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_CASH_SHOP);

    tap(*bar->apTap());
    // The tap is recognised by the prefix it leaves for the stamina prompt; no popup is looked up.
    EXPECT_EQ(GamePrompts::apPrefix(), "主公，");
}

TEST_F(StatusBarTest, LiesOnTopOfEveryMenuScreenAndLeavesForBattles) {
    const auto& layer = UIMananger::getBaseContainer();
    // With the backdrop the layer holds at least four children: the two backgrounds at 0 and 1,
    // the screen, and the bar last and so on top. Without it, a screen and the bar are enough. A
    // failed ASSERT leaves just this lambda, and the test goes on.
    auto expectOrder = [&](bool backdrop) {
        auto bar = Q::statusBar();
        ASSERT_NE(bar, nullptr);
        const int n = layer->numChildren();
        ASSERT_GE(n, backdrop ? 4 : 2);
        EXPECT_EQ(layer->getChildAt(n - 1), bar);
        if (!backdrop) return;
        EXPECT_EQ(layer->getChildAt(0), Q::baseBG());
        EXPECT_EQ(layer->getChildAt(1), Q::paperBG());
    };
    Q::setPanelState(Q::STATE_MAIN_MENU);
    expectOrder(false);
    auto bar = Q::statusBar();
    Q::setPanelState(Q::STATE_SHOP);
    expectOrder(true);
    Q::setPanelState(Q::STATE_HERO_LIST);
    expectOrder(true);
    // Going back from the hero list takes another way than setPanelState, and has to restore the
    // same order.
    Q::setToLastState();
    expectOrder(true);
    EXPECT_EQ(Q::statusBar(), bar);  // one bar for the whole run

    Q::setPanelState(Q::STATE_GAME_EVENT);
    // The local pointer keeps the bar alive, so the layer can be asked about it after the bar has
    // left.
    EXPECT_FALSE(layer->contains(bar.get()));
    Q::setPanelState(Q::STATE_SHOP);
    expectOrder(true);
    {
        vtest::TraceCapture traces;  // the tables are empty here
        // The tower battle waits for resources that never come.
        GameSceneUtil::resourceLoader = [](const PreGameLoadingData&, std::function<void()>) {};
        // The loader set above never calls back, so the battle does not start; the switch alone
        // has to clear the layer.
        Q::setPanelState(Q::STATE_TOWER_GAME);
        // The loader and the scene data are static and would outlive this test, so they are put
        // back to empty here.
        GameSceneUtil::resourceLoader = nullptr;
        GameSceneUtil::hideGame();
        GameSceneUtil::vo = nullptr;
        GameSceneUtil::myInfoDatas = nullptr;
    }
    EXPECT_FALSE(layer->contains(bar.get()));
    EXPECT_EQ(layer->numChildren(), 0);

    // Reset forgets it; it keeps following the player state off the screen.
    Q::reset();
    EXPECT_EQ(Q::statusBar(), nullptr);
    my().setGold(77);
    EXPECT_EQ(bar->goldLabel()->text(), "77");
}

TEST_F(StatusBarTest, EventMarksAskTheServerOnceOnlineAndNeverOffline) {
    {
        // Lives in its own block so that it is gone before the game goes online, and the count of
        // zero below belongs to it alone.
        StatusBar offline;
        EXPECT_FALSE(offline.eventView()->expMark()->visible());
    }
    EXPECT_EQ(server.requestCount(), 0u);

    goOnline();
    // The reply has to be in place before the bar is built, since building it online sends the
    // request.
    answer("/Activity/getDoubleInfo", R"({"exp":1,"heroExp":0,"heroSoul":0})");
    StatusBar bar;
    ASSERT_TRUE(settle());
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].path, "/game/Activity/getDoubleInfo");
    EXPECT_TRUE(bar.eventView()->expMark()->visible());
    EXPECT_FALSE(bar.eventView()->heroExpMark()->visible());
    EXPECT_FALSE(bar.eventView()->heroSoulMark()->visible());
    vtest::savePanelShot(hs, "status-bar-alone");

    // The bar shows again on the next screens without asking again.
    Q::setPanelState(Q::STATE_MAIN_MENU);
    Q::setPanelState(Q::STATE_SHOP);
    ASSERT_TRUE(settle());
    // One request comes from the bar built above and one from the manager's. Asking again at each
    // of the two switches would have made three.
    EXPECT_EQ(server.requestCount(), 2u);  // the bar of the screen manager, once
}

TEST_F(StatusBarTest, MarksReadOnlyWholeOnes) {
    struct Case {
        const char* reply;
        bool shown;
        bool traced;
    };
    // A mark shows for a whole 1, whether it comes as 1.0 or as the text "1". A 2 is whole as
    // well, so it hides the mark without a trace. Fractions, other text and arrays hide it and are
    // traced, while a missing key or a reply that is no object passes silently.
    for (const auto& c : {Case{R"({"exp":"1"})", true, false}, Case{R"({"exp":1.0})", true, false},
                          Case{R"({"exp":2})", false, false}, Case{R"({"exp":"1.5"})", false, true},
                          Case{R"({"exp":1.5})", false, true}, Case{R"({"exp":"是"})", false, true},
                          Case{R"({"exp":[1]})", false, true}, Case{R"({})", false, false},
                          Case{R"([1])", false, false}}) {
        SCOPED_TRACE(c.reply);
        // A new view and a new capture for each reply, so neither a mark nor a trace is carried
        // over from the case before.
        GameEventStatusView view;
        vtest::TraceCapture traces;
        view.onDoubleInfo(nlohmann::json::parse(c.reply));
        EXPECT_EQ(view.expMark()->visible(), c.shown);
        EXPECT_EQ(traces.contains("not a whole number"), c.traced);
    }
}

// Holds no expectations; it draws the bar with a hero's head, a shortened amount and the three
// marks lit, for a look by eye.
TEST_F(StatusBarTest, StatusBarPicture) {
    auto& my = GameUtils::myInfo();
    auto hero = std::make_shared<HeroInfo>(10002, 1);
    my.addHero(hero);
    my.setMainHero(1);
    my.setGold(1234567);
    Q::setPanelState(Q::STATE_MAIN_MENU);
    // The manager has a bar only after the switch to the main menu. The reply is handed straight
    // to the view, so no server answer is needed.
    Q::statusBar()->eventView()->onDoubleInfo(nlohmann::json::parse(R"({"exp":1,"heroExp":1,"heroSoul":1})"));
    vtest::savePanelShot(hs, "status-bar");
}
