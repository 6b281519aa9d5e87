#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/gameConst/BonusConst.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "tutorial/TutorialLogic.h"
#include "ui/RewardArt.h"
#include "ui/bonus/BonusPopup.h"
#include "ui/bonus/MulityBonusPanel.h"
#include "utils/GameUtils.h"

using namespace varnholt;
using B = BonusConst;

namespace {

struct Rewards : RewardUiFixture {
    Rewards() {
        GameUtils::resetMyInfo();
        TutorialLogic::curServerStep = 999;
    }
    ~Rewards() override {
        GameUtils::resetMyInfo();
        TutorialLogic::curServerStep = 0;
    }
    template <class T>
    std::vector<std::shared_ptr<T>> shown() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& p : PopupManager::getInstance().popups())
            if (auto t = std::dynamic_pointer_cast<T>(p)) out.push_back(t);
        return out;
    }
    static int toasts(const vtest::TraceCapture& trace) {
        return int(std::count_if(trace.lines().begin(), trace.lines().end(),
                                 [](const std::string& l) { return l.rfind("toast: ", 0) == 0; }));
    }
};

std::string lastLabel(const engine::DisplayObjectContainer& cell) {
    auto lab = std::dynamic_pointer_cast<GameLab>(cell.getChildAt(cell.numChildren() - 1));
    return lab ? lab->text() : "<no label>";
}

}  // namespace

TEST_F(Rewards, ARewardStringMergesByCodeWithTheFirstCount) {
    auto tokens = GameUtils::mergeRewardTokens(GameUtils::parseRewardString("g:100$d:1$d:2$e#11001:1"));
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[0].code, "g");
    EXPECT_EQ(tokens[0].count, 100);
    EXPECT_EQ(tokens[1].code, "d");
    EXPECT_EQ(tokens[1].count, 1);
    EXPECT_EQ(tokens[2].code, "e#11001");
    EXPECT_EQ(tokens[2].kind, "e");
    EXPECT_EQ(tokens[2].id, 11001);

    auto row = GameUtils::getListViewByDropGroupItems({"g:100", "d:1", "d:2", "e#11001:1"}, nullptr, 50);
    ASSERT_EQ(row->items().size(), 3u);
    EXPECT_EQ(row->x(), 50);
    EXPECT_EQ(row->y(), 60);
    const char* labels[] = {"100", "1", "木剑"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto& cell = *std::dynamic_pointer_cast<engine::DisplayObjectContainer>(row->items()[i]);
        EXPECT_EQ(lastLabel(cell), labels[i]);
        auto lab = std::dynamic_pointer_cast<GameLab>(cell.getChildAt(cell.numChildren() - 1));
        EXPECT_EQ(lab->fontSize(), 16);
    }
    auto hero = GameUtils::getListViewByDropGroupItems({"h#10067:1"}, nullptr, 0);
    const auto& heroCell = *std::dynamic_pointer_cast<engine::DisplayObjectContainer>(hero->items()[0]);
    EXPECT_EQ(std::dynamic_pointer_cast<GameLab>(heroCell.getChildAt(heroCell.numChildren() - 1))->fontSize(), 16);
    // Different ids are different codes; a count that is not a number is 0.
    auto distinct = GameUtils::mergeRewardTokens(GameUtils::parseRewardString("e#11001:1$e#12001:x"));
    ASSERT_EQ(distinct.size(), 2u);
    EXPECT_EQ(distinct[1].count, 0);
}

TEST_F(Rewards, SingleCellsAndRandomRewards) {
    struct Case {
        const char* token;
        const char* label;
    };
    for (const Case& c : {Case{"g:100", "金币×100"}, Case{"d:5", "勾玉×5"}, Case{"a:7", "战功×7"},
                          Case{"e#0:1", ""}, Case{"s#0:5", ""}, Case{"h#0:1", ""}, Case{"s#10067:3", "诸葛亮武魂x3"},
                          Case{"h#10067:1", "诸葛亮"}, Case{"i#20001:2", "新手宝箱x2"}, Case{"z:4", "4"}}) {
        SCOPED_TRACE(c.token);
        auto cell = GameUtils::getMultiLoginItem(c.token);
        EXPECT_EQ(lastLabel(*cell), c.label);
    }
}

TEST_F(Rewards, ApplyingARewardChangesThePlayerStateAndFiresItsEvents) {
    MyInfo& me = GameUtils::myInfo();
    std::vector<std::string> events;
    for (const char* type : {MyEvent::GOLD_CHANGE, MyEvent::DIAMOND_CHANGE, MyEvent::TOWER_GAME_GOLD_CHANGE,
                             MyEvent::GET_NEW_WEAPON, MyEvent::SHOP_ITEM_LIST_CHANGE, MyEvent::HERO_LIST_CHANGE,
                             MyEvent::HERO_SOUL_LIST_CHANGE})
        me.addEventListener(type, [&events, type](engine::Event&) { events.push_back(type); });
    GameUtils::addBonus(B::TYPE_GOLD, 0, 0, 100, false);
    GameUtils::addBonus(B::TYPE_DIAMOND, 0, 0, 50, false);
    GameUtils::addBonus(B::TYPE_TOWER_GAME_GOLD, 0, 0, 7, false);
    GameUtils::addBonus(B::TYPE_EQUIP, 11001, 900, 3, false);  // the count is not used
    GameUtils::addBonus(B::TYPE_SHOP_ITEM, 20001, 0, 2, false);
    GameUtils::addBonus(B::TYPE_SHOP_ITEM, 20001, 0, 0, false);  // adds nothing
    GameUtils::addBonus(B::TYPE_HERO, 10067, 77, 1, false);
    GameUtils::addBonus(B::TYPE_HERO_SOUL, 10067, 0, 4, false);
    GameUtils::addBonus(99, 1, 1, 1, false);
    EXPECT_EQ(me.gold(), 100);
    EXPECT_EQ(me.diamond(), 50);
    EXPECT_EQ(me.towerGameGold(), 7);
    EXPECT_EQ(me.itemList().size(), 1u);
    EXPECT_TRUE(me.hasNewWeapon);
    EXPECT_EQ(me.getShopItemCount(20001), 2);
    EXPECT_TRUE(me.hasNewItem);
    ASSERT_NE(me.getHeroBySID(77), nullptr);
    ASSERT_NE(me.getHeroSoul(10067), nullptr);
    EXPECT_EQ(me.getHeroSoul(10067)->count(), 4);
    EXPECT_EQ(events, (std::vector<std::string>{MyEvent::GOLD_CHANGE, MyEvent::DIAMOND_CHANGE,
                                                MyEvent::TOWER_GAME_GOLD_CHANGE, MyEvent::GET_NEW_WEAPON,
                                                MyEvent::SHOP_ITEM_LIST_CHANGE, MyEvent::HERO_LIST_CHANGE,
                                                MyEvent::HERO_SOUL_LIST_CHANGE}));
    // Bonus souls come on top.
    GameUtils::addBonus(B::TYPE_HERO_SOUL, 10067, 0, 1, false, std::make_shared<HeroSoulInfo>(10067, 2));
    EXPECT_EQ(me.getHeroSoul(10067)->count(), 7);
    EXPECT_TRUE(shown<BonusPopup>().empty());
}

TEST_F(Rewards, AServerListTakesOneOfThreeRoads) {
    vtest::TraceCapture trace;
    MyInfo& me = GameUtils::myInfo();

    GameUtils::addBonusByServerData({});
    EXPECT_TRUE(PopupManager::getInstance().popups().empty());

    GameUtils::addBonusByServerData({{B::TYPE_GOLD, 0, 0, 10}});
    ASSERT_EQ(shown<BonusPopup>().size(), 1u);
    EXPECT_EQ(shown<BonusPopup>()[0]->titleText(), "获得铜钱");
    EXPECT_EQ(me.gold(), 10);
    PopupManager::removeAll(true);

    GameUtils::addBonusByServerData({{B::TYPE_GOLD, 0, 0, 10}}, true, false);
    EXPECT_EQ(shown<MulityBonusPanel>().size(), 1u);
    PopupManager::removeAll(true);

    BonusList five(5, BonusEntry{B::TYPE_DIAMOND, 0, 0, 2});
    GameUtils::addBonusByServerData(five);
    ASSERT_EQ(shown<MulityBonusPanel>().size(), 1u);
    EXPECT_EQ(shown<MulityBonusPanel>()[0]->cells().size(), 5u);
    EXPECT_EQ(me.diamond(), 10);
    PopupManager::removeAll(true);

    BonusList eleven(10, BonusEntry{B::TYPE_GOLD, 0, 0, 1});
    eleven.push_back({B::TYPE_HERO_SOUL, 10067, 0, 3});
    const double goldBefore = me.gold();
    trace.clear();
    GameUtils::addBonusByServerData(eleven);
    EXPECT_EQ(me.gold(), goldBefore + 10);  // all applied at once
    EXPECT_EQ(me.getHeroSoul(10067)->count(), 3);
    EXPECT_TRUE(PopupManager::getInstance().popups().empty());
    EXPECT_EQ(toasts(trace), 1);
    hs.runtime().advance(500);
    EXPECT_EQ(toasts(trace), 1);
    for (int s = 1; s <= 10; ++s) {
        hs.runtime().advance(1000);
        EXPECT_EQ(toasts(trace), s + 1) << "after " << s << " s";
    }
    EXPECT_EQ(trace.lines().back(), "toast: 获得【诸葛亮武魂】+3");

    trace.clear();
    GameUtils::addBonusByServerData(eleven, false);
    hs.runtime().advance(12000);
    EXPECT_EQ(toasts(trace), 0);
    EXPECT_EQ(me.getHeroSoul(10067)->count(), 6);
}

TEST_F(Rewards, ADecomposeReplyShowsItsExtraDropApart) {
    auto list = GameUtils::bonusListFromJson(nlohmann::json::parse(
        R"([{"type":1,"num":100},{"type":6,"id":20001,"num":"2"}])"));
    auto extra = GameUtils::bonusListFromJson(nlohmann::json::parse(R"([{"type":4,"id":11001,"sid":5,"num":1}])"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].num, 2);
    GameUtils::addBonusByServerData(list, true, true, extra);
    auto panels = shown<MulityBonusPanel>();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->cells().size(), 2u);
    EXPECT_EQ(panels[0]->extraCells().size(), 1u);
    EXPECT_TRUE(panels[0]->hasExtraLabel());
    EXPECT_EQ(GameUtils::myInfo().itemList().size(), 1u);
    EXPECT_EQ(GameUtils::myInfo().getShopItemCount(20001), 2);

    vtest::TraceCapture trace;
    EXPECT_TRUE(GameUtils::bonusListFromJson(nlohmann::json::parse(R"({"type":1})")).empty());
    EXPECT_EQ(GameUtils::bonusListFromJson(nlohmann::json::parse(R"([3,{"type":"x"}])")).size(), 1u);
    EXPECT_TRUE(trace.contains("reward list"));
}

TEST_F(Rewards, RowsOfServerListsAndSoulBonus) {
    auto row = GameUtils::getBonusViewByServerData(
        {{B::TYPE_GOLD, 0, 0, 5}, {B::TYPE_HERO_SOUL, 10067, 0, 2}, {B::TYPE_SHOP_ITEM, 20001, 0, 1}});
    ASSERT_EQ(row->items().size(), 3u);
    EXPECT_EQ(lastLabel(*std::dynamic_pointer_cast<engine::DisplayObjectContainer>(row->items()[0])), "x5");
    EXPECT_EQ(lastLabel(*std::dynamic_pointer_cast<engine::DisplayObjectContainer>(row->items()[1])),
              "诸葛亮武魂\nx2");
    auto souls = GameUtils::getListViewByDropGroupItemsInSoulBonus({"s#10067:2", "s#10067:2", "s#10095:1"});
    EXPECT_EQ(souls->items().size(), 3u);  // not merged
}
