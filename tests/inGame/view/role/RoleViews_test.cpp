// The role views with the generated art on a running battle: a frame-clip row
// (hero10001's sheet) and a skeletal one (hero10095's set), the presentation
// stream seeded 4, the clocks moved by battle frames of 33 ms.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "data/gameConst/RoleState.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "engine/skeleton/Armature.h"
#include "engine/skeleton/SkeletonEvent.h"
#include "inGame/GameScene.h"
#include "inGame/model/BuffModel.h"
#include "inGame/model/role/RoleEvent.h"
#include "inGame/model/role/RoleProbes.h"
#include "inGame/view/role/ARoleView.h"
#include "inGame/view/role/HpBar.h"
#include "inGame/view/role/RaidHpAnima.h"
#include "inGame/view/skillAnima/SimpleDBSkillMC.h"
#include "managers/TextureManager.h"
#include "support/TraceCapture.h"
#include "toolkit/asset/Asset.h"
#include "toolkit/asset/InGameObjPool.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/utils/Random.h"
#include "TestPaths.h"

using namespace varnholt;

namespace {

// The ids key the rows SetUp fills in and are what the tests hand to ARoleView::create, so an id
// added here needs its own viewRow call there.
enum ViewRow {
    CLIP = 9101,       // frames of hero10001, speed 60, hit frame 8, skill frame 3
    CLIP_FAST = 9102,  // the same at speed 100, hit frame 3
    CLIP_SLOW = 9103,  // speed 4: a walk below 1 frame a second
    REST_ONLY = 9104,  // a sheet without the row's frames
    BONES = 9105,      // hero10095's armature, speed 40
    MONSTER = 9106,    // a base monster drawn in frames
};

// Builds one table row as XML. The baseMonster flag sets classType and isBaseMonster together. The
// fixed values come back as expected numbers in the tests: pivot 60/110 on the animation layer,
// hpHeight 100 as a bar at y -100, skillPointFrame 3 in the skill hit check.
std::string viewRow(int id, const std::string& res, bool bones, int speed, int hitFrame, int extraSkill = 1,
                    bool baseMonster = false) {
    return "<row><id>" + std::to_string(id) + "</id><classType>" + (baseMonster ? "1" : "0") + "</classType><res>" +
           res + "</res><useBones>" + (bones ? "1" : "0") + "</useBones><isBaseMonster>" + (baseMonster ? "1" : "0") +
           "</isBaseMonster><speed>" + std::to_string(speed) + "</speed><pivotX>60</pivotX><pivotY>110</pivotY>"
           "<hpHeight>100</hpHeight><hitAreaHeight>90</hitAreaHeight><hitPointFrame>" + std::to_string(hitFrame) +
           "</hitPointFrame><skillPointFrame>3</skillPointFrame><defaultSkill>" + std::to_string(extraSkill) +
           "</defaultSkill><range>100</range><weight>100</weight><thinkPeriod>2000</thinkPeriod></row>";
}

// Serves both as the atlas key and as the path of the texture file, so SetUp passes it twice and
// TearDown disposes the atlas by the same string.
const char* const kClipSheet = "res/sheet/character/hero10001.atf";

class RoleViews : public ::testing::Test {
protected:
    // The rows go in before the battle starts, and the art is loaded by stepping the battle's
    // runtime, so the battle has to be running before the wait loop. The wait must end before a
    // test creates a view, because the tests expect clips and armatures to be there at once.
    void SetUp() override {
        vtest::fillRoleRows();
        vtest::fillRows("hero", viewRow(CLIP, "hero10001", false, 60, 8) + viewRow(CLIP_FAST, "hero10001", false, 100, 3) +
                                    viewRow(CLIP_SLOW, "hero10001", false, 4, 8) +
                                    viewRow(REST_ONLY, "restonly", false, 60, 8, 0) +
                                    viewRow(BONES, "hero10095", true, 40, 8) +
                                    viewRow(MONSTER, "daobing", false, 40, 3, 0, true));
        battle.start();
        battle.runUntilFighting();
        // Counts the six loads that report through done: the object pool, four atlases and
        // hero10095's skeleton. Another load that uses done has to raise this number, or the wait
        // ends too early and the check for 0 fails.
        int pending = 6;
        const auto done = [&] { --pending; };
        // The pool can still hold its atlas from an earlier test in the same process. Then init is
        // not called and its share of the count is taken off by hand, otherwise pending would
        // stick at 1.
        if (!InGameObjPool::atlas()) InGameObjPool::init(done); else --pending;
        Asset::addAtlasByPath(TextureManager::ATLAS_INGAME, "res/sheet/inGame.atf", "res/sheet/inGame.xml", done);
        Asset::addAtlasByPath(kClipSheet, kClipSheet, "res/sheet/character/hero10001.xml", done);
        Asset::addAtlasByPath("res/sheet/character/daobing.atf", "res/sheet/character/daobing.atf",
                              "res/sheet/character/daobing.xml", done);
        // A skill sheet: the revive frames under the name "reborn".
        Asset::addAtlasByPath("res/sheet/skill/reborn.atf", "res/sheet/inGame.atf", "res/sheet/inGame.xml", done);
        // The set is registered under the short name, and that name, not the path, is what
        // TearDown removes.
        SkeletonLoader("res/sheet/character/hero10095", "hero10095", done);
        bool gx = false;
        // Loaded with two more arguments than hero10095 and with its own flag, so it is not part
        // of the count of six.
        SkeletonLoader("res/sheet/effect/gx", "gx", [&] { gx = true; }, false, true);
        // The step limit turns a load that never reports into a failed assertion below instead of
        // an endless loop.
        for (int i = 0; i < 40 && (pending > 0 || !gx); ++i) battle.runtime().step();
        ASSERT_EQ(pending, 0);
        ASSERT_TRUE(gx);
        // Seeding comes last, so whatever loading may have drawn does not shift the start frames a
        // test sees.
        Random::seed(4);
    }
    // Runs after the test body's local views are destroyed and before the battle member goes. The
    // in-game atlas and the object pool are not released here, which is why SetUp has to cope with
    // a pool that is already filled.
    void TearDown() override {
        SkeletonLoader::removeData("hero10095");
        SkeletonLoader::removeData("gx");
        for (const char* key : {kClipSheet, "res/sheet/character/daobing.atf", "res/sheet/skill/reborn.atf"})
            TextureManager::disposeAtlas(key);
        Random::unseed();
    }

    // Records the view's events in order.
    void listen(ARoleView& view) {
        // The handlers write to the fixture's one list, whichever view sends the event, so a test
        // clears the list between phases. A view listened to earlier keeps reporting: a second
        // view's events can only be read cleanly once the first one's one-shot has finished.
        for (const char* type : {engine::Event::COMPLETE, RoleEvent::ANIMA_HIT_POINT, RoleEvent::ANIM_SKILL_HIT_POINT})
            view.displayObject()->addEventListener(type, [this](engine::Event& e) { events.push_back(e.type()); });
    }
    // Gives the view's root as a container so tests can check child order: index 1 is the
    // animation layer, index 2 the HP bar. The result is null if the root is not a Sprite.
    [[nodiscard]] static std::shared_ptr<engine::Sprite> figure(ARoleView& view) {
        return std::dynamic_pointer_cast<engine::Sprite>(view.displayObject());
    }

    vtest::BattleHarness battle{vtest::seed3()};
    std::vector<std::string> events;
};

// A frame-clip view whose attack has six frames.
class SixFrameView : public ARoleView {
    // Gives code inside ARoleView, such as create<SixFrameView>, access to this class's protected
    // members.
    friend class ARoleView;
    using ARoleView::ARoleView;

protected:
    // Lets the base class build the clip, then swaps an attack clip for one made of the first six
    // textures of the same sheet. Other actions and a null result pass through unchanged. The
    // sheet must hold at least six attack frames.
    std::shared_ptr<engine::MovieClip> createAnima(const std::string& atlas, const std::string& prefix,
                                                   double fps) override {
        auto clip = ARoleView::createAnima(atlas, prefix, fps);
        if (!clip || prefix.find("_attack_") == std::string::npos) return clip;
        std::vector<std::shared_ptr<engine::Texture>> six;
        for (int i = 0; i < 6; ++i) six.push_back(Asset::getTextures(atlas, prefix)->at(std::size_t(i)));
        // The base class's full-length clip is not handed on, so it is disposed here. The new clip
        // is built from textures and rate alone and needs its prefix set again.
        clip->dispose();
        auto shorter = std::make_shared<engine::MovieClip>(six, fps);
        shorter->setPreFix(prefix);
        return shorter;
    }
};

}  // namespace

TEST_F(RoleViews, AFrameClipRoleShowsEachStateWithItsLoopAndStart) {
    auto view = ARoleView::create(CLIP);
    EXPECT_FALSE(view->currentClip());  // nothing before the first state
    // The five clips are cached when the view is created, before a state asks for one.
    for (const char* action : {"walk", "attack", "dead", "rest", "skill"}) EXPECT_TRUE(view->cachedClip(action)) << action;
    EXPECT_EQ(figure(*view)->getChildAt(1), view->animationLayer());
    EXPECT_DOUBLE_EQ(view->animationLayer()->pivotX(), 60);
    EXPECT_DOUBLE_EQ(view->animationLayer()->pivotY(), 110);

    struct Case {
        std::string state;
        const char* prefix;
        bool loops;
    };
    // Six states share five clips: CREATING shows the rest clip, as IDLE does. The order
    // alternates one-shots and loops, so no state follows itself and each pass is a real change.
    for (const Case& c : {Case{RoleState::ATK, "hero10001_attack_", false}, Case{RoleState::MOVE, "hero10001_walk_", true},
                          Case{RoleState::DEAD, "hero10001_dead_", false}, Case{RoleState::IDLE, "hero10001_rest_", true},
                          Case{RoleState::SKILL, "hero10001_skill_", false}, Case{RoleState::CREATING, "hero10001_rest_", true}}) {
        ASSERT_TRUE(view->showAnimation(c.state, true)) << c.state;  // useSkill2 changes nothing here
        const auto& clip = view->currentClip();
        EXPECT_EQ(clip->preFix(), c.prefix);
        EXPECT_EQ(clip->loop(), c.loops);
        EXPECT_EQ(clip->parent(), view->animationLayer().get());
        // A single child means the clip of the state before has left the layer; the new one is not
        // laid over it.
        EXPECT_EQ(view->animationLayer()->numChildren(), 1);
        EXPECT_TRUE(GameFactory::juggler->contains(clip));
        // A one-shot begins at index 1, not 0. Loops are left out because their start frame is
        // drawn at random.
        if (!c.loops) {
            EXPECT_EQ(clip->currentFrame(), 1) << c.state;
        }
    }
    // Walk and rest start where the presentation stream says: not all on one frame.
    std::set<int> starts;
    for (int i = 0; i < 6; ++i) {
        // The attack in between makes the next MOVE a change of state. Without it the walk clip
        // would run on untouched and the set would collect one start frame instead of several.
        view->showAnimation(RoleState::ATK);
        view->showAnimation(RoleState::MOVE);
        starts.insert(view->currentClip()->currentFrame());
    }
    // Asks for at least three different starts in six draws. The seed in SetUp makes the draws
    // repeatable, so the outcome does not vary from run to run.
    EXPECT_GT(starts.size(), 2u);

    // The same state again: the running clip goes on untouched.
    battle.frames(3);
    const int frame = view->currentClip()->currentFrame();
    EXPECT_TRUE(view->showAnimation(RoleState::MOVE));
    EXPECT_EQ(view->currentClip()->currentFrame(), frame);

    // A clip chosen while stopped holds index 0 until play.
    view->stop();
    // Stopped, the one-shot sits at index 0 rather than 1. Five battle frames are 165 ms, about
    // four clip frames at 25 a second, so a clip that was secretly running would have moved.
    view->showAnimation(RoleState::ATK);
    battle.frames(5);
    EXPECT_EQ(view->currentClip()->currentFrame(), 0);
    view->play();
    battle.frames(5);
    EXPECT_GT(view->currentClip()->currentFrame(), 0);
}

TEST_F(RoleViews, WalkRatesFollowTheSpeedOnBothPaths) {
    // Both rates fit speed / 5: speed 60 gives 12 frames a second, speed 100 gives 20.
    EXPECT_DOUBLE_EQ(ARoleView::create(CLIP)->cachedClip("walk")->fps(), 12);
    EXPECT_DOUBLE_EQ(ARoleView::create(CLIP_FAST)->cachedClip("walk")->fps(), 20);

    // Below 1 frame a second the walk holds its frame; nothing divides by 0.
    auto slow = ARoleView::create(CLIP_SLOW);
    // Speed 4 over 5 would be 0.8, which is below 1 and becomes 0.
    EXPECT_EQ(slow->walkFps(), 0);
    ASSERT_TRUE(slow->showAnimation(RoleState::MOVE));
    const int frame = slow->currentClip()->currentFrame();
    // 60 battle frames are 1.98 s. At 0.8 frames a second the walk would have moved on by at least
    // one frame, so this wait tells a held clip from a merely slow one.
    battle.frames(60);
    EXPECT_EQ(slow->currentClip()->currentFrame(), frame);

    auto bones = ARoleView::create(BONES);
    ASSERT_TRUE(bones->armature());
    EXPECT_TRUE(GameFactory::skeletonClock->contains(bones->armature()));
    struct Case {
        std::string state;
        bool skill2;
        const char* animation;
    };
    // The flag picks between the animations skill2 and skill for the same state. The DEAD row
    // stands between the two SKILL rows, so the second is a change of state and not a repeat that
    // would leave the running animation alone.
    for (const Case& c : {Case{RoleState::MOVE, false, "walk"}, Case{RoleState::IDLE, false, "rest"},
                          Case{RoleState::ATK, false, "attack"}, Case{RoleState::SKILL, true, "skill2"},
                          Case{RoleState::DEAD, false, "dead"}, Case{RoleState::SKILL, false, "skill"},
                          Case{RoleState::BORN, false, "born"}, Case{RoleState::RUSH, false, "rush"},
                          Case{RoleState::DISP, false, "disp"}}) {
        ASSERT_TRUE(bones->showAnimation(c.state, c.skill2)) << c.state;
        EXPECT_EQ(bones->armature()->animation().lastAnimationName(), c.animation);
        if (c.state == RoleState::MOVE) {
            // On the armature the speed sets the length of one pass instead of a frame rate: 80 /
            // 40 is 2 s. A play count of 0 goes with the looping walk, against 1 for the skill
            // below.
            EXPECT_DOUBLE_EQ(bones->armature()->animation().passSeconds(), 80.0 / 40);
            EXPECT_EQ(bones->armature()->animation().playTimes(), 0);
        }
        if (c.state == RoleState::SKILL) {
            EXPECT_EQ(bones->armature()->animation().playTimes(), 1);
        }
    }
}

TEST_F(RoleViews, CompletionAndHitPointsComeOnceAndOnlyFromOneShots) {
    auto clip = ARoleView::create(CLIP);
    listen(*clip);
    clip->showAnimation(RoleState::MOVE);
    // 120 battle frames are 3.96 s, about 47 walk frames at 12 a second, so the clip has time to
    // pass its end and start over.
    battle.frames(120);
    EXPECT_TRUE(events.empty());  // a looping clip never completes
    clip->showAnimation(RoleState::ATK);
    // The attack lasts 0.4 s and the wait is 1.32 s, long enough for a repeated play to show up as
    // a second COMPLETE. The list holds no hit event: a frame clip's hit point is asked for
    // through checkAtkPf and checkSkillPf.
    battle.frames(40);  // 10 frames at 25 a second
    EXPECT_EQ(events, std::vector<std::string>{engine::Event::COMPLETE});

    events.clear();
    auto bones = ARoleView::create(BONES);
    listen(*bones);
    bones->showAnimation(RoleState::ATK);
    battle.frames(90);
    // The comparison covers order as well as number: the hit comes before the completion, once
    // each. The skill below sends its own event type in place of the attack's.
    EXPECT_EQ(events, (std::vector<std::string>{RoleEvent::ANIMA_HIT_POINT, engine::Event::COMPLETE}));
    events.clear();
    bones->showAnimation(RoleState::SKILL);
    battle.frames(90);
    EXPECT_EQ(events, (std::vector<std::string>{RoleEvent::ANIM_SKILL_HIT_POINT, engine::Event::COMPLETE}));
    // The armature's action event counts as completion.
    events.clear();
    // Sent by hand after the skill has already completed, so the one COMPLETE in the cleared list
    // can only come from this event.
    engine::SkeletonEvent action(engine::SkeletonEvent::ACTION, "skill", "act");
    bones->armature()->dispatchEvent(action);
    EXPECT_EQ(events, std::vector<std::string>{engine::Event::COMPLETE});

    // A row whose sheet lacks the attack: the report and one trace.
    vtest::TraceCapture traces;
    // Created after the capture starts, so a message written during creation is counted along with
    // those from showAnimation.
    auto missing = ARoleView::create(REST_ONLY);
    EXPECT_FALSE(missing->showAnimation(RoleState::ATK));
    EXPECT_FALSE(missing->showAnimation(RoleState::MOVE));
    // The attack is asked for a second time, with another state tried in between, to show that the
    // failure is returned again while the trace is not repeated.
    EXPECT_FALSE(missing->showAnimation(RoleState::ATK));
    EXPECT_FALSE(missing->currentClip());
    EXPECT_EQ(std::count_if(traces.lines().begin(), traces.lines().end(),
                            [](const std::string& l) { return l.find("restonly_attack_") != std::string::npos; }),
              1);
}

TEST_F(RoleViews, TheHitPointOfFrameClipsIsTheRowsFrameOrTheLast) {
    // Hit frame 8 does not exist in a clip of six, so the last index, 5, takes its place. Without
    // that limit such a role's attack would never reach its hit point.
    auto six = ARoleView::create<SixFrameView>(CLIP);  // hit frame 8 beyond 6 frames
    six->showAnimation(RoleState::ATK);
    ASSERT_EQ(six->currentClip()->numFrames(), 6);
    for (int i = 0; i < 6; ++i) {
        six->currentClip()->setCurrentFrame(i);
        EXPECT_EQ(six->checkAtkPf(), i >= 5) << i;
    }
    // Here the row's own frame is used, since 3 lies inside the ten frames. The check stays true
    // from index 3 to the end, so a caller that skips the exact frame in a slow update still sees
    // the hit; it must itself make sure to strike once.
    auto fast = ARoleView::create(CLIP_FAST);  // hit frame 3, skill frame 3
    fast->showAnimation(RoleState::ATK);
    for (int i = 0; i < 10; ++i) {
        fast->currentClip()->setCurrentFrame(i);
        EXPECT_EQ(fast->checkAtkPf(), i >= 3) << i;
    }
    fast->showAnimation(RoleState::SKILL);
    fast->currentClip()->setCurrentFrame(2);
    EXPECT_FALSE(fast->checkSkillPf());
    fast->currentClip()->setCurrentFrame(3);
    EXPECT_TRUE(fast->checkSkillPf());

    auto bones = ARoleView::create(BONES);
    bones->showAnimation(RoleState::ATK);
    // 0.66 s into the attack both checks still say no: an armature reports its hit points as
    // events, and the frame checks do not apply to it.
    battle.frames(20);
    EXPECT_FALSE(bones->checkAtkPf());
    EXPECT_FALSE(bones->checkSkillPf());
}

TEST_F(RoleViews, TheHPBarFillsByRatioAndAMonsterBarHidesAfter500ms) {
    for (bool objectAtlas : {false, true}) {
        HpBar bar(true, objectAtlas);
        struct Case {
            double ratio;
            double width;
        };
        // The full bar is 55 wide, so 0.5 gives 27.5. Ratios outside 0 to 1 are held to the ends.
        // Small ones are special: 0.02 × 55 = 1.1 is drawn as 2, while 0.005 × 55 = 0.275 is drawn
        // as nothing.
        for (const Case& c : {Case{1, 55}, Case{0.02, 2}, Case{0.005, 0}, Case{1.5, 55}, Case{-0.2, 0}, Case{0.5, 27.5}}) {
            bar.setPercent(c.ratio);
            EXPECT_DOUBLE_EQ(bar.fillWidth(), c.width) << c.ratio;
        }
    }
    auto monster = ARoleView::create(MONSTER, true, true);
    EXPECT_FALSE(monster->hpBarVisible());  // a monster's bar starts hidden
    EXPECT_DOUBLE_EQ(monster->hpBar()->y(), -100);
    EXPECT_DOUBLE_EQ(monster->hpBar()->x(), -monster->hpBar()->width() / 2);
    monster->showHPBar(30, 100);
    EXPECT_TRUE(monster->hpBarVisible());
    // 30 of 100 is 0.3, and 0.3 × 55 = 16.5.
    EXPECT_DOUBLE_EQ(monster->hpBar()->fillWidth(), 16.5);
    // Time is fed to the view directly in milliseconds, so the limit can be hit exactly. After the
    // restart 300 + 199 = 499 keeps the bar and one more hides it. Without the restart, 300.7 +
    // 300 would already have passed 500.
    monster->update(300.7);
    monster->showHPBar(20, 100);  // restarts the 500 ms
    monster->update(300);
    EXPECT_TRUE(monster->hpBarVisible());
    monster->update(199);
    EXPECT_TRUE(monster->hpBarVisible());
    monster->update(1);
    EXPECT_FALSE(monster->hpBarVisible());
    EXPECT_EQ(monster->hpBarTime(), 0);
}

TEST_F(RoleViews, BuffEffectsReplaceBySheetAndPlaceAndAreReleasedOnce) {
    auto view = ARoleView::create(CLIP);
    const IRoleView::Res sheet{"reborn", "0", "0"};
    // The two calls are equal in sheet and place, so the second effect takes the slot of the
    // first. The test keeps both handles on purpose: the replaced one is given to a buff further
    // down.
    auto first = view->addBuffView(sheet, false, false, 0, 0, true, true, false);
    auto second = view->addBuffView(sheet, false, false, 0, 0, true, true, false);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(view->buffLayer()->numChildren(), 1);
    EXPECT_EQ(view->buffLayer()->getChildAt(0), second);
    view->addBuffView(sheet, false, false, 10, 0, true, true, false);  // another place
    EXPECT_EQ(view->buffLayer()->numChildren(), 2);
    // Object-atlas clips and armatures are never replaced.
    const IRoleView::Res fire{"buffFire", "36", "36"};
    // With the third argument true the effect goes to the background layer instead of the buff
    // layer.
    view->addBuffView(fire, false, true, 0, 0, true, false, false);
    view->addBuffView(fire, false, true, 0, 0, true, false, false);
    view->addBuffView({"gx", "0", "0"}, false, true, 0, 0, true, false, true);
    view->addBuffView({"gx", "0", "0"}, false, true, 0, 0, true, false, true);
    // Two fire clips and two gx armatures, although each pair shares its sheet and place.
    EXPECT_EQ(view->backgroundBuffLayer()->numChildren(), 4);
    EXPECT_FALSE(view->addBuffView({"", "0", "0"}, false, false, 0, 0, true, false, false));
    // A resource with a name but without the two values after it gives no effect.
    EXPECT_FALSE(view->addBuffView({"buffFire"}, false, false, 0, 0, true, false, false));

    // All effects off (the role died), then their owners let go: nothing is
    // released twice, and a removal of a gone effect does nothing.
    BuffModel buff(vtest::FIRE, {first, second, view->backgroundBuffLayer()->getChildAt(3)});
    view->removeAllBuffEffect();
    EXPECT_EQ(view->buffLayer()->numChildren(), 0);
    EXPECT_EQ(view->backgroundBuffLayer()->numChildren(), 0);
    // The buff holds three effects that are already gone: one replaced long before, two taken off
    // by removeAllBuffEffect. Disposing it must cope with handles whose effect has left the view.
    buff.dispose();
    view->removeBuffEffect(second);
    // The other order: now the view goes first, with the effect still on it, then the owner, and
    // last a removal is asked of the disposed view.
    auto aura = view->addBuffView(sheet, false, true, 0, 0, true, true, false);
    BuffModel bossAura(vtest::FIRE, {aura});
    view->dispose();
    bossAura.dispose();
    view->removeBuffEffect(aura);
}

TEST_F(RoleViews, ReviveAndEffectsUseTheirClocks) {
    auto view = ARoleView::create(CLIP);
    view->showAnimation(RoleState::DEAD);
    EXPECT_FALSE(view->hpBar()->parent());
    // Stopped on purpose, so the check after showRevive proves that the revive sets the view
    // running again.
    view->stop();
    view->showRevive();
    // Death took the bar off the figure; the revive puts it back at its old index, above the
    // animation layer at 1.
    EXPECT_EQ(figure(*view)->getChildAt(2), view->hpBar());
    EXPECT_FALSE(view->isStopped());
    EXPECT_DOUBLE_EQ(view->animationLayer()->alpha(), 0);
    battle.frames(10);
    EXPECT_EQ(view->effectLayer()->numChildren(), 1);  // the rebirth clip, 12 frames at 24 a second
    battle.frames(5);
    // 15 battle frames are 0.495 s, and the figure is about half visible, which fits a fade of one
    // second. After 35 frames, 1.155 s, it is full.
    EXPECT_NEAR(view->animationLayer()->alpha(), 0.5, 0.05);
    battle.frames(20);
    EXPECT_DOUBLE_EQ(view->animationLayer()->alpha(), 1);
    EXPECT_EQ(view->effectLayer()->numChildren(), 0);

    view->showCritTips();
    view->addPlayerHitEffect();
    view->addSkillEffectMC({"reborn", "0", "0"});
    view->addSkillEffectMC({"reborn", "0", "0"}, false, 500);
    view->addSkillEffectMC({"reborn", "0", "0"}, false);
    view->addSkillEffectMC({"reborn", "0"});
    // Six calls leave five children: the tip, the hit flash and three skill clips. The last call
    // adds nothing, as its resource has two parts instead of three.
    EXPECT_EQ(view->effectLayer()->numChildren(), 5);
    battle.frames(8);  // 0.26 s
    EXPECT_EQ(view->effectLayer()->numChildren(), 5);
    battle.frames(9);  // 0.56 s: the flash, the tip, the one-shot clip and the 500 ms clip are gone
    // The one left is the clip added with false and no time. The same call with 500 shows that a
    // time limit ends such a clip.
    EXPECT_EQ(view->effectLayer()->numChildren(), 1);

    view->mirrorAnimation();
    EXPECT_DOUBLE_EQ(view->animationLayer()->scaleX(), -1);
    view->mirrorAnimation();
    EXPECT_DOUBLE_EQ(view->animationLayer()->scaleX(), 1);
}

TEST_F(RoleViews, TheRaidDamageNumberAndTheHitImage) {
    auto view = ARoleView::create(BONES);
    // Indexes below are counted from here, because the number and then the hit image are appended
    // behind the view's own parts.
    const int before = figure(*view)->numChildren();
    view->showBeHitBySkill(0.7);
    ASSERT_EQ(figure(*view)->numChildren(), before + 2);
    auto number = std::dynamic_pointer_cast<RaidHpAnima>(figure(*view)->getChildAt(before));
    ASSERT_TRUE(number);
    // Damage below 1 still adds the number object, but it has no digits.
    EXPECT_EQ(number->digits()->numChildren(), 0);
    EXPECT_DOUBLE_EQ(figure(*view)->getChildAt(before + 1)->y(), -200);
    // 8 frames are 0.264 s and 10 are 0.33 s, so the two checks stand on either side of the hit
    // image's 0.3 s.
    battle.frames(8);
    EXPECT_EQ(figure(*view)->numChildren(), before + 2);
    battle.frames(2);  // 0.33 s: the hit image is gone
    EXPECT_EQ(figure(*view)->numChildren(), before + 1);
    battle.frames(30);  // and the number after its rise
    EXPECT_EQ(figure(*view)->numChildren(), before);

    view->showBeHitBySkill(1234);
    // The first number has been removed by now, so the new one is found at the same index.
    number = std::dynamic_pointer_cast<RaidHpAnima>(figure(*view)->getChildAt(before));
    ASSERT_TRUE(number);
    ASSERT_EQ(number->digits()->numChildren(), 4);
    // Starts below 0 so that a first digit at x 0 also passes the comparison.
    double x = -1;
    for (int i = 0; i < 4; ++i) {
        auto digit = std::dynamic_pointer_cast<engine::Image>(number->digits()->getChildAt(i));
        // The damage 1234 was picked so that the digit at index i is i + 1, which gives the
        // expected texture name directly.
        EXPECT_EQ(digit->texture(), TextureManager::getTexture(TextureManager::ATLAS_INGAME, "needCount_" + std::to_string(i + 1)));
        EXPECT_GT(digit->x(), x);
        x = digit->x();
    }
    EXPECT_GE(number->x() + number->width(), 40);
    EXPECT_LT(number->x() + number->width(), 120);
    battle.frames(10);
    EXPECT_LT(number->y(), -250);  // rising
    // Released inside the 0.3 s of a new hit: nothing touches it afterwards.
    view->showBeHitBySkill(99);
    view->dispose();
    battle.frames(60);
    EXPECT_TRUE(view->isDisposed());
}

TEST_F(RoleViews, DisposeReleasesPartsInOrderAndSilencesTheView) {
    auto view = ARoleView::create(BONES);
    // Kept apart from the view so that the clock can still be asked about this armature after the
    // view is disposed.
    auto armature = view->armature();
    listen(*view);
    view->showAnimation(RoleState::ATK);
    view->addBuffView({"buffFire", "0", "0"}, false, false, 0, 0, true, false, false);
    view->buildName("关羽", 0xFFCC00);
    ASSERT_TRUE(view->nameLabel());
    EXPECT_DOUBLE_EQ(view->nameLabel()->y(), 0);
    view->dispose();
    EXPECT_FALSE(GameFactory::skeletonClock->contains(armature));
    EXPECT_EQ(figure(*view)->numChildren(), 0);
    // The attack was under way when the view was disposed. Run on, it would have sent its hit and
    // completion, so an empty list shows that the view has gone silent.
    battle.frames(60);
    EXPECT_TRUE(events.empty());
    // A disposed view may still be called: showing a state reports false, the other calls do
    // nothing, and a second dispose is allowed.
    EXPECT_FALSE(view->showAnimation(RoleState::MOVE));
    view->showBeHitBySkill(5);
    view->removeAllBuffEffect();
    view->dispose();

    // A field cleared with its contents releases the view with it.
    auto clip = ARoleView::create(CLIP);
    clip->showAnimation(RoleState::MOVE);
    GameFactory::addToLine(3, clip->displayObject());
    // The argument true disposes what is removed. The test's own pointer keeps the view object
    // alive, so it can be asked whether it was released.
    clip->displayObject()->removeFromParent(true);
    EXPECT_TRUE(clip->isDisposed());
    EXPECT_FALSE(clip->currentClip());
}

TEST_F(RoleViews, AFieldOfViewsAsThePlayerSeesIt) {
    auto walker = ARoleView::create(CLIP);
    walker->showAnimation(RoleState::MOVE);
    walker->displayObject()->setX(300);
    walker->displayObject()->setY(230);
    GameFactory::addToLine(1, walker->displayObject());

    auto revived = ARoleView::create(CLIP_FAST);
    revived->showAnimation(RoleState::IDLE);
    revived->displayObject()->setX(300);
    revived->displayObject()->setY(440);
    GameFactory::addToLine(4, revived->displayObject());

    auto bones = ARoleView::create(BONES);
    bones->showAnimation(RoleState::ATK);
    bones->displayObject()->setX(450);
    bones->displayObject()->setY(370);
    GameFactory::addToLine(3, bones->displayObject());

    auto monster = ARoleView::create(MONSTER, true, true);
    monster->showAnimation(RoleState::MOVE);
    monster->addBuffView({"buffFire", "36", "60"}, false, false, 0, 0, true, false, false);
    monster->addBuffView({"buffIce", "36", "36"}, false, true, 0, 0, true, false, false);
    monster->showHPBar(60, 100);
    monster->displayObject()->setX(700);
    monster->displayObject()->setY(370);
    GameFactory::addToLine(3, monster->displayObject());

    // Death comes first because the revive starts from it. The later IDLE does not cut the fade
    // short: after 9 + 6 frames, 0.495 s, the alpha is about 0.5.
    revived->showAnimation(RoleState::DEAD);
    revived->showRevive();
    revived->showAnimation(RoleState::IDLE);
    battle.frames(9);
    monster->showCritTips();
    monster->showHPBar(55, 100);
    bones->showBeHitBySkill(1234);
    // Six frames are 0.198 s, so the picture is taken while the hit image, which lasts 0.3 s, and
    // the monster's bar, which lasts 500 ms, are still up.
    battle.frames(6);
    EXPECT_NEAR(revived->animationLayer()->alpha(), 0.5, 0.05);
    EXPECT_EQ(monster->effectLayer()->numChildren(), 1);

    battle.headless().frame();
    const auto out = std::filesystem::path(VARNHOLT_TEST_SHOT_DIR) / "role-views.png";
    std::filesystem::create_directories(out.parent_path());
    ASSERT_TRUE(battle.stage().renderer()->savePng(out));
}
