// Scripted walks over the real shell, as a player taps through it: from the
// login screen of a new player into the battle state, offline on the shipped
// configuration (walk 1) and online against the loopback game server, inside
// the tutorial (walk 2). Each screen on the way is kept as a PNG under the
// build's screenshot folder (walk/).
#include <gtest/gtest.h>

#include <any>

#include "data/gameConst/LevelConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/vo/GameSceneVO.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "support/Walker.h"
#include "utils/GameSceneUtil.h"

using namespace varnholt;
using Q = QelPanelManager;
using TM = TextureManager;

TEST(Walk, OfflineFromTheLoginIntoAnAssistedBattle) {
    vtest::Walker w;
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.untilPicture(TM::ATLAS_BASE_UI, "点击开始"));
    w.keep("walk1-01-login-ready");
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_BASE_UI, "点击开始"));

    ASSERT_TRUE(w.untilState(Q::STATE_CREATE_PLAYER));
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_TUTORIAL, "shaizi"));
    w.keep("walk1-02-nickname");
    ASSERT_TRUE(w.tapLabel("创建账号"));

    ASSERT_TRUE(w.untilState(Q::STATE_HERO_SELECTED));
    ASSERT_TRUE(w.tapLabel("曹操"));
    w.keep("walk1-03-hero-choice");
    ASSERT_TRUE(w.tapLabel("确定"));

    ASSERT_TRUE(w.untilState(Q::STATE_MAIN_MENU));
    w.wait(500);
    w.keep("walk1-04-main-menu");
    ASSERT_TRUE(w.tapLabel("涿郡"));

    ASSERT_TRUE(w.untilState(Q::STATE_LEVEL_SELECTED));
    w.wait(300);
    w.keep("walk1-05-chapter");
    ASSERT_TRUE(w.tapLabel("挑战"));

    ASSERT_TRUE(w.untilState(Q::STATE_SELECT_ASSIST_FRIEND));
    ASSERT_TRUE(w.tapLabel("云中鹤"));  // the first built-in player
    w.wait(300);
    w.keep("walk1-06-assist");
    ASSERT_TRUE(w.tapLabel("确 定"));

    ASSERT_TRUE(w.untilState(Q::STATE_IN_GAME));
    ASSERT_TRUE(w.until([] { return GameSceneUtil::_gameScene && !GameSceneUtil::isLoading(); }, "the battle"));
    w.wait(500);
    w.keep("walk1-07-battle");
    const auto& vo = GameSceneUtil::vo;
    ASSERT_TRUE(vo);
    EXPECT_EQ(vo->levelID, 1001);
    EXPECT_EQ(vo->groupID, 1);
    EXPECT_EQ(vo->type, LevelConst::TYPE_NORMAL);
    ASSERT_TRUE(vo->assistInfo);
    EXPECT_EQ(vo->assistInfo->uid, 1);
    ASSERT_TRUE(vo->assistInfo->mainHero);
    EXPECT_EQ(vo->assistInfo->mainHero->id(), 10069);
    // Offline the first level plays the short test level.
    EXPECT_TRUE(GameSceneUtil::getLevelPath(vo->type, 1, 1001).ends_with("1/1000.xml"));
    EXPECT_FALSE(vo->monsterEnemys().empty());
}

