// The AI hero's last stand and revivals on the simulator (1/30 s, seed 21):
// the one-HP armour, the revive rings in either slot, the delayed-revive ring
// and the paid revival's report and gold, online and offline.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/HeroConst.h"
#include "data/gameConst/HitConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/ItemInfo.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/HeroSkillProbes.h"
#include "inGame/model/role/RoleEvent.h"
#include "support/GameServer.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

using namespace varnholt;
using vtest::SkillField;

namespace {

// The numbers are repeated as text in fillItems, so both have to change together. None may be 0,
// which wear reads as an empty slot.
enum Item { ONE_HP_ARMOUR = 810001, REVIVE_RING = 810002, DELAY_RING = 810003, PLAIN_RING = 810004 };

// Type 2 is the armour and type 3 a ring; the logicType decides what the piece does. The delay of
// the third row is in seconds.
void fillItems() {
    vtest::fillRows("item",
                    "<row><id>810001</id><type>2</type><logicType>14</logicType></row>"
                    "<row><id>810002</id><type>3</type><logicType>16</logicType></row>"
                    "<row><id>810003</id><type>3</type><logicType>20</logicType><delay>3</delay></row>"
                    "<row><id>810004</id><type>3</type><logicType>15</logicType></row>");
}

// A hero whose slots the test reads.
class Equipped : public Hero {
public:
    using Hero::Hero;
    // A piece that has been used up leaves its slot null, which is how the tests see that it is
    // spent.
    [[nodiscard]] bool hasArmour() const { return _armor != nullptr; }
    [[nodiscard]] bool hasRing() const { return _ring != nullptr; }
    [[nodiscard]] bool hasRing2() const { return _ring2 != nullptr; }
};

struct Wearer {
    std::shared_ptr<Equipped> hero;
};

// A hero of the warrior row wearing those pieces (0: none), on the field.
Wearer wear(SkillField& f, int armour, int ring, int ring2) {
    // The item rows come first, since the pieces below are named by id alone.
    fillItems();
    auto info = std::make_shared<HeroInfo>(vtest::WARRIOR, 1);
    info->inGamePosX = 2;
    info->inGamePosY = 3;
    // Each piece gets a number of its own, 101 and up, so two rings of the same id remain two
    // items.
    int sid = 100;
    if (armour) info->equipItem(std::make_shared<ItemInfo>(armour, ++sid));
    if (ring) info->equipItem(std::make_shared<ItemInfo>(ring, ++sid));
    // The extra true puts the ring in the second slot; without it a ring goes to the first.
    if (ring2) info->equipItem(std::make_shared<ItemInfo>(ring2, ++sid), true);
    Wearer w;
    // Created directly and not by the factory, because the tests need the Equipped type. The
    // position is therefore set by hand: column 2 is x 345 and row 3 is y 370.
    w.hero = GameObject::create<Equipped>(info, 3);
    w.hero->setPos(345, 370);
    w.hero->addToScene();
    f.b.battle.frames(1);
    return w;
}

// Far more damage than any hero here has HP, so survival is down to the equipment.
void lethal(Wearer& w) { w.hero->beHitted(1e9, HitConst::TYPE_SKILL); }

}  // namespace

TEST(HeroEquipment, TheOneHpArmourHoldsFiveSecondsThenTheRingRevives) {
    SkillField f;
    auto w = wear(f, ONE_HP_ARMOUR, REVIVE_RING, 0);
    int deaths = 0, revivals = 0;
    w.hero->dispather.addEventListener(ARoleEvent::DEAD, [&](engine::Event&) { ++deaths; });
    w.hero->dispather.addEventListener(ARoleEvent::REVIVE, [&](engine::Event&) { ++revivals; });
    ASSERT_TRUE(w.hero->hasArmour());
    lethal(w);
    EXPECT_DOUBLE_EQ(w.hero->curHP(), 1);
    EXPECT_FALSE(w.hero->hasArmour()) << "the armour is spent for the battle";
    EXPECT_EQ(w.hero->miansiTimer(), ASkillAIRole::MIANSI_TIME);
    // 4800 ms is just inside the five seconds, and the next 400 ms make 5200, just outside. The
    // second hit is survived though the armour is already gone: the running timer protects, not
    // the piece.
    f.b.ms(4800);
    lethal(w);
    EXPECT_DOUBLE_EQ(w.hero->curHP(), 1) << "inside the window";
    f.b.ms(400);
    EXPECT_EQ(w.hero->miansiTimer(), 0);
    lethal(w);
    EXPECT_FALSE(w.hero->isDead);
    EXPECT_DOUBLE_EQ(w.hero->curHP(), w.hero->maxHP()) << "the ring brings it back whole";
    EXPECT_FALSE(w.hero->hasRing());
    EXPECT_EQ(deaths, 0) << "a ring acts before the death";
    EXPECT_EQ(revivals, 1);
    // Armour, window and ring are all used up, so this is the first hit that counts as a death.
    lethal(w);
    EXPECT_TRUE(w.hero->isDead);
    EXPECT_EQ(deaths, 1);
}

// Each lethal hit uses up one ring, so two rings carry the hero through two hits and the third one
// kills.
TEST(HeroEquipment, TwoReviveRingsActFirstSlotFirst) {
    SkillField f;
    auto w = wear(f, 0, REVIVE_RING, REVIVE_RING);
    lethal(w);
    EXPECT_FALSE(w.hero->isDead);
    EXPECT_FALSE(w.hero->hasRing());
    EXPECT_TRUE(w.hero->hasRing2());
    lethal(w);
    EXPECT_FALSE(w.hero->isDead);
    EXPECT_FALSE(w.hero->hasRing2());
    lethal(w);
    EXPECT_TRUE(w.hero->isDead);
}

TEST(HeroEquipment, TheDelayedRingRevivesThreeSecondsAfterEveryDeath) {
    for (const bool secondSlot : {false, true}) {
        SCOPED_TRACE(secondSlot ? "second slot" : "first slot");
        SkillField f;
        // In the second-slot case the first slot holds a ring that does not revive, so the revival
        // can come only from the second.
        auto w = secondSlot ? wear(f, 0, PLAIN_RING, DELAY_RING) : wear(f, 0, DELAY_RING, 0);
        // Twice, because this ring is not spent. Unlike the plain revive ring it lets the death
        // happen first and acts 3 s later, between 2900 and 3100 ms.
        for (int death = 0; death < 2; ++death) {
            lethal(w);
            ASSERT_TRUE(w.hero->isDead);
            f.b.ms(2900);
            EXPECT_TRUE(w.hero->isDead);
            f.b.ms(200);
            EXPECT_FALSE(w.hero->isDead) << "death " << death;
            EXPECT_DOUBLE_EQ(w.hero->curHP(), w.hero->maxHP());
        }
    }
}

TEST(HeroEquipment, AnEndedBattleDropsAPendingDelayedRevival) {
    SkillField f;
    auto w = wear(f, 0, DELAY_RING, 0);
    lethal(w);
    // The test still holds the hero after dispose, so isDead can be read once the 3 s have long
    // gone by.
    w.hero->dispose();
    f.b.ms(4000);
    EXPECT_TRUE(w.hero->isDead);
}

TEST(HeroEquipment, APaidRevivalReportsItsKindOnlineAndTakesTheGoldEverywhere) {
    SkillField f;
    auto w = wear(f, 0, 0, 0);
    auto& me = GameUtils::myInfo();
    me.setGold(10000);
    GameSceneUtil::vo->type = LevelConst::TYPE_TOWER;
    vtest::GameServer server(f.b.battle.runtime());
    server.answer("/Support/reviveHero", "{}");
    server.goOnline();
    for (const int expectedCost : {500, 1000}) {
        lethal(w);
        // Each paid revival doubles the price: 500 << 0 is 500, 500 << 1 is 1000 and 500 << 2 is
        // 2000. revive takes the price it is given and does not raise the count, so the test does
        // that itself.
        const int cost = HeroConst::REVIVE_COST << GameScene::heroReviveCount();
        EXPECT_EQ(cost, expectedCost);
        w.hero->revive(cost);
        GameScene::setHeroReviveCount(GameScene::heroReviveCount() + 1);
        EXPECT_FALSE(w.hero->isDead);
    }
    // Read before settle, so the gold can't have been taken by the server's answer.
    EXPECT_EQ(me.gold(), 10000 - 1500) << "taken before any reply";
    ASSERT_TRUE(server.settle());
    const auto sent = server.server.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].path, "/game/Support/reviveHero");
    EXPECT_EQ(sent[0].fieldNames(), (std::vector<std::string>{"token", "type", "heroSid"}));
    // The tower's kind is 4, and the hero's number is the 1 that wear gave its HeroInfo.
    EXPECT_EQ(sent[0].field("type"), "4");
    EXPECT_EQ(sent[0].field("heroSid"), "1");

    // The same revival with the net switched off: 10000 - 1500 - 2000 leaves 6500, and the request
    // count stays at 2.
    ConfigInfo::ISNET = false;
    lethal(w);
    w.hero->revive(2000);
    EXPECT_FALSE(w.hero->isDead);
    EXPECT_EQ(me.gold(), 10000 - 3500) << "offline the gold goes too";
    ASSERT_TRUE(server.settle());
    EXPECT_EQ(server.server.requestCount(), 2u) << "and nothing is sent";
    // The count is static and outlives this battle. Left at 2, it would make a later test start
    // from a price of 2000.
    GameScene::setHeroReviveCount(0);
}

TEST(HeroEquipment, TheReportNamesTheBattleKind) {
    struct Case {
        std::string type;
        const char* kind;
    };
    // Normal and hard battles share kind 1; instance and endless ones have their own.
    for (const auto& c : {Case{LevelConst::TYPE_INSTANCE, "3"}, Case{LevelConst::TYPE_ENDLESS, "2"},
                          Case{LevelConst::TYPE_NORMAL, "1"}, Case{LevelConst::TYPE_HARD, "1"}}) {
        SCOPED_TRACE(c.type);
        SkillField f;
        auto w = wear(f, 0, 0, 0);
        // Enough for the one paid revival of 500 in each case.
        GameUtils::myInfo().setGold(1000);
        GameSceneUtil::vo->type = c.type;
        vtest::GameServer server(f.b.battle.runtime());
        server.answer("/Support/reviveHero", "{}");
        server.goOnline();
        lethal(w);
        w.hero->revive(500);
        ASSERT_TRUE(server.settle());
        ASSERT_EQ(server.server.requestCount(), 1u);
        EXPECT_EQ(server.server.requests()[0].field("type"), c.kind);
        lethal(w);
        // With a price of 0 the hero still revives by the same call, but the report is skipped, so
        // the count stays at one.
        w.hero->revive(0);
        ASSERT_TRUE(server.settle());
        EXPECT_EQ(server.server.requestCount(), 1u) << "a free revival reports nothing";
    }
}
