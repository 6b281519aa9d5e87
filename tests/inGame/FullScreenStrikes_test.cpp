// The battle scene's full-screen effects on the simulator (seed 19): the
// strikes of a full-screen skill for both sides, the support items by their
// skills' cast types, and the lightning show with its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "data/gameConst/HitConst.h"
#include "data/gameConst/RoleState.h"
#include "data/staticData/sds/HeroSDS.h"
#include "inGame/model/BuffModel.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/display/Quad.h"
#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"
#include "inGame/GameScene.h"
#include "inGame/SupportFullScreenView.h"
#include "inGame/model/Wall.h"
#include "inGame/model/role/monsters/Boss.h"
#include "inGame/model/role/monsters/BossMirror.h"
#include "managers/TextureManager.h"
#include "model/role/monsters/SpecialProbes.h"
#include "toolkit/asset/Asset.h"
#include "support/TraceCapture.h"
#include "utils/GameUtils.h"
#include "TestPaths.h"

using namespace varnholt;
using namespace vtest;

namespace {

// The ids must match the skill rows filled in SetUp. All three share cast type 13 and differ only
// in strike count, damage and boss share.
enum StrikeSkill { EVERY_POINT = 720001, ONE_POINT = 720002, HALF_ON_BOSSES = 720003 };

// Adds the skill, support item and boss dialog rows to the special battle. The helpers hold
// monsters still, so the distance between a strike point and a monster stays the one the test
// chose.
class FullScreen : public SpecialBattle {
protected:
    void SetUp() override {
        SpecialBattle::SetUp();
        fillTable("skill", row({{"id", "720001"}, {"castType", "13"}, {"randomHitCount", "100"}, {"damage", "10"}}) +
                               row({{"id", "720002"}, {"castType", "13"}, {"randomHitCount", "0"}, {"damage", "10"}}) +
                               row({{"id", "720003"}, {"castType", "13"}, {"randomHitCount", "100"},
                                    {"damage", "100"}, {"bossDamagePercent", "50"}}) +
                               row({{"id", "100001"}, {"castType", "1005"}}) +
                               row({{"id", "100002"}, {"castType", "1011"}, {"heroBuffs", "8001"}}) +
                               row({{"id", "100003"}, {"castType", "1010"}, {"wallBuffs", "81010000"}}) +
                               row({{"id", "100004"}, {"castType", "1012"}}) +
                               row({{"id", "100005"}, {"castType", "1013"}}));
        std::string items;
        // Item 1000 + i names skill 100000 + i, so items 1001 to 1005 lead to cast types 1005,
        // 1011, 1010, 1012 and 1013 in that order. The effect follows from the cast type, not from
        // the item id.
        for (int i = 1; i <= 5; ++i)
            items += row({{"id", std::to_string(1000 + i)},
                          {"skillId", std::to_string(100000 + i)},
                          {"diamond", "20"},
                          {"gold", "800"}});
        fillTable("supportItem", items);
        fillTable("bossDialog", row({{"monsterID", std::to_string(BOSS)}, {"sceneID", "0"}, {"levelID", "0"}}));
    }
    // A monster held still at x in the row (a long stun), filed with the next frame.
    std::shared_ptr<Monster> target(int row, double x, int heroId = WARRIOR) {
        auto m = standing(heroId, row, x);
        return m;
    }
    // One soldier standing on every strike point (190 + 70c, row r), filed.
    std::vector<std::shared_ptr<Monster>> pointGrid() {
        std::vector<std::shared_ptr<Monster>> grid;
        // 12 columns by 7 rows give 84 monsters, with x running from 190 to 960. Neighbours stand
        // 70 px apart and a strike reaches less than 35 px, so one strike can hit only one of
        // them.
        for (int c = 0; c < 12; ++c)
            for (int r = 0; r < 7; ++r) grid.push_back(target(r, 190 + 70 * c));
        // The monsters wait in a queue until a frame files them, so the grid is complete before a
        // test casts its skill.
        frames(1);
        return grid;
    }
    // Each monster's HP lost so far, by monster.
    static double lost(const Monster& m) { return m.maxHP() - m.curHP(); }
};

}  // namespace

// The skill row asks for 100 strikes, but there are only 84 points, so each point is struck once.
// The strikes are spread over one second: strike i falls at i * 1000 / 84 ms, which puts strike 81
// at 964.3 ms and strike 82 at 976.2 ms.
TEST_F(FullScreen, AHundredStrikesHitEveryPointOnceTheLastAt988msAndNoneStrikesTwice) {
    const auto grid = pointGrid();
    battle.scene().createFullScreenMagic(EVERY_POINT);
    // Counts monsters with any loss, so a second hit on the same one would not show here. The
    // closing loop finds it, as it wants exactly 10 HP lost by each.
    const auto struck = [&] {
        return std::count_if(grid.begin(), grid.end(), [](const auto& m) { return m->curHP() < m->maxHP(); });
    };
    frames(29);  // 966.7 ms: strikes 0 … 81 are due (the 83rd at 976, the 84th at 988)
    EXPECT_EQ(struck(), 82);
    // Frame 30 ends at 1000 ms, which takes in the last two strikes.
    frames(1);
    EXPECT_EQ(struck(), 84);
    // One more second passes to show that the 16 strikes asked for beyond the 84 points never
    // come.
    frames(30);
    for (const auto& m : grid) EXPECT_DOUBLE_EQ(lost(*m), 10);
}

// A random hit count of 0 still means one strike. Its point is drawn at random, so the test sums
// the losses over the whole grid: one hit of 10 gives a total of 10, wherever it fell.
TEST_F(FullScreen, ACountOf0StrikesOnce) {
    const auto grid = pointGrid();
    battle.scene().createFullScreenMagic(ONE_POINT);
    frames(40);
    double total = 0;
    for (const auto& m : grid) total += lost(*m);
    EXPECT_DOUBLE_EQ(total, 10);
}

// The nearest points are those of the last column, 190 + 70 * 11 = 960. The monsters stand 30, 35
// and 40 px from it, and only the first is hit, so the limit of 35 is itself out of reach.
TEST_F(FullScreen, AStrikeReachesLessThan35pxAndABossTakesItsShare) {
    // Right of the last column (x 960) only that point is near.
    auto near = target(2, 990);
    auto edge = target(3, 995);
    auto far = target(4, 1000);
    auto view = GameFactory::viewFactory->makeRoleView(RoleViewKind::Monster, BOSS);
    auto general = GameObject::create<Monster>(BOSS, view, 5);
    // The boss stands right on a strike point, so its smaller loss can only come from the boss
    // share and not from its distance.
    general->setPos(960, MonsterFactory::getPosyByGridY(5));
    general->updateByLv(1);
    general->addToScene();
    general->addBuff(STUN_LONG, 0);
    ASSERT_TRUE(general->isBoss());
    frames(1);
    // The 300 passed in replaces the damage of 100 from the skill row. The boss share of 50
    // percent is then taken from it: 300 * 50 / 100 = 150.
    battle.scene().createFullScreenMagic(HALF_ON_BOSSES, true, 300);
    frames(40);
    EXPECT_DOUBLE_EQ(lost(*near), 300);
    EXPECT_DOUBLE_EQ(lost(*edge), 0);
    EXPECT_DOUBLE_EQ(lost(*far), 0);
    EXPECT_DOUBLE_EQ(lost(*general), 150);
}

// Heroes are the targets here. Those at x 540 stand on the point of column 5, 190 + 70 * 5, and
// lose the full 300, since the boss share does not apply to them. The hero at 575 is exactly 35 px
// from both 540 and 610 and loses nothing.
TEST_F(FullScreen, AnArenaStrikeMatchesTheRowAndHitsARoleOncePerPointWithTheCarriedDamage) {
    auto inRow2 = hero(2, 540);
    auto inRow4 = hero(4, 540);
    auto between = hero(5, 575);  // 35 px from two points of its row
    frames(1);
    battle.scene().createFullScreenMagic(HALF_ON_BOSSES, true, 300, true);
    frames(40);
    EXPECT_DOUBLE_EQ(inRow2->curHP(), 10000 - 300);
    EXPECT_DOUBLE_EQ(inRow4->curHP(), 10000 - 300);
    EXPECT_DOUBLE_EQ(between->curHP(), 10000);
}

// Item 1002 leads to the skill with hero buff 8001. The living hero is filled from 2000 to 10000
// and keeps a buff of type 8, while the fallen one gets neither HP nor buff.
TEST_F(FullScreen, TheHeroRefillHealsTheLivingOwnHeroesWithTheItemsBuffs) {
    auto living = hero(1, 300);
    auto fallen = hero(3, 300);
    living->setCurHP(2000);
    // The damage is far above the hero's HP, so the death comes through the normal hit path. The
    // assertion stops the test if the hero survived, as the later checks would then mean nothing.
    fallen->beHitted(1e7, HitConst::TYPE_SKILL);
    ASSERT_TRUE(fallen->isDead);
    frames(1);
    auto& me = GameUtils::myInfo();
    me.setGold(5000);
    me.setDiamond(100);
    // The count is static and shared by all scenes, so the test compares with the value found here
    // instead of assuming 0.
    const int uses = GameScene::supportUseCount;
    battle.scene().useSupportItem(1002);
    EXPECT_DOUBLE_EQ(living->curHP(), 10000);
    EXPECT_FALSE(living->getBuffByBuffType(8).empty());
    EXPECT_DOUBLE_EQ(fallen->curHP(), 0);
    EXPECT_TRUE(fallen->buffs().empty());
    // The item only applies: the price and the count are the support panel's.
    EXPECT_DOUBLE_EQ(me.gold(), 5000);
    EXPECT_DOUBLE_EQ(me.diamond(), 100);
    EXPECT_EQ(GameScene::supportUseCount, uses);
}

// The wall goes from 400 to its full 1000 and becomes invisible through the buff alone. The timer
// and the below-period flag belong to another way of becoming invisible and must stay unset.
TEST_F(FullScreen, TheWallRefillFillsTheWallAndItsInvisibilityStartsNoWindow) {
    battle.scene().setWallState(1);
    GameSceneUtil::myInfoDatas->setOrgCurHP(400);
    battle.scene().useSupportItem(1003);
    EXPECT_EQ(wallHP(), 1000);
    const auto& wall = battle.scene().wall();
    ASSERT_TRUE(wall);
    EXPECT_TRUE(wall->isInvi());
    EXPECT_LE(wall->inviTimer(), 0);
    EXPECT_FALSE(wall->inviBelowPeriod);
}

// Each item must reach its own HUD call once. The last check repeats the count of 1 for the
// cooldown reset, so an unknown item that fell back to that effect would be noticed.
TEST_F(FullScreen, TheCooldownAndReplacementItemsReachTheHudAndAnUnknownItemOnlyTraces) {
    battle.scene().useSupportItem(1004);
    battle.expectHudCalled("resetAllHeroCDs", 1);
    battle.scene().useSupportItem(1005);
    battle.expectHudCalled("showResetHeroPanel", 1);
    frames(3);
    // Capturing starts only now, so the trace that is found must come from the unknown item.
    TraceCapture trace;
    battle.scene().useSupportItem(4242);  // no such item: the table's fall-back, no effect
    EXPECT_TRUE(trace.contains("id =4242"));
    battle.expectHudCalled("resetAllHeroCDs", 1);
}

namespace {

// Loads the in-game atlas on top of the strike set-up, because the lightning show draws with its
// textures.
class Lightning : public FullScreen {
protected:
    void SetUp() override {
        FullScreen::SetUp();
        int pending = 1;
        Asset::addAtlasByPath(TextureManager::ATLAS_INGAME, "res/sheet/inGame.atf", "res/sheet/inGame.xml",
                              [&] { --pending; });
        // Loading finishes through a callback during the runtime steps. The limit of 40 steps
        // turns a load that never ends into a failed assertion instead of a hang.
        for (int i = 0; i < 40 && pending > 0; ++i) battle.runtime().step();
        ASSERT_EQ(pending, 0);
    }
    void advance(double ms) { battle.sim().advance(ms); }
};

}  // namespace

// Four targets cover the four outcomes: a soldier on the field and an archer still far right both
// die, a boss keeps its HP but is pushed, and a mirror boss is left untouched.
TEST_F(Lightning, TheShowHoldsTheBattleThenStrikesOrdinaryMonstersPushesBossesAndPassesMirrors) {
    auto soldier = spawn(WARRIOR, 2, 800);
    auto archer = spawn(ARCHER, 4, 1200);  // still walking in
    auto general = MonsterFactory::createSingleMonster(BOSS, HeroConst::ENEMY_TYPE_BOSS, 3, -160);
    general->updateByLv(1);
    general->addToScene();
    auto mirror = MonsterFactory::createSingleMonster(BOSS, HeroConst::ENEMY_TYPE_BOSS_MIRROR, 5, -160, BOSS);
    mirror->updateByLv(1);
    mirror->addToScene();
    // Two seconds of battle, at 30 frames a second, bring the monsters into play before their
    // state is recorded.
    frames(60);
    // These values are taken before the show starts. The battle must stand still while it plays,
    // so the clock and the soldier's position are compared with them again just before the end.
    const int clock = now();
    const double soldierAt = soldier->x();
    const double mirrorHP = mirror->curHP();
    const double generalHP = general->curHP();

    auto show = std::make_shared<SupportFullScreenView>();
    show->show();
    EXPECT_TRUE(battle.scene().isPaused());
    EXPECT_EQ(show->parent(), GameFactory::topLayer.get());
    EXPECT_DOUBLE_EQ(show->backdrop()->alpha(), 0.5);
    advance(1500);
    EXPECT_GT(show->numChildren(), 2);  // the strikes over the backdrop, the great bolt
    ASSERT_TRUE(show->bolt());
    battle.headless().frame();
    const auto out = std::filesystem::path(VARNHOLT_TEST_SHOT_DIR) / "battle" / "lightning.png";
    // The folder is made first, so that the picture can also be saved on a first run.
    std::filesystem::create_directories(out.parent_path());
    EXPECT_TRUE(battle.stage().renderer()->savePng(out));
    // 1500 ms have passed already, so this stops 100 ms before the show's end, with the battle
    // still held. The next 200 ms step crosses the end by 100 ms.
    advance(SupportFullScreenView::LENGTH * 1000 - 1600);
    EXPECT_TRUE(battle.scene().isPaused());
    EXPECT_EQ(now(), clock);
    EXPECT_DOUBLE_EQ(soldier->x(), soldierAt);
    advance(200);
    EXPECT_FALSE(battle.scene().isPaused());
    EXPECT_FALSE(show->parent());
    EXPECT_TRUE(soldier->isDead);
    EXPECT_TRUE(archer->isDead);
    EXPECT_DOUBLE_EQ(general->curHP(), generalHP);
    // A positive speed means the boss is moving to the right, away from the wall side, although
    // its HP did not change.
    EXPECT_GT(general->velocityX, 0);
    EXPECT_DOUBLE_EQ(mirror->curHP(), mirrorHP);
    EXPECT_FALSE(mirror->isDead);
}

// The show ends some time after it began, so the battle may be over or gone by then. The first
// half ends the battle during the show, the second tears it down.
TEST_F(Lightning, TheItemPlaysTheShowAndAShowWhoseBattleEndedDoesNothing) {
    auto soldier = spawn(WARRIOR, 2, 800);
    frames(2);
    battle.scene().useSupportItem(1001);
    EXPECT_TRUE(battle.scene().isPaused());
    battle.scene().gameOver(false, 0);
    advance(SupportFullScreenView::LENGTH * 1000 + 100);
    // The battle is over: play is refused and the scene stays paused.
    EXPECT_TRUE(battle.scene().isPaused());

    battle.teardown();
    battle.start();
    battle.runUntilFighting();
    fillSpecialRows();
    auto again = spawn(WARRIOR, 2, 800);
    frames(2);
    auto show = std::make_shared<SupportFullScreenView>();
    show->show();
    // The test still holds the show and the soldier, so both outlive the battle. The time then
    // runs past the show's end, and the soldier must not be struck.
    battle.teardown();
    advance(SupportFullScreenView::LENGTH * 1000 + 100);
    EXPECT_FALSE(again->isDead);
}
