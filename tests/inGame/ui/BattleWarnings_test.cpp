// The battle's warnings: the low-wall edge pulse on the global clock, the wave
// banner on the battle clock, and the new-enemy card with its star ratings,
// which holds the battle until it is tapped away. Saves wave-banner.png and
// new-enemy.png.
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "inGame/model/role/RoleProbes.h"
#include "inGame/ui/HPWarning.h"
#include "inGame/ui/MonsterBornWarning.h"
#include "inGame/ui/NewMonsterWarningPopup.h"
#include "toolkit/slComponent/GameLab.h"
#include "HudFixture.h"

using namespace varnholt;

namespace {

constexpr int CAVALRY = 1003;  // 骑兵, drawn in frames
constexpr int BOSS = 10020;    // 关羽
// A point on the dim mask beside the card.
constexpr double MASK_X = 40, MASK_Y = 600;

using Warnings = vtest::HudFixture;

TEST_F(Warnings, TheEdgePulseRunsWhileTheWallIsBelowAFifth) {
    HPWarning::updateByWallHp(0.25);
    EXPECT_FALSE(HPWarning::isShown());
    HPWarning::updateByWallHp(0.15);
    ASSERT_TRUE(HPWarning::isShown());
    const auto w = HPWarning::instance();
    EXPECT_EQ(w->parent(), UIMananger::getTopContainer().get());
    EXPECT_EQ(w->bandCount(), 4);
    EXPECT_FALSE(w->touchable());
    HPWarning::show();  // a second show adds nothing
    EXPECT_EQ(w->bandCount(), 4);
    // The pulse goes on while the battle is paused: to 0.4 in 1 s and back.
    battle.scene().pause();
    advance(500);
    EXPECT_NEAR(w->alpha(), 0.2, 0.03);
    advance(500);
    EXPECT_NEAR(w->alpha(), 0.4, 0.03);
    advance(500);
    EXPECT_NEAR(w->alpha(), 0.2, 0.03);
    HPWarning::updateByWallHp(0.2);
    EXPECT_FALSE(HPWarning::isShown());
    EXPECT_EQ(w->parent(), nullptr);
    EXPECT_EQ(w->bandCount(), 0);
    HPWarning::updateByWallHp(0.1);
    HPWarning::updateByWallHp(0);
    EXPECT_FALSE(HPWarning::isShown()) << "a fallen wall: no pulse";
}

TEST_F(Warnings, TheBannerNamesTheKindByTheWaveItAnnounces) {
    EXPECT_EQ(MonsterBornWarning::warningText(1, true, BOSS), "敌将【关羽】逼近！");
    EXPECT_EQ(MonsterBornWarning::warningText(1, false, CAVALRY), "大波骑兵逼近！");
    EXPECT_EQ(MonsterBornWarning::warningText(2, false, CAVALRY), "小波骑兵逼近！");
    EXPECT_EQ(MonsterBornWarning::warningText(0, false, CAVALRY), "小波骑兵逼近！");
}

TEST_F(Warnings, APauseFreezesTheBannerAndPlayFinishesIt) {
    auto banner = std::make_shared<MonsterBornWarning>(1, false, CAVALRY);
    banner->show();
    ASSERT_EQ(banner->parent(), GameFactory::topLayer.get());
    EXPECT_FALSE(banner->label()->visible());
    advance(1000);
    EXPECT_TRUE(banner->label()->visible());
    EXPECT_NEAR(banner->x(), (960 - banner->width()) / 2, 0.5);
    EXPECT_NEAR(banner->y(), (640 - banner->height()) / 2, 0.5);
    shot("wave-banner");
    battle.scene().pause();
    advance(5000);
    EXPECT_TRUE(banner->isShowing()) << "the battle clock stands";
    battle.scene().play();
    advance(800);
    EXPECT_TRUE(banner->isShowing());
    advance(700);
    EXPECT_FALSE(banner->isShowing());
    EXPECT_EQ(banner->parent(), nullptr);
}

TEST_F(Warnings, RatingsTurnTheKindsRowIntoHalfStars) {
    auto row = [](int id, int quality, double kHP, double kAtk, int speed, int type) {
        return "<row><id>" + std::to_string(id) + "</id><name>兵" + std::to_string(id) + "</name><quality>" +
               std::to_string(quality) + "</quality><kHP>" + std::to_string(static_cast<int>(kHP)) + "</kHP><kAtk>" +
               std::to_string(kAtk) + "</kAtk><speed>" + std::to_string(speed) + "</speed><type>" +
               std::to_string(type) + "</type><classType>1</classType></row>";
    };
    vtest::fillRows("hero", row(7001, 3, 1, 0.5, 120, 1) + row(7002, 2, 2, 0.75, 80, 2) + row(7003, 1, 1, 0.5, 200, 4) +
                                row(3001, 2, 1, 0.5, 50, 3));
    struct Case {
        int id;
        std::array<int, 4> expected;  // HP, attack, range, speed
    };
    const Case cases[] = {
        {7001, {6, 3, 2, 4}},    // quality 3 × kHP 1 × 2; a warrior's range
        {7002, {8, 3, 6, 1}},    // kAtk 0.75 at quality 2: 3; speed 80: the floor
        {7003, {2, 1, 1, 10}},   // another type: no range; speed 200: the cap
        {3001, {4, 2, 10, 1}},   // the catapult's range is always full
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(NewMonsterWarningPopup::ratings(c.id), c.expected);
    }
    const auto stars = [](int r) {
        const auto s = NewMonsterWarningPopup::stars(r);
        return std::array<int, 3>{s.full, s.half, s.empty};
    };
    EXPECT_EQ(stars(6), (std::array<int, 3>{3, 0, 2}));
    EXPECT_EQ(stars(3), (std::array<int, 3>{1, 1, 3}));
    EXPECT_EQ(stars(1), (std::array<int, 3>{0, 1, 4}));
    EXPECT_EQ(stars(10), (std::array<int, 3>{5, 0, 0}));
}

TEST_F(Warnings, TheCardIgnoresTheMaskDuringItsEntranceAndResumesTheBattle) {
    bool loaded = false;
    TextureManager::initCharacterTexture("qibing", [&] { loaded = true; });
    for (int i = 0; i < 20 && !loaded; ++i) battle.runtime().step();
    ASSERT_TRUE(loaded);
    auto card = std::make_shared<NewMonsterWarningPopup>(CAVALRY);
    card->show();
    EXPECT_TRUE(battle.scene().isPaused());
    EXPECT_TRUE(PopupManager::contain(card));
    EXPECT_DOUBLE_EQ(card->x(), 960);
    EXPECT_DOUBLE_EQ(card->scale(), 0.5);
    advance(300);
    touch.tap(MASK_X, MASK_Y);
    EXPECT_FALSE(card->isClosed()) << "still entering";
    advance(700);
    EXPECT_DOUBLE_EQ(card->x(), 480);
    EXPECT_DOUBLE_EQ(card->scale(), 1);
    touch.tap(480, 320);  // on the card: only brought to the front
    EXPECT_FALSE(card->isClosed());
    shot("new-enemy");
    touch.tap(MASK_X, MASK_Y);
    EXPECT_TRUE(card->isClosed());
    EXPECT_FALSE(PopupManager::contain(card));
    EXPECT_FALSE(battle.scene().isPaused());
}

}  // namespace
