// A battle played in the real shell by synthetic touches, offline on the
// shipped data: a new player's way from the login screen to level 1001, its
// placement, the fight on the real role views and the real HUD (holding the
// field to fire, a skill cast, a pause), the win, its splash, the result
// screen and the way back to the chapter. Each stage of the road is kept as a
// PNG (walk/ and VARNHOLT_FRAME_DIR): 01-login … 11-chapter.
#include <gtest/gtest.h>

#include "data/gameConst/GameConstData.h"
#include "data/vo/GameSceneVO.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/ui/DragSprite.h"
#include "inGame/ui/GameResultPanel.h"
#include "inGame/ui/GameSceneUI.h"
#include "inGame/ui/GameWinEffect.h"
#include "inGame/ui/NewMonsterWarningPopup.h"
#include "inGame/ui/PausePanel.h"
#include "inGame/ui/SettingGamePanel.h"
#include "inGame/ui/SkillInGameBtn.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "support/NotFoundRule.h"
#include "support/Walker.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/slComponent/UIMananger.h"
#include "utils/GameSceneUtil.h"

using namespace varnholt;
using Q = QelPanelManager;
using TM = TextureManager;

namespace {

using vtest::hud;
using vtest::popup;

const std::string HOLD_HINT = "主公，按住屏幕弩机即可连续发射！";

// A new enemy's card pauses the battle until it is tapped away (once it has
// arrived): true while one is up.
// The crossbow's hint of the first fight ("确定" closes it) likewise.
bool dismissCard(vtest::Walker& w) {
    if (w.findLabel(HOLD_HINT)) {
        w.tapLabel("确定");
        return true;
    }
    const auto card = popup<NewMonsterWarningPopup>();
    if (!card) return false;
    if (!card->isEntering()) w.tapAt(60, 320);
    return true;
}

// The victory splash on the interface layer, or null.
std::shared_ptr<GameWinEffect> winSplash() {
    const auto& layer = UIMananger::getBaseContainer();
    for (int i = 0; layer && i < layer->numChildren(); ++i)
        if (auto splash = std::dynamic_pointer_cast<GameWinEffect>(layer->getChildAt(i))) return splash;
    return nullptr;
}


}  // namespace

TEST(PlayThrough, ANewPlayerWinsLevel1001OnTheRealViewsAndComesBackToTheChapter) {
    vtest::Walker w;
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.untilPicture(TM::ATLAS_BASE_UI, "点击开始"));
    w.keep("01-login");
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_BASE_UI, "点击开始"));

    ASSERT_TRUE(w.untilState(Q::STATE_CREATE_PLAYER));
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_TUTORIAL, "shaizi"));
    ASSERT_TRUE(w.tapLabel("创建账号"));
    ASSERT_TRUE(w.untilState(Q::STATE_HERO_SELECTED));
    ASSERT_TRUE(w.tapLabel("曹操"));
    ASSERT_TRUE(w.tapLabel("确定"));

    ASSERT_TRUE(w.untilState(Q::STATE_MAIN_MENU));
    w.wait(500);
    w.keep("02-main-menu");
    ASSERT_TRUE(w.tapLabel("涿郡"));

    ASSERT_TRUE(w.untilState(Q::STATE_LEVEL_SELECTED));
    w.wait(300);
    w.keep("03-chapter");
    ASSERT_TRUE(w.tapLabel("挑战"));

    ASSERT_TRUE(w.untilState(Q::STATE_SELECT_ASSIST_FRIEND));
    ASSERT_TRUE(w.tapLabel("云中鹤"));  // the first built-in player
    w.wait(300);
    w.keep("04-assist");
    ASSERT_TRUE(w.tapLabel("确 定"));

    // The battle of level 1001 is set up and its placement is open.
    ASSERT_TRUE(w.untilState(Q::STATE_IN_GAME));
    ASSERT_TRUE(w.until([] { return popup<SettingGamePanel>() != nullptr; }, "the placement", 30000));
    ASSERT_TRUE(GameSceneUtil::vo);
    EXPECT_EQ(GameSceneUtil::vo->levelID, 1001);
    ASSERT_TRUE(hud()) << "the battle has the product's HUD";
    auto placement = popup<SettingGamePanel>();
    ASSERT_FALSE(placement->heroViewVec().empty());
    {
        // One of the player's heroes dragged one cell down and two to the right.
        std::shared_ptr<DragSprite> figure;
        for (const auto& f : placement->heroViewVec())
            if (!f->_isAssist && !f->_isNpc) figure = f;
        ASSERT_TRUE(figure);
        // Its touch square is centred on its foot point.
        const auto foot = figure->localToGlobal({0, 0});
        const double x = foot.x, y = foot.y - 20;
        const int column = figure->getCurGridx(), row = figure->getCurGridy();
        const double toY = row < 6 ? y + 70 : y - 70;
        w.touch().down(x, y);
        w.wait(100);
        w.touch().move(x + 70, (y + toY) / 2);
        w.touch().move(x + 140, toY);
        w.touch().up(x + 140, toY);
        w.wait(100);
        EXPECT_NE(std::make_pair(figure->getCurGridx(), figure->getCurGridy()), std::make_pair(column, row));
    }
    w.keep("05-placement");
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_INGAME, "开始战斗"));
    ASSERT_TRUE(w.until([] { return hud() && hud()->handlesDeactivation(); }, "the fight"));
    const auto ui = hud();

    // A first attempt opens with the story's lines: tapped through.
    ASSERT_TRUE(w.until(
        [&] {
            if (ui->avatarDialog()) w.tapAt(480, 320);
            return !ui->avatarDialog() && GameFactory::gameScene->gameTime() > 0;
        },
        "the story's lines tapped through"));

    // Holding the field fires the crossbow.
    const double fieldX = GameConstData::STAGE_WIDTH - 300, fieldY = 300;
    w.touch().down(fieldX, fieldY);
    w.wait(3000);
    w.touch().up(fieldX, fieldY);
    ASSERT_TRUE(w.until([&] { return !dismissCard(w); }, "the new enemies' cards tapped away"));
    w.touch().down(fieldX, fieldY);
    w.wait(300);
    w.keep("06-battle");

    // A skill button, once ready: its cooldown starts and the cast shows.
    ASSERT_FALSE(ui->skillBtns().empty());
    const auto btn = ui->skillBtns().front();
    w.touch().up(fieldX, fieldY);
    ASSERT_TRUE(w.until([&] { return !dismissCard(w) && btn->getHero() && !btn->isInCooldown(); }, "a ready skill"));
    ASSERT_TRUE(w.tap(btn->frame(), "the skill button"));
    EXPECT_TRUE(btn->isInCooldown());
    w.wait(500);
    w.keep("07-skill");

    // Pause and continue.
    // (The HUD takes no touches while the cast holds the field.)
    ASSERT_TRUE(w.until([&] { return !dismissCard(w) && !GameFactory::isObjPause(); }, "the cast's hold over"));
    ASSERT_TRUE(w.tap(ui->pauseBtn(), "the pause button"));
    ASSERT_TRUE(w.until([] { return popup<PausePanel>() != nullptr; }, "the pause popup"));
    EXPECT_TRUE(GameFactory::gameScene->isPaused());
    w.wait(400);
    w.keep("08-pause");
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_INGAME, "jixu"));
    EXPECT_FALSE(popup<PausePanel>());
    EXPECT_FALSE(GameFactory::gameScene->isPaused());

    // Fire until the scene ends the battle as a win (four minutes of battle
    // time at most): the finger goes down on a monster, row after row, and
    // holds there for a moment, as a player aims.
    bool ended = false;
    for (int step = 0; step < 800 && !ended; ++step) {
        while (dismissCard(w)) w.wait(100);
        // The monster nearest the wall.
        double x = fieldX, y = fieldY, nearest = GameConstData::STAGE_WIDTH;
        for (const auto& row : GameFactory::lineMonsters)
            for (const auto& m : row)
                if (m && !m->isDead && m->x() < nearest) {
                    nearest = m->x();
                    x = m->x();
                    y = m->y() - 30;
                }
        w.touch().down(x, y);
        w.wait(300);
        w.touch().up(x, y);
        ended = GameFactory::gameScene->isGameOver();
    }
    if (!ended) w.keep("09-not-ended");
    ASSERT_TRUE(ended);
    EXPECT_TRUE(winSplash() || hud()->avatarDialog()) << "a win";
    w.touch().up(fieldX, fieldY);
    // A first win may close the chapter's story first.
    ASSERT_TRUE(w.until(
        [&] {
            if (const auto h = hud(); h && h->avatarDialog()) w.tapAt(480, 320);
            return winSplash() != nullptr;
        },
        "the victory splash", 30000));
    w.wait(1200);
    w.keep("09-win");

    // The splash leads on (through the offer to befriend the assisting player,
    // declined) to the result screen, which counts its figures first.
    ASSERT_TRUE(w.until(
        [&] {
            if (w.findLabel("是否添加该玩家为好友？")) w.tapLabel("取 消");
            return popup<GameResultPanel>() != nullptr;
        },
        "the result screen", 30000));
    ASSERT_TRUE(w.untilLabel("确定", 30000));
    w.wait(1000);
    w.keep("10-result");
    ASSERT_TRUE(w.tapLabel("确定"));
    ASSERT_TRUE(w.untilState(Q::STATE_LEVEL_SELECTED));
    w.wait(500);
    w.keep("11-chapter");
}
