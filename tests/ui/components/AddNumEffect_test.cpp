// The rising number: its pictures, its two movements on the shared clock, and
// a release in mid-flight that leaves nothing running.
#include <gtest/gtest.h>

#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "toolkit/slComponent/HBox.h"
#include "ui/components/AddNumEffect.h"

using namespace varnholt;

namespace {

class AddNumEffectTest : public MenuFixture {};

// Collects the textures of the row from left to right; items that are not images are passed over.
std::vector<std::shared_ptr<engine::Texture>> textures(const AddNumEffect& effect) {
    std::vector<std::shared_ptr<engine::Texture>> out;
    for (const auto& item : effect.row()->items())
        if (auto image = std::dynamic_pointer_cast<engine::Image>(item)) out.push_back(image->texture());
    return out;
}

// The expected lists compare texture pointers, not pixels, so this relies on the manager handing
// out the same object for the same name.
std::shared_ptr<engine::Texture> art(const std::string& name) {
    return TextureManager::getTexture(TextureManager::ATLAS_MAIN_UI, name);
}

}  // namespace

TEST_F(AddNumEffectTest, ThePlusThenTheDigitsMostSignificantFirst) {
    // Zero and negative values leave the plus alone, without digits. 120 gives plus, 1, 2, 0, so a
    // trailing zero keeps its picture.
    const struct {
        int value;
        std::vector<std::string> pictures;
    } cases[] = {
        {0, {"plus"}},
        {-5, {"plus"}},
        {120, {"plus", "killCount_1", "killCount_2", "killCount_0"}},
        {7, {"plus", "killCount_7"}},
    };
    for (const auto& c : cases) {
        auto effect = std::make_shared<AddNumEffect>(c.value);
        std::vector<std::shared_ptr<engine::Texture>> expected;
        for (const auto& name : c.pictures) expected.push_back(art(name));
        EXPECT_EQ(textures(*effect), expected) << c.value;
        effect->dispose();
    }
}

TEST_F(AddNumEffectTest, RisesFadesAndTakesItselfOff) {
    auto parent = std::make_shared<engine::Sprite>();
    auto effect = std::make_shared<AddNumEffect>(35, 0.5);
    // The scale and both movements act on the row inside the effect; the effect itself stays where
    // show put it.
    EXPECT_DOUBLE_EQ(effect->row()->scaleX(), 0.5);
    effect->show(100, 200, parent.get());
    EXPECT_EQ(effect->parent(), parent.get());
    EXPECT_DOUBLE_EQ(effect->x(), 100);
    hs.runtime().advance(400);  // rising, still opaque
    EXPECT_LT(effect->row()->y(), -15);
    EXPECT_GT(effect->row()->y(), -40);
    EXPECT_DOUBLE_EQ(effect->row()->alpha(), 1);
    hs.runtime().advance(700);  // fading while rising further
    EXPECT_LT(effect->row()->y(), -50);
    EXPECT_LT(effect->row()->alpha(), 1);
    EXPECT_GT(effect->row()->alpha(), 0);
    // 1700 ms in all: by now the effect has left its parent, and the pointer held here still
    // allows asking whether it moves.
    hs.runtime().advance(600);
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_FALSE(effect->moving());
}

TEST_F(AddNumEffectTest, ReleasedInFlightLeavesNothingOnTheClock) {
    // 300 ms falls in the opaque rise; 1000 ms comes before the end of the fade that the test
    // above sees still running at 1100 ms.
    for (double at : {300.0, 1000.0}) {
        auto effect = std::make_shared<AddNumEffect>(9);
        effect->show(0, 0);
        hs.runtime().advance(at);
        ASSERT_TRUE(effect->moving()) << at;
        // Held past the release, so that the clock can be asked about a row that still exists.
        const auto row = effect->row();
        effect->dispose();
        EXPECT_FALSE(effect->moving()) << at;
        EXPECT_FALSE(engine::Stage::juggler().containsTweens(row.get())) << at;
        hs.runtime().advance(2000);  // nothing left to run on a released effect
        effect->removeFromParent();
    }
}
