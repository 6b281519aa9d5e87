// The battle HUD as the scene's own HUD, on real views: the placement it
// opens starts the fight, the scene's re-placement hands the deactivation
// watch back when it confirms, and the release takes the HUD off the layer.
// Saves hud-battle.png.
#include <gtest/gtest.h>

#include "data/gameConst/LevelConst.h"
#include "inGame/ui/GameSceneUI.h"
#include "inGame/ui/PausePanel.h"
#include "inGame/ui/PlacementFixture.h"
#include "inGame/ui/ReSetGamePanel.h"
#include "inGame/ui/SettingGamePanel.h"
#include "inGame/ui/SkillInGameBtn.h"
#include "ui/PanelShots.h"

using namespace varnholt;

namespace {

class HudBattle : public vtest::PlacementFixture {
protected:
    void SetUp() override {
        vtest::loadShippedTable("pvpExp");
        PlacementFixture::SetUp();
        makeHud = [this] {
            hud = std::make_shared<GameSceneUI>();
            return hud;
        };
    }
    template <class Panel>
    static std::shared_ptr<Panel> popup() {
        for (const auto& p : PopupManager::getInstance().popups())
            if (auto panel = std::dynamic_pointer_cast<Panel>(p)) return panel;
        return nullptr;
    }
    static int pausePopups() {
        int n = 0;
        for (const auto& p : PopupManager::getInstance().popups()) n += std::dynamic_pointer_cast<PausePanel>(p) ? 1 : 0;
        return n;
    }
    void deactivate() {
        battle->runtime().setActive(false);
        battle->runtime().setActive(true);
    }

    std::shared_ptr<GameSceneUI> hud;
};

}  // namespace

TEST_F(HudBattle, ThePlacementStartsTheFightAndAReplacementHandsTheWatchBack) {
    start(LevelConst::TYPE_NORMAL, 1001, {{10001, 1, 2}, {10002, 2, 4}});
    // The portrait of the story's lines that open a first attempt.
    int portraits = 0;
    for (int id : {10001, 10021}) TextureManager::initCharacterAvatarTexture(id, [&] { ++portraits; });
    for (int i = 0; i < 40 && portraits < 2; ++i) battle->runtime().step();
    ASSERT_EQ(portraits, 2);
    ASSERT_TRUE(hud);
    EXPECT_TRUE(UIMananger::contains(hud.get()));
    EXPECT_FALSE(hud->handlesDeactivation()) << "not during the placement";
    auto placement = popup<SettingGamePanel>();
    ASSERT_TRUE(placement);
    EXPECT_FALSE(hud->inGameContent()->visible());
    placement->playTheGame();  // offline: the fight starts at once
    // The story's lines reach the dialogue box through the HUD; taps go through them.
    ASSERT_TRUE(hud->avatarDialog());
    for (int i = 0; i < 20 && hud->avatarDialog(); ++i) {
        battle->frames(10);
        touch().tap(480, 320);
    }
    EXPECT_FALSE(hud->avatarDialog());
    battle->frames(3);
    EXPECT_TRUE(hud->inGameContent()->visible());
    EXPECT_TRUE(hud->handlesDeactivation());
    ASSERT_EQ(hud->skillBtns().size(), 2u);
    EXPECT_TRUE(hud->skillBtns()[0]->getHero());
    vtest::savePanelShot(battle->headless(), "hud-battle");

    // The support item that moves the heroes: the watch stops while it is open…
    hud->showResetHeroPanel();
    auto replacement = popup<ReSetGamePanel>();
    ASSERT_TRUE(replacement);
    deactivate();
    EXPECT_EQ(pausePopups(), 0);
    // …and comes back with its confirmation.
    replacement->playTheGame();
    EXPECT_TRUE(hud->handlesDeactivation());
    deactivate();
    EXPECT_EQ(pausePopups(), 1) << "a deactivation pauses again";
    EXPECT_TRUE(GameFactory::gameScene->isPaused());
    popup<PausePanel>()->onPlayBtnClick();
    EXPECT_EQ(pausePopups(), 0);
    EXPECT_FALSE(GameFactory::gameScene->isPaused());

    // The release takes the HUD away with its listeners.
    GameFactory::dispose();
    EXPECT_FALSE(UIMananger::contains(hud.get()));
    deactivate();
    EXPECT_EQ(pausePopups(), 0);
}
