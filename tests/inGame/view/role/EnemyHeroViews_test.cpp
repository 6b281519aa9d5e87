// The enemy and hero views with the generated art on a running sea battle
// (map scene1, seed 3): rafts and shields, the boss's bubble and blink, the
// clone's blink-in, the raid boss's label and bar, the two-stage monsters, the
// hero side's names and tombstone, the shadow warrior, placement figures, the
// blocks, and the view factory.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "data/gameConst/HeroConst.h"
#include "data/gameConst/RoleState.h"
#include "data/vo/GameSceneVO.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/skeleton/Armature.h"
#include "inGame/GameFactory.h"
#include "inGame/MonsterFactory.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/model/role/RoleProbes.h"
#include "inGame/view/BattleViewFactory.h"
#include "inGame/view/role/HeroView.h"
#include "inGame/view/role/HpBar.h"
#include "inGame/view/role/MonsterView.h"
#include "inGame/view/role/RoleDialogBox.h"
#include "managers/TextureManager.h"
#include "panelModules/raid/RaidBossHPBar.h"
#include "support/TraceCapture.h"
#include "toolkit/asset/Asset.h"
#include "toolkit/asset/InGameObjPool.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/utils/Random.h"
#include "utils/GameSceneUtil.h"
#include "TestPaths.h"

using namespace varnholt;

namespace {

// Ids of the rows SetUp writes into the hero table. The class types noted here must match the
// fourth argument given to row() there, as the views draw by them.
enum Row {
    SOLDIER = 9201,      // a frame-clip monster
    SHIELD = 9202,       // a shield soldier (class type 10)
    BOAT = 9203,         // a boat (11)
    BATTLE_BOAT = 9204,  // a battle boat (12)
    BOSS = 9205,         // a frame-clip boss
    HERO = 9206,         // a frame-clip hero
    STEP = 9207,         // the two-stage step monster, frame clips
    TANK = 9208,         // the two-stage tank, skeletal
    RAID = 9209,         // a frame-clip raid boss
    LVBU = 9210,         // the skeletal hero whose skill summons the shadow warrior
};

// Builds one table row as XML text. Speed, pivot and heights are the same for every kind, so views
// differ only by class type, art and skeleton flag. Nothing is escaped: a name must not contain
// markup.
std::string row(int id, const std::string& name, const std::string& res, int classType, int useBones = 0) {
    return "<row><id>" + std::to_string(id) + "</id><name>" + name + "</name><classType>" +
           std::to_string(classType) + "</classType><res>" + res + "</res><useBones>" + std::to_string(useBones) +
           "</useBones><speed>60</speed><pivotX>60</pivotX><pivotY>110</pivotY>"
           "<hpHeight>100</hpHeight><hitAreaHeight>90</hitAreaHeight><hitPointFrame>3</hitPointFrame>"
           "<range>100</range><weight>100</weight><thinkPeriod>2000</thinkPeriod></row>";
}

// Stone and iron share class type 115 and a smaller pivot, and have no speed, range or thinking
// period, since a block neither walks nor attacks.
std::string blockRow(int id, const std::string& name, const std::string& res) {
    return "<row><id>" + std::to_string(id) + "</id><name>" + name + "</name><classType>115</classType><res>" + res +
           "</res><useBones>0</useBones><pivotX>40</pivotX><pivotY>80</pivotY><hpHeight>80</hpHeight></row>";
}

// The fixed seed makes each run play the same battle. SetUp asserts that the sea flag has reached
// the scene data, because the raft tests rest on it.
BattleSim::Options seaBattle() {
    BattleSim::Options options;
    options.seed = 3;
    options.isSeaBattle = true;
    return options;
}

// Base paths without extension: each has an .atf and an .xml beside it. SetUp loads and counts
// this list and TearDown disposes by it, so a new sheet needs an entry here and nothing more.
const char* const kSheets[] = {"res/sheet/character/hero10001", "res/sheet/character/daobing",
                               "res/sheet/character/stone",     "res/sheet/character/iron",
                               "res/sheet/character/yaodao",    "res/sheet/character/muren"};
// Skeleton sets: folder and name.
const char* const kSkeletons[][2] = {{"res/sheet/character/jinglan", "jinglan"},
                                     {"res/sheet/skill/anyinglvbu", "anyinglvbu"}};

class EnemyHeroViews : public ::testing::Test {
protected:
    void SetUp() override {
        // Filled before the battle starts, so that the rows are in place when the battle or a view
        // looks up an id.
        vtest::fillRows("hero", row(SOLDIER, "刀兵", "daobing", 1) + row(SHIELD, "盾兵", "daobing", 10) +
                                    row(BOAT, "船", "daobing", 11) + row(BATTLE_BOAT, "战船", "daobing", 12) +
                                    row(BOSS, "魔王", "hero10001", 0) + row(HERO, "关羽", "hero10001", 0) +
                                    row(STEP, "妖道", "yaodao", 13) + row(TANK, "井阑", "jinglan", 15, 1) +
                                    row(RAID, "董卓", "daobing", 9999) + row(LVBU, "吕布", "hero10122", 0, 1) +
                                    row(5001, "木人", "muren", 111) +
                                    blockRow(HeroConst::STONE_ID, "石块", "stone") +
                                    blockRow(HeroConst::IRON_ID, "铁块", "iron"));
        battle.start();
        battle.runUntilFighting();
        // Loads still to finish: the object pool, two shared atlases, six sheets and two skeleton
        // sets, 3 + 6 + 2 = 11. Another load added below has to be counted here, or the final
        // check for zero fails.
        int pending = 3 + static_cast<int>(std::size(kSheets) + std::size(kSkeletons));
        const auto done = [&] { --pending; };
        // The pool is static and TearDown leaves it in place, so from the second test on it is
        // usually there already and is counted off at once.
        if (!InGameObjPool::atlas()) InGameObjPool::init(done); else --pending;
        Asset::addAtlasByPath(TextureManager::ATLAS_INGAME, "res/sheet/inGame.atf", "res/sheet/inGame.xml", done);
        Asset::addAtlasByPath(TextureManager::ATLAS_MAIN_UI, "res/sheet/mainUI.atf", "res/sheet/mainUI.xml", done);
        for (const auto& set : kSkeletons) SkeletonLoader(set[0], set[1], done);
        for (const char* sheet : kSheets) {
            // The .atf path doubles as the atlas's name, and TearDown has to build the same string
            // to dispose it.
            const std::string atf = std::string(sheet) + ".atf";
            Asset::addAtlasByPath(atf, atf, std::string(sheet) + ".xml", done);
        }
        // Loads finish while the runtime steps. The limit of 40 turns a load that never ends into
        // a failed assertion instead of a hang.
        for (int i = 0; i < 40 && pending > 0; ++i) battle.runtime().step();
        ASSERT_EQ(pending, 0);
        ASSERT_TRUE(GameSceneUtil::vo && GameSceneUtil::vo->isSeaBattle);
        // Seeded after the loading, so that each test body starts at the same point of the random
        // sequence.
        Random::seed(4);
    }
    // Sheets and skeleton sets sit in static registries and would outlive the fixture. The in-game
    // atlas and the object pool are not released here.
    void TearDown() override {
        for (const char* sheet : kSheets) TextureManager::disposeAtlas(std::string(sheet) + ".atf");
        for (const auto& set : kSkeletons) SkeletonLoader::removeData(set[1]);
        TextureManager::disposeAtlas(TextureManager::ATLAS_MAIN_UI);
        Random::unseed();
    }
    // The battle juggler moved by hand, in steps of 100 ms.
    static void advance(double seconds) {
        // The margin guards against rounding: ten steps of 0.1 add up to slightly less than 1, and
        // without it advance(1) would take an eleventh step. Only the juggler moves; whatever runs
        // on a view's update() stands still.
        for (double t = 0; t < seconds - 1e-9; t += 0.1) GameFactory::juggler->advanceTime(0.1);
    }
    // A view in the state on its row at (x, y).
    static void put(const std::shared_ptr<ARoleView>& view, double x, double y, const std::string& state) {
        // The row is worked out from y, so a view is drawn among the figures of the line it stands
        // on: y 370 belongs to row 3.
        view->showAnimation(state);
        view->displayObject()->setPos(x, y);
        GameFactory::addToLine(MonsterFactory::getCurGridYByPosy(y), view->displayObject());
    }
    // The field as drawn now, saved for looking at.
    void shoot(const char* name) {
        // Renders once more before saving, so that changes made since the last step are in the
        // picture.
        battle.headless().frame();
        const auto out = std::filesystem::path(VARNHOLT_TEST_SHOT_DIR) / name;
        std::filesystem::create_directories(out.parent_path());
        // A failed save marks the test as failed but returns only from this helper; the test goes
        // on.
        ASSERT_TRUE(battle.stage().renderer()->savePng(out));
    }
    // Child access needs the sprite type. The result is null if the view's root is something else.
    static std::shared_ptr<engine::Sprite> figure(ARoleView& view) {
        return std::dynamic_pointer_cast<engine::Sprite>(view.displayObject());
    }

    vtest::BattleHarness battle{seaBattle()};
};

}  // namespace

TEST_F(EnemyHeroViews, ALandingMonsterLeavesItsRaftBlinkingOnItsRow) {
    auto view = ARoleView::create<MonsterView>(SOLDIER);
    // A soldier gets its raft only when told that it rides, unlike the boats in the next test,
    // which have theirs from creation.
    EXPECT_FALSE(view->raft());
    view->displayObject()->setPos(500, 370);  // row round(210 / 70) = 3
    GameFactory::addToLine(3, view->displayObject());
    view->setIsBoat(true);
    auto raft = view->raft();
    ASSERT_TRUE(raft);
    // Index 0 puts the raft behind the figure's other parts.
    EXPECT_EQ(figure(*view)->getChildAt(0), raft);
    ASSERT_EQ(raft->numChildren(), 2);  // the ripple under the raft
    auto ripple = std::dynamic_pointer_cast<engine::MovieClip>(raft->getChildAt(0));
    ASSERT_TRUE(ripple);
    // The ripple is a running clip, so it has to be on the battle juggler now and off it again
    // once the raft is gone.
    EXPECT_TRUE(GameFactory::juggler->contains(ripple));

    // Sea MOVE is drawn as rest; on land as walk.
    ASSERT_TRUE(view->showAnimation(RoleState::MOVE));
    EXPECT_EQ(view->currentClip()->preFix(), "daobing_rest_");
    view->setIsBoat(true);  // the same value: nothing
    view->setIsBoat(false);
    // On landing the raft changes parents, from the view to the line the view stands on. It goes
    // in at index 0, behind everyone on the row, and takes over the view's position, as it no
    // longer moves along with it.
    EXPECT_EQ(raft->parent(), view->displayObject()->parent());
    EXPECT_EQ(raft->parent()->getChildIndex(raft.get()), 0);
    EXPECT_DOUBLE_EQ(raft->x(), 500);
    EXPECT_DOUBLE_EQ(raft->y(), 370);
    // MOVE was already showing, drawn as rest. Going through ATK makes the second MOVE a real
    // change of state, which picks the walk clip.
    view->showAnimation(RoleState::ATK);
    view->showAnimation(RoleState::MOVE);
    EXPECT_EQ(view->currentClip()->preFix(), "daobing_walk_");

    // A held monster gets no update: its raft stands still.
    advance(1);
    EXPECT_TRUE(raft->visible());
    bool visible = true;
    // The raft flips every 200 ms: after 150 it is unchanged, 50 more flip it and raise the count.
    // Starting visible, six flips go off, on, off, on, off, on.
    for (int toggle = 1; toggle <= 6; ++toggle) {
        view->update(150);
        EXPECT_EQ(raft->visible(), visible) << toggle;
        view->update(50);
        visible = !visible;
        EXPECT_EQ(raft->visible(), visible) << toggle;
        EXPECT_EQ(view->blinkCount(), toggle);
    }
    // The seventh flip removes the raft instead of hiding it: it leaves its line, the view lets go
    // of it and the ripple leaves the juggler, so nothing runs on unseen.
    view->update(200);
    EXPECT_EQ(view->blinkCount(), 7);
    EXPECT_FALSE(raft->parent());
    EXPECT_FALSE(view->raft());
    EXPECT_FALSE(GameFactory::juggler->contains(ripple));
    // With the raft gone the blink is over; the count must not move again.
    view->update(1000);
    EXPECT_EQ(view->blinkCount(), 7);
}

TEST_F(EnemyHeroViews, BoatsShowOnlyTheirRippleAndShieldsRideTheRaft) {
    // Boats have a raft from creation, without setIsBoat(), and the ripple is its only child
    // because the boat's own art takes the place of the planks.
    auto raftOf = [](int id, double& rippleX, double& rippleY) {
        auto view = ARoleView::create<MonsterView>(id);
        auto raft = view->raft();
        EXPECT_TRUE(raft);
        EXPECT_EQ(raft->numChildren(), 1);
        rippleX = raft->getChildAt(0)->x();
        rippleY = raft->getChildAt(0)->y();
    };
    // The raft is 160 × 50 at x 10: the plain ripple would sit at (−100, 15).
    double x = 0, y = 0;
    raftOf(BOAT, x, y);
    // The offset depends on the class type: -180 and 25 for the boat, -115 and 18 for the battle
    // boat below.
    EXPECT_DOUBLE_EQ(x, -100 - 80);
    EXPECT_DOUBLE_EQ(y, 15 + 10);
    raftOf(BATTLE_BOAT, x, y);
    EXPECT_DOUBLE_EQ(x, -100 - 15);
    EXPECT_DOUBLE_EQ(y, 15 + 3);

    auto shield = ARoleView::create<MonsterView>(SHIELD);
    shield->destroyShield();  // no raft: nothing to show
    EXPECT_FALSE(shield->shield());
    shield->setIsBoat(true);
    // Child 0 is the ripple, child 1 the raft picture, which a shield soldier has at -30 instead
    // of the plain 10.
    EXPECT_DOUBLE_EQ(shield->raft()->getChildAt(1)->x(), -30);
    shield->addShield();
    ASSERT_TRUE(shield->shield());
    // Hung on the raft and not on the figure, so the shield goes wherever the raft goes.
    EXPECT_EQ(shield->shield()->parent(), shield->raft().get());
    EXPECT_DOUBLE_EQ(shield->shield()->pivotY(), 80);
    // Held so that the first shield can still be asked after it is replaced. destroyShield() takes
    // it off and puts the broken one in its place; the two are told apart by their pivot, 80 and
    // 40.
    const auto intact = shield->shield();
    shield->destroyShield();
    EXPECT_FALSE(intact->parent());
    EXPECT_DOUBLE_EQ(shield->shield()->pivotY(), 40);
    // Ripple, raft picture and broken shield: a replacement, not a fourth child.
    EXPECT_EQ(shield->raft()->numChildren(), 3);

    // The raft on the water goes with the view.
    shield->displayObject()->setPos(400, 300);
    shield->setIsBoat(false);
    // A pointer of its own, to see after the disposal that the raft has left its parent together
    // with its view.
    const auto water = shield->raft();
    ASSERT_TRUE(water && water->parent());
    shield->dispose();
    EXPECT_FALSE(water->parent());
}

TEST_F(EnemyHeroViews, AMapWithoutRaftArtTracesAndTheMonsterStillRides) {
    // The raft art is looked up by the map's name, so one changed name makes both the raft and the
    // shield miss.
    GameSceneUtil::vo->mapRes = "noSuchMap";
    vtest::TraceCapture traces;
    auto view = ARoleView::create<MonsterView>(SOLDIER);
    view->setIsBoat(true);
    view->addShield();
    // Missing art costs the picture, not the state: the monster still counts as riding.
    EXPECT_TRUE(view->isBoat());
    EXPECT_FALSE(view->shield());
    const auto count = [&](const std::string& text) {
        return std::count_if(traces.lines().begin(), traces.lines().end(),
                             [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    EXPECT_EQ(count("木排 not found"), 1);
    EXPECT_EQ(count("盾牌正常 not found"), 1);
    // One line for each missing picture and no others, so nothing is traced twice or on behalf of
    // the ripple.
    EXPECT_EQ(traces.lines().size(), 2u);
}

TEST_F(EnemyHeroViews, ABossSpeaksInOneBubbleFor3SecondsAfterItsLastLine) {
    auto boss = ARoleView::create<BossView>(BOSS);
    ASSERT_TRUE(boss->nameLabel());
    EXPECT_EQ(boss->nameLabel()->text(), "魔王");
    EXPECT_EQ(boss->nameLabel()->color(), MonsterView::BOSS_NAME_COLOUR);
    EXPECT_TRUE(boss->animationLayer()->filter());
    ASSERT_TRUE(boss->footRing());
    EXPECT_EQ(boss->footRing()->parent(), boss->backgroundBuffLayer().get());
    EXPECT_TRUE(boss->hpBarVisible());
    // Ten times the 500 ms after which a common role's bar hides.
    boss->update(5000);
    EXPECT_TRUE(boss->hpBarVisible());  // a boss's bar never hides by itself
    // Clips of one view run at different rates: the death at 12 frames a second, the attack at 25.
    EXPECT_DOUBLE_EQ(boss->cachedClip("dead")->fps(), 12);
    EXPECT_DOUBLE_EQ(boss->cachedClip("attack")->fps(), 25);

    boss->speak("");
    EXPECT_FALSE(boss->bubble());
    // The text holds a backslash and an n as two characters, the way a table row would carry a
    // break; the bubble must turn them into a real one.
    boss->speak("吾乃\\n魔王");
    const auto bubble = boss->bubble();
    ASSERT_TRUE(bubble);
    EXPECT_EQ(bubble->parent(), boss->displayObject().get());
    EXPECT_EQ(bubble->label()->text(), "吾乃\n魔王");
    // The second line comes 2 s in and starts the 3 s again. After 2.5 s more the bubble, 4.5 s
    // old, still stands; at 3.1 s after the second line it is gone.
    advance(2);
    boss->speak("退下");
    boss->speak("");  // leaves the shown line
    EXPECT_EQ(boss->bubble(), bubble);
    EXPECT_EQ(bubble->label()->text(), "退下");
    advance(2.5);
    EXPECT_TRUE(bubble->parent());
    advance(0.6);
    EXPECT_FALSE(bubble->parent());
    // The bubble is taken off and hung back on, not rebuilt: the pointer from the first line is
    // the one that shows again.
    boss->speak("再来");
    EXPECT_EQ(bubble->parent(), boss->displayObject().get());
}

TEST_F(EnemyHeroViews, ABlinkFadesOver1Point6SecondsAndTellsItsEndOnce) {
    auto boss = ARoleView::create<BossView>(BOSS);
    boss->showAnimation(RoleState::CREATING);
    int flashes = 0;
    boss->displayObject()->addEventListener(RoleEvent::FLASH_COMPLETE, [&](engine::Event&) { ++flashes; });
    boss->playFlashingAnima();
    // The boss counts as stopped for the length of the fade and is freed when it ends.
    EXPECT_TRUE(boss->isStopped());
    EXPECT_DOUBLE_EQ(boss->animationLayer()->alpha(), 0);
    ASSERT_TRUE(boss->flashRing());
    EXPECT_EQ(boss->flashRing()->parent(), boss->backgroundBuffLayer().get());
    advance(0.8);
    // Half of 1.6 s gives half the alpha. The tolerance is a little over one juggler step, 0.1 /
    // 1.6 = 0.0625.
    EXPECT_NEAR(boss->animationLayer()->alpha(), 0.5, 0.07);
    // Brings the total to 1.7 s, one step past the end, so that rounding in the steps cannot leave
    // the fade unfinished.
    advance(0.9);
    EXPECT_DOUBLE_EQ(boss->animationLayer()->alpha(), 1);
    EXPECT_EQ(flashes, 1);
    EXPECT_FALSE(boss->isStopped());
    EXPECT_FALSE(boss->flashRing());
    EXPECT_EQ(boss->backgroundBuffLayer()->numChildren(), 1);  // the foot ring alone
    // Waits well past the end to see that the event is not sent a second time.
    advance(2);
    EXPECT_EQ(flashes, 1);

    // With true the fade goes the other way and leaves the boss invisible.
    boss->playFlashingAnima(true);
    advance(1.7);
    EXPECT_DOUBLE_EQ(boss->animationLayer()->alpha(), 0);

    // Released half-way: no call, no event.
    auto gone = ARoleView::create<BossView>(BOSS);
    int goneFlashes = 0;
    gone->displayObject()->addEventListener(RoleEvent::FLASH_COMPLETE, [&](engine::Event&) { ++goneFlashes; });
    gone->playFlashingAnima();
    gone->speak("走");
    advance(1);
    // The view goes while its fade and its bubble's timer are both under way; the 3 s after it
    // must find nothing left to call.
    gone.reset();
    advance(3);
    EXPECT_EQ(goneFlashes, 0);
}

TEST_F(EnemyHeroViews, HeroesAreMirroredNamedWithTheirLevelAndLieAsOneTombstone) {
    auto hero = ARoleView::create<HeroView>(HERO, 12);
    // Here the animation layer is mirrored and not the whole view; the shadow warrior does it the
    // other way round.
    EXPECT_DOUBLE_EQ(hero->animationLayer()->scaleX(), -1);
    EXPECT_EQ(hero->nameLabel()->text(), "关羽Lv.12");
    EXPECT_TRUE(hero->hpBarVisible());
    hero->update(5000);
    EXPECT_TRUE(hero->hpBarVisible());
    EXPECT_TRUE(hero->cachedClip("rest")->touchable());

    // Set by hand, to show that showDeadFlag(false) brings the alpha back to 1 even where there is
    // no tombstone to take away.
    hero->displayObject()->setAlpha(0.3);
    hero->showDeadFlag(false);  // before any death: only the alpha
    EXPECT_DOUBLE_EQ(hero->displayObject()->alpha(), 1);
    EXPECT_FALSE(hero->tombstone());
    EXPECT_TRUE(hero->animationLayer()->visible());

    hero->showDeadFlag(true);
    // Each hero has one tombstone, made at the first death. Taking the flag away only detaches it,
    // and the next death hangs the same object back on.
    const auto stone = hero->tombstone();
    ASSERT_TRUE(stone);
    EXPECT_FALSE(hero->animationLayer()->visible());
    hero->showDeadFlag(false);
    EXPECT_FALSE(stone->parent());
    hero->showDeadFlag(true);
    EXPECT_EQ(hero->tombstone(), stone);
    EXPECT_EQ(stone->parent(), hero->displayObject().get());

    auto assist = ARoleView::create<AssistHeroView>(HERO, 3);
    EXPECT_EQ(assist->nameLabel()->text(), "援军 关羽Lv.3");
    EXPECT_EQ(assist->nameLabel()->color(), 0xFFEF40u);

    // In a tutorial level the label leaves out the level and shows the bare name. The type is read
    // when the view is built, so it has to be set first.
    GameSceneUtil::vo->type = "TYPE_TUTORIAL";
    EXPECT_EQ(ARoleView::create<HeroView>(HERO, 12)->nameLabel()->text(), "关羽");
}

TEST_F(EnemyHeroViews, AProtectedHeroHasOneRingEachLife) {
    auto npc = ARoleView::create<NpcView>(HERO, 5);
    EXPECT_EQ(npc->nameLabel()->color(), 0x82FF6Du);
    // A death clears the buff layer and the ring with it; the revive must put it back, so the
    // layer goes 0, 1 in each life.
    for (int life = 0; life < 2; ++life) {
        npc->removeAllBuffEffect();  // the model at the death and the revive
        EXPECT_EQ(npc->backgroundBuffLayer()->numChildren(), 0);
        npc->showRevive();
        EXPECT_EQ(npc->backgroundBuffLayer()->numChildren(), 1) << life;
    }
    // A revive with no death before it must not stack a second ring.
    npc->showRevive();
    EXPECT_EQ(npc->backgroundBuffLayer()->numChildren(), 1);
}

TEST_F(EnemyHeroViews, TheFactoryBuildsEachKindAndBlocksStandAtOnce) {
    BattleViewFactory factory;
    // The factory hands out the boundary type, so each cast also proves which class was built for
    // the kind.
    auto hero = std::dynamic_pointer_cast<HeroView>(factory.makeRoleView(RoleViewKind::Hero, HERO, 7));
    ASSERT_TRUE(hero);
    EXPECT_EQ(hero->level(), 7);
    EXPECT_TRUE(std::dynamic_pointer_cast<NpcView>(factory.makeRoleView(RoleViewKind::Npc, HERO, 1)));
    EXPECT_TRUE(std::dynamic_pointer_cast<AssistHeroView>(factory.makeRoleView(RoleViewKind::AssistHero, HERO, 1)));
    auto pvp = std::dynamic_pointer_cast<BossView>(factory.makeRoleView(RoleViewKind::PvpBoss, BOSS, 9));
    ASSERT_TRUE(pvp);
    EXPECT_EQ(pvp->nameLabel()->text(), "魔王Lv.9");
    // The fourth argument is the id of the one being guarded: the label takes 魔王 from that row and
    // adds 的护卫, and the soldier's own name is not used.
    auto guard = std::dynamic_pointer_cast<MonsterView>(factory.makeRoleView(RoleViewKind::Guard, SOLDIER, 1, BOSS));
    ASSERT_TRUE(guard);
    EXPECT_EQ(guard->nameLabel()->text(), "魔王的护卫");
    EXPECT_TRUE(std::dynamic_pointer_cast<MonsterView>(factory.makeRoleView(RoleViewKind::Monster, SOLDIER)));

    // The id passed is 0: the block kinds find their rows by themselves. They also stand in IDLE
    // with a clip already playing, although nobody called showAnimation().
    for (RoleViewKind kind : {RoleViewKind::Stone, RoleViewKind::Iron}) {
        auto block = std::dynamic_pointer_cast<ARoleView>(factory.makeRoleView(kind, 0));
        ASSERT_TRUE(block);
        EXPECT_EQ(block->state(), RoleState::IDLE);
        ASSERT_TRUE(block->currentClip());
        EXPECT_FALSE(block->cachedClip("walk"));
        EXPECT_TRUE(block->cachedClip("dead"));
    }

    // Effects: a named clip of the object atlas centred, an image, nothing.
    auto bolt = factory.makeEffectView({"leiji_view_"});
    ASSERT_TRUE(bolt);
    const auto size = factory.sizeOf(*bolt);
    EXPECT_GT(size.width, 0);
    // A pivot at half the width makes the effect's position its middle.
    EXPECT_DOUBLE_EQ(bolt->pivotX(), size.width / 2);
    EXPECT_FALSE(factory.makeEffectView({""}));
}

TEST_F(EnemyHeroViews, AGoldDummysPlusThreeRisesAndStaysTillTheDummyGoes) {
    vtest::TraceCapture traces;  // the soldier's sheet has no born or disp frames
    BattleViewFactory factory;
    auto dummy = std::dynamic_pointer_cast<WoodManView>(factory.makeRoleView(RoleViewKind::WoodMan, SOLDIER));
    ASSERT_TRUE(dummy);
    EXPECT_TRUE(dummy->cachedClip("rest"));
    EXPECT_FALSE(dummy->cachedClip("walk"));
    EXPECT_TRUE(std::dynamic_pointer_cast<ElephantView>(factory.makeRoleView(RoleViewKind::Elephant, SOLDIER)));

    dummy->showAddThreePoint();
    const auto plus = dummy->addThree();
    ASSERT_TRUE(plus);
    EXPECT_EQ(plus->parent(), dummy->effectLayer().get());
    // The rise goes from 0 to -40, where smaller y is higher. At 0.3 s it is on its way, at 0.6 s
    // it has arrived.
    advance(0.3);
    EXPECT_LT(plus->y(), 0);
    advance(0.3);
    EXPECT_DOUBLE_EQ(plus->y(), -40);
    // Nothing removes the picture after the rise; it goes only with the dummy.
    advance(2);
    EXPECT_EQ(plus->parent(), dummy->effectLayer().get());
    dummy->dispose();
    EXPECT_FALSE(plus->parent());

    // Released while rising: the tween touches nothing alive.
    auto early = ARoleView::create<WoodManView>(SOLDIER);
    early->showAddThreePoint();
    // No check follows the reset: that the juggler can run on past the end of the rise is the test
    // itself.
    advance(0.2);
    early.reset();
    advance(1);
}

TEST_F(EnemyHeroViews, TheRaidBossShowsTheDamageDealtOverItsRaidBar) {
    BattleViewFactory factory;
    auto raid = std::dynamic_pointer_cast<RaidBossView>(factory.makeRoleView(RoleViewKind::RaidBoss, RAID));
    ASSERT_TRUE(raid);
    // The small bar exists as an object but hangs on nothing, and neither showHPBar() here nor the
    // death and revive at the end may bring it up.
    EXPECT_FALSE(raid->hpBar()->parent());  // no small bar
    raid->showHPBar(10, 100);
    EXPECT_FALSE(raid->hpBarVisible());
    EXPECT_TRUE(raid->cachedClip("rest"));
    // A raid boss stands in place, so its view builds no clips for walking or attacking.
    EXPECT_FALSE(raid->cachedClip("walk"));
    EXPECT_FALSE(raid->cachedClip("attack"));

    const auto& label = raid->damageLabel();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), "造成伤害");
    EXPECT_EQ(label->color(), 0xFF0000u);
    EXPECT_DOUBLE_EQ(label->x(), -label->width() / 2);
    EXPECT_DOUBLE_EQ(label->y(), 10);
    const auto& bar = raid->raidBar();
    ASSERT_TRUE(bar);
    EXPECT_DOUBLE_EQ(bar->x(), -80);  // centred under the label, 4 px below it
    EXPECT_DOUBLE_EQ(bar->y(), 10 + label->height() + 4);

    struct Case {
        double damage, hp, maxHp;
        const char* text;
        double fill;
    };
    // A full bar is 158 wide, so 500 of 1000 fills 79. The damage is rounded, 1234.6 to 1235 and
    // 0.4 to 0, and 5e9 shows that it is not squeezed into 32 bits. Negative HP and a maximum of 0
    // both leave the bar empty.
    for (const Case& c : {Case{0.4, 1000, 1000, "造成伤害：0", 158}, Case{1234.6, 500, 1000, "造成伤害：1235", 79},
                          Case{5e9, -10, 1000, "造成伤害：5000000000", 0}, Case{3, 10, 0, "造成伤害：3", 0}}) {
        raid->setHPBar(c.damage, c.hp, c.maxHp);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_DOUBLE_EQ(bar->fillWidth(), c.fill) << c.text;
    }
    // Converting NaN to an integer is undefined in C++, so the text has to settle on 0 before
    // that.
    EXPECT_EQ(RaidBossView::damageText(std::nan("")), "造成伤害：0");

    raid->speak("哥还会回来的！");
    ASSERT_TRUE(raid->bubble());
    // The raid boss's bubble has a place of its own, left of the origin and well above the figure.
    EXPECT_DOUBLE_EQ(raid->bubble()->x(), -125);
    EXPECT_DOUBLE_EQ(raid->bubble()->y(), -280);
    // The damage label and the raid bar stand in for the HP bar here, so hiding it has to hide
    // both.
    raid->hideHPBar();  // the placement figure
    EXPECT_FALSE(label->visible());
    EXPECT_FALSE(bar->visible());
    raid->showAnimation(RoleState::DEAD);
    raid->showRevive();
    EXPECT_FALSE(raid->hpBar()->parent());
}

TEST_F(EnemyHeroViews, ACloneBlinksInAt12FramesASecondAndTellsItsBirthOnce) {
    BattleViewFactory factory;
    // The last argument names the boss being copied: its name, 魔王, plus 的分身 makes the label.
    auto clone = std::dynamic_pointer_cast<BossMirrorView>(factory.makeRoleView(RoleViewKind::BossMirror, BOSS, 1, BOSS));
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->nameLabel()->text(), "魔王的分身");
    EXPECT_EQ(clone->nameLabel()->color(), MonsterView::BOSS_NAME_COLOUR);
    // The clone shares the boss's name colour and filter but has neither its foot ring nor its
    // lasting bar.
    EXPECT_TRUE(clone->animationLayer()->filter());
    EXPECT_FALSE(clone->footRing());
    EXPECT_FALSE(clone->hpBarVisible());  // a clone's bar is a monster's
    int born = 0, flashes = 0;
    // Both events are counted because the clone ends the same blink with a different one:
    // GUARD_BORN_COMPLETE must come once and FLASH_COMPLETE not at all.
    clone->displayObject()->addEventListener(RoleEvent::GUARD_BORN_COMPLETE, [&](engine::Event&) { ++born; });
    clone->displayObject()->addEventListener(RoleEvent::FLASH_COMPLETE, [&](engine::Event&) { ++flashes; });
    clone->showAnimation(RoleState::CREATING);
    // Entering the scene starts the blink; nobody calls playFlashingAnima() here.
    clone->onAddToScene();
    EXPECT_TRUE(clone->isStopped());
    EXPECT_DOUBLE_EQ(clone->animationLayer()->alpha(), 0);
    ASSERT_TRUE(clone->flashRing() && clone->flashEffect());
    EXPECT_DOUBLE_EQ(clone->flashRing()->fps(), 12);
    EXPECT_DOUBLE_EQ(clone->flashEffect()->fps(), 12);
    advance(0.8);
    EXPECT_NEAR(clone->animationLayer()->alpha(), 0.5, 0.07);
    advance(0.9);
    EXPECT_DOUBLE_EQ(clone->animationLayer()->alpha(), 1);
    EXPECT_EQ(born, 1);
    EXPECT_EQ(flashes, 0);
    EXPECT_FALSE(clone->isStopped());
    EXPECT_FALSE(clone->flashRing());
    // The flash ring was the only thing on this layer. The boss keeps one child there, its foot
    // ring.
    EXPECT_EQ(clone->backgroundBuffLayer()->numChildren(), 0);
    advance(2);
    EXPECT_EQ(born, 1);

    // Released at 1 s: its clips leave the clock, nothing is sent.
    auto gone = ARoleView::create<BossMirrorView>(BOSS, BOSS);
    int goneBorn = 0;
    gone->displayObject()->addEventListener(RoleEvent::GUARD_BORN_COMPLETE, [&](engine::Event&) { ++goneBorn; });
    gone->onAddToScene();
    // A pointer of its own, so that the juggler can be asked about the ring after the view is
    // gone.
    const auto ring = gone->flashRing();
    advance(1);
    gone.reset();
    EXPECT_FALSE(GameFactory::juggler->contains(ring));
    advance(3);
    EXPECT_EQ(goneBorn, 0);
}

TEST_F(EnemyHeroViews, TwoStageMonstersKeepTheirBarThroughTheFirstDeathAndRiseInTheirSecondForm) {
    BattleViewFactory factory;
    auto step = std::dynamic_pointer_cast<StepMonsterView>(factory.makeRoleView(RoleViewKind::StepMonster, STEP));
    ASSERT_TRUE(step);
    // Clips of both stages are there from creation, so the second form has nothing left to load
    // when it rises.
    for (const char* action : {"walk", "attack", "dead", "rest", "walk2", "attack2", "dead2", "rest2"})
        EXPECT_TRUE(step->cachedClip(action)) << action;
    EXPECT_DOUBLE_EQ(step->cachedClip("walk2")->fps(), step->cachedClip("walk")->fps());  // both at the walk's rate
    // Gives "none" when no clip is playing, so a failed check prints a word instead of crashing on
    // null.
    const auto prefix = [](const ARoleView& view) { return view.currentClip() ? view.currentClip()->preFix() : "none"; };

    EXPECT_TRUE(step->showAnimation(RoleState::MOVE));
    EXPECT_EQ(prefix(*step), "yaodao_walk_");
    EXPECT_EQ(step->currentClip()->currentFrame(), 1);  // from index 1, not a random frame
    EXPECT_FALSE(step->showAnimation(RoleState::RUSH));  // no clip of its own
    // A state without a clip also takes down the one that was playing; the walk does not run on
    // under RUSH.
    EXPECT_FALSE(step->currentClip());
    EXPECT_FALSE(step->showAnimation(RoleState::CREATING));
    // Puts the bar up just before the death, so that finding it afterwards says something about
    // the death.
    step->showHPBar(0, 100);
    EXPECT_TRUE(step->showAnimation(RoleState::DEAD));
    EXPECT_EQ(prefix(*step), "yaodao_dead_");
    EXPECT_TRUE(step->hpBar()->parent());  // the first death keeps the bar

    step->setCurStep(2);  // the model raises the stage, then shows IDLE
    // The state names are the same in both stages; the stage set before the call picks the clip
    // with the 2. Setting it after showAnimation() would be too late for that state.
    step->showAnimation(RoleState::IDLE);
    EXPECT_EQ(prefix(*step), "yaodao_rest2_");
    step->showAnimation(RoleState::MOVE);
    EXPECT_EQ(prefix(*step), "yaodao_walk2_");
    EXPECT_EQ(step->currentClip()->currentFrame(), 1);
    step->showAnimation(RoleState::ATK);
    EXPECT_EQ(prefix(*step), "yaodao_attack2_");
    step->showAnimation(RoleState::DEAD);
    EXPECT_EQ(prefix(*step), "yaodao_dead2_");
    EXPECT_FALSE(step->hpBar()->parent());  // gone at the second death

    // The tank on the skeletal path: its second form attacks with "attack".
    auto tank = std::dynamic_pointer_cast<TankView>(factory.makeRoleView(RoleViewKind::Tank, TANK));
    ASSERT_TRUE(tank && tank->armature());
    const auto playing = [&] { return tank->armature()->animation().lastAnimationName(); };
    struct Case {
        int step;
        const char* state;
        const char* animation;
    };
    // The rows run in order on one tank, the whole first stage before the second. In stage two
    // MOVE, IDLE and DEAD take the animation with the 2, CREATING shares rest2 with IDLE, and ATK
    // and SKILL keep their plain names.
    for (const Case& c : {Case{1, "MOVE", "walk"}, Case{1, "ATK", "attack"}, Case{1, "IDLE", "rest"},
                          Case{1, "RUSH", "rush"}, Case{1, "DEAD", "dead"}, Case{2, "IDLE", "rest2"},
                          Case{2, "MOVE", "walk2"}, Case{2, "ATK", "attack"}, Case{2, "CREATING", "rest2"},
                          Case{2, "SKILL", "skill"}, Case{2, "DEAD", "dead2"}}) {
        tank->setCurStep(c.step);
        EXPECT_TRUE(tank->showAnimation(c.state)) << c.state;
        EXPECT_EQ(playing(), c.animation) << c.step << " " << c.state;
        // Has to be checked inside the loop: the last row is the second death, which takes the bar
        // off for the check below.
        if (c.step == 1 && std::string(c.state) == "DEAD") {
            EXPECT_TRUE(tank->hpBar()->parent());
        }
    }
    EXPECT_FALSE(tank->hpBar()->parent());
}

TEST_F(EnemyHeroViews, TheShadowWarriorIsMirroredWholeAndAnEnemyOneFlippedBack) {
    BattleViewFactory factory;
    auto shadow = std::dynamic_pointer_cast<ShadowLvBuView>(factory.makeRoleView(RoleViewKind::ShadowLvBu, LVBU));
    ASSERT_TRUE(shadow);
    ASSERT_TRUE(shadow->armature());  // "anyinglvbu", whatever the row's res
    EXPECT_EQ(shadow->armature()->name(), "anyinglvbu");
    // The whole view carries the mirroring here, so the animation layer has to stay at 1: two
    // factors of -1 would cancel out.
    EXPECT_DOUBLE_EQ(shadow->displayObject()->scaleX(), -1);
    EXPECT_DOUBLE_EQ(shadow->animationLayer()->scaleX(), 1);  // mirrored once, not twice
    EXPECT_FALSE(shadow->nameLabel());
    for (const char* state : {"BORN", "SKILL", "IDLE", "DISP"}) EXPECT_TRUE(shadow->showAnimation(state)) << state;

    // The arena enemy's clone: its model turns the whole view back.
    auto enemy = std::dynamic_pointer_cast<ShadowLvBuView>(factory.makeRoleView(RoleViewKind::ShadowLvBu, LVBU));
    // The scale is negated, not set: -1 becomes 1, and since the animation layer was never
    // mirrored the figure now faces as drawn.
    enemy->displayObject()->setScaleX(-enemy->displayObject()->scaleX());
    EXPECT_DOUBLE_EQ(enemy->displayObject()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(enemy->animationLayer()->scaleX(), 1);

    // Without the set: one line naming the armature and the row's res.
    SkeletonLoader::removeData("anyinglvbu");
    // Begins after the set is removed and before the view is built, so that it holds only what
    // this creation traces.
    vtest::TraceCapture traces;
    auto bare = ARoleView::create<ShadowLvBuView>(LVBU);
    EXPECT_FALSE(bare->armature());
    // An assertion, not an expectation, because the next two lines read the first entry.
    ASSERT_EQ(traces.lines().size(), 1u);
    EXPECT_NE(traces.lines()[0].find("anyinglvbu"), std::string::npos);
    EXPECT_NE(traces.lines()[0].find("hero10122"), std::string::npos);
}

TEST_F(EnemyHeroViews, APlacementFigureAnimatesOnTheGlobalJugglerWhileTheBattleStands) {
    // The false takes the figure off the battle's juggler and puts it on the stage's, so it can
    // move while the battle is paused. The fighter beside it is built without it, for comparison.
    auto figure = ARoleView::create<HeroView>(HERO, 5, false);
    auto fighter = ARoleView::create<HeroView>(HERO, 5);
    for (const auto& view : {figure, fighter}) {
        // Both views get the same state, so only the juggler they sit on can make a difference.
        ASSERT_TRUE(view->showAnimation(RoleState::ATK));
        view->hideHPBar();
    }
    EXPECT_FALSE(figure->hpBarVisible());
    EXPECT_TRUE(engine::Stage::juggler().contains(figure->currentClip()));
    EXPECT_FALSE(GameFactory::juggler->contains(figure->currentClip()));
    // Only the display engine's clock moves (the battle scene is paused).
    for (int i = 0; i < 6; ++i) engine::Stage::juggler().advanceTime(0.04);
    // 6 × 0.04 = 0.24 s have passed on the stage's juggler. The fighter sits on the battle's,
    // which was not advanced, and is still on its first frame.
    EXPECT_GT(figure->currentClip()->currentFrame(), 1);
    EXPECT_EQ(fighter->currentClip()->currentFrame(), 1);
}

TEST_F(EnemyHeroViews, EnemyViewsAsThePlayerSeesThem) {
    auto rafted = ARoleView::create<MonsterView>(SHIELD);
    rafted->setIsBoat(true);
    rafted->addShield();
    put(rafted, 780, 440, RoleState::MOVE);
    auto boss = ARoleView::create<BossView>(BOSS);
    put(boss, 560, 300, RoleState::IDLE);
    boss->speak("尔等\\n休想过去");
    boss->showHPBar(70, 100);
    auto raid = ARoleView::create<RaidBossView>(RAID);
    put(raid, 300, 300, RoleState::IDLE);
    // Reads 12345 in the label and fills 600 / 1000 of 158, or 94.8, of the bar.
    raid->setHPBar(12345.4, 600, 1000);
    auto clone = ARoleView::create<BossMirrorView>(BOSS, BOSS);
    put(clone, 420, 510, RoleState::CREATING);
    // Called after put(), so the blink starts with the clone already in CREATING and on its row.
    clone->onAddToScene();
    auto step = ARoleView::create<StepMonsterView>(STEP);
    // Set before put(), which shows MOVE and so picks the clip of the second stage.
    step->setCurStep(2);
    put(step, 640, 510, RoleState::MOVE);
    auto dummy = ARoleView::create<WoodManView>(5001);
    put(dummy, 860, 230, RoleState::IDLE);
    dummy->showAddThreePoint();
    battle.frames(24);  // 0.8 s: the clone half faded in, the "+3" risen
    // The one value checked here; the rest is for the eye. The tolerance is wider than in the
    // clone's own test, as whole battle frames drive the fade.
    EXPECT_NEAR(clone->animationLayer()->alpha(), 0.5, 0.1);
    shoot("enemy-views.png");
}

TEST_F(EnemyHeroViews, HeroSideViewsAsThePlayerSeesThem) {
    auto hero = ARoleView::create<HeroView>(HERO, 12);
    put(hero, 240, 230, RoleState::IDLE);
    auto assist = ARoleView::create<AssistHeroView>(HERO, 6);
    put(assist, 240, 370, RoleState::IDLE);
    auto npc = ARoleView::create<NpcView>(HERO, 4);
    put(npc, 240, 510, RoleState::IDLE);
    auto dead = ARoleView::create<HeroView>(HERO, 8);
    put(dead, 400, 230, RoleState::IDLE);
    // After put(), so the tombstone covers a hero who was already standing on his row.
    dead->showDeadFlag(true);
    auto shadow = ARoleView::create<ShadowLvBuView>(LVBU);
    put(shadow, 400, 370, RoleState::SKILL);
    auto stone = ARoleView::create<StoneView>();
    put(stone, 560, 300, RoleState::IDLE);
    auto iron = ARoleView::create<IronView>();
    put(iron, 560, 440, RoleState::IDLE);
    // A third of a second, enough for the clips to leave their first frame before the picture is
    // taken.
    battle.frames(10);
    shoot("hero-views.png");
}

TEST_F(EnemyHeroViews, ModelsReachTheSpecialViewsThroughTheBoundaryAndOtherViewsIgnoreIt) {
    BattleViewFactory factory;
    // Held as the interface the models use, so each call goes through the boundary; the casts
    // further down only read the result.
    std::shared_ptr<IRoleView> raid = factory.makeRoleView(RoleViewKind::RaidBoss, RAID);
    raid->setHPBar(99.5, 1, 2);
    raid->speak("时间不早了，赶紧撤退！");
    auto raidView = std::dynamic_pointer_cast<RaidBossView>(raid);
    // 99.5 is rounded up to 100, and 1 of 2 HP fills half of 158, which is 79.
    EXPECT_EQ(raidView->damageLabel()->text(), "造成伤害：100");
    EXPECT_DOUBLE_EQ(raidView->raidBar()->fillWidth(), 79);
    EXPECT_TRUE(raidView->bubble());

    std::shared_ptr<IRoleView> step = factory.makeRoleView(RoleViewKind::StepMonster, STEP);
    step->setCurStep(2);
    step->showAnimation(RoleState::IDLE);
    EXPECT_EQ(std::dynamic_pointer_cast<ARoleView>(step)->currentClip()->preFix(), "yaodao_rest2_");

    std::shared_ptr<IRoleView> boss = factory.makeRoleView(RoleViewKind::Boss, BOSS);
    boss->speak("受死吧！");
    EXPECT_TRUE(std::dynamic_pointer_cast<BossView>(boss)->bubble());
    std::shared_ptr<IRoleView> hero = factory.makeRoleView(RoleViewKind::Hero, HERO, 3);
    hero->showDeadFlag(true);
    EXPECT_TRUE(std::dynamic_pointer_cast<HeroView>(hero)->tombstone());
    // Nothing is checked after this call: the hero's view only has to accept it.
    hero->showSkillReadyAnima();

    // A plain monster has no bubble, no blink, no stages.
    std::shared_ptr<IRoleView> soldier = factory.makeRoleView(RoleViewKind::Monster, SOLDIER);
    // These calls belong to the boss and two-stage views. On a plain monster they must pass
    // without effect, so a model may make them without knowing which view it has.
    soldier->speak("…");
    soldier->playFlashingAnima();
    soldier->setCurStep(2);
    auto plain = std::dynamic_pointer_cast<MonsterView>(soldier);
    EXPECT_FALSE(plain->bubble());
    EXPECT_FALSE(plain->flashRing());
    EXPECT_FALSE(plain->isStopped());
}
