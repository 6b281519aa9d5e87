// The moving screens of a new offline player, the main menu (clouds, wheels,
// the notice) and a battle (arrows, monsters, the HUD), drawn as the
// player's loop draws them: each frame only where it changed, over the
// picture kept from the frame before. Every such frame has the pixels of the
// same frame drawn whole, byte for byte, and most frames are drawn in part;
// the renderer's own copies draw the bytes SDL draws.
#include <gtest/gtest.h>

#include <string>

#include "engine/display/Pixels.h"
#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "support/PixelDifference.h"
#include "support/Walker.h"
#include "utils/GameSceneUtil.h"

using Q = varnholt::QelPanelManager;
using TM = varnholt::TextureManager;

namespace {

// Runs `frames` frames of the loop; after each drawn one, draws the same
// frame whole and compares (now and then with every quad drawn by SDL too).
// Returns how many were drawn in part; `ownCopies` counts the quads of the
// frames drawn whole that the renderer copied itself.
int partialFramesMatchingWholeOnes(vtest::Walker& w, int frames, int& ownCopies) {
    auto& renderer = *w.stage().renderer();
    const double whole = double(renderer.width()) * renderer.height();
    int partial = 0;
    for (int i = 0; i < frames; ++i) {
        const auto drawn = renderer.framesDrawn();
        w.wait(vtest::Walker::FRAME_MS);
        if (renderer.framesDrawn() == drawn) continue;
        if (renderer.lastDrawnPixels() < whole) ++partial;
        const engine::Pixels kept = renderer.readPixels();
        w.stage().renderFrame(renderer);
        const vtest::PixelDifference d = vtest::pixelDifference(kept, renderer.readPixels());
        EXPECT_EQ(d.pixels, 0) << "frame " << i << ": first at (" << d.x << ", " << d.y << ") of "
                               << renderer.lastDrawnAreas().size() << " areas";
        if (d.pixels != 0) break;
        // Every third frame once more, each quad drawn by SDL: the renderer's
        // own copies write its bytes.
        if (i % 3 != 0) continue;
        ownCopies += renderer.ownCopiesDrawn();
        renderer.drawCopiesOwn(false);
        w.stage().renderFrame(renderer);
        renderer.drawCopiesOwn(true);
        const vtest::PixelDifference bySdl = vtest::pixelDifference(kept, renderer.readPixels());
        EXPECT_EQ(bySdl.pixels, 0) << "frame " << i << " drawn by SDL: first at (" << bySdl.x << ", " << bySdl.y
                                   << ")";
        if (bySdl.pixels != 0) break;
    }
    return partial;
}

}  // namespace

TEST(PartialRedraw, TheMainMenuAndABattleDrawnWhereTheyChangedMatchWholeFrames) {
    vtest::Walker w;
    ASSERT_TRUE(w.start());
    ASSERT_TRUE(w.newPlayerToMainMenu());
    w.wait(1000);
    // How many of the frames come out drawn in part depends on how much moved
    // between two of them, which a loaded machine changes; enough of them must
    // be for the comparison to say something about that path.
    int ownCopies = 0;
    EXPECT_GE(partialFramesMatchingWholeOnes(w, 90, ownCopies), 10) << "the main menu moves in parts";
    EXPECT_GT(ownCopies, 0) << "the main menu's copies drawn by the renderer";

    ASSERT_TRUE(w.tapLabel("涿郡"));
    ASSERT_TRUE(w.untilState(Q::STATE_LEVEL_SELECTED));
    w.wait(300);
    ASSERT_TRUE(w.tapLabel("挑战"));
    ASSERT_TRUE(w.untilState(Q::STATE_SELECT_ASSIST_FRIEND));
    ASSERT_TRUE(w.tapLabel("云中鹤"));
    w.wait(300);
    ASSERT_TRUE(w.tapLabel("确 定"));
    ASSERT_TRUE(w.untilState(Q::STATE_IN_GAME));
    ASSERT_TRUE(w.until([] { return varnholt::GameSceneUtil::_gameScene && !varnholt::GameSceneUtil::isLoading(); },
                        "the battle loaded", 60000));
    ASSERT_TRUE(w.untilPicture(TM::ATLAS_INGAME, "开始战斗"));
    ASSERT_TRUE(w.tapPicture(TM::ATLAS_INGAME, "开始战斗"));
    w.wait(2000);
    ownCopies = 0;
    (void)partialFramesMatchingWholeOnes(w, 150, ownCopies);
    EXPECT_GT(ownCopies, 0) << "the battle's copies drawn by the renderer";
}
