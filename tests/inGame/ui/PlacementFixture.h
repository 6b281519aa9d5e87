#pragma once
// A battle set up to its placement, with the real views and the placement art:
// the shipped tables, a headless 960 × 640 stage with the UI layers, the map,
// the battle UI atlas, the hero, stone and iron sheets, the raid bosses'
// skeletons, and a line-up of heroes in the player state and the battle.
//
//     PlacementFixture::Battle b = start("TYPE_NORMAL", 1003);
//     auto panel = SettingGamePanel::open();
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/config/ConfigInfo.h"
#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/vo/GameSceneVO.h"
#include "engine/display/Stage.h"
#include "engine/skeleton/SkeletonClock.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/ui/DragSprite.h"
#include "inGame/view/BattleViewFactory.h"
#include "managers/TextureManager.h"
#include "support/BattleHarness.h"
#include "support/MenuArt.h"
#include "support/ShippedTables.h"
#include "support/TouchSim.h"
#include "toolkit/asset/Asset.h"
#include "toolkit/asset/InGameObjPool.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/slComponent/UIMananger.h"
#include "tutorial/TutorialLogic.h"
#include "tutorial/TutorialUI.h"
#include "ui/LoadingSpinner.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace vtest {

class PlacementFixture : public ::testing::Test {
protected:
    static constexpr const char* kSheets[] = {"hero10001", "hero10002", "hero10003", "hero10020",
                                              "hero10021", "hero10022", "stone",     "iron"};

    void SetUp() override {
        for (const char* table : {"hero", "sceneLevel", "sceneDialog", "heroEvolution", "heroExp", "skill", "mSkill", "playerExp", "bowLevel", "bowAtkLevel",
                                  "bowSpeedLevel", "pvpExp"})
            loadShippedTable(table);
        _isNet = varnholt::ConfigInfo::ISNET;
        _release = varnholt::ConfigInfo::RELEASE;
        varnholt::ConfigInfo::ISNET = false;
        varnholt::TutorialLogic::curServerStep = varnholt::TutorialLogic::FINISHED_SERVER_STEP;
        varnholt::TutorialLogic::curStep = 0;
        varnholt::TutorialLogic::firstWoodMan = false;
    }
    void TearDown() override {
        varnholt::LoadingSpinner::hide();
        varnholt::PopupManager::removeAll(true);
        finish();
        varnholt::TutorialUI::reset();
        varnholt::Asset::disposeAll();
        for (const char* name : {"dongzhuo", "menghuo", "hero10095"}) varnholt::SkeletonLoader::removeData(name);
        varnholt::GameUtils::resetMyInfo();
        varnholt::GameSceneUtil::_levelID = varnholt::GameSceneUtil::_groupID = 0;
        varnholt::ConfigInfo::ISNET = _isNet;
        varnholt::ConfigInfo::RELEASE = _release;
        varnholt::TutorialLogic::curServerStep = varnholt::TutorialLogic::FINISHED_SERVER_STEP;
        varnholt::TutorialLogic::curStep = 0;
        varnholt::TutorialLogic::firstWoodMan = false;
    }

    // The player's line-up: heroes of those rows with server ids 101, 102, …
    // on those stored cells, the first the main hero.
    struct LineUp {
        int id;
        int column = 0;
        int row = 0;
    };

    // The battle of that type and level on map scene1, its placement not
    // confirmed; the player's line-up copied into the battle; the real views.
    void start(const std::string& type, int levelID, const std::vector<LineUp>& heroes, bool sea = false) {
        varnholt::BattleSim::Options options;
        options.gameType = type;
        options.levelID = levelID;
        options.isSeaBattle = sea;
        options.hud.confirmPlacement = false;
        options.makeHud = makeHud;
        battle.emplace(options);
        auto& my = varnholt::GameUtils::myInfo();
        my.setExp(100000000);  // a level with five places in the line-up
        int sid = 101;
        for (const auto& h : heroes) {
            auto info = std::make_shared<varnholt::HeroInfo>(h.id, sid);
            my.addHero(info, false);
            my.setHeroWorking(sid, true, false, sid - 101);
            if (sid == 101) my.setMainHero(sid);
            // (Going to work clears a hero's cell.)
            info->inGamePosX = h.column;
            info->inGamePosY = h.row;
            ++sid;
        }
        auto& stage = battle->stage();
        varnholt::UIMananger::init(stage);
        varnholt::UIMananger::setContainerSize(960, 640);
        varnholt::UIMananger::getBaseContainer()->setVisible(true);
        varnholt::PopupManager::setContainer(varnholt::UIMananger::getPopupContainer());
        ASSERT_TRUE(loadMenuArt(battle->runtime()));
        int pending = 1 + static_cast<int>(std::size(kSheets));
        const auto done = [&] { --pending; };
        if (!varnholt::InGameObjPool::atlas()) varnholt::InGameObjPool::init(done); else --pending;
        for (const char* sheet : kSheets) {
            const std::string base = std::string("res/sheet/character/") + sheet;
            varnholt::Asset::addAtlasByPath(base + ".atf", base + ".atf", base + ".xml", done);
        }
        int skeletons = 3;
        for (const char* name : {"dongzhuo", "menghuo", "hero10095"})
            varnholt::SkeletonLoader(std::string("res/sheet/character/") + name, name, [&] { --skeletons; });
        for (int i = 0; i < 60 && (pending > 0 || skeletons > 0); ++i) battle->runtime().step();
        ASSERT_EQ(pending, 0);
        ASSERT_EQ(skeletons, 0);
        varnholt::GameSceneUtil::_levelID = levelID;
        varnholt::GameSceneUtil::_groupID = levelID / 1000 % 1000;
        varnholt::GameSceneUtil::myInfoDatas = std::make_shared<varnholt::MyInGameDataInfo>();
        varnholt::GameSceneUtil::myInfoDatas->initByMyInfo();
        battle->start();
        varnholt::GameFactory::viewFactory = std::make_shared<varnholt::BattleViewFactory>();
        battle->frames(1);
    }

    // Ends the battle and the player state (a test that starts several).
    void finish() {
        if (!battle) return;
        if (auto top = varnholt::UIMananger::getTopContainer()) top->removeChildren(0, -1, true);
        if (auto root = varnholt::UIMananger::getContainer()) root->removeFromParent();
        battle.reset();
        varnholt::GameUtils::resetMyInfo();
    }

    // The assisting friend of uid 7 with its main hero (server id 901).
    static void assist(int heroId, int column, int row) {
        auto friendInfo = std::make_shared<varnholt::PlayerInfo>();
        friendInfo->uid = 7;
        friendInfo->mainHero = std::make_shared<varnholt::HeroInfo>(heroId, 901);
        friendInfo->mainHero->inGamePosX = column;
        friendInfo->mainHero->inGamePosY = row;
        varnholt::GameSceneUtil::vo->assistInfo = friendInfo;
    }

    // A touch at a field point (the 960-px stage has the field at its origin).
    void down(double x, double y) { touch().down(x, y); }
    void move(double x, double y) { touch().move(x, y); }
    void up(double x, double y) { touch().up(x, y); }
    // A drag of the figure standing at (fromX, fromY) to (toX, toY).
    void drag(double fromX, double fromY, double toX, double toY) {
        down(fromX, fromY);
        move((fromX + toX) / 2, (fromY + toY) / 2);
        move(toX, toY);
        up(toX, toY);
    }
    TouchSim touch() { return TouchSim(battle->stage()); }

    static std::pair<int, int> cellOf(const varnholt::DragSprite& figure) {
        return {figure.getCurGridx(), figure.getCurGridy()};
    }

    std::optional<BattleHarness> battle;
    // The scene's HUD, when not the simulator's (set before start).
    std::function<std::shared_ptr<varnholt::IBattleHud>()> makeHud;

private:
    bool _isNet = false;
    bool _release = true;
};

}  // namespace vtest
