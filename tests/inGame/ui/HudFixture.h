#pragma once
// A running battle (the simulator, on the headless 960 × 640 stage over the
// map's background) with the UI layers above it, the menu and battle art, the
// shipped hero, skill, buff and lord-skill rows and the portraits the HUD
// parts show. Heroes join the field through hero(); shot() saves the stage as
// a PNG for looking at.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/info/HeroInfo.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/Hero.h"
#include "inGame/ui/HPWarning.h"
#include "managers/TextureManager.h"
#include "support/BattleHarness.h"
#include "toolkit/asset/InGameObjPool.h"
#include "support/MenuArt.h"
#include "data/info/MyInGameDataInfo.h"
#include "support/ShippedTables.h"
#include "utils/GameSceneUtil.h"
#include "support/TouchSim.h"
#include "inGame/data/AntiHackData.h"
#include "toolkit/asset/Asset.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameUtils.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/slComponent/UIMananger.h"
#include "ui/PanelShots.h"
#include "ui/TextAlert.h"

namespace vtest {

class HudFixture : public ::testing::Test {
protected:
    HudFixture() : touch(battle.stage()) {}

    void SetUp() override {
        varnholt::TutorialLogic::curServerStep = varnholt::TutorialLogic::FINISHED_SERVER_STEP;
        varnholt::AntiHackData::init();
        for (const char* table : {"hero", "skill", "buff", "mSkill", "pvpExp", "heroEvolution"}) loadShippedTable(table);
        // The crossbow's rows, the shots' and arrows' pictures (the heroes fight).
        for (const char* table : {"bowLevel", "bowAtkLevel", "bowSpeedLevel"}) vtest::loadShippedTable(table);
        bool shots = varnholt::InGameObjPool::atlas() != nullptr;
        if (!shots) varnholt::InGameObjPool::init([&shots] { shots = true; });
        for (int i = 0; i < 100 && !shots; ++i) battle.runtime().step();
        // The player's crossbow (its arrow picture) for the crossbow the fight starts with.
        varnholt::GameSceneUtil::myInfoDatas = std::make_shared<varnholt::MyInGameDataInfo>();
        varnholt::GameSceneUtil::myInfoDatas->initByMyInfo();
        battle.start();
        battle.runUntilFighting();
        using varnholt::UIMananger;
        UIMananger::init(battle.stage());
        UIMananger::setContainerSize(960, 640);
        UIMananger::getBaseContainer()->setVisible(true);
        varnholt::PopupManager::setContainer(UIMananger::getPopupContainer());
        ASSERT_TRUE(loadMenuArt(battle.runtime()));
        int pending = 0;
        for (int id : portraits()) {
            ++pending;
            varnholt::TextureManager::initCharacterAvatarTexture(id, [&] { --pending; });
        }
        for (int i = 0; i < 40 && pending > 0; ++i) battle.runtime().step();
        ASSERT_EQ(pending, 0);
        layer = std::make_shared<engine::Sprite>();
        UIMananger::getBaseContainer()->addChild(layer);
    }

    void TearDown() override {
        varnholt::HPWarning::hide();
        varnholt::TextAlert::clear();
        varnholt::PopupManager::removeAll(true);
        if (layer) layer->removeFromParent(true);
        varnholt::UIMananger::getTopContainer()->removeChildren(0, -1, true);
        varnholt::UIMananger::removeAll(true);
        varnholt::UIMananger::getContainer()->removeFromParent();
        battle.teardown();
        varnholt::Asset::disposeAll();
        varnholt::Hero::castSkillHook = nullptr;
        varnholt::AntiHackData::init();
        varnholt::GameUtils::resetMyInfo();
        varnholt::TutorialLogic::curServerStep = 0;
        varnholt::TutorialLogic::curStep = 0;
        varnholt::TutorialLogic::preTime = 0;
    }

    // The portraits loaded for the parts that show one.
    static std::vector<int> portraits() { return {10001, 10002, 10003, 10020}; }

    // A hero of the player on the field at full HP.
    std::shared_ptr<varnholt::Hero> hero(int heroId, int sid, int row = 2) {
        auto info = std::make_shared<varnholt::HeroInfo>(heroId, sid);
        auto h = varnholt::GameObject::create<varnholt::Hero>(info, row);
        h->setPos(300, 160 + 70 * row);
        h->addToScene();
        // Round figures in place of the record's (set when it joins).
        h->setMaxHP(1000);
        h->setCurHP(1000);
        varnholt::GameFactory::doAddAndRemove();
        return h;
    }

    // Moves the global clock (and the battle, unless paused) by ms.
    void advance(double ms) { battle.runtime().advance(ms); }

    void shot(const std::string& name) { savePanelShot(battle.headless(), name); }

    BattleHarness battle;
    TouchSim touch;
    // A layer of the base UI for the parts under test.
    std::shared_ptr<engine::Sprite> layer;
};

}  // namespace vtest
