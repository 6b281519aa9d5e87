// The HUD's bars and icons: the boss's five layers, the wave bar's flag, the
// wall's colours, the buff overlay, the counters' text in the text layer and
// the arena icon's dead mark. Saves hud-bars.png.
#include <gtest/gtest.h>

#include "data/info/HeroInfo.h"
#include "engine/display/Image.h"
#include "inGame/model/role/monsters/Boss.h"
#include "inGame/sim/SimRoleView.h"
#include "inGame/ui/BossHPBar.h"
#include "inGame/ui/BuffIcon.h"
#include "inGame/ui/InGameIconNumLabel.h"
#include "inGame/ui/LevelProgressInfoBar.h"
#include "inGame/ui/PvpBossIcon.h"
#include "inGame/ui/WallHpBar.h"
#include "toolkit/slComponent/GameLab.h"
#include "HudFixture.h"
#include "support/TraceCapture.h"

using namespace varnholt;

namespace {

using HudBars = vtest::HudFixture;

// Creates a boss at full HP whose HP a test can then lower. The trace capture lasts until the
// helper returns, so whatever the boss logs while it is built stays out of the test output.
std::shared_ptr<Boss> boss(double maxHP) {
    // A general without lines of its own here: silent.
    vtest::TraceCapture silent;
    auto b = GameObject::create<Boss>(10020, std::make_shared<SimRoleView>(10020, SimRoleView::scriptedTable()), 3);
    b->setMaxHP(maxHP);
    b->setCurHP(maxHP);
    return b;
}

// Index 0 is the bottom layer and the last index the top one, so as HP drops the values fall from
// the back of the vector forwards.
std::vector<double> fills(const BossHPBar& bar) {
    std::vector<double> out;
    for (int i = 0; i < BossHPBar::LAYERS; ++i) out.push_back(bar.layerFill(i));
    return out;
}

TEST_F(HudBars, TheBossLayersDrainFromTheTopOneFifthEach) {
    struct Case {
        const char* name;
        double maxHP, hp;
        std::vector<double> expected;  // the fifth (bottom) layer first
    };
    // Each layer stands for a fifth of the maximum. With 1000 HP a layer holds 200, so 999 leaves
    // 199 / 200 = 0.995 in the top one. With a maximum of 3 a layer holds 0.6: 2 HP fills three
    // layers (1.8) and the remaining 0.2 gives 0.2 / 0.6 = 1/3 of the fourth, so the split must
    // not be done in whole HP.
    const Case cases[] = {
        {"one HP short", 1000, 999, {1, 1, 1, 1, 0.995}},
        {"three fifths", 1000, 600, {1, 1, 1, 0, 0}},
        {"full", 1000, 1000, {1, 1, 1, 1, 1}},
        {"none left", 1000, 0, {0, 0, 0, 0, 0}},
        {"a maximum of 3", 3, 2, {1, 1, 1, 1.0 / 3, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto b = boss(c.maxHP);
        auto bar = std::make_shared<BossHPBar>(b);
        EXPECT_EQ(fills(*bar), (std::vector<double>{1, 1, 1, 1, 1})) << "built full";
        b->setCurHP(c.hp);
        const auto got = fills(*bar);
        for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-9) << "layer " << i;
        bar->dispose();
        // Back at full HP, a bar that still listened would refill its top layer; index 4 has to
        // keep the value it had when the bar was disposed.
        b->setCurHP(c.maxHP);  // no longer followed
        EXPECT_NEAR(fills(*bar)[4], c.expected[4], 1e-9);
    }
    // Without a boss both figures are 0. The fill has to come out as 0 and not as 0 / 0, since NaN
    // compares unequal to everything.
    auto empty = std::make_shared<BossHPBar>(nullptr);
    empty->update(0, 0);
    EXPECT_EQ(fills(*empty), (std::vector<double>{0, 0, 0, 0, 0})) << "a maximum of 0";
}

TEST_F(HudBars, TheWaveFlagTravelsLeftAndTheBarGrowsBehindIt) {
    LevelProgressInfoBar bar;
    EXPECT_DOUBLE_EQ(bar.flag()->x(), 183);
    // The flag runs from 183 down to 17, a way of 166. Half the time moves it 83, to 100, while
    // the bar's right edge stays fixed and its left edge follows the flag.
    bar.update(30000, 60000);
    EXPECT_DOUBLE_EQ(bar.flag()->x(), 17 + 83);
    EXPECT_DOUBLE_EQ(bar.bar()->x() + bar.bar()->width(), LevelProgressInfoBar::BAR_RIGHT);
    // The second time is 1.5 times the total: the ratio stops at 1, so the flag never runs past
    // the left end.
    for (double t : {60000.0, 90000.0}) {
        bar.update(t, 60000);
        EXPECT_DOUBLE_EQ(bar.flag()->x(), 17);
        EXPECT_DOUBLE_EQ(bar.bar()->scaleX(), 1);
        EXPECT_DOUBLE_EQ(bar.bar()->x(), 17);
    }
    // A repeated ratio changes nothing (the bar moved by hand stays).
    bar.flag()->setX(50);
    // This ratio of 2 is also cut to 1, the value already shown. It is the cut ratio that is
    // compared with the last one, so the update leaves the flag where it was put.
    bar.update(120000, 60000);
    EXPECT_DOUBLE_EQ(bar.flag()->x(), 50);
}

TEST_F(HudBars, TheWallTurnsYellowAt80AndRedAt20Percent) {
    WallHpBar bar;
    const double full = bar.fill()->width();
    // Both limits belong to the lower colour: exactly 0.80 is already yellow and exactly 0.20
    // already red. The last entry goes from empty back to full, so the colour must also recover.
    const std::pair<double, const char*> cases[] = {
        {0.81, "血条绿色"}, {0.80, "血条黄色"}, {0.21, "血条黄色"}, {0.20, "血条红色"}, {0, "血条红色"}, {1, "血条绿色"}};
    for (const auto& [p, name] : cases) {
        SCOPED_TRACE(p);
        bar.setPercent(p);
        EXPECT_EQ(bar.fillName(), name);
        // The full width was measured before the first change, so swapping the coloured picture
        // must not alter the base that the percentage scales.
        EXPECT_DOUBLE_EQ(bar.fill()->width(), full * p);
        EXPECT_DOUBLE_EQ(bar.fill()->x(), WallHpBar::FILL_X) << "it shrinks to its left end";
    }
}

TEST_F(HudBars, TheBuffOverlayShowsHowMuchOfTheBuffHasRun) {
    BuffIcon icon(1010000);
    EXPECT_EQ(icon.id(), 1010000);
    EXPECT_EQ(icon.overlayFrame(), 0);
    // The percentage is the share of the buff still left. The frames run from 0 to 9 and match the
    // elapsed share times ten, rounded down: 0.55 left gives 4.5, so frame 4. At 0 left the result
    // would be 10, which is held at 9.
    icon.setPercent(1);
    EXPECT_EQ(icon.overlayFrame(), 0);
    icon.setPercent(0.1);
    EXPECT_EQ(icon.overlayFrame(), 9);
    icon.setPercent(0.55);
    EXPECT_EQ(icon.overlayFrame(), 4);
    icon.setPercent(0);
    EXPECT_EQ(icon.overlayFrame(), 9) << "the last frame, never past it";
}

TEST_F(HudBars, TheCounterTextLivesInTheTextLayerAndMovesWithTheLabel) {
    auto texts = std::make_shared<engine::Sprite>();
    auto label = std::make_shared<InGameIconNumLabel>("icon_coin", 120, 36, texts);
    label->setText("12345");
    label->setPos(400, 20);
    ASSERT_EQ(label->label()->parent(), texts.get());
    // The text sits 25 to the right of its label's origin. As it is no child of the label, moving
    // the label has to place it explicitly.
    EXPECT_DOUBLE_EQ(label->label()->x(), 425);
    EXPECT_EQ(label->label()->text(), "12345");
    EXPECT_GT(label->label()->width(), 60) << "grows with its text";
    // For the same reason the label must take its text out of the shared layer itself, or the
    // number would stay on screen after it.
    label->dispose();
    EXPECT_EQ(texts->numChildren(), 0);
}

TEST_F(HudBars, TheArenaIconIsMarkedDeadOnlyWhenAsked) {
    PvpBossIcon icon(std::make_shared<HeroInfo>(10020, 1));
    EXPECT_EQ(icon.id(), 10020);
    EXPECT_FALSE(icon.isShownDead());
    icon.showDead(true);
    EXPECT_TRUE(icon.isShownDead());
    icon.showDead(false);
    EXPECT_FALSE(icon.isShownDead());
}

TEST_F(HudBars, ShotOfTheBars) {
    auto images = std::make_shared<engine::Sprite>();
    auto texts = std::make_shared<engine::Sprite>();
    layer->addChild(images);
    // Added after the images, so the counters' numbers are drawn over every icon and bar.
    layer->addChild(texts);
    auto wave = std::make_shared<LevelProgressInfoBar>();
    wave->setPos(20, 10);
    wave->update(40000, 100000);
    images->addChild(wave);
    auto wall = std::make_shared<WallHpBar>();
    wall->setPos(260, 14);
    wall->setPercent(0.65);
    images->addChild(wall);
    auto gold = std::make_shared<InGameIconNumLabel>("icon_coin", 130, 36, texts);
    gold->setPos(520, 8);
    gold->setText("12580");
    images->addChild(gold);
    auto jade = std::make_shared<InGameIconNumLabel>("icon_diamond", 110, 36, texts);
    jade->setPos(680, 8);
    jade->setText("320");
    images->addChild(jade);
    double x = 260;
    for (auto [id, p] : {std::pair{7010000, 0.9}, {8010000, 0.5}, {56010000, 0.15}}) {
        auto buff = std::make_shared<BuffIcon>(id);
        buff->setPos(x, 44);
        buff->setPercent(p);
        images->addChild(buff);
        x += 44;
    }
    auto b = boss(1000);
    auto bossBar = std::make_shared<BossHPBar>(b);
    bossBar->setPos(330, 110);
    images->addChild(bossBar);
    // HP changes only after the bar is on the stage, so the picture shows a bar following its
    // boss. 730 HP is three full layers of 200 and 130 / 200 = 0.65 of the fourth, with the top
    // one empty.
    b->setCurHP(730);
    double ix = 600;
    // These ids are among the portraits the fixture preloads; another id has to be added there
    // first.
    for (int id : {10001, 10002, 10003}) {
        auto icon = std::make_shared<PvpBossIcon>(std::make_shared<HeroInfo>(id, id));
        icon->setPos(ix, 500);
        icon->showDead(id == 10002);
        images->addChild(icon);
        ix += 55;
    }
    shot("hud-bars");
    EXPECT_NEAR(bossBar->layerFill(3), 0.65, 1e-9);
}

}  // namespace
