// The toolkit's buttons under synthetic touches: drag limits in stage pixels,
// long-press repeats on injected frames, the nine-slice button's release rule.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/controls/Scale9Image.h"
#include "engine/controls/Scale9Textures.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/Mouse.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "support/HeadlessStage.h"
#include "support/TouchSim.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "toolkit/sound/GameSound.h"

using namespace varnholt;
using engine::Texture;

namespace {

struct Probe {
    int taps = 0, repeats = 0, hoverFalse = 0;
    void listen(engine::EventDispatcher& d) {
        d.addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event& e) {
            if (auto t = e.dataAs<ButtonTrigger>()) {
                if (t->isHover)
                    ++repeats;
                else
                    ++hoverFalse, ++taps;
            } else {
                ++taps;
            }
        });
    }
};

class ButtonTest : public ::testing::Test {
protected:
    ButtonTest() : touch(hs.stage()) {
        // Buttons sit in a layer scaled 2×, as on a large screen: limits stay in stage pixels.
        layer->setScale(2);
        hs.stage().addChild(layer);
    }
    ~ButtonTest() override {
        GameBtn::playSoundFunc = nullptr;
        Scale9ImageBtn::playSoundFunc = nullptr;
    }
    vtest::HeadlessStage hs{800, 600};
    vtest::TouchSim touch;
    std::shared_ptr<engine::Sprite> layer = std::make_shared<engine::Sprite>();
};

}  // namespace

TEST_F(ButtonTest, GameBtnDragLimitIsInStagePixelsAndACancelledPressStaysCancelled) {
    EXPECT_THROW(
        {
            try {
                GameBtn b(nullptr);
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), "Texture cannot be null");
                throw;
            }
        },
        std::invalid_argument);

    GameSound::initSound();  // installs the click of both button classes
    EXPECT_TRUE(GameBtn::playSoundFunc);
    EXPECT_TRUE(Scale9ImageBtn::playSoundFunc);

    auto btn = std::make_shared<GameBtn>(Texture::fromColor(50, 20, 0xFF00AA00), Texture::fromColor(40, 16, 0xFF0000AA));
    layer->addChild(btn);  // 100 × 40 stage pixels at (0, 0)
    Probe probe;
    probe.listen(*btn);
    int clicks = 0;
    GameBtn::playSoundFunc = [&] { ++clicks; };

    touch.down(50, 20);
    EXPECT_TRUE(btn->isDown());
    EXPECT_DOUBLE_EQ(btn->background()->x(), 5);  // the down texture is centred on the up one
    touch.move(151, 20);  // 101 stage pixels to the right
    EXPECT_FALSE(btn->isDown());
    touch.move(50, 20);
    touch.up(50, 20);
    EXPECT_EQ(probe.taps, 0);

    // From the right edge 90 to the right, still within the grown bounds: a tap, with the sound.
    touch.down(99, 20);
    touch.move(189, 20);
    touch.up(189, 20);
    EXPECT_EQ(probe.taps, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_DOUBLE_EQ(btn->background()->x(), 0);

    // Selected: the down look and no touches; clearing it makes it usable again.
    btn->setSelected(true);
    EXPECT_FALSE(btn->touchable());
    btn->setSelected(false);
    touch.tap(10, 10);
    EXPECT_EQ(probe.taps, 2);

    // The mouse hovering over it shows the down look and the hand; leaving it resets both.
    auto other = std::make_shared<engine::Quad>(50, 50);
    other->setPos(600, 500);
    hs.stage().addChild(other);
    touch.hover(10, 10);
    EXPECT_DOUBLE_EQ(btn->background()->x(), 5);
    EXPECT_EQ(engine::Mouse::cursor(), engine::Mouse::BUTTON);
    touch.hover(620, 520);
    EXPECT_DOUBLE_EQ(btn->background()->x(), 0);
    EXPECT_EQ(engine::Mouse::cursor(), engine::Mouse::AUTO);

    // Disabled: faded and untouchable.
    btn->setEnabled(false);
    EXPECT_DOUBLE_EQ(btn->background()->alpha(), 0.5);
    touch.tap(10, 10);
    EXPECT_EQ(probe.taps, 2);
}

TEST_F(ButtonTest, HeldOneSecondTheLongPressRepeatsAboutSevenTimes) {
    auto btn = std::make_shared<GameBtn>(Texture::fromColor(50, 20, 0xFF00AA00), nullptr, false, true, true);
    layer->addChild(btn);
    Probe probe;
    probe.listen(*btn);
    int clicks = 0;
    GameBtn::playSoundFunc = [&] { ++clicks; };
    touch.down(20, 20);
    hs.runtime().advance(1000);
    EXPECT_GE(probe.repeats, 6);
    EXPECT_LE(probe.repeats, 8);
    EXPECT_EQ(probe.taps, 0);
    EXPECT_EQ(clicks, 0);  // repeats are silent
    touch.up(20, 20);
    EXPECT_EQ(probe.taps, 1);
    EXPECT_EQ(clicks, 1);
    const int repeats = probe.repeats;
    hs.runtime().advance(1000);
    EXPECT_EQ(probe.repeats, repeats);  // the check ended with the press

    // A button without a down texture still triggers; taken off the stage mid-press it never does.
    touch.down(20, 20);
    btn->removeFromParent();
    hs.runtime().advance(1000);
    touch.up(20, 20);
    EXPECT_EQ(probe.taps, 1);
    EXPECT_EQ(probe.repeats, repeats);
}

TEST_F(ButtonTest, Scale9ImageBtnReleasesOnlyNearItselfAndIgnoresRepeatedSelection) {
    auto set = std::make_shared<engine::Scale9Textures>(Texture::fromColor(12, 12, 0xFFAA5500), engine::Rectangle{4, 4, 4, 4});
    auto btn = std::make_shared<Scale9ImageBtn>(60, 30, set, nullptr, 64, 34, -2, -2);
    hs.stage().addChild(btn);
    Probe probe;
    struct Case {
        const char* name;
        double moveDown;
        int taps;
    };
    const Case cases[] = {{"40 down triggers", 40, 1}, {"60 down cancels", 60, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        probe = {};
        probe.listen(*btn);
        touch.down(30, 29);  // the bottom edge
        EXPECT_EQ(engine::Mouse::cursor(), engine::Mouse::BUTTON);
        EXPECT_DOUBLE_EQ(btn->image()->width(), 64);
        EXPECT_DOUBLE_EQ(btn->image()->x(), -2);
        touch.move(30, 29 + c.moveDown);
        touch.up(30, 29 + c.moveDown);
        EXPECT_EQ(probe.taps, c.taps);
        EXPECT_EQ(probe.hoverFalse, c.taps);
        EXPECT_DOUBLE_EQ(btn->image()->width(), 60);
        btn->removeEventListeners(engine::DisplayEvent::TRIGGERED);
    }
    btn->setSelected(true);
    EXPECT_FALSE(btn->touchable());
    btn->setSelected(true);  // the same value: ignored
    btn->setSelected(false);
    EXPECT_TRUE(btn->touchable());
}

TEST_F(ButtonTest, LabBtnCentresItsLabelAboveTheOffsetAndAlphaGameBtnSurvivesLeavingTheStage) {
    auto set = std::make_shared<engine::Scale9Textures>(Texture::fromColor(12, 12, 0xFFAA5500), engine::Rectangle{4, 4, 4, 4});
    LabBtn btn("simHei", "确定", 26, 0xFFFAE5, 130, 54, set, nullptr, true, 0, 0, 0x43610A, 6);
    const auto& lab = btn.lab();
    EXPECT_NEAR(lab->y() + lab->height() / 2, 24, 0.5);  // the middle of the top 48 pixels
    EXPECT_NEAR(lab->x() + lab->width() / 2, 65, 0.5);
    btn.setContent("取消掉");
    EXPECT_NEAR(lab->x() + lab->width() / 2, 65, 0.5);
    // A text wider than the button shows its beginning inside it, cut with
    // "…"; a short text after it is shown whole again.
    std::string title;
    while (title.size() < 100000) title += "很长的公告标题";
    btn.setContent(title);
    EXPECT_LE(lab->width(), 130);
    EXPECT_GE(lab->x(), 0);
    ASSERT_EQ(lab->lineTexts().size(), 1u);
    EXPECT_TRUE(lab->lineTexts()[0].starts_with("很长"));
    EXPECT_TRUE(lab->lineTexts()[0].ends_with("…"));
    btn.setContent("确定");
    EXPECT_EQ(lab->lineTexts(), std::vector<std::string>{"确定"});
    EXPECT_NEAR(lab->x() + lab->width() / 2, 65, 0.5);

    auto alpha = std::make_shared<AlphaGameBtn>(80, 40);
    Probe probe;
    probe.listen(*alpha);
    hs.stage().addChild(alpha);
    alpha->removeFromParent();
    EXPECT_TRUE(alpha->upState()->disposed());
    hs.stage().addChild(alpha);
    EXPECT_FALSE(alpha->upState()->disposed());
    touch.tap(40, 20);
    EXPECT_EQ(probe.taps, 1);
    EXPECT_EQ(hs.pixel(40, 20).r, 0);  // nothing visible
}
