/*
 * Grants rewards to the shared player through GameUtils and checks the outcome in three places:
 * the player's stores and events, the popups held by PopupManager, and the captured trace, where
 * toasts and messages land. Single rewards go in through addBonus, lists through
 * addBonusByServerData, either built by hand or read from JSON by bonusListFromJson. State carries
 * over from step to step inside a test, so later totals build on earlier grants, and popups are
 * removed before the next display is checked.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/gameConst/BonusConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/ItemInfo.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "support/PixelDifference.h"
#include "support/TraceCapture.h"
#include "ui/RewardArt.h"
#include "ui/bonus/BonusPopup.h"
#include "ui/bonus/MulityBonusPanel.h"
#include "utils/GameUtils.h"

using namespace varnholt;
using B = BonusConst;

namespace {

struct Rewards : RewardPlayerFixture {
    // Filters the open popups by their dynamic type and keeps the manager's order. The result
    // shares ownership, so a popup in it stays valid after removeAll.
    template <class T>
    std::vector<std::shared_ptr<T>> shown() const {
        std::vector<std::shared_ptr<T>> out;
        for (const auto& p : PopupManager::getInstance().popups())
            if (auto t = std::dynamic_pointer_cast<T>(p)) out.push_back(t);
        return out;
    }
    // Counts the lines that begin with "toast: "; rfind with position 0 can match only at the
    // start, so a line that merely mentions the word is not counted. After trace.clear() the count
    // starts again from 0.
    static int toasts(const vtest::TraceCapture& trace) {
        return int(std::count_if(trace.lines().begin(), trace.lines().end(),
                                 [](const std::string& l) { return l.rfind("toast: ", 0) == 0; }));
    }
};

}  // namespace

TEST_F(Rewards, ApplyingARewardChangesThePlayerStateAndFiresItsEvents) {
    MyInfo& me = GameUtils::myInfo();
    std::vector<std::string> events;
    // Each listener copies its own type pointer but writes to the one vector, so events ends up
    // holding the types in the order they fired.
    for (const char* type : {MyEvent::GOLD_CHANGE, MyEvent::DIAMOND_CHANGE, MyEvent::TOWER_GAME_GOLD_CHANGE,
                             MyEvent::GET_NEW_WEAPON, MyEvent::SHOP_ITEM_LIST_CHANGE, MyEvent::HERO_LIST_CHANGE,
                             MyEvent::HERO_SOUL_LIST_CHANGE})
        me.addEventListener(type, [&events, type](engine::Event&) { events.push_back(type); });
    // The arguments are type, table id, server id, count and whether to show the reward. With
    // false nothing may open, which the last check of the test confirms.
    GameUtils::addBonus(B::TYPE_GOLD, 0, 0, 100, false);
    GameUtils::addBonus(B::TYPE_DIAMOND, 0, 0, 50, false);
    GameUtils::addBonus(B::TYPE_TOWER_GAME_GOLD, 0, 0, 7, false);
    GameUtils::addBonus(B::TYPE_EQUIP, 11001, 900, 3, false);  // the count is not used
    GameUtils::addBonus(B::TYPE_SHOP_ITEM, 20001, 0, 2, false);
    GameUtils::addBonus(B::TYPE_SHOP_ITEM, 20001, 0, 0, false);  // adds nothing
    GameUtils::addBonus(B::TYPE_HERO, 10067, 77, 1, false);
    GameUtils::addBonus(B::TYPE_HERO_SOUL, 10067, 0, 4, false);
    // No reward has type 99: the call must pass without changing the state or firing one of the
    // events listened to.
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
    // Nine calls give seven events, in call order: the shop item with count 0 and the type 99 fire
    // none.
    EXPECT_EQ(events, (std::vector<std::string>{MyEvent::GOLD_CHANGE, MyEvent::DIAMOND_CHANGE,
                                                MyEvent::TOWER_GAME_GOLD_CHANGE, MyEvent::GET_NEW_WEAPON,
                                                MyEvent::SHOP_ITEM_LIST_CHANGE, MyEvent::HERO_LIST_CHANGE,
                                                MyEvent::HERO_SOUL_LIST_CHANGE}));
    // Bonus souls come on top.
    GameUtils::addBonus(B::TYPE_HERO_SOUL, 10067, 0, 1, false, std::make_shared<HeroSoulInfo>(10067, 2));
    // 4 souls held, 1 granted and 2 from the bonus argument make 7.
    EXPECT_EQ(me.getHeroSoul(10067)->count(), 7);
    EXPECT_TRUE(shown<BonusPopup>().empty());
}

// What a reply may hold: tower gold taken below 0, which is kept, gold taken
// below 0, which stops at 0, a piece granted twice under one server id.
TEST_F(Rewards, ARewardBelowThePurseOrUnderAnOwnedPieceKeepsTheStateSound) {
    const auto serverList = [](const char* text) { return GameUtils::bonusListFromJson(nlohmann::json::parse(text)); };
    MyInfo& me = GameUtils::myInfo();
    me.setTowerGameGold(10);
    GameUtils::addBonusByServerData(serverList(R"([{"type":7,"num":-50}])"), false);
    // 10 - 50 = -40, so type 7 in the reply is the tower game gold.
    EXPECT_EQ(me.towerGameGold(), -40) << "tower coins have no floor";
    // Shows that the debt was really stored: -40 + 47 = 7, where a balance cut off at 0 would now
    // read 47.
    GameUtils::addBonus(B::TYPE_TOWER_GAME_GOLD, 0, 0, 47, false);
    EXPECT_EQ(me.towerGameGold(), 7);
    me.setGold(10);
    GameUtils::addBonus(B::TYPE_GOLD, 0, 0, -50, false);
    EXPECT_EQ(me.gold(), 0) << "gold keeps its floor";

    vtest::TraceCapture trace;
    GameUtils::addBonus(B::TYPE_EQUIP, 11001, 77, 1, false);
    // A different piece, 21001, arrives under server id 77, which 11001 already holds. The list
    // must stay at one piece and the first one must win.
    GameUtils::addBonusByServerData(serverList(R"([{"type":4,"id":21001,"sid":77,"num":1}])"), false);
    ASSERT_EQ(me.itemList().size(), 1u);
    EXPECT_EQ(me.getItemBySID(77)->sds()->id(), 11001) << "the owned piece stays the one under its id";
    EXPECT_TRUE(trace.contains("[items] a piece with the owned server id 77 is not added"));
}

// A hero, soul, piece or stack whose id names no row of the tables is given
// under its own id, and its popup is the one of the table's fall-back row:
// the same name, the same picture, pixel for pixel.
TEST_F(Rewards, ARewardNamingNoRowIsGivenAndShownUnderTheFallBackRow) {
    constexpr int kMissing = 2147483647;
    MyInfo& me = GameUtils::myInfo();
    vtest::TraceCapture trace;
    struct Case {
        const char* name;
        int type;
        int fallBackId;
    };
    // The fall-back ids are read from the rows StaticData returns for the missing id, so the test
    // does not depend on which row a table falls back to.
    const Case cases[] = {{"hero", B::TYPE_HERO, StaticData::getHero(kMissing)->id()},
                          {"souls", B::TYPE_HERO_SOUL, StaticData::getHero(kMissing)->id()},
                          {"piece", B::TYPE_EQUIP, StaticData::getItem(kMissing)->id()},
                          {"stack", B::TYPE_SHOP_ITEM, StaticData::getShopItem(kMissing)->id()}};
    // The frame without a popup is the baseline: without it, two popups that both drew nothing
    // would pass the pixel comparison below.
    const auto empty = hs.frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Server id 5 serves for both the hero and the piece, which are looked up in separate
        // lists and so do not collide.
        GameUtils::addBonus(c.type, kMissing, 5, 3, true);
        auto popups = shown<BonusPopup>();
        ASSERT_EQ(popups.size(), 1u);
        const std::string label = popups[0]->labelText(), title = popups[0]->titleText();
        const auto given = hs.frame();
        EXPECT_GT(vtest::pixelDifference(given, empty).pixels, 0) << "the popup is drawn";
        // The first popup has to go before the second is shown, or the later frame would hold
        // both.
        PopupManager::removeAll();

        // Builds the popup directly instead of through addBonus, so the player receives nothing
        // for the fall-back id and the checks after the loop see only the rewards under kMissing.
        auto fallBack = std::make_shared<BonusPopup>(c.type, c.fallBackId, 3);
        fallBack->show();
        EXPECT_EQ(label, fallBack->labelText());
        EXPECT_EQ(title, fallBack->titleText());
        const auto d = vtest::pixelDifference(given, hs.frame());
        EXPECT_EQ(d.pixels, 0) << "first at " << d.x << "," << d.y;
        PopupManager::removeAll();
    }
    const auto hero = me.getHeroBySID(5);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->id(), kMissing);
    EXPECT_TRUE(hero->isWorking()) << "it joins the line-up as any hero";
    ASSERT_NE(me.getHeroSoul(kMissing), nullptr);
    EXPECT_EQ(me.getHeroSoul(kMissing)->count(), 3);
    ASSERT_NE(me.getItemBySID(5), nullptr);
    EXPECT_EQ(me.getItemBySID(5)->sds(), StaticData::getItem(kMissing));
    // One of the three flags is enough, so the check holds whichever kind of piece the fall-back
    // row describes.
    EXPECT_TRUE(me.hasNewWeapon || me.hasNewArmor || me.hasNewRing);
    EXPECT_EQ(me.getShopItemCount(kMissing), 3);
    // Four cases but three tables, because heroes and souls both look up the hero row.
    for (const char* table : {"hero", "item", "shopItem"})
        EXPECT_TRUE(trace.contains(std::string(table) + " data (id =2147483647) not found, use default instead"));
}

// One entry opens a BonusPopup, several share a MulityBonusPanel, and a long list opens nothing
// and is told in toasts, one after another. An empty list shows nothing at all.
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

    // The third argument, false here, sends even a single entry to the panel.
    GameUtils::addBonusByServerData({{B::TYPE_GOLD, 0, 0, 10}}, true, false);
    EXPECT_EQ(shown<MulityBonusPanel>().size(), 1u);
    PopupManager::removeAll(true);

    BonusList five(5, BonusEntry{B::TYPE_DIAMOND, 0, 0, 2});
    GameUtils::addBonusByServerData(five);
    ASSERT_EQ(shown<MulityBonusPanel>().size(), 1u);
    // One cell per entry, even though all five are equal; they are not merged. The diamonds add up
    // to 5 * 2 = 10.
    EXPECT_EQ(shown<MulityBonusPanel>()[0]->cells().size(), 5u);
    EXPECT_EQ(me.diamond(), 10);
    PopupManager::removeAll(true);

    // Eleven entries take the toast road: ten of gold and, last, one of souls, so that the final
    // toast can be told from the others.
    BonusList eleven(10, BonusEntry{B::TYPE_GOLD, 0, 0, 1});
    eleven.push_back({B::TYPE_HERO_SOUL, 10067, 0, 3});
    // Gold from the earlier steps is still there, so only the difference of 10 is checked.
    const double goldBefore = me.gold();
    trace.clear();
    GameUtils::addBonusByServerData(eleven);
    EXPECT_EQ(me.gold(), goldBefore + 10);  // all applied at once
    EXPECT_EQ(me.getHeroSoul(10067)->count(), 3);
    EXPECT_TRUE(PopupManager::getInstance().popups().empty());
    EXPECT_EQ(toasts(trace), 1);
    // Besides showing that no second toast comes within half a second, this shifts the checks
    // below to 1.5 s, 2.5 s and so on, away from the full seconds. The count then runs from 2 to
    // 11, one toast for each entry.
    hs.runtime().advance(500);
    EXPECT_EQ(toasts(trace), 1);
    for (int s = 1; s <= 10; ++s) {
        hs.runtime().advance(1000);
        EXPECT_EQ(toasts(trace), s + 1) << "after " << s << " s";
    }
    EXPECT_EQ(trace.lines().back(), "toast: 获得【诸葛亮武魂】+3");

    trace.clear();
    GameUtils::addBonusByServerData(eleven, false);
    // 12 s is longer than the ten seconds the eleven toasts took above, so a late one would be
    // caught. The souls are still granted: 3 + 3 = 6.
    hs.runtime().advance(12000);
    EXPECT_EQ(toasts(trace), 0);
    EXPECT_EQ(me.getHeroSoul(10067)->count(), 6);
}

TEST_F(Rewards, ADecomposeReplyShowsItsExtraDropApart) {
    // The second count is the string "2" on purpose: the reader must turn it into the number 2.
    auto list = GameUtils::bonusListFromJson(nlohmann::json::parse(
        R"([{"type":1,"num":100},{"type":6,"id":20001,"num":"2"}])"));
    auto extra = GameUtils::bonusListFromJson(nlohmann::json::parse(R"([{"type":4,"id":11001,"sid":5,"num":1}])"));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].num, 2);
    // The fourth argument is the extra drop. It gets its own cells and label beside the two of the
    // main list, and it is granted too: the one piece in the item list comes from it.
    GameUtils::addBonusByServerData(list, true, true, extra);
    auto panels = shown<MulityBonusPanel>();
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0]->cells().size(), 2u);
    EXPECT_EQ(panels[0]->extraCells().size(), 1u);
    EXPECT_TRUE(panels[0]->hasExtraLabel());
    EXPECT_EQ(GameUtils::myInfo().itemList().size(), 1u);
    EXPECT_EQ(GameUtils::myInfo().getShopItemCount(20001), 2);

    vtest::TraceCapture trace;
    // An object where an array is expected gives an empty list, not an exception.
    EXPECT_TRUE(GameUtils::bonusListFromJson(nlohmann::json::parse(R"({"type":1})")).empty());
    // Of the two malformed elements one still yields an entry, so a bad element does not cost the
    // whole list.
    EXPECT_EQ(GameUtils::bonusListFromJson(nlohmann::json::parse(R"([3,{"type":"x"}])")).size(), 1u);
    EXPECT_TRUE(trace.contains("reward list"));
}
