// The controls kit: nine-slice drawing, the scroll container's drag, throw and
// stop on injected time, and the text input's SDL text events.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/controls/Scale3Image.h"
#include "engine/controls/Scale9Image.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/controls/TextInput.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "support/HeadlessStage.h"
#include "support/TouchSim.h"

using namespace engine;

namespace {

// A square texture: a red border of `border` pixels around a green centre.
std::shared_ptr<Texture> framedTexture(int size, int border) {
    Pixels p(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // With size 9 and border 3 the green columns and rows are 3 to 5; 0 to 2 and 6 to 8
            // are red.
            const bool edge = x < border || y < border || x >= size - border || y >= size - border;
            p.set(x, y, edge ? Color{255, 0, 0, 255} : Color{0, 255, 0, 255});
        }
    return Texture::fromPixels(std::move(p));
}

// The thresholds leave room for small rounding in drawing, yet an even blend of red and green
// passes neither check, so a smeared border fails whichever colour is expected.
bool isRed(Color c) { return c.r > 200 && c.g < 50; }
bool isGreen(Color c) { return c.g > 200 && c.r < 50; }

}  // namespace

TEST(Scale9Image, AOneTexelCentreOfAnAtlasPictureKeepsItsTexture) {
    // The paper frame's place in the generated main UI atlas: 85 × 85 at x 432 of 700.
    Pixels atlas(700, 85);
    // Only columns 432 to 516 are green. Everything beside the picture is red, so a slice that
    // samples outside its own region of the atlas shows up as the wrong colour.
    for (int y = 0; y < 85; ++y)
        for (int x = 0; x < 700; ++x) atlas.set(x, y, x >= 432 && x < 517 ? Color{0, 255, 0, 255} : Color{255, 0, 0, 255});
    auto root = Texture::fromPixels(std::move(atlas));
    auto sub = Texture::fromTexture(root, {432, 0, 85, 85});
    vtest::HeadlessStage hs(320, 320);
    // The centre is one texel: 42 on each side plus 1 makes 85. At 300 × 300 that texel has to
    // cover 216 pixels, 42 to 257, in both directions.
    auto img = std::make_shared<Scale9Image>(std::make_shared<Scale9Textures>(sub, Rectangle{42, 42, 1, 1}));
    img->setSize(300, 300);
    hs.stage().addChild(img);
    // The first pixel lies in the stretched centre, the second in the top edge, which is also cut
    // one texel wide and stretched along x.
    EXPECT_TRUE(isGreen(hs.pixel(150, 150)));
    EXPECT_TRUE(isGreen(hs.pixel(150, 5)));
}

TEST(Scale9Image, CornersAndBordersKeepTheirSizeWhileTheCentreStretches) {
    vtest::HeadlessStage hs(64, 64);
    auto img = std::make_shared<Scale9Image>(std::make_shared<Scale9Textures>(framedTexture(9, 3), Rectangle{3, 3, 3, 3}));
    // With borders of 3 the centre becomes 34 × 24 and covers x 3 to 36 and y 3 to 26. The pixels
    // read below sit close to these limits: (35, 26) is in the last green row, and x 38 is already
    // in the right border.
    img->setSize(40, 30);
    hs.stage().addChild(img);
    EXPECT_DOUBLE_EQ(img->width(), 40);
    EXPECT_DOUBLE_EQ(img->height(), 30);
    // The new size is met by laying the slices out again, not by scaling the whole object, which
    // would thicken the borders too.
    EXPECT_DOUBLE_EQ(img->scaleX(), 1);
    EXPECT_TRUE(isRed(hs.pixel(1, 1)));
    EXPECT_TRUE(isRed(hs.pixel(20, 1)));   // top edge stretched along x only
    EXPECT_TRUE(isRed(hs.pixel(38, 15)));  // right edge
    EXPECT_TRUE(isGreen(hs.pixel(4, 4)));  // the border stays 3 pixels thick
    EXPECT_TRUE(isGreen(hs.pixel(20, 15)));
    EXPECT_TRUE(isGreen(hs.pixel(35, 26)));

    // A three-slice strip keeps its caps and stretches its middle.
    auto strip = std::make_shared<Scale3Image>(framedTexture(9, 3), 3, 3);
    // The caps take 3 pixels each, so the middle runs from x 3 to 46 and the right cap from 47 to
    // 49. The height stays the texture's 9; with the strip at y 40, row 44 reads texture row 4,
    // one of the rows that has a green middle.
    strip->setSize(50, 9);
    strip->setY(40);
    hs.stage().addChild(strip);
    EXPECT_TRUE(isRed(hs.pixel(1, 44)));
    EXPECT_TRUE(isGreen(hs.pixel(25, 44)));
    EXPECT_TRUE(isGreen(hs.pixel(46, 44)));
    EXPECT_TRUE(isRed(hs.pixel(48, 44)));
}

// Each test gets a fresh 100 × 100 view at the stage's origin over content 1000 high, leaving 900
// to scroll. Time moves only when a test advances the runtime, so distances and stops are
// repeatable.
class ScrollContainerTest : public ::testing::Test {
protected:
    ScrollContainerTest() : touch(hs.stage()) {
        scroller = std::make_shared<ScrollContainer>();
        scroller->setSize(100, 100);
        scroller->addChild(std::make_shared<Quad>(100, 1000, 0x336699));
        hs.stage().addChild(scroller);
        scroller->addEventListener(ScrollContainer::SCROLL, [this](Event&) { ++scrolls; });
    }
    // A quick upward swipe from y 90 to y 30 in 48 ms.
    void swipeUp() {
        touch.down(50, 90);
        // Each step is 20 pixels in 16 ms, a steady 1.25 pixels per ms. The clock must advance
        // between the touches, or there would be no time over which to measure a speed for the
        // throw.
        for (double y : {70.0, 50.0}) {
            hs.runtime().advance(16);
            touch.move(50, y);
        }
        hs.runtime().advance(16);
        // The release moves the finger too: its last 20 pixels bring the drag to the 60 that the
        // throw test expects.
        touch.up(50, 30);
    }
    // Members are built in the order they are declared, so the stage has to stand before the touch
    // simulator that is constructed from it.
    vtest::HeadlessStage hs{200, 200};
    vtest::TouchSim touch;
    std::shared_ptr<ScrollContainer> scroller;
    int scrolls = 0;
};

TEST_F(ScrollContainerTest, AThrowKeepsMovingSlowsDownAndStopsInsideTheBounds) {
    EXPECT_DOUBLE_EQ(scroller->maxVerticalScrollPosition(), 900);
    swipeUp();
    const double released = scroller->verticalScrollPosition();
    EXPECT_DOUBLE_EQ(released, 60);  // the content followed the finger
    EXPECT_TRUE(scroller->isScrolling());
    hs.runtime().advance(100);
    // Two windows of equal length are compared, so a shorter second distance means a lower speed.
    const double after100 = scroller->verticalScrollPosition();
    EXPECT_GT(after100, released);
    hs.runtime().advance(100);
    const double after200 = scroller->verticalScrollPosition();
    EXPECT_GT(after200 - after100, 0);
    EXPECT_LT(after200 - after100, after100 - released);  // slowing down
    hs.runtime().advance(10000);
    EXPECT_FALSE(scroller->isScrolling());
    EXPECT_GT(scroller->verticalScrollPosition(), after200);
    EXPECT_LE(scroller->verticalScrollPosition(), 900);
    // The container scrolls by moving its view port the opposite way: a position of 60 puts the
    // port at y -60.
    EXPECT_DOUBLE_EQ(scroller->viewPort()->y(), -scroller->verticalScrollPosition());
    EXPECT_GT(scrolls, 5);  // every change of position was reported
    EXPECT_DOUBLE_EQ(scroller->horizontalScrollPosition(), 0);  // the content is not wider than the view
}

TEST_F(ScrollContainerTest, StopHaltsAThrowAndEdgesEndIt) {
    swipeUp();
    hs.runtime().advance(100);
    scroller->stopScrolling();
    // The position is read after the stop, then compared a full second later, when a throw still
    // running would have moved it.
    const double stopped = scroller->verticalScrollPosition();
    hs.runtime().advance(1000);
    EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), stopped);
    EXPECT_FALSE(scroller->isScrolling());

    // A throw towards the top edge ends there, not beyond it.
    scroller->scrollToPosition(0, 30);
    // The finger travels 70 pixels down with only 30 left above the view, so the drag and its
    // throw both push past the top. The position is checked once everything has settled.
    touch.down(50, 10);
    hs.runtime().advance(16);
    touch.move(50, 40);
    hs.runtime().advance(16);
    touch.up(50, 80);
    hs.runtime().advance(3000);
    EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 0);
    EXPECT_FALSE(scroller->isScrolling());

    // An animated scroll reaches its clamped goal; a policy OFF axis never moves by drag.
    scroller->scrollToPosition(0, 5000, 0.5);
    // The duration is in seconds: 600 ms covers the half second of the animation. The goal of 5000
    // is cut to the maximum of 900.
    hs.runtime().advance(600);
    EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 900);
    scroller->setVerticalScrollPolicy(ScrollPolicy::OFF);
    swipeUp();
    EXPECT_DOUBLE_EQ(scroller->verticalScrollPosition(), 900);
}

TEST_F(ScrollContainerTest, ContentIsClippedAndAScrollerThatDiesMidThrowStopsQuietly) {
    auto pixels = hs.frame();
    // 0x99 is the blue part of the quad's colour 0x336699.
    EXPECT_EQ(pixels.color(50, 50).b, 0x99);
    EXPECT_EQ(pixels.color(150, 150).b, 0);  // outside the view nothing of the content shows
    swipeUp();
    // The scroller leaves the stage and the fixture drops its reference while the throw is still
    // under way. The frames that follow must not reach it; no expectation comes after them, so a
    // failure here would be a crash.
    scroller->removeFromParent(true);
    scroller.reset();
    hs.runtime().advance(500);
}

namespace {
// The event starts zeroed and at most one byte less than the array is copied, so the text is
// always terminated. A longer text is cut by bytes, possibly inside a character, so keep test
// strings short.
SDL_Event textEvent(Uint32 type, const char* text) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, and the type says which member is valid; the text has to go into the
    // member that matches it.
    if (type == SDL_TEXTEDITING)
        std::strncpy(e.edit.text, text, sizeof(e.edit.text) - 1);
    else
        std::strncpy(e.text.text, text, sizeof(e.text.text) - 1);
    return e;
}
// The zeroed event also means that no modifier key is held.
SDL_Event key(SDL_Keycode sym) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    return e;
}
}  // namespace

TEST(TextInput, CompositionIsShownWhileEditingAndCommittedTextLands) {
    vtest::HeadlessStage hs(300, 60);
    vtest::TouchSim touch(hs.stage());
    auto input = std::make_shared<TextInput>(200, 40, "simHei", 20);
    hs.stage().addChild(input);
    int changes = 0, enters = 0;
    input->addEventListener(Event::CHANGE, [&](Event&) { ++changes; });
    input->addEventListener(TextInput::ENTER, [&](Event&) { ++enters; });

    input->handleSdlEvent(textEvent(SDL_TEXTINPUT, "x"));  // no focus: ignored
    EXPECT_EQ(input->text(), "");
    touch.tap(20, 20);
    ASSERT_TRUE(input->hasFocus());

    // An editing event carries text the input method has not committed yet. The field displays it,
    // but text() stays empty and no CHANGE is sent.
    input->handleSdlEvent(textEvent(SDL_TEXTEDITING, "zhu"));
    EXPECT_EQ(input->composition(), "zhu");
    EXPECT_EQ(input->text(), "");
    EXPECT_EQ(input->textField()->text(), "zhu");
    EXPECT_EQ(changes, 0);
    // The commit replaces the composition instead of being added after it: "zhu" disappears, and
    // the two characters arrive with a single CHANGE.
    input->handleSdlEvent(textEvent(SDL_TEXTINPUT, "主公"));
    EXPECT_EQ(input->composition(), "");
    EXPECT_EQ(input->text(), "主公");
    EXPECT_EQ(input->textField()->text(), "主公");
    EXPECT_EQ(changes, 1);

    input->handleSdlEvent(key(SDLK_BACKSPACE));
    EXPECT_EQ(input->text(), "主");  // a whole code point goes
    input->handleSdlEvent(key(SDLK_RETURN));
    EXPECT_EQ(enters, 1);

    // Another field takes the focus away; the first no longer listens.
    auto other = std::make_shared<TextInput>(50, 40);
    hs.stage().addChild(other);
    other->setFocus();
    EXPECT_FALSE(input->hasFocus());
    // The event is handed straight to the first input, so the input itself has to turn it away for
    // lack of focus.
    input->handleSdlEvent(textEvent(SDL_TEXTINPUT, "x"));
    EXPECT_EQ(input->text(), "主");
}

TEST(TextInput, MaximumLengthCountsCodePointsAndPasswordsAreMasked) {
    vtest::HeadlessStage hs(300, 60);
    auto input = std::make_shared<TextInput>(200, 40, "simHei", 20);
    hs.stage().addChild(input);
    input->setMaxChars(4);
    input->setFocus();
    // The text grows to 2 and then 4 code points, which fills the limit, so the "c" that follows
    // is dropped.
    input->handleSdlEvent(textEvent(SDL_TEXTINPUT, "貂蝉"));
    input->handleSdlEvent(textEvent(SDL_TEXTINPUT, "ab"));
    input->handleSdlEvent(textEvent(SDL_TEXTINPUT, "c"));
    EXPECT_EQ(input->text(), "貂蝉ab");  // four code points, ten bytes
    // The limit also holds for text set by the program: six characters are cut to the first four.
    input->setText("一二三四五六");
    EXPECT_EQ(input->text(), "一二三四");
    EXPECT_EQ(TextInput::codePointCount("a\xff貂"), 3);  // a stray byte counts once

    input->setDisplayAsPassword(true);
    EXPECT_EQ(input->textField()->text(), "****");
    // Zero lifts the limit; otherwise the fifth character committed below would be refused.
    input->setMaxChars(0);
    input->handleSdlEvent(textEvent(SDL_TEXTEDITING, "wo"));
    // Only committed text is masked, one asterisk for each code point. The composition stays
    // readable until it is committed, and text() returns the real characters throughout.
    EXPECT_EQ(input->textField()->text(), "****wo");
    input->handleSdlEvent(textEvent(SDL_TEXTINPUT, "我"));
    EXPECT_EQ(input->textField()->text(), "*****");
    EXPECT_EQ(input->text(), "一二三四我");
    input->clearFocus();
    EXPECT_FALSE(input->hasFocus());
}
