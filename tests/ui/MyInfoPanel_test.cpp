// The player status popup: the stamina times, the two reads (online only, a
// late reply changes nothing), the head of a player without heroes, the
// experience at the top level and the month card.
#include <gtest/gtest.h>

#include "data/info/HeroInfo.h"
#include "data/info/InfoTables.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "engine/controls/Scale9Image.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/VBox.h"
#include "ui/MyInfoPanel.h"
#include "ui/OnlineUi.h"
#include "ui/SmallWidgets.h"
#include "ui/icon/Icons.h"

using namespace varnholt;

namespace {

class MyInfoPanelTest : public OnlineUi {
protected:
    MyInfoPanelTest() {
        fillPlayer(5, 60);
        GameUtils::myInfo().setAPTs(1200);
    }
    static std::string apTime(const MyInfoPanel& p) { return p.apTimeText()->text(); }
};

}  // namespace

TEST_F(MyInfoPanelTest, StaminaTimesToTheNextPointAndToFull) {
    struct Case {
        const char* name;
        int cur, max, ts;
        const char* next;
        const char* full;
    };
    for (const auto& c : {Case{"5 of 60", 5, 60, 1200, "00:20:00", "27:20:00"},
                          Case{"one missing", 59, 60, 75, "00:01:15", "00:01:15"},
                          Case{"full", 60, 60, 0, "--:--:--", "--:--:--"},
                          Case{"above the cap", 120, 80, 0, "--:--:--", "--:--:--"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MyInfoPanel::nextApTimeText(c.cur, c.max, c.ts), c.next);
        EXPECT_EQ(MyInfoPanel::fullApTimeText(c.cur, c.max, c.ts), c.full);
    }

    // While open it follows the player state's stamina and its count-down.
    auto panel = std::make_shared<MyInfoPanel>();
    panel->show();
    EXPECT_EQ(panel->apItem()->text(), "体力:5/60");
    EXPECT_NE(apTime(*panel).find("00:20:00"), std::string::npos);
    EXPECT_NE(apTime(*panel).find("27:20:00"), std::string::npos);
    GameUtils::myInfo().setAPTs(1199);
    EXPECT_NE(apTime(*panel).find("00:19:59"), std::string::npos);
    GameUtils::myInfo().setCurAP(60);
    EXPECT_EQ(panel->apItem()->text(), "体力:60/60");
    EXPECT_NE(apTime(*panel).find("--:--:--"), std::string::npos);

    // Closed, it listens no more.
    panel->hide();
    EXPECT_FALSE(GameUtils::myInfo().hasEventListener(MyEvent::AP_TS_CHANGE));
}

TEST_F(MyInfoPanelTest, FillsItsFiguresWhenShown) {
    auto& my = GameUtils::myInfo();
    auto panel = std::make_shared<MyInfoPanel>();
    EXPECT_EQ(panel->headIcon()->id(), 10001);  // no hero at all
    EXPECT_EQ(panel->monthCardText()->text(), "主公您还木有月卡权限~");
    panel->show();
    EXPECT_EQ(panel->levelItem()->text(), "12");
    EXPECT_EQ(panel->prestigeItem()->text(), "威望:");
    EXPECT_EQ(panel->goldItem()->text(), "铜钱:5200");
    EXPECT_EQ(panel->diamondItem()->text(), "勾玉:88");
    EXPECT_EQ(panel->fightItem()->text(), "计算中...");  // offline: stays so
    EXPECT_EQ(panel->workingText()->text(), "上阵武将:0/" + std::to_string(my.maxWorkingHeroCount()));
    EXPECT_EQ(panel->rosterText()->text(), "拥有武将:0");
    EXPECT_EQ(panel->expFigure()->text(), "40/" + std::to_string(StaticData::getLvUpNeededExp(12)));
    EXPECT_TRUE(panel->eventList()->items().empty());
    EXPECT_EQ(server.requestCount(), 0u);
    panel->hide();

    // The top level: no surplus against 0 but the word for it, and a full bar;
    // a month card.
    my.setExp(StaticData::getWholeLvExp(100) + 30);
    my.vipDayLeft = 3;
    auto top = std::make_shared<MyInfoPanel>();
    top->show();
    EXPECT_EQ(top->expFigure()->text(), "已满级");
    EXPECT_TRUE(top->expBar()->fill()->visible());
    EXPECT_DOUBLE_EQ(top->expBar()->fill()->width(), 158);
    EXPECT_NE(top->monthCardText()->htmlText().find("月卡还有<font color='#c80000'>3</font>天有效期"),
              std::string::npos);
    top->hide();
}

// The experience curve comes with the tables the server sends: on one whose
// first row stands above 0 or at the bottom of the int range the figure into
// the level is never negative and never wraps.
TEST_F(MyInfoPanelTest, TheExperienceFigureOnCurvesAtTheEdgesOfTheIntRange) {
    const struct {
        const char* what;
        const char* rows;
        int exp;
        const char* figure;
    } cases[] = {
        {"a first row above 0", "<row><id>1</id><value>100</value><maxAp>50</maxAp></row>"
                                "<row><id>2</id><value>300</value><maxAp>50</maxAp></row>",
         0, "0/200"},
        {"a first row at the bottom", "<row><id>1</id><value>-2147483648</value><maxAp>50</maxAp></row>"
                                      "<row><id>2</id><value>10</value><maxAp>50</maxAp></row>",
         5, "2147483647/2147483647"},
    };
    auto& my = GameUtils::myInfo();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        vtest::fillTable("playerExp", c.rows);
        my.setExp(c.exp + 1);
        my.setExp(c.exp);
        auto panel = std::make_shared<MyInfoPanel>();
        panel->show();
        EXPECT_EQ(panel->expFigure()->text(), c.figure);
        panel->hide();
    }
}

TEST_F(MyInfoPanelTest, OnlineReadsFillFightPowerAndTheEventLines) {
    goOnline();
    answer("/Rank/getFightCapacity", R"({"fightCapacity":12345})");
    answer("/Activity/getDoubleInfo", R"({"heroSoul":1,"heroExp":"1","exp":1})");
    auto hero = std::make_shared<HeroInfo>(10002, 1);
    GameUtils::myInfo().addHero(hero);
    GameUtils::myInfo().setMainHero(1);
    auto panel = std::make_shared<MyInfoPanel>();
    panel->show();
    EXPECT_EQ(panel->headIcon()->id(), 10002);
    ASSERT_TRUE(settle());
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(panel->fightItem()->text(), "战斗力:12345");
    ASSERT_EQ(panel->eventList()->items().size(), 3u);
    vtest::savePanelShot(hs, "my-info");
    panel->hide();
}

TEST_F(MyInfoPanelTest, ReplyAfterClosingOrAFailureChangesNothing) {
    goOnline();
    answer("/Rank/getFightCapacity", R"({"fightCapacity":12345})");
    answer("/Activity/getDoubleInfo", R"({"exp":1})");
    auto panel = std::make_shared<MyInfoPanel>();
    panel->show();
    auto fight = panel->fightItem();
    std::weak_ptr<MyInfoPanel> weak = panel;
    panel.reset();
    weak.lock()->hide();
    EXPECT_TRUE(weak.expired());
    ASSERT_TRUE(settle());  // both replies reach a closed popup
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_EQ(fight->text(), "计算中...");

    // A failure status: no message, no change.
    server.on("/game/Rank/getFightCapacity", vtest::LoopbackServer::reply(R"({"status":3,"info":"忙"})"));
    answer("/Activity/getDoubleInfo", R"({"exp":0})");
    auto again = std::make_shared<MyInfoPanel>();
    again->show();
    ASSERT_TRUE(settle());
    EXPECT_EQ(again->fightItem()->text(), "计算中...");
    EXPECT_TRUE(again->eventList()->items().empty());
    EXPECT_FALSE(Alert::isShown());
    again->hide();
}
