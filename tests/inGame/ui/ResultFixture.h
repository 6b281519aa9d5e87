#pragma once
// A battle on the battle driver (seed 8, fixture level) ended by the scene,
// with the UI layers, the menu and battle art and every shipped table on the
// headless 960 × 640 stage, a player of two heroes (10001 main, sid 101;
// 10002, sid 102), and the game server played by a loopback server on demand.
//
//     start(LevelConst::TYPE_NORMAL, 1001, "");  // nothing scheduled: a win at once
//     start(LevelConst::TYPE_NORMAL, 1001);      // one far soldier: loseByWall()
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/config/ConfigInfo.h"
#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "data/vo/GameSceneVO.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/model/role/Hero.h"
#include "inGame/sim/BattleDriver.h"
#include "support/BattleHarness.h"
#include "support/GameServer.h"
#include "support/HeadlessStage.h"
#include "support/MenuArt.h"
#include "support/ShellReset.h"
#include "support/TouchSim.h"
#include "toolkit/asset/Asset.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/slComponent/UIMananger.h"
#include "tutorial/TutorialLogic.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/LoadingSpinner.h"
#include "ui/PanelShots.h"
#include "ui/TextAlert.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace vtest {

class ResultFixture : public ::testing::Test {
protected:
    static constexpr const char* FAR_SOLDIER =
        "<enemy><time>350000</time><id>1001</id><level>1</level><formation>1</formation><wave>1*1</wave>"
        "<startLine>3</startLine></enemy>";

    void SetUp() override {
        for (const auto& name : varnholt::StaticData::getAllMapNames())
            varnholt::StaticDataLoader(varnholt::StaticData::getDataPath(name)).run();
        varnholt::TutorialLogic::reset();
        varnholt::TutorialLogic::curServerStep = varnholt::TutorialLogic::FINISHED_SERVER_STEP;
        varnholt::GameUtils::resetMyInfo();
        using varnholt::UIMananger;
        UIMananger::init(hs.stage());
        UIMananger::setContainerSize(960, 640);
        UIMananger::getBaseContainer()->setVisible(true);
        varnholt::PopupManager::setContainer(UIMananger::getPopupContainer());
        ASSERT_TRUE(loadMenuArt(hs.runtime()));
        auto& my = varnholt::GameUtils::myInfo();
        my.setExp(varnholt::StaticData::getWholeLvExp(12));
        for (int sid : {101, 102}) {
            auto info = std::make_shared<varnholt::HeroInfo>(sid == 101 ? 10001 : 10002, sid);
            my.addHero(info, false);
            my.setHeroWorking(sid, true, false, sid - 101);
        }
        my.setMainHero(101);
    }
    void TearDown() override {
        varnholt::TextAlert::clear();
        varnholt::Alert::clear();
        varnholt::ConfirmPanel::hide();
        varnholt::LoadingSpinner::hide();
        varnholt::PopupManager::removeAll(true);
        varnholt::PopupManager::getInstance().setMaskAlpha(varnholt::PopupManager::DEFAULT_MASK_ALPHA);
        if (driver) driver->sim().teardown();
        driver.reset();
        BattleHarness::clearBattleState();
        varnholt::UIMananger::getTopContainer()->removeChildren(0, -1, true);
        varnholt::UIMananger::removeAll(true);
        varnholt::UIMananger::getContainer()->removeFromParent();
        varnholt::Asset::disposeAll();
        varnholt::GameUtils::resetMyInfo();
        varnholt::TutorialLogic::reset();
    }

    // A battle of that type and level; empty enemys: won at its start.
    void start(const std::string& type, int levelID, const std::string& enemys = FAR_SOLDIER) {
        varnholt::BattleDriver::Options o;
        o.productTiming = false;  // the trimmed tables describe no art to time the roles by
        o.levelText = "<xml><maxTime>400000</maxTime><enemys>" + enemys + "</enemys></xml>";
        o.levelFile = "fixture.xml";
        o.gameType = type;
        o.levelID = levelID;
        o.groupID = levelID / 1000 % 1000;
        o.seed = 8;
        o.autoFire = false;
        BattleHarness::clearBattleState();
        driver = std::make_unique<varnholt::BattleDriver>(hs.runtime(), hs.stage(), o);
        ASSERT_TRUE(driver->start());
        varnholt::GameSceneUtil::vo->key = "battle-key";
        // A story level never won plays its begin dialogues first, holding the
        // field: these battles start once the player has tapped through them.
        auto& hud = driver->sim().hud();
        if (hud.count("showAvatarDialog") == 0) return;
        for (int i = 0; i < 300 && hud.count("showAvatarDialog") > hud.count("avatarDialogTapped"); ++i)
            driver->run(1);
        driver->run(1);
    }
    // The wall falls and the scene ends the battle (online: offline it never falls).
    void loseByWall() {
        const bool net = varnholt::ConfigInfo::ISNET;
        varnholt::ConfigInfo::ISNET = true;
        varnholt::GameSceneUtil::myInfoDatas->setOrgCurHP(0);
        driver->run(1);
        varnholt::ConfigInfo::ISNET = net;
    }
    [[nodiscard]] varnholt::GameScene& scene() { return *varnholt::GameFactory::gameScene; }
    [[nodiscard]] std::string hudEnd() {
        auto& hud = driver->sim().hud();
        for (const char* name : {"showGameResult", "showGameDraw"})
            if (const auto* c = hud.last(name)) return std::string(name) + " " + c->args;
        return "";
    }
    // The player's hero role of that sid on the field (the fight's start puts
    // the line-up there; one is made for a hero outside it); dead when asked.
    std::shared_ptr<varnholt::Hero> heroOnField(int sid, bool dead) {
        for (const auto& h : varnholt::GameFactory::heros) {
            if (!h || h->sid != sid) continue;
            h->setMaxHP(1000);
            h->setCurHP(dead ? 0 : 1000);
            h->isDead = dead;
            return h;
        }
        auto info = varnholt::GameUtils::myInfo().getHeroBySID(sid);
        auto hero = varnholt::GameObject::create<varnholt::Hero>(info, 2);
        hero->setMaxHP(1000);
        hero->setCurHP(dead ? 0 : 1000);
        hero->isDead = dead;
        hero->addToScene();
        varnholt::GameFactory::doAddAndRemove();
        return hero;
    }

    // Turns the runtime by ms in frames of 1/30 s.
    void advance(double ms) {
        for (double t = 0; t < ms; t += 33) hs.runtime().advance(33);
    }
    void tapOn(const engine::DisplayObject& object) {
        const auto [x, y] = centreOf(object);
        touch.tap(x, y);
    }
    void shot(const std::string& name) { savePanelShot(hs, name); }

    ShellReset reset;
    HeadlessStage hs{960, 640, 0x20242c};
    GameServer game{hs.runtime()};
    TouchSim touch{hs.stage()};
    std::unique_ptr<varnholt::BattleDriver> driver;
};

}  // namespace vtest
