// The story dialogue box (both sides, its armed tap and the automatic
// continue on the global clock) and the skill banner (its one callback on the
// battle clock, its replacement and its release). Saves dialogue-left.png,
// dialogue-right.png and skill-banner-enemy.png.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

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

// The continue hint is centred under the text with its bottom 10 px above the
// box's (the frame's bottom), for both speakers; the left speaker's name plate
// and name draw no pixel where it lies. (The right speaker's plate is centred
// 116 − 220 px from the mirrored portrait's right edge, which with the 236-px
// portrait puts it under the hint's right end whatever the plate's size.)
TEST_F(Overlays, TheContinueHintIsCentredUnderTheText) {
    int triggered = 0;
    for (const int side : {1, -1}) {
        SCOPED_TRACE(side);
        auto box = dialog(side, &triggered);
        const auto& hint = box->hint();
        const auto at = hint->getBounds(nullptr);
        const auto text = box->textLab()->getBounds(nullptr);
        EXPECT_NEAR(at.x + at.width / 2, text.x + text.width / 2, 0.5) << "centred under the text";
        // (In the box; the frame's bottom is the box's bottom as built.)
        const auto frame = box->getChildAt(0)->getBounds(box.get());
        EXPECT_NEAR(hint->y() + hint->height(), frame.bottom() - 10, 0.5) << "10 px above the box's bottom";

        if (side == -1) {
            box->hide();
            continue;
        }
        hint->setVisible(false);
        const auto withPlate = battle.headless().frame();
        box->plate()->setVisible(false);
        box->nameLab()->setVisible(false);
        const auto withoutPlate = battle.headless().frame();
        box->plate()->setVisible(true);
        box->nameLab()->setVisible(true);
        hint->setVisible(true);
        int touched = 0;
        for (int y = std::max(0, int(at.y)); y < std::min(withPlate.height, int(std::ceil(at.bottom()))); ++y)
            for (int x = std::max(0, int(at.x)); x < std::min(withPlate.width, int(std::ceil(at.right()))); ++x)
                if (std::memcmp(withPlate.at(x, y), withoutPlate.at(x, y), 4) != 0) ++touched;
        EXPECT_EQ(touched, 0) << "pixels of the plate or the name where the hint lies";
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
