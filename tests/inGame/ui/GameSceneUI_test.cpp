// The battle HUD itself: the elements each game type shows, the time display,
// the arena row's slide, the wall's red edge, the random cooldown reset, the
// pause popup from the button and from deactivation, the auto-battle switch,
// the support button's refusal and the training counters as the HUD builds
// them. Saves hud-normal.png, hud-arena.png and hud-training.png.
#include <gtest/gtest.h>

#include <set>

#include "data/gameConst/LevelConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/SkillInfo.h"
#include "data/staticData/sds/SkillSDS.h"
#include "engine/display/GlowFilter.h"
#include "engine/display/Image.h"
#include "data/gameConst/GameConstData.h"
#include "inGame/ui/BattlePopupFixture.h"
#include "inGame/ui/CountDownContainer.h"
#include "inGame/ui/HeartContainer.h"
#include "inGame/ui/KillCountContainer.h"
#include "inGame/ui/GameSceneUI.h"
#include "inGame/ui/HPWarning.h"
#include "inGame/ui/InGameIconNumLabel.h"
#include "inGame/ui/LevelProgressInfoBar.h"
#include "inGame/ui/NewMonsterWarningPopup.h"
#include "inGame/ui/PausePanel.h"
#include "inGame/ui/SkillInGameBtn.h"
#include "inGame/ui/SupportItemBtn.h"
#include "inGame/ui/SupportItemPanel.h"
#include "inGame/ui/WallHpBar.h"
#include "toolkit/platform/Mobile.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/utils/Random.h"
#include "ui/SmallWidgets.h"
#include "ui/TextAlert.h"

using namespace varnholt;

namespace {

// Builds the battle HUD for a chosen game type on top of a running battle and drives it by direct
// calls, taps and changes to the player or battle data, then reads the widgets back. Data the HUD
// takes at construction, such as the type, time limit, line-up or arena bosses, has to be set
// before build(). A test may call build() again: the previous HUD is hidden and replaced, so
// references to its widgets must not be used afterwards. Several inputs are static (the tutorial
// step, the training counters, the auto-battle switch, the player type) and are put back by the
// test or by TearDown().
class GameSceneUITest : public vtest::BattlePopupFixture {
protected:
    // The tables are loaded before the base class sets up the battle, so their rows are already
    // there for whatever it starts.
    void SetUp() override {
        vtest::loadShippedTable("sceneLevel");
        vtest::loadShippedTable("playerExp");
        vtest::loadShippedTable("endlessDifficulty");
        BattlePopupFixture::SetUp();
    }
    void TearDown() override {
        // The HUD goes before the base class takes the battle down. It may be null when a test
        // stops before its first build().
        if (ui) ui->hide();
        ui.reset();
        Mobile::setPlayerType(Mobile::PLAYER_DESKTOP);
        GameScene::setAutoBattleSwitch(false);
        BattlePopupFixture::TearDown();
    }

    // The HUD built for that game type (and level).
    std::shared_ptr<GameSceneUI> build(const std::string& type, int levelID = 1001) {
        // The vo is filled before the constructor runs. The limits are in milliseconds: 180000
        // gives the arena 3:00 and 300000 gives the others 5:00.
        setType(type);
        GameSceneUtil::vo->levelID = levelID;
        GameSceneUtil::vo->timeLimit = type == LevelConst::TYPE_PVP ? 180000 : 300000;
        GameSceneUtil::vo->maxTime = 60000;
        if (ui) ui->hide();
        ui = std::make_shared<GameSceneUI>();
        ui->show();
        return ui;
    }

    // The player's working heroes (server ids 101 …) copied into the battle,
    // so that the HUD builds one skill button each.
    void lineUp(const std::vector<int>& heroIds) {
        auto& my = GameUtils::myInfo();
        // Enough experience to lift the player well past the first levels; the auto-battle test
        // uses the same amount to pass its level limit.
        my.setExp(100000000);
        int sid = 101;
        for (int id : heroIds) {
            my.addHero(std::make_shared<HeroInfo>(id, sid), false);
            // The last argument counts up from 0 with the server id, so 101 takes place 0 and 102
            // place 1. The first hero also becomes the main one.
            my.setHeroWorking(sid, true, false, sid - 101);
            if (sid == 101) my.setMainHero(sid);
            ++sid;
        }
        // The copy must come after the last hero is added, or the battle data would miss heroes.
        GameSceneUtil::myInfoDatas->initByMyInfo();
    }

    // The elements shown (built and visible).
    std::set<std::string> shown() const {
        std::set<std::string> out;
        const auto add = [&](const char* name, const std::shared_ptr<engine::DisplayObject>& element) {
            // An element that was never built counts the same as a hidden one, so the sets compare
            // what the player sees and not how the HUD achieves it.
            if (element && element->visible()) out.insert(name);
        };
        add("pause", ui->pauseBtn());
        add("wave", ui->progressBar());
        add("levelName", ui->levelNameLab());
        add("arenaRow", ui->pvpRow());
        add("arenaLabel", ui->pvpLab());
        add("support", ui->supportBtn());
        add("time", ui->timeLab());
        add("hourglass", ui->timeIcon());
        add("wall", ui->wallBar());
        add("wallText", ui->wallLab());
        add("buffs", ui->buffRow());
        add("gold", ui->goldLab());
        add("jade", ui->diamondLab());
        add("auto", ui->autoBtn());
        add("countdown", ui->countDown());
        add("kills", ui->killCount());
        add("hearts", ui->hearts());
        return out;
    }

    // Counts instead of answering yes or no, so that a second pause popup stacked on the first is
    // noticed.
    [[nodiscard]] static int pausePopups() {
        int n = 0;
        for (const auto& popup : PopupManager::getInstance().popups())
            if (std::dynamic_pointer_cast<PausePanel>(popup)) ++n;
        return n;
    }
    [[nodiscard]] static std::uint32_t glowOf(const GameLab& lab) {
        const auto glow = std::dynamic_pointer_cast<engine::GlowFilter>(lab.filter());
        // The fallback has its top byte set, so it equals neither of the glow colours the time
        // test expects, and a label without a glow fails the comparison.
        return glow ? glow->color() : 0xFFFFFFFF;
    }

    std::shared_ptr<GameSceneUI> ui;
};

using Set = std::set<std::string>;

}  // namespace

TEST_F(GameSceneUITest, EachGameTypeShowsItsOwnElements) {
    const Set top{"wall", "wallText", "buffs", "gold", "jade"};
    // The set is taken by value, so each row extends its own copy and the shared one stays as it
    // is.
    const auto with = [&](Set s, std::initializer_list<const char*> more) {
        for (const char* m : more) s.insert(m);
        return s;
    };
    struct Case {
        std::string type;
        int level;
        Set expected;
    };
    const Case cases[] = {
        {LevelConst::TYPE_NORMAL, 1001, with(top, {"pause", "wave", "levelName", "support", "auto"})},
        {LevelConst::TYPE_ENDLESS, 0, with(top, {"pause", "wave", "levelName", "support", "auto"})},
        {LevelConst::TYPE_HARD, 1001, with(top, {"pause", "wave", "levelName", "time", "hourglass", "auto"})},
        {LevelConst::TYPE_TOWER, -1, with(top, {"pause", "wave", "levelName", "time", "hourglass", "auto"})},
        {LevelConst::TYPE_INSTANCE, 1001, with(top, {"pause", "wave", "levelName", "auto"})},
        {LevelConst::TYPE_RAID_BOSS, 0, with(top, {"pause", "wave", "levelName"})},
        {LevelConst::TYPE_RAID_SOUTH_MAN_BOSS, 0, with(top, {"pause", "wave", "levelName"})},
        {LevelConst::TYPE_PVP, 0, with(top, {"pause", "arenaRow", "arenaLabel", "time", "hourglass", "auto"})},
        {LevelConst::TYPE_WOODMAN, 2013, {"pause", "wave", "levelName", "countdown", "kills", "hearts"}},
    };
    // The tower row passes -1, which reaches the vo as level 0; its tower level is set on the
    // player instead.
    GameUtils::myInfo().setCurTowerGameID(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        build(c.type, std::max(c.level, 0));
        // The whole sets are compared, so an element that should not be there fails the case just
        // as a missing one does.
        EXPECT_EQ(shown(), c.expected);
        if (c.type == LevelConst::TYPE_NORMAL) shot("hud-normal");
    }
    // Inside the tutorial neither the support button nor the switch shows.
    TutorialLogic::curServerStep = 3;
    build(LevelConst::TYPE_NORMAL);
    EXPECT_EQ(shown(), with(top, {"pause", "wave", "levelName"}));
    // The step is static, so the finished state is restored for the tests that follow.
    TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
}

TEST_F(GameSceneUITest, TheTrainingCountersStandInPlaceAndShowTheBattlesStartAtOnce) {
    // A training battle begun with two hearts left shows them before any change.
    GameScene::woodKillCount = 0;
    // Set before the build, because the counters must show the battle's values without waiting for
    // an update call.
    GameScene::heartCount = 2;
    build(LevelConst::TYPE_WOODMAN, 2013);
    // Changed behind the HUD's back: the hearts must keep showing two until updateHeart() is
    // called further down.
    GameScene::heartCount = 3;
    const auto& kills = ui->killCount();
    const auto& hearts = ui->hearts();
    const auto& clock = ui->countDown();
    ASSERT_TRUE(kills && hearts && clock);
    EXPECT_EQ(kills->shownKills(), "0") << "no leading zeros before the first kill";
    // Hearts are numbered from 0, so with two left, 0 and 1 are red and 2 is grey.
    EXPECT_FALSE(hearts->isRed(2)) << "the lost heart is grey from the start";
    EXPECT_TRUE(hearts->isRed(1));
    const std::pair<std::shared_ptr<engine::DisplayObject>, engine::Point> places[] = {
        {clock, {100, 10}}, {kills, {400, 25}}, {hearts, {680, 30}}};
    for (const auto& [counter, at] : places) {
        EXPECT_DOUBLE_EQ(counter->x(), at.x);
        EXPECT_DOUBLE_EQ(counter->y(), at.y);
        // Bounds are measured in stage coordinates, because a child may reach outside its parent's
        // position, as the clock icon does to the left of x = 100.
        const auto box = counter->getBounds(&battle.stage());
        EXPECT_GE(box.x, 0) << "inside the screen at " << at.x;
        EXPECT_LE(box.x + box.width, GameConstData::STAGE_WIDTH);
    }
    EXPECT_LT(clock->getBounds(&battle.stage()).x, 100) << "the clock icon reaches left of the frame";
    GameScene::woodKillCount = 12;
    // Changing the static count does not redraw anything; the HUD has to be told.
    ui->updateWoodKill();
    EXPECT_EQ(kills->shownKills(), "12");
    ui->updateHeart();
    EXPECT_TRUE(hearts->isRed(2));
    GameScene::woodKillCount = 0;
    shot("hud-training");
}

TEST_F(GameSceneUITest, TheSkillRowHasOneButtonPerSkillButNoneInTheScriptedBattle) {
    lineUp({10001, 10002, 10003});
    build(LevelConst::TYPE_NORMAL);
    ASSERT_EQ(ui->skillBtns().size(), 3u);
    // The distance from one button to the next is a button's width plus the spacing, so the
    // buttons do not overlap.
    EXPECT_DOUBLE_EQ(ui->skillBtns()[1]->x() - ui->skillBtns()[0]->x(),
                     ui->skillBtns()[0]->width() + GameSceneUI::SKILL_SPACING);
    EXPECT_LT(ui->autoBtn()->y() + ui->autoBtn()->height(), ui->skillBtns()[0]->y()) << "the switch above the row";
    // The line-up is still in the battle data, so the empty row comes from the game type and not
    // from a lack of heroes.
    build(LevelConst::TYPE_TUTORIAL);
    EXPECT_TRUE(ui->skillBtns().empty());
}

TEST_F(GameSceneUITest, AHardBattleCountsDownFromFiveMinutesAndWarnsInTheLastOne) {
    build(LevelConst::TYPE_HARD);
    const auto& lab = *ui->timeLab();
    // The second argument is the time elapsed in milliseconds, which is subtracted from the limit:
    // 300000 - 240000 leaves 60000, shown as 1:00.
    ui->update(33, 0);
    EXPECT_EQ(lab.text(), "5:00");
    EXPECT_EQ(glowOf(lab), 0x000000u);
    EXPECT_FALSE(lab.isPulsing());
    ui->update(33, 240000);
    EXPECT_EQ(lab.text(), "1:00") << "60 s left: not yet";
    EXPECT_FALSE(lab.isPulsing());
    // One second more leaves 59000 ms, the first value below the minute, so the glow turns red and
    // the pulse starts.
    ui->update(33, 241000);
    EXPECT_EQ(lab.text(), "0:59");
    EXPECT_EQ(glowOf(lab), GameSceneUI::TIME_GLOW_RED);
    EXPECT_TRUE(lab.isPulsing());
    // Read before any time passes, so it is the scale at rest. The later updates arrive while the
    // pulse runs; if each began a new one on top, the scale could grow past 1.1 times this value.
    const double scale = lab.scaleX();
    advance(250);
    ui->update(33, 242000);
    ui->update(33, 243000);
    advance(250);
    EXPECT_LE(lab.scaleX(), scale * 1.1 + 1e-9) << "one pulse, not stacked";
    // The elapsed time is far beyond the limit, so the difference is negative and has to be held
    // at zero.
    ui->update(33, 900000);
    EXPECT_EQ(lab.text(), "0:00") << "never below 0:00";
    // This replaces the HUD that owns lab, which is why the label is fetched again below.
    build(LevelConst::TYPE_PVP);
    ui->update(33, 0);
    EXPECT_EQ(ui->timeLab()->text(), "3:00");
}

TEST_F(GameSceneUITest, TheArenaLabelStandsAtTheRightEdgeAndEachArrivalSlidesTheRow) {
    // The list is filled before the build, since the row's icons are made from it. An icon is then
    // looked up by hero id, and an id outside the list gives null.
    GameSceneUtil::vo->pvpBossList = {std::make_shared<HeroInfo>(10001, 1), std::make_shared<HeroInfo>(10002, 2),
                                      std::make_shared<HeroInfo>(10003, 3)};
    build(LevelConst::TYPE_PVP);
    const double right = GameConstData::STAGE_WIDTH;
    EXPECT_DOUBLE_EQ(ui->pvpRow()->x(), right) << "no icon in view at first";
    EXPECT_DOUBLE_EQ(ui->pvpLab()->x() + ui->pvpLab()->width(), right - 5);
    EXPECT_FALSE(ui->progressBar());
    EXPECT_TRUE(ui->getPvpBossIcon(10002));
    EXPECT_FALSE(ui->getPvpBossIcon(10020));
    ui->newPvpBossBorn();
    advance(125);
    // After 125 ms the row has moved between 10 and 45 of its 55 pixels, which shows a slide and
    // not a jump.
    EXPECT_LT(ui->pvpRow()->x(), right - 10) << "on its way";
    EXPECT_GT(ui->pvpRow()->x(), right - 45);
    // The second arrival comes while the first slide is still running. Its target must build on
    // the first one's target, not on the row's present position, or the row would stop short of
    // 110 pixels.
    ui->newPvpBossBorn();
    advance(500);
    EXPECT_DOUBLE_EQ(ui->pvpRow()->x(), right - 110) << "two arrivals, 55 px each";
    // The label travels with the row and keeps its 5 pixel margin: right - 5 at first, right - 115
    // after two arrivals.
    EXPECT_DOUBLE_EQ(ui->pvpLab()->x() + ui->pvpLab()->width(), right - 5 - 110);
    shot("hud-arena");
    // The arena has no boss bars.
    ui->addBossHPBar(nullptr);
    EXPECT_FALSE(ui->bossColumn());
}

// Long amounts keep the player state's text and get smaller: the gold ends
// before the jade counter begins, in the arena as in a normal battle.
TEST_F(GameSceneUITest, GoldAndJadeAmountsStayInTheirCounters) {
    auto& my = GameUtils::myInfo();
    for (const auto& type : {LevelConst::TYPE_PVP, LevelConst::TYPE_NORMAL}) {
        SCOPED_TRACE(type);
        build(type);
        for (const double amount : {5200.0, 5000010.0, 123456789012.0}) {
            SCOPED_TRACE(amount);
            // The amounts change after the build and update() is not called, so the labels must
            // follow the player state by themselves.
            my.setGold(amount);
            my.setDiamond(amount);
            EXPECT_EQ(ui->goldLab()->text(), my.getGoldView());
            EXPECT_EQ(ui->diamondLab()->text(), my.getDiamondView());
            const auto gold = ui->goldLab()->label()->getBounds(nullptr);
            const auto jade = ui->diamondLab()->getBounds(nullptr);
            // The gold text is measured against the whole jade counter, not against its text. The
            // jade text may pass its own counter's edge by one pixel at most.
            EXPECT_LE(gold.x + gold.width, jade.x);
            const auto jadeText = ui->diamondLab()->label()->getBounds(nullptr);
            EXPECT_LE(jadeText.x + jadeText.width, jade.x + jade.width + 1);
        }
    }
}

TEST_F(GameSceneUITest, TheRedEdgeShowsBelowAFifthOfTheWallAndHidesAtNone) {
    GameUtils::myInfo().updateMyAttrByHeros();  // the wall's HP of the player's level
    // The battle data copies the player's values, so this has to follow the recalculation of the
    // wall's HP.
    GameSceneUtil::myInfoDatas->initByMyInfo();
    build(LevelConst::TYPE_NORMAL);
    auto& data = *GameSceneUtil::myInfoDatas;
    const int max = data.maxHP();
    // Guards the integer arithmetic below: above 100 HP, 19 percent is well over 0. With 1000 HP
    // it gives 190, just under the fifth at 200.
    ASSERT_GT(max, 100);
    // (Straight to the values: without the offline wall's floor of 1 HP.)
    data.setOrgCurHP(max * 19 / 100);
    // No update() was needed: changing the HP is enough to bring up the edge and rewrite the
    // label.
    EXPECT_TRUE(HPWarning::isShown());
    EXPECT_EQ(ui->wallLab()->text(), std::to_string(max * 19 / 100) + "/" + std::to_string(max));
    data.setOrgCurHP(0);
    EXPECT_EQ(data.curHP(), 0);
    EXPECT_FALSE(HPWarning::isShown()) << "hidden at exactly 0";
    EXPECT_EQ(ui->wallLab()->text(), "0/" + std::to_string(max));
    // No support popup with the wall down.
    ui->onSupportClick();
    for (const auto& popup : PopupManager::getInstance().popups())
        EXPECT_FALSE(std::dynamic_pointer_cast<SupportItemPanel>(popup));
}

TEST_F(GameSceneUITest, ARandomResetMakesItsDrawsEvenWhenADrawnButtonIsReady) {
    lineUp({10001, 10002, 10003, 10020});
    build(LevelConst::TYPE_NORMAL);
    // The server ids 101 to 104 and the places 0 to 3 repeat those of lineUp(), so each button
    // finds its hero in the battle.
    for (int i = 0; i < 4; ++i) hero(std::vector<int>{10001, 10002, 10003, 10020}[static_cast<std::size_t>(i)], 101 + i, i);
    ui->update(33, 33);  // wires the buttons to their heroes
    const auto& btns = ui->skillBtns();
    ASSERT_EQ(btns.size(), 4u);
    for (std::size_t i = 0; i < 3; ++i) btns[i]->coolDownBegin();  // the fourth stays ready
    const int caster = btns[0]->info()->sds()->id();
    // The draws come from the battle stream: after the reset it stands where
    // a stream of the same seed stands after two draws.
    Random::battle().seed(42);
    // Asks for two draws, with 0 as the skill to spare, meaning none besides the caster's own.
    ui->resetHeroCDs(caster, 2, 0);
    RandomStream expected;
    expected.seed(42);
    (void)expected.uniform();
    (void)expected.uniform();
    // Equal next values show that both streams stand at the same position, so the reset drew
    // exactly twice even if it hit the ready button.
    EXPECT_EQ(Random::battle().uniform(), expected.uniform()) << "two draws";
    EXPECT_TRUE(btns[0]->isInCooldown()) << "the caster's own skill is spared";
    int ended = 0;
    for (std::size_t i = 1; i < 3; ++i) ended += btns[i]->isInCooldown() ? 0 : 1;
    // Three buttons can be drawn and one of them is ready, so two different draws end at least one
    // running cooldown. Which one depends on the seed, hence no exact count.
    EXPECT_GE(ended, 1);
    // The spared skill and a single reset.
    for (const auto& b : btns) b->coolDownBegin();
    // Three resets are asked for, but without the caster and the spared skill two buttons remain.
    // Both are reset, and the surplus does no harm.
    ui->resetHeroCDs(caster, 3, btns[1]->info()->sds()->id());
    EXPECT_TRUE(btns[1]->isInCooldown());
    EXPECT_FALSE(btns[2]->isInCooldown());
    EXPECT_FALSE(btns[3]->isInCooldown());
    // The single reset goes by skill id and ends the very cooldown that was spared above.
    ui->resetSingleHeroCD(btns[1]->info()->sds()->id());
    EXPECT_FALSE(btns[1]->isInCooldown());
    for (const auto& b : btns) b->coolDownBegin();
    ui->resetAllHeroCDs();
    for (const auto& b : btns) EXPECT_FALSE(b->isInCooldown());
}

TEST_F(GameSceneUITest, ThePauseButtonThenADeactivationLeavesOnePopup) {
    build(LevelConst::TYPE_NORMAL);
    // Starting the game turns on the deactivation watch, without which the next steps would prove
    // nothing.
    ui->startGame();
    ASSERT_TRUE(ui->handlesDeactivation());
    tap(*ui->pauseBtn());
    EXPECT_EQ(pausePopups(), 1);
    EXPECT_TRUE(paused());
    // Going inactive and back counts as one deactivation. The popup from the button is already
    // open, so another must not be added.
    battle.runtime().setActive(false);
    battle.runtime().setActive(true);
    EXPECT_EQ(pausePopups(), 1);
    ui->hidePausePanel();
    EXPECT_EQ(pausePopups(), 0);
    // A placement panel stops the watch; under the stand-alone player there is none.
    ui->showSettingHeroPanel();
    EXPECT_FALSE(ui->handlesDeactivation());
    PopupManager::removeAll(true);
    // Turns the watch on again, so that the missing popup below is due to the player type and not
    // to a stopped watch.
    ui->startGame();
    Mobile::setPlayerType(Mobile::PLAYER_STAND_ALONE);
    battle.runtime().setActive(false);
    battle.runtime().setActive(true);
    EXPECT_EQ(pausePopups(), 0);
}

TEST_F(GameSceneUITest, NoPausePopupOnceTheBattleIsOver) {
    build(LevelConst::TYPE_NORMAL);
    ui->startGame();
    GameFactory::gameScene->gameOver(true, 0);
    // Called directly and not through the button, so the refusal has to come from the method
    // itself.
    ui->showPausePanel();
    EXPECT_EQ(pausePopups(), 0);
}

TEST_F(GameSceneUITest, AutoBattleNeedsLevelTenAndThenOpensNoNewEnemyCard) {
    build(LevelConst::TYPE_NORMAL);
    auto& my = GameUtils::myInfo();
    // The refusal can be tested only while the player is below the required level.
    ASSERT_LT(my.level(), GameSceneUI::AUTO_BATTLE_LEVEL);
    ui->onAutoBattleClick();
    EXPECT_FALSE(GameScene::isAutoBattle());
    // This must stop the test when the list is empty, because back() on an empty container is
    // undefined.
    ASSERT_FALSE(TextAlert::recentTexts().empty());
    EXPECT_EQ(TextAlert::recentTexts().back(), GameSceneUI::AUTO_BATTLE_REFUSED);
    my.setExp(100000000);
    ui->onAutoBattleClick();
    EXPECT_TRUE(GameScene::isAutoBattle());
    // The button's picture tells the switch's state: 取消 while auto-battle is on, 托管 while it is
    // off.
    EXPECT_EQ(ui->autoBtn()->shown()->upState(),
              TextureManager::getTexture(TextureManager::ATLAS_INGAME, "取消"));
    ui->showNewMonsterType(10001);
    for (const auto& popup : PopupManager::getInstance().popups())
        EXPECT_FALSE(std::dynamic_pointer_cast<NewMonsterWarningPopup>(popup));
    // The next battle starts with the switch as it was left.
    build(LevelConst::TYPE_NORMAL);
    // The switch is kept in GameScene and not in the HUD, so a newly built HUD has to pick the
    // picture from it.
    EXPECT_EQ(ui->autoBtn()->shown()->upState(),
              TextureManager::getTexture(TextureManager::ATLAS_INGAME, "取消"));
    ui->onAutoBattleClick();
    EXPECT_FALSE(GameScene::isAutoBattle());
    EXPECT_EQ(ui->autoBtn()->shown()->upState(),
              TextureManager::getTexture(TextureManager::ATLAS_INGAME, "托管"));
}

TEST_F(GameSceneUITest, AResultHidesTheControlsAndStopsTheDeactivationWatch) {
    build(LevelConst::TYPE_NORMAL);
    // The watch must be running first, otherwise its being off after the result would say nothing.
    ui->startGame();
    ui->showGameResult(true, 0);
    EXPECT_FALSE(ui->handlesDeactivation());
    EXPECT_TRUE(paused());
    EXPECT_FALSE(ui->pauseBtn()->visible());
    // Hiding the containers takes their contents off the screen with them, so the labels and icons
    // are not checked one by one.
    EXPECT_FALSE(ui->labContainer()->visible());
    EXPECT_FALSE(ui->iconContainer()->visible());
    EXPECT_FALSE(HPWarning::isShown());
}
