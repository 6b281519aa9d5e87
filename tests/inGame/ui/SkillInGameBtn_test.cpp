// The hero skill buttons against heroes on a running battle's field: taps and
// automatic casts, the cooldown run and its first shortening, stuns, deaths and
// revives with their doubling gold price. Saves skill-buttons.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/info/MyInGameDataInfo.h"
#include "data/info/SkillInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "inGame/data/AntiHackData.h"
#include "inGame/ui/SkillInGameBtn.h"
#include "inGame/view/role/HpBar.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/icon/Icons.h"
#include "utils/GameSceneUtil.h"
#include "HudFixture.h"
#include "data/staticData/StaticDataLoader.h"
#include "TestPaths.h"

using namespace varnholt;

namespace {

// Checks the skill button as a state machine fed by three sources: touches on its frame, refreshes
// through update(), and changes of its hero such as stun, death and revive. A hero and a button
// are tied by their sid, and pair() builds them in the order the wiring needs. Casts are recorded
// through a hook on Hero and uses through the counters in AntiHackData, so a test can tell a
// tapped cast from a cooldown that was merely started. The revive count is shared by all buttons
// and sets the price, so it is cleared around each test. The last test holds the simulator's HUD
// to the same tap rule.
constexpr int LIU_BEI = 10001, CAO_CAO = 10002, SUN_QUAN = 10003, GUAN_YU = 10020;
constexpr int STUN = 4010000;
// The lord skill that shortens mages' skill cooldowns to 95 %.
constexpr int CD_LORD_SKILL = 10306;

// Keeps the three layers the buttons draw into and the list of casts, in order, by hero sid.
class SkillButtons : public vtest::HudFixture {
protected:
    // The base comes first because it supplies the layer that the sprites are added to.
    void SetUp() override {
        HudFixture::SetUp();
        icons = std::make_shared<engine::Sprite>();
        texts = std::make_shared<engine::Sprite>();
        buttons = std::make_shared<engine::Sprite>();
        // As the HUD stacks them: icons, then the frames, then the labels.
        layer->addChild(icons);
        // Later children are drawn on top, so the order of these three calls is the stacking
        // order.
        layer->addChild(buttons);
        layer->addChild(texts);
        // The count is static and outlives a test; one left over from an earlier test would raise
        // the first price above 500.
        GameScene::setHeroReviveCount(0);
        Hero::castSkillHook = [this](Hero& h) { casts.push_back(h.sid); };
    }
    void TearDown() override {
        GameScene::setHeroReviveCount(0);
        HudFixture::TearDown();
    }

    // Builds a button for the hero's default skill and puts it on the stage without wiring it. The
    // info carries the sid, which links the button to one hero on the field even if two share a
    // hero id.
    std::shared_ptr<SkillInGameBtn> button(int heroId, int sid, double x = 100) {
        const auto row = StaticData::getHero(heroId);
        auto info = std::make_shared<SkillInfo>(row->defaultSkill(), heroId, sid);
        auto b = std::make_shared<SkillInGameBtn>(info, icons, texts);
        b->setPos(x, 540);
        buttons->addChild(b);
        return b;
    }
    // A hero on the field and its wired button.
    std::pair<std::shared_ptr<Hero>, std::shared_ptr<SkillInGameBtn>> pair(int heroId, int sid, double x = 100) {
        auto h = hero(heroId, sid);
        auto b = button(heroId, sid, x);
        // Wired last, when the hero with this sid is already on the field.
        b->initListeners();
        return {h, b};
    }
    void tap(const SkillInGameBtn& b) {
        // A real touch at the frame's centre rather than a call on the button: if the frame takes
        // no touches, the tap has no effect, and the tests rely on that.
        const auto [x, y] = vtest::centreOf(*b.frame());
        touch.tap(x, y);
    }
    // Adds up every entry of the sid, since the list may hold more than one for a hero. A hero
    // without an entry gives 0.
    static int uses(int sid) {
        int n = 0;
        for (const auto& c : AntiHackData::skillUseCount)
            if (c.sid == sid) n += c.count;
        return n;
    }
    static double maskHeight(const SkillInGameBtn& b) { return b.cdMask()->height(); }

    std::shared_ptr<engine::Sprite> icons, texts, buttons;
    std::vector<int> casts;
};

TEST_F(SkillButtons, EveryButtonStartsReadyWithItsFlashThenTheGlow) {
    auto [h, b] = pair(LIU_BEI, 11);
    EXPECT_FALSE(b->isInCooldown());
    EXPECT_TRUE(b->skillIcon()->visible());
    EXPECT_FALSE(b->portrait()->visible());
    EXPECT_EQ(b->nameLab()->text(), *b->info()->sds()->name());
    // A height of 0 means nothing is covered, which is how a ready button looks.
    EXPECT_DOUBLE_EQ(maskHeight(*b), 0);
    // Both clips are asserted before they are dereferenced.
    ASSERT_TRUE(b->cdEndFlash() && b->castableGlow());
    EXPECT_TRUE(b->cdEndFlash()->visible());
    EXPECT_TRUE(b->cdEndFlash()->isPlaying());
    EXPECT_FALSE(b->castableGlow()->visible());
    // Eight frames at 24 a second, on the global clock even while the battle is paused.
    battle.scene().pause();
    // 8 / 24 s is about 333 ms, so 400 ms is enough for the flash to end and the glow to take
    // over.
    advance(400);
    EXPECT_FALSE(b->cdEndFlash()->visible());
    EXPECT_TRUE(b->castableGlow()->visible());
    EXPECT_TRUE(b->castableGlow()->isPlaying());
}

TEST_F(SkillButtons, ATapCastsAndCountsOneUseAnAutomaticCooldownNone) {
    auto [h, b] = pair(LIU_BEI, 11);
    int began = 0;
    b->addEventListener(SkillInGameBtn::COOLDOWN_BEGIN, [&](engine::Event&) { ++began; });
    tap(*b);
    EXPECT_EQ(casts, std::vector<int>{11});
    EXPECT_EQ(uses(11), 1);
    EXPECT_EQ(began, 1);
    EXPECT_TRUE(b->isInCooldown());
    // Button and hero each hold a cooldown state, and the two must agree.
    EXPECT_TRUE(h->isInCooldown());
    EXPECT_TRUE(b->portrait()->visible());
    EXPECT_EQ(b->nameLab()->text(), "刘备");
    // Right after the cast the mask covers the full icon.
    EXPECT_DOUBLE_EQ(maskHeight(*b), SkillInGameBtn::ICON_SIZE);
    EXPECT_FALSE(b->castableGlow()->visible());
    tap(*b);  // cooling: the frame takes no touches
    EXPECT_EQ(uses(11), 1);

    // The hero's own cast in auto battle starts the cooldown through the HUD.
    auto [h2, b2] = pair(CAO_CAO, 12, 200);
    // Started directly, the cooldown touches neither the use counter nor the cast hook: the hero
    // has cast on its own, so a second cast from the button would double it.
    b2->coolDownBegin();
    EXPECT_TRUE(b2->isInCooldown());
    EXPECT_EQ(uses(12), 0);
    EXPECT_EQ(casts.size(), 1u);
}

TEST_F(SkillButtons, TheCooldownRunsInRefreshesAndEndsOnlyOnceRunOut) {
    auto [h, b] = pair(LIU_BEI, 11);
    b->coolDownBegin();
    const int length = b->cdLength();
    // Guards the halves below against a length of 0 or one too short to divide sensibly.
    ASSERT_GT(length, 1000);
    b->update(length / 2);
    // The height follows the time left. With integer halves an odd length leaves the larger part:
    // of 7001, 3500 pass and 3501 remain, so the mask is 3501/7001 of the icon.
    EXPECT_NEAR(maskHeight(*b), SkillInGameBtn::ICON_SIZE * (length - length / 2) / length, 1e-9);
    // The mask sits on the icon area's bottom: the icon clears from the top.
    EXPECT_DOUBLE_EQ(b->cdMask()->y() + maskHeight(*b), SkillInGameBtn::ICON_INSET + SkillInGameBtn::ICON_SIZE);
    // The two updates add up to exactly the length, which leaves 0.
    b->update(length - length / 2);
    EXPECT_TRUE(b->isInCooldown()) << "at exactly 0 left it waits for the next refresh";
    b->update(1);
    EXPECT_FALSE(b->isInCooldown());
    EXPECT_FALSE(h->isInCooldown());
    EXPECT_TRUE(b->skillIcon()->visible());
    EXPECT_TRUE(b->cdEndFlash()->isPlaying());
}

TEST_F(SkillButtons, TheFirstCooldownIsTheShortenedOneOnce) {
    auto& my = GameUtils::myInfo();
    my.mainHero = std::make_shared<HeroInfo>(CAO_CAO, 12, CD_LORD_SKILL);
    if (!GameSceneUtil::myInfoDatas) GameSceneUtil::myInfoDatas = std::make_shared<MyInGameDataInfo>();
    // Reads the main hero's lord skill into the battle data, so the main hero must be set before
    // it and the button built after it.
    GameSceneUtil::myInfoDatas->initByMyInfo();
    auto [h, b] = pair(CAO_CAO, 12);
    const auto pvp = my.pvpExpSDS();
    // The arena row's share comes on top of the skill's own cooldown, or nothing if the player has
    // no such row. The cast cuts off fractions, as the button's whole milliseconds require.
    const int base = static_cast<int>(b->info()->cd() * (1 + (pvp ? pvp->cd() : 0)));
    // Before the first cooldown the length is still the full one; the shortening comes in with
    // coolDownBegin().
    EXPECT_EQ(b->cdLength(), base);
    b->coolDownBegin();
    // Cut to whole milliseconds: a base of 1010 gives 959.5 and so 959.
    const int shortened = static_cast<int>(base * 0.95);
    EXPECT_EQ(b->cdLength(), shortened);
    EXPECT_EQ(b->cdRemain(), shortened);
    // One more than the length, because at exactly 0 left the button would still be cooling and
    // the next begin would not start from a ready state.
    b->update(shortened + 1);
    b->coolDownBegin();
    // A second application would give about 90 % of the base.
    EXPECT_EQ(b->cdLength(), shortened) << "never applied twice";
    // A warrior does not suit the mages' lord skill.
    auto [h2, b2] = pair(GUAN_YU, 13, 200);
    const int warrior = b2->cdLength();
    b2->coolDownBegin();
    EXPECT_EQ(b2->cdLength(), warrior);
}

TEST_F(SkillButtons, AStunFreezesTheMaskAndADeathMidCooldownResumesAfterTheRevive) {
    auto [h, b] = pair(LIU_BEI, 11);
    b->coolDownBegin();
    const int length = b->cdLength();
    // 1000 ms run off before the stun, so a freeze can be told from a restart at the full length.
    b->update(1000);
    h->addBuff(STUN, 0);
    EXPECT_FALSE(b->enabled());
    EXPECT_TRUE(b->disabledMask()->visible());
    // The cooldown mask gives way to the disabled mask and returns after the stun.
    EXPECT_FALSE(b->cdMask()->visible());
    EXPECT_FALSE(b->effectLayer()->visible());
    b->update(5000);
    EXPECT_EQ(b->cdRemain(), length - 1000) << "frozen: the cooldown stands still";
    h->removeAllBuffs();
    EXPECT_TRUE(b->enabled());
    EXPECT_TRUE(b->cdMask()->visible());
    EXPECT_TRUE(b->portrait()->visible()) << "still cooling";
    b->update(500);
    // 1000 before the stun and 500 after it; the 5000 in between do not count.
    EXPECT_EQ(b->cdRemain(), length - 1500);

    GameUtils::myInfo().setGold(100000);
    // Setting the health to 0 is what kills the hero, and the button turns into a revive button in
    // response.
    h->setCurHP(0);
    ASSERT_TRUE(h->isDead);
    EXPECT_TRUE(b->isDeadBtn());
    EXPECT_TRUE(b->coin()->visible());
    // While the hero is dead the label carries the price, and 500 is that of the first revive.
    EXPECT_EQ(b->nameLab()->text(), "500");
    b->update(5000);
    EXPECT_EQ(b->cdRemain(), length - 1500) << "dead: stands still";
    tap(*b);  // the revive button takes touches even while cooling
    EXPECT_FALSE(h->isDead);
    EXPECT_DOUBLE_EQ(h->curHP(), 1000);
    EXPECT_FALSE(b->isDeadBtn());
    EXPECT_FALSE(b->coin()->visible());
    EXPECT_FALSE(b->frame()->touchable()) << "cooling again";
    EXPECT_EQ(GameScene::heroReviveCount(), 1);
    // 100000 - 500.
    EXPECT_DOUBLE_EQ(GameUtils::myInfo().gold(), 99500);
    b->update(500);
    // The cooldown goes on where the death stopped it: 1000 + 500 + 500 ms have run in all.
    EXPECT_EQ(b->cdRemain(), length - 2000);

    // A stun while ready: the disabled look, no cast.
    auto [h2, b2] = pair(CAO_CAO, 12, 200);
    h2->addBuff(STUN, 0);
    tap(*b2);
    // Still empty over the whole test: the cooldown was started directly, and the tap on the dead
    // hero bought a revive without casting.
    EXPECT_TRUE(casts.empty());
    EXPECT_TRUE(b2->portrait()->visible());
    EXPECT_TRUE(b2->disabledMask()->visible());
}

TEST_F(SkillButtons, RevivePricesDoubleUpToTheLimitAndExactGoldIsEnough) {
    auto [h, b] = pair(LIU_BEI, 11);
    auto& my = GameUtils::myInfo();
    std::vector<int> prices;
    for (int i = 0; i < 10; ++i) {
        h->setCurHP(0);
        // The label is parsed as a number, so it must hold nothing but the price; other text would
        // make stoi throw.
        prices.push_back(std::stoi(b->nameLab()->text()));
        // One short first, then the exact price: both sides of the comparison are tested at each
        // step.
        my.setGold(prices.back() - 1);
        tap(*b);
        EXPECT_TRUE(h->isDead) << "one gold short";
        ASSERT_FALSE(TextAlert::recentTexts().empty());
        EXPECT_EQ(TextAlert::recentTexts().back(), "没有足够的铜钱");
        my.setGold(prices.back());
        tap(*b);
        EXPECT_FALSE(h->isDead) << "exactly the price";
        EXPECT_DOUBLE_EQ(my.gold(), 0);
    }
    // The price is 500 doubled once per earlier revive; the tenth is 500 × 512 = 256000.
    EXPECT_EQ(prices, (std::vector<int>{500, 1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000, 256000}));
    h->setCurHP(0);
    EXPECT_EQ(b->nameLab()->text(), "已达上限");
    // More than the last price, so the limit and not the gold is what refuses the tap.
    my.setGold(1000000);
    tap(*b);
    EXPECT_TRUE(h->isDead);
    EXPECT_DOUBLE_EQ(my.gold(), 1000000);
    // A refused revive does not raise the count.
    EXPECT_EQ(GameScene::heroReviveCount(), 10);
}

TEST_F(SkillButtons, TheRevivePriceIsSharedAndARestartStartsAt500) {
    auto [h1, b1] = pair(LIU_BEI, 11);
    auto [h2, b2] = pair(CAO_CAO, 12, 200);
    GameUtils::myInfo().setGold(10000);
    h1->setCurHP(0);
    h2->setCurHP(0);
    // Both are dead before the first revive, so both show the price for a count of 0.
    EXPECT_EQ(b2->nameLab()->text(), "500");
    tap(*b1);
    // The HUD refreshes every button on a change of the count.
    b2->updateRebornLab();
    EXPECT_EQ(b2->nameLab()->text(), "1000");
    b1->updateRebornLab();
    EXPECT_EQ(b1->nameLab()->text(), *b1->info()->sds()->name()) << "alive: nothing to refresh";
    // A new battle sets the count back.
    battle.start();
    battle.runUntilFighting();
    EXPECT_EQ(GameScene::heroReviveCount(), 0);
    EXPECT_EQ(SkillTap::revivePrice(), 500);
}

TEST_F(SkillButtons, AnEquipmentReviveTurnsTheButtonBackWithoutRaisingTheCount) {
    auto [h, b] = pair(LIU_BEI, 11);
    h->setCurHP(0);
    ASSERT_TRUE(b->isDeadBtn());
    // Called on the hero alone; the button has to follow without a call of its own.
    h->revive(0);  // the hero's own equipment, some time later
    EXPECT_FALSE(b->isDeadBtn());
    EXPECT_TRUE(b->enabled());
    EXPECT_TRUE(b->frame()->touchable());
    // Only a bought revive counts, so the next price stays at 500.
    EXPECT_EQ(GameScene::heroReviveCount(), 0);
}

TEST_F(SkillButtons, ABadCooldownLengthEndsAtTheNextRefreshWithTheMaskCleared) {
    // The shipped skills plus one whose row gives no cooldown.
    pugi::xml_document doc;
    // Parsed with the loader's own options, so the shipped rows read the same as in the game.
    ASSERT_TRUE(doc.load_file((std::string(VARNHOLT_TEST_DATA) + "/skill.xml").c_str(), StaticDataLoader::PARSE_OPTIONS));
    const std::string row = "<row><id>799999</id><name>无冷却</name><icon>skill7.atf</icon><cd>0</cd></row>";
    // The fragment is parsed as a further child of the root, and the table is then set from the
    // whole document, which keeps the shipped skills available.
    doc.child("root").append_buffer(row.data(), row.size());
    StaticData::initMap(doc, "skill");
    auto h = hero(LIU_BEI, 11);
    // Built by hand because button() would take the hero's default skill.
    auto b = std::make_shared<SkillInGameBtn>(std::make_shared<SkillInfo>(799999, LIU_BEI, 11), icons, texts);
    buttons->addChild(b);
    b->initListeners();
    // A cooldown of 0 stays 0 under any factor, so this confirms that the row gives no usable
    // length.
    ASSERT_LE(b->cdLength(), 0);
    b->coolDownBegin();
    EXPECT_TRUE(b->isInCooldown());
    // The refresh itself ends the cooldown; no time has to pass.
    b->update(0);
    EXPECT_FALSE(b->isInCooldown());
    // Time left over length has no value for a length of 0, so the cleared mask is checked on its
    // own.
    EXPECT_DOUBLE_EQ(maskHeight(*b), 0);
}

TEST_F(SkillButtons, InTheTutorialOnlyTheSkillStepCastsAndQuickTapsAreIgnored) {
    vtest::loadShippedTable("tutorial");
    auto [h1, b1] = pair(LIU_BEI, 11);
    auto [h2, b2] = pair(CAO_CAO, 12, 200);
    // Set after the buttons are made. A server step below the finished one is what puts the tap
    // under the tutorial's rule.
    TutorialLogic::curServerStep = 1;
    TutorialLogic::curStep = 14;
    tap(*b1);
    EXPECT_TRUE(casts.empty()) << "not the step that points at the button";
    EXPECT_FALSE(b1->isInCooldown());
    // Moves past the 200 ms lock, so that only the step decides about the next tap.
    advance(300);
    TutorialLogic::curStep = 15;
    tap(*b1);
    EXPECT_EQ(casts, std::vector<int>{11});
    EXPECT_EQ(TutorialLogic::curStep, 16) << "the tap moved the tutorial on";
    // Back on the step that allows a cast, so that the lock alone can refuse this tap. It comes
    // from the other button, which shows that the lock is shared.
    TutorialLogic::curStep = 15;
    tap(*b2);  // within 200 ms of the accepted tap
    EXPECT_EQ(casts, std::vector<int>{11});
    EXPECT_FALSE(b2->isInCooldown());
}

TEST_F(SkillButtons, ShotOfTheFourStates) {
    auto [h1, ready] = pair(LIU_BEI, 11, 250);
    auto [h2, cooling] = pair(CAO_CAO, 12, 340);
    auto [h3, frozen] = pair(SUN_QUAN, 13, 430);
    auto [h4, dead] = pair(GUAN_YU, 14, 520);
    for (const auto& h : {h1, h2, h3, h4}) h->setCurHP(600);
    // The bars are set by hand to 600 of the heroes' maximum, before the fourth hero dies.
    for (const auto& [h, b] : {std::pair{h1, ready}, {h2, cooling}, {h3, frozen}, {h4, dead}})
        b->updateHPBar(h->curHP(), h->maxHP());
    cooling->coolDownBegin();
    // Half the cooldown gone, so the picture shows the mask partway down the icon.
    cooling->update(cooling->cdLength() / 2);
    h3->addBuff(STUN, 0);
    h4->setCurHP(0);
    advance(400);  // the flash has played: the glow on the ready one
    EXPECT_TRUE(ready->castableGlow()->visible());
    shot("skill-buttons");
}

}  // namespace

// The simulator's HUD takes a tap by the same rule as the HUD's button: in each
// state both refuse it, both cast, or both buy the revive.
TEST_F(SkillButtons, TheSimulatorsButtonsTakeTapsByTheButtonsRule) {
    vtest::loadShippedTable("tutorial");
    auto [h, b] = pair(LIU_BEI, 11);
    // The simulator's row is the line-up's: one hero of the player.
    GameUtils::myInfo().addHero(std::make_shared<HeroInfo>(LIU_BEI, 21));
    // The player's hero 21 has to be in the battle data before the simulator's row is shown.
    GameSceneUtil::myInfoDatas->initByMyInfo();
    auto& sim = battle.hud();
    sim.show();
    auto simHero = hero(LIU_BEI, 21, 4);
    // Hero 11 is on the field but not in the player's line-up, so only 21 appears in the row.
    ASSERT_EQ(sim.readySkills(), std::vector<int>{21});
    GameUtils::myInfo().setGold(100000);

    // One hero with its way of being tapped: a touch on the real button, or a call on the
    // simulator's HUD. The same cases can then run over both.
    struct Side {
        std::shared_ptr<Hero> hero;
        std::function<void()> tap;
    };
    // b comes from a structured binding, which a lambda cannot capture by reference in every
    // standard; b = b makes an ordinary copy of the pointer.
    const Side sides[] = {{h, [&, b = b] { tap(*b); }}, {simHero, [&] { sim.tapSkill(21); }}};
    struct Case {
        const char* name;
        // Before each side's tap (the cooldowns are ended first unless kept).
        std::function<void(Hero&)> prepare;
        bool keepCooldown;
        bool casts;
    };
    const auto tutorialStep = [](int step) {
        // The step is captured by value, because the inner function outlives the call that made
        // it.
        return [step](Hero&) {
            TutorialLogic::curServerStep = 1;
            TutorialLogic::curStep = step;
        };
    };
    // The order matters: the cooling case keeps the cooldowns that the casts of the ready case
    // have just started.
    const Case cases[] = {
        {"ready", [](Hero&) {}, false, true},
        {"cooling down", [](Hero&) {}, true, false},
        {"stunned", [](Hero& hero) { hero.addBuff(STUN, 0); }, false, false},
        {"the tutorial's other step", tutorialStep(14), false, false},
        {"the tutorial's skill-button step", tutorialStep(15), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.keepCooldown) {
            b->coolDownEnd();
            sim.resetAllHeroCDs();
        }
        for (const auto& side : sides) {
            // Takes off the stun of an earlier case before this one prepares its own state.
            side.hero->removeAllBuffs();
            const auto before = casts.size();
            c.prepare(*side.hero);
            side.tap();
            EXPECT_EQ(casts.size() - before, c.casts ? 1u : 0u) << "hero " << side.hero->sid;
            // Uses and casts are compared over the whole run, so a refused tap that still counted
            // a use would show up here.
            EXPECT_EQ(uses(side.hero->sid), static_cast<int>(std::count(casts.begin(), casts.end(), side.hero->sid)));
            if (TutorialLogic::curServerStep == 1 && c.casts) {
                EXPECT_EQ(TutorialLogic::curStep, 16) << "the tap moved the tutorial on";
            }
            // The tutorial's lock drops a tap within 200 ms of the last.
            advance(300);
        }
        // Outside the tutorial again before the next case, which would otherwise be judged by the
        // step left behind.
        TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
        TutorialLogic::curStep = 0;
    }
    // A fallen hero's button buys the revive on both.
    for (const auto& side : sides) {
        side.hero->removeAllBuffs();
        side.hero->setCurHP(0);
        ASSERT_TRUE(side.hero->isDead);
        side.tap();
        EXPECT_FALSE(side.hero->isDead) << "hero " << side.hero->sid;
    }
    // Both sides raise the one shared count, so the second revive costs 1000 whichever HUD it is
    // bought from.
    EXPECT_EQ(GameScene::heroReviveCount(), 2);
    EXPECT_DOUBLE_EQ(GameUtils::myInfo().gold(), 100000 - 500 - 1000);
}
