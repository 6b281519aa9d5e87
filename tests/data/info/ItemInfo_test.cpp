// Equipment pieces, hero souls, consumable stacks and the monsters met.
#include "data/info/ItemInfo.h"

#include <gtest/gtest.h>

#include "data/info/HeroPool.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/InfoTables.h"
#include "data/info/MonsterManual.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/event/HeroSoulEvent.h"
#include "data/info/event/ItemEvent.h"
#include "data/info/event/ShopItemEvent.h"
#include "data/staticData/sds/ShopItemSDS.h"

using namespace varnholt;

namespace {

using ItemTest = vtest::InfoTest;
using Need = ItemInfo::NeedItem;

// The constructor drops the level 7 given to a quality 2 piece, so its bonus and its needs are
// empty as well. At quality 3 each level is worth 3 percent, 7 × 0.03 = 0.21.
TEST_F(ItemTest, OnlyQualityThreeAndUpKeepAStrengtheningLevel) {
    ItemInfo low(12001, 1, 7);
    EXPECT_EQ(low.improveLevel(), 0);
    EXPECT_EQ(low.getImprovePercentValue(), 0);
    EXPECT_TRUE(low.getImproveNeedItems().empty());
    ItemInfo ring(31001, 2, 7);
    EXPECT_EQ(ring.improveLevel(), 7);
    EXPECT_DOUBLE_EQ(ring.getImprovePercentValue(), 0.21);
}

TEST_F(ItemTest, StrengtheningNeedsTheStonesOfTheQualityAndTheOneBelow) {
    struct Case {
        const char* name;
        int itemId, level;
        std::vector<Need> needs;
    };
    // The next level costs level + 1 stones of the piece's own quality and five times as many of
    // the quality below. Quality 4 at level 2 needs 3 of 40002 and 15 of 40001. Quality 3 has no
    // lower stone, so it needs only its own. The vectors compare in order, with the lower stone
    // first.
    const std::vector<Case> cases = {
        {"quality 3 at level 0", 11001, 0, {{40001, 1}}},
        {"quality 3 at level 9", 11001, 9, {{40001, 10}}},
        {"quality 4 at level 2", 21001, 2, {{40001, 15}, {40002, 3}}},
        {"quality 5 at level 4", 31002, 4, {{40002, 25}, {40003, 5}}},
        {"quality 1", 11002, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ItemInfo(c.itemId, 1, c.level).getImproveNeedItems(), c.needs);
    }
    // Stones exist for qualities 3 to 5; 2 and 6 lie just outside and give id 0.
    EXPECT_EQ(ItemInfo::getDiamondIDByQuality(2), 0);
    EXPECT_EQ(ItemInfo::getDiamondIDByQuality(6), 0);
}

TEST_F(ItemTest, TheBonusTextShowsTheWeaponsInnateShare) {
    struct Case {
        const char* name;
        int itemId, level;
        const char* text;
    };
    // A weapon's text adds the part of its multiplier above 1 to quality × level percent: 50 + 3 ×
    // 5 = 65. A missing multiplier must add 0, not −100. Other pieces show the strengthening share
    // alone.
    const Case cases[] = {
        {"quality-5 weapon ×1.5 at level 3", 15001, 3, "65%"},
        {"quality-3 weapon ×1.1 at level 0", 11001, 0, "10%"},
        {"quality-3 ring at level 2", 31001, 2, "6%"},
        {"a weapon row without a multiplier", 11002, 4, "4%"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The item is built at level 0, so the text has to follow the level passed in, as when
        // showing a level not yet reached.
        EXPECT_EQ(ItemInfo(c.itemId, 1).getImprovePercentValueString(c.level), c.text);
    }
}

TEST_F(ItemTest, ImproveAndWearerFireTheirEvents) {
    auto item = std::make_shared<ItemInfo>(11001, 3);
    int improved = 0;
    int wearers = 0;
    item->addEventListener(ItemEvent::IMPROVE_LEVEL_CHANGE, [&](engine::Event&) { ++improved; });
    item->addEventListener(ItemEvent::EQUIP_HERO_CHANGED, [&](engine::Event&) { ++wearers; });
    for (int i = 0; i < 11; ++i) item->improve();  // no bound here: the screen stops at 10
    EXPECT_EQ(item->improveLevel(), 11);
    EXPECT_EQ(improved, 11);
    auto hero = HeroPool::createNewHero(10001, 1);
    item->setEquipedHero(hero);
    // Setting the same wearer again fires nothing, which leaves two events: put on and taken off.
    item->setEquipedHero(hero);
    item->setEquipedHero(nullptr);
    EXPECT_EQ(wearers, 2);
    item->setSid(44);
    EXPECT_EQ(item->sid(), 44);
}

TEST_F(ItemTest, SoulsAndStacksFireOnChangeOnly) {
    HeroSoulInfo soul(10002, 3);
    ShopItemInfo stack(40001, 3);
    int soulEvents = 0;
    int stackEvents = 0;
    soul.addEventListener(HeroSoulEvent::COUNT_CHANGE, [&](engine::Event&) { ++soulEvents; });
    stack.addEventListener(ShopItemEvent::COUNT_CHANGE, [&](engine::Event&) { ++stackEvents; });
    // The first call repeats the current count and must stay silent; only the second is a change.
    soul.setCount(3);
    soul.setCount(4);
    stack.setCount(3);
    stack.setCount(1);
    EXPECT_EQ(soulEvents, 1);
    EXPECT_EQ(stackEvents, 1);
    ASSERT_TRUE(stack.sds());
    EXPECT_EQ(stack.sds()->id(), 40001);
    auto copy = soul.clone();
    EXPECT_EQ(copy->id(), 10002);
    EXPECT_EQ(copy->count(), 4);
    // Hero 10002 has quality 5, which asks for 100 souls, and only 4 are held.
    EXPECT_FALSE(soul.canExchange());
}

TEST_F(ItemTest, SoulsNeededToRecruitFollowTheHerosQuality) {
    // One row per quality with ids from 1 on, so that id − 1 is the index into `needed`.
    vtest::fillTable("hero", "<row><id>1</id><quality>1</quality></row><row><id>2</id><quality>2</quality></row>"
                             "<row><id>3</id><quality>3</quality></row><row><id>4</id><quality>4</quality></row>"
                             "<row><id>5</id><quality>5</quality></row><row><id>6</id><quality>7</quality></row>");
    // The row reads a quality outside 1..5 as 1.
    const int needed[] = {1, 10, 30, 60, 100, 1};
    for (int id = 1; id <= 6; ++id) EXPECT_EQ(HeroSoulInfo(id).exchangeNeeded(), needed[id - 1]) << id;
}

TEST_F(ItemTest, TheMonsterManualOnlyGrows) {
    MonsterManual::init({1001, 1002});
    // An empty list must not clear what was met before; emptying the manual is left to clear(),
    // which the fixture calls before each test.
    MonsterManual::init({});
    EXPECT_TRUE(MonsterManual::containMonster(1002));
    EXPECT_FALSE(MonsterManual::containMonster(3001));
    // Adding the same monster twice is allowed.
    MonsterManual::addMonster(3001);
    MonsterManual::addMonster(3001);
    EXPECT_TRUE(MonsterManual::containMonster(3001));
}

}  // namespace
