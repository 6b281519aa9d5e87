// The raid boss's HP bar over the generated main UI art: its two strips, the
// fill by ratio with its minimum sliver, and a hidden fill coming back.
#include <gtest/gtest.h>

#include "engine/controls/Scale3Image.h"
#include "engine/display/Texture.h"
#include "panelModules/raid/RaidBossHPBar.h"
#include "support/HeadlessStage.h"
#include "support/MenuArt.h"
#include "toolkit/asset/Asset.h"

using namespace varnholt;

namespace {

class RaidBossHPBarTest : public ::testing::Test {
protected:
    RaidBossHPBarTest() { EXPECT_TRUE(vtest::loadMenuArt(hs.runtime())); }
    ~RaidBossHPBarTest() override { Asset::disposeAll(); }
    vtest::HeadlessStage hs{320, 80, 0x20242c};
};

}  // namespace

TEST_F(RaidBossHPBarTest, TheFillFollowsTheRatioWithATwoPixelSliverAndHidesBelowHalfAPixel) {
    RaidBossHPBar bar;
    EXPECT_DOUBLE_EQ(bar.width(), 160);
    EXPECT_DOUBLE_EQ(bar.height(), 16);
    ASSERT_TRUE(bar.fill() && bar.fill()->texture());
    EXPECT_DOUBLE_EQ(bar.fill()->x(), 1);
    EXPECT_DOUBLE_EQ(bar.fill()->y(), 1);
    EXPECT_DOUBLE_EQ(bar.fillWidth(), 158);  // a new bar is full
    EXPECT_DOUBLE_EQ(bar.fill()->firstRegionSize(), 14);
    EXPECT_DOUBLE_EQ(bar.fill()->secondRegionSize(), 2);
    EXPECT_FALSE(bar.touchable());

    struct Case {
        double ratio;
        double width;  // 0: hidden
    };
    for (const Case& c : {Case{0, 0}, Case{-0.3, 0}, Case{0.01, 2}, Case{1.7, 158}, Case{0.005, 2}, Case{0.002, 0},
                          Case{0.5, 79}, Case{0, 0}, Case{0.5, 79}, Case{0.5 / 158, 0.5}}) {
        bar.setPercent(c.ratio);
        EXPECT_EQ(bar.fill()->visible(), c.width > 0) << c.ratio;
        EXPECT_NEAR(bar.fillWidth(), c.width, 1e-9) << c.ratio;
        if (c.width > 0) {
            EXPECT_DOUBLE_EQ(bar.fill()->height(), 14) << c.ratio;
        }
    }
}

TEST_F(RaidBossHPBarTest, HalfABarDrawsItsFillOverHalfTheFrame) {
    auto bar = std::make_shared<RaidBossHPBar>();
    bar->setPos(80, 32);
    hs.stage().addChild(bar);
    bar->setPercent(0.5);
    const auto shot = hs.frame();
    // Inside the fill's half and past it, on the bar's middle line.
    const auto inside = shot.color(80 + 40, 32 + 8), beyond = shot.color(80 + 120, 32 + 8);
    EXPECT_GT(inside.r, inside.g + 60);  // the red fill
    EXPECT_LT(beyond.r, 90);             // the dark frame's middle
    bar->removeFromParent(true);
}
