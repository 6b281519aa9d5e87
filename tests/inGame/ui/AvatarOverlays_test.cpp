// The story dialogue box (both sides, its armed tap and the automatic
// continue on the global clock) and the skill banner (its one callback on the
// battle clock, its replacement and its release). Saves dialogue-left.png,
// dialogue-right.png and skill-banner-enemy.png.
#include <gtest/gtest.h>

#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "inGame/ui/AvatarDialog.h"
#include "inGame/ui/AvatarSkillShow.h"
#include "toolkit/slComponent/GameLab.h"
#include "HudFixture.h"

using namespace varnholt;

namespace {

constexpr int LIU_BEI = 10001, CAO_CAO = 10002;
constexpr int LIU_BEI_SKILL = 300210, CAO_CAO_SKILL = 300204;

class Overlays : public vtest::HudFixture {
protected:
    void TearDown() override {
        GameScene::setAutoBattleSwitch(false);
        HudFixture::TearDown();
    }
    std::shared_ptr<AvatarDialog> dialog(int side, int* triggered) {
        auto box = AvatarDialog::create(LIU_BEI, "主公，敌军来势汹汹，我们一定要守住城墙！", side);
        box->addEventListener(engine::DisplayEvent::TRIGGERED, [triggered](engine::Event&) { ++*triggered; });
        box->show();
        return box;
    }
};

TEST_F(Overlays, ADialogueTapCountsFromTheFifthOfASecondOn) {
    int triggered = 0;
    auto box = dialog(1, &triggered);
    ASSERT_TRUE(UIMananger::contains(box.get()));
    battle.scene().pause();  // the box's clock runs on
    advance(100);
    touch.tap(700, 100);
    EXPECT_EQ(triggered, 0);
    EXPECT_FALSE(box->isArmed());
    advance(200);
    EXPECT_TRUE(box->isArmed());
    touch.tap(700, 100);
    EXPECT_EQ(triggered, 1);
    advance(1000);
    EXPECT_EQ(triggered, 1) << "no automatic continue outside auto battle";
    EXPECT_TRUE(UIMananger::contains(box.get())) << "it never removes itself";
    box->hide();
    EXPECT_EQ(box->parent(), nullptr);
    touch.tap(700, 100);
    EXPECT_EQ(triggered, 1) << "released: the stage listener is gone";
}

TEST_F(Overlays, InAutoBattleTheDialogueContinuesByItselfAfterHalfASecond) {
    GameScene::setAutoBattleSwitch(true);
    ASSERT_TRUE(GameScene::isAutoBattle());
    int triggered = 0;
    auto box = dialog(-1, &triggered);
    advance(400);
    EXPECT_EQ(triggered, 0);
    advance(150);
    EXPECT_EQ(triggered, 1);
    box->hide();
}

TEST_F(Overlays, BothSidesKeepTheTextReadable) {
    int triggered = 0;
    auto left = dialog(1, &triggered);
    EXPECT_GT(left->portrait()->scaleX(), 0);
    EXPECT_DOUBLE_EQ(left->portrait()->y(), AvatarDialog::PORTRAIT_SINK);
    EXPECT_GT(left->textLab()->scaleX(), 0);
    shot("dialogue-left");
    left->hide();
    auto right = dialog(-1, &triggered);
    EXPECT_LT(right->portrait()->scaleX(), 0) << "mirrored";
    EXPECT_GT(right->textLab()->scaleX(), 0) << "the text is not";
    const auto text = right->textLab()->getBounds(nullptr);
    const auto portrait = right->portrait()->getBounds(nullptr);
    EXPECT_GT(portrait.x + portrait.width / 2, text.x + text.width / 2) << "the portrait on the right";
    shot("dialogue-right");
    right->hide();
}

// The continue hint lies under the text on both sides, never on the speaker's
// name plate or name.
TEST_F(Overlays, TheContinueHintKeepsClearOfTheNamePlate) {
    int triggered = 0;
    for (const int side : {1, -1}) {
        SCOPED_TRACE(side);
        auto box = dialog(side, &triggered);
        const auto hint = box->hint()->getBounds(nullptr);
        const auto text = box->textLab()->getBounds(nullptr);
        for (const auto& covered : {box->plate()->getBounds(nullptr), box->nameLab()->getBounds(nullptr)})
            EXPECT_TRUE(hint.intersection(covered).isEmpty()) << hint.x << "…" << hint.right() << " over " << covered.x << "…"
                                                   << covered.right();
        EXPECT_GE(hint.x, text.x);
        EXPECT_LE(hint.right(), text.right());
        EXPECT_GT(hint.y, text.y);
        box->hide();
    }
}

TEST_F(Overlays, ABannerCallsBackOnceAtItsTimeOfBattle) {
    std::vector<int> calls;
    auto banner = std::make_shared<AvatarSkillShow>(LIU_BEI, LIU_BEI_SKILL, [&](int id) { calls.push_back(id); });
    banner->show();
    EXPECT_FALSE(banner->nameLab()->visible());
    EXPECT_DOUBLE_EQ(banner->portrait()->x(), -200);
    battle.frames(15);  // 500 ms: the portrait has arrived
    EXPECT_TRUE(banner->nameLab()->visible());
    EXPECT_TRUE(banner->background()->visible());
    battle.scene().pause();
    advance(2000);
    EXPECT_TRUE(calls.empty()) << "the battle clock stands";
    battle.scene().play();
    battle.frames(8);  // 764 ms
    EXPECT_TRUE(calls.empty());
    battle.frames(2);  // 830 ms
    EXPECT_EQ(calls, std::vector<int>{LIU_BEI_SKILL});
    banner->callEndFunc();
    EXPECT_EQ(calls.size(), 1u);
    banner->hide();
    banner->dispose();
}

TEST_F(Overlays, ASecondBannerRunsTheFirstsCallbackFirstAndAReleasedOneNeverCalls) {
    std::vector<int> calls;
    auto first = std::make_shared<AvatarSkillShow>(LIU_BEI, LIU_BEI_SKILL, [&](int id) { calls.push_back(id); });
    first->show();
    battle.frames(5);
    // As the HUD replaces a running banner.
    first->callEndFunc();
    first->hide();
    first->dispose();
    auto second = std::make_shared<AvatarSkillShow>(CAO_CAO, CAO_CAO_SKILL, [&](int id) { calls.push_back(id); }, -1);
    second->show();
    EXPECT_EQ(calls, std::vector<int>{LIU_BEI_SKILL});
    battle.frames(15);
    second->hide();
    second->dispose();
    battle.frames(30);
    EXPECT_EQ(calls, std::vector<int>{LIU_BEI_SKILL}) << "released at 0.5 s: never calls";
}

TEST_F(Overlays, TheEnemysBannerIsMirroredWithItsNameReadable) {
    auto banner = std::make_shared<AvatarSkillShow>(CAO_CAO, CAO_CAO_SKILL, [](int) {}, -1);
    banner->show();
    battle.frames(30);  // slid in and bounced
    EXPECT_DOUBLE_EQ(banner->content()->scaleX(), -1);
    EXPECT_NEAR(banner->nameLab()->scaleX(), -1, 1e-9) << "undoes the mirror";
    const auto name = banner->nameLab()->getBounds(nullptr);
    EXPECT_GT(name.x, 480) << "on the right half";
    shot("skill-banner-enemy");
    banner->hide();
    banner->dispose();
}

}  // namespace
