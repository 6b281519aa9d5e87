// The rank badge over the generated main UI art: which pictures each rank
// gets, their centring by the scaled size, and a second rank replacing the first.
#include <gtest/gtest.h>

#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "managers/TextureManager.h"
#include "panelModules/rankList/RankImage.h"
#include "support/HeadlessStage.h"
#include "support/MenuArt.h"
#include "toolkit/asset/Asset.h"

using namespace varnholt;

namespace {

// GoogleTest builds a new fixture for each test, so every test loads the art afresh and releases
// it at the end. Each badge is disposed inside its own test, while the textures it shows are still
// loaded.
class RankImageTest : public ::testing::Test {
protected:
    RankImageTest() { EXPECT_TRUE(vtest::loadMenuArt(hs.runtime())); }
    ~RankImageTest() override { Asset::disposeAll(); }

    // Also checks that each picture really hangs in the badge. The textures come back in the order
    // of pictures(), and the callers compare them as shared pointers, so a match means the same
    // texture object and not merely an equal-looking one.
    static std::vector<std::shared_ptr<engine::Texture>> shown(const RankImage& badge) {
        std::vector<std::shared_ptr<engine::Texture>> out;
        for (const auto& image : badge.pictures()) {
            EXPECT_EQ(image->parent(), &badge);
            out.push_back(image->texture());
        }
        return out;
    }
    static std::shared_ptr<engine::Texture> art(const std::string& name) {
        return TextureManager::getTexture(TextureManager::ATLAS_MAIN_UI, name);
    }

    vtest::HeadlessStage hs{240, 120, 0x20242c};
};

}  // namespace

// The table covers the edges of the ranges: 0 and below give the kill icon with or without medals,
// 1 to 3 give a medal only when medals are on, other ranks up to 99 give one picture per digit,
// and from 100 on nothing is shown.
TEST_F(RankImageTest, EachRankGetsItsPictures) {
    const struct {
        int rank;
        bool medals;
        std::vector<std::string> pictures;
    } cases[] = {
        {0, true, {"最终击杀图标"}},
        {-3, true, {"最终击杀图标"}},
        {-1, false, {"最终击杀图标"}},
        {1, true, {"金"}},
        {2, true, {"银"}},
        {3, true, {"铜"}},
        {2, false, {"2"}},
        {1, false, {"1"}},
        {4, true, {"4"}},
        {9, true, {"9"}},
        {10, true, {"1", "0"}},
        {47, false, {"4", "7"}},
        {99, true, {"9", "9"}},
        {100, true, {}},
        {12345, true, {}},
    };
    for (const auto& c : cases) {
        RankImage badge(70, 40, 0.8, c.medals);
        badge.showRank(c.rank);
        std::vector<std::shared_ptr<engine::Texture>> expected;
        for (const auto& name : c.pictures) expected.push_back(art(name));
        EXPECT_EQ(shown(badge), expected) << c.rank << (c.medals ? " with medals" : " without");
        // The box never follows the pictures.
        EXPECT_DOUBLE_EQ(badge.width(), 70) << c.rank;
        EXPECT_DOUBLE_EQ(badge.height(), 40) << c.rank;
        badge.dispose();
    }
}

// The row is centred as a whole. With two digits of 10 after scaling, in a box of 100, the row is
// 20 wide, so the tens stand at 40 and the units at 50.
TEST_F(RankImageTest, PicturesAreScaledThenCentredAsOneRow) {
    RankImage badge(100, 60, 0.5);
    badge.showRank(27);
    ASSERT_EQ(badge.pictures().size(), 2U);
    const auto& tens = badge.pictures()[0];
    const auto& units = badge.pictures()[1];
    const double w = art("2")->width() * 0.5;
    const double h = art("2")->height() * 0.5;
    EXPECT_DOUBLE_EQ(tens->width(), w);
    EXPECT_DOUBLE_EQ(tens->x(), (100 - (w + units->width())) / 2);
    EXPECT_DOUBLE_EQ(units->x(), tens->x() + w);  // side by side, no gap
    EXPECT_DOUBLE_EQ(tens->y(), (60 - h) / 2);

    // This replaces the pictures of 27, so tens and units must not be read from here on.
    badge.showRank(1);
    ASSERT_EQ(badge.pictures().size(), 1U);
    const double medal = art("金")->width() * 0.5;
    EXPECT_DOUBLE_EQ(badge.pictures()[0]->x(), (100 - medal) / 2);
    EXPECT_DOUBLE_EQ(badge.pictures()[0]->y(), (60 - art("金")->height() * 0.5) / 2);
    badge.dispose();
}

TEST_F(RankImageTest, ASecondRankLeavesOnlyItsOwnPictures) {
    auto badge = std::make_shared<RankImage>(80, 50);
    hs.stage().addChild(badge);
    badge->showRank(5);   // the row index first …
    badge->showRank(42);  // … then the server's rank
    EXPECT_EQ(shown(*badge), (std::vector{art("4"), art("2")}));
    // The box is a child too, which is why the count is one above the number of pictures and falls
    // to 1 for rank 150.
    EXPECT_EQ(badge->numChildren(), 3);  // the box and two digits
    badge->showRank(150);
    EXPECT_TRUE(badge->pictures().empty());
    EXPECT_EQ(badge->numChildren(), 1);
    EXPECT_DOUBLE_EQ(badge->width(), 80);

    // Drawn: a medal lands in the middle of its box.
    badge->setX(80);
    // The box of 80 by 50 now spans 80 to 160 across and 35 to 85 down. Its centre is (120, 60),
    // and (82, 37) lies two pixels inside its corner, where the medal should not reach.
    badge->setY(35);
    badge->showRank(1);
    hs.frame();
    hs.keep("rank-badge");
    const auto mid = hs.pixel(120, 60);
    const auto corner = hs.pixel(82, 37);
    EXPECT_NE(mid, corner);
    hs.stage().removeChild(badge);
    badge->dispose();
}
