/*
 * Parses small atlas descriptions, in XML and in JSON, against empty textures and checks which
 * named regions come out, then steps movie clips built from such regions. One description, kAtlas,
 * feeds both the lookup tests and the clip tests, so changing its names or sizes shifts expected
 * values in both. No pixel content is compared: sizes, regions, frames and traces carry the
 * checks. Clips are driven by hand through advanceTime(), so the timing does not depend on a real
 * clock.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/display/MovieClip.h"
#include "engine/display/TextureAtlas.h"
#include "support/TraceCapture.h"

using namespace engine;

namespace {
// The numbered entries stand out of order (0002, 0001, 0010), so a listing in document order would
// fail the tests. "runner" shares the letters "run" but not the prefix "run_view_", and it alone
// has a frame: its 6 × 4 region sits at (2, 1) in a 10 × 8 frame.
constexpr const char* kAtlas = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="ui.png">
  <SubTexture name="run_view_0002" x="10" y="0" width="10" height="10"/>
  <SubTexture name="run_view_0001" x="0" y="0" width="10" height="10"/>
  <SubTexture name="run_view_0010" x="20" y="0" width="10" height="10"/>
  <SubTexture name="runner" x="0" y="10" width="6" height="4" frameX="-2" frameY="-1" frameWidth="10" frameHeight="8"/>
  <SubTexture name="按钮" x="30" y="0" width="2" height="2"/>
</TextureAtlas>)";
}

TEST(TextureAtlas, LooksUpByNameAndListsAPrefixInNameOrder) {
    auto parsed = TextureAtlas::fromXml(Texture::empty(64, 32), kAtlas);
    ASSERT_TRUE(parsed.ok()) << parsed.error();
    auto atlas = parsed.value();
    ASSERT_TRUE(atlas->getTexture("按钮"));
    EXPECT_EQ(atlas->getTexture("missing"), nullptr);
    EXPECT_EQ(atlas->getNames("run_view_"),
              (std::vector<std::string>{"run_view_0001", "run_view_0002", "run_view_0010"}));
    EXPECT_EQ(atlas->getTextures("run_view_").size(), 3u);
    EXPECT_TRUE(atlas->getTextures("nothing").empty());

    // A trimmed texture reports the size of its frame, 10 × 8, while region() still gives the 6 ×
    // 4 pixels it covers.
    auto trimmed = atlas->getTexture("runner");
    EXPECT_EQ(trimmed->width(), 10);
    EXPECT_EQ(trimmed->height(), 8);
    EXPECT_EQ(trimmed->region(), Rectangle(0, 10, 6, 4));

    // The sub-texture was fetched before the atlas is disposed of, so this shows that dispose()
    // reaches textures already handed out.
    atlas->dispose();
    EXPECT_TRUE(trimmed->disposed());
}

TEST(TextureAtlas, RefusesADocumentThatIsNotAnAtlasDescription) {
    // Nothing at all, a document cut off inside a tag, and a well-formed document with the wrong
    // root element.
    for (const char* bad : {"", "<TextureAtlas><SubTexture", "<Other/>"}) {
        SCOPED_TRACE(bad);
        auto parsed = TextureAtlas::fromXml(Texture::empty(4, 4), bad);
        EXPECT_FALSE(parsed.ok());
    }
    // A good description does not make up for a null texture: the result is an error too.
    EXPECT_FALSE(TextureAtlas::fromXml(nullptr, kAtlas).ok());
}

// Descriptions that read outside the pixels, convert sizes past any int or ask for a 40 GB frame.
TEST(TextureAtlas, LeavesOutRegionsOutsideTheTextureAndDropsFramesThatDoNotHoldThem) {
    struct Case {
        const char* attributes;
        bool kept;
        bool trimmed;
    };
    // The edges count as inside: x 60 + 4 = 64 and y 28 + 4 = 32 is kept on the 64 × 32 texture,
    // while 60 + 10 = 70 is not. A frame holds its region when the offset -frameX is not negative
    // and offset plus width fits: 2 + 6 = 8 fits in 10, 5 + 6 = 11 does not, and frameX 2 puts the
    // region at -2. The 100000 square frame would hold its region but is dropped for its size.
    const Case cases[] = {
        {R"(x="60" y="28" width="4" height="4")", true, false},
        {R"(x="0" y="0" width="0" height="0")", true, false},
        {R"(x="60" y="28" width="10" height="4")", false, false},
        {R"(x="-4" y="2" width="3" height="4")", false, false},
        {R"(x="0" y="0" width="-3" height="4")", false, false},
        {R"(x="0" y="0" width="1e12" height="3")", false, false},
        {R"(x="nan" y="0" width="2" height="2")", false, false},
        {R"(x="0" y="0" width="inf" height="2")", false, false},
        {R"(x="0" y="0" width="6" height="4" frameX="-2" frameY="-1" frameWidth="10" frameHeight="8")", true, true},
        {R"(x="0" y="0" width="2" height="2" frameX="0" frameY="0" frameWidth="100000" frameHeight="100000")", true,
         false},
        {R"(x="0" y="0" width="6" height="4" frameX="-5" frameY="0" frameWidth="10" frameHeight="8")", true, false},
        {R"(x="0" y="0" width="6" height="4" frameX="2" frameY="0" frameWidth="10" frameHeight="8")", true, false},
        {R"(x="0" y="0" width="6" height="4" frameX="nan" frameY="0" frameWidth="10" frameHeight="8")", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attributes);
        const std::string xml =
            std::string("<TextureAtlas><SubTexture name=\"a\" ") + c.attributes + "/></TextureAtlas>";
        vtest::TraceCapture traces;
        // value() is taken without asking ok(), because a refused region is left out of the atlas
        // and does not fail the whole document.
        auto atlas = TextureAtlas::fromXml(Texture::empty(64, 32), xml).value();
        auto sub = atlas->getTexture("a");
        EXPECT_EQ(sub != nullptr, c.kept);
        if (sub) {
            EXPECT_EQ(sub->frame().has_value(), c.trimmed);
            // The pixel buffer must agree with the reported size with or without a frame; once a
            // frame is dropped, both follow the region.
            const Pixels full = sub->framePixels();
            EXPECT_EQ(full.width, int(sub->width()));
            EXPECT_EQ(full.height, int(sub->height()));
        }
        // A trace is due when the region is left out, or when frame attributes were given but
        // dropped. The search for "frame" keeps a plain region, which is untrimmed because it
        // never had a frame, from expecting one.
        EXPECT_EQ(traces.contains("atlas: "), !c.kept || (!c.trimmed && std::string(c.attributes).find("frame") !=
                                                                             std::string::npos));
    }
}

TEST(TextureAtlas, TheJsonFormKeepsToTheSameRegionRules) {
    vtest::TraceCapture traces;
    // "out" ends at 60 + 8 = 68, past the width of 64. "huge" loses its frame but stays in the
    // atlas.
    auto atlas = TextureAtlas::fromJson(Texture::empty(64, 32),
                                        R"({"SubTexture": [{"name": "in", "x": 0, "y": 0, "width": 8, "height": 8},
                                                           {"name": "out", "x": 60, "y": 0, "width": 8, "height": 8},
                                                           {"name": "huge", "x": 0, "y": 0, "width": 2, "height": 2,
                                                            "frameWidth": 100000, "frameHeight": 100000}]})")
                     .value();
    EXPECT_NE(atlas->getTexture("in"), nullptr);
    EXPECT_EQ(atlas->getTexture("out"), nullptr);
    ASSERT_NE(atlas->getTexture("huge"), nullptr);
    EXPECT_FALSE(atlas->getTexture("huge")->frame().has_value());
    EXPECT_TRUE(traces.contains("\"out\" lies outside the texture"));
    // Nested far deeper than any description is refused, not walked.
    std::string deep(5000, '[');
    // The brackets balance, so the text is not turned down for being cut short.
    EXPECT_FALSE(TextureAtlas::fromJson(Texture::empty(8, 8), deep + std::string(5000, ']')).ok());
}

TEST(MovieClip, StepsThroughFramesLoopsAndCompletes) {
    auto atlas = TextureAtlas::fromXml(Texture::empty(64, 32), kAtlas).value();
    auto clip = std::make_shared<MovieClip>(atlas->getTextures("run_view_"), 10, "ui");
    clip->setPreFix("run_view_");
    int completions = 0;
    clip->addEventListener(Event::COMPLETE, [&](Event&) { ++completions; });

    // Three frames at 10 per second last 0.1 s each, 0.3 s a lap. 0.15 s falls in the second
    // frame; 0.2 s more makes 0.35 s, which wraps to 0.05 s in the first frame and completes once.
    clip->advanceTime(0.15);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->texture(), atlas->getTexture("run_view_0002"));
    clip->advanceTime(0.2);  // past the end of the third frame: a lap
    EXPECT_EQ(clip->currentFrame(), 0);
    EXPECT_EQ(completions, 1);

    // Without looping, a step far longer than the lap halts on the last frame and completes once;
    // the further second below adds no completion.
    clip->setLoop(false);
    clip->advanceTime(1);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(clip->isComplete());
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(completions, 2);
    clip->advanceTime(1);
    EXPECT_EQ(completions, 2);

    // stop() also rewinds to the first frame, not just halts.
    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->advanceTime(1);
    EXPECT_EQ(clip->currentFrame(), 0);  // stopped clips stay
    EXPECT_EQ(clip->preFix(), "run_view_");
    EXPECT_EQ(clip->atlasName(), "ui");
}

TEST(MovieClip, RandomFrameStaysInRangeAndVisitsSeveralFrames) {
    auto atlas = TextureAtlas::fromXml(Texture::empty(64, 32), kAtlas).value();
    MovieClip clip(atlas->getTextures("run_view_"), 24);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        clip.randomFrame();
        ASSERT_GE(clip.currentFrame(), 0);
        ASSERT_LT(clip.currentFrame(), 3);
        seen.insert(clip.currentFrame());
    }
    // A loose bound on purpose of chance: 200 draws need only show two different frames, so an
    // uneven spread cannot fail the test.
    EXPECT_GT(seen.size(), 1u);
    // With no frames there is no range to draw from, and the index must stay 0.
    MovieClip empty({}, 24);
    empty.randomFrame();
    EXPECT_EQ(empty.currentFrame(), 0);
}

TEST(MovieClip, LeavingTheClockSignalsOnTheAnimatableSide) {
    auto clip = std::make_shared<MovieClip>(std::vector<std::shared_ptr<Texture>>{Texture::empty(2, 2)}, 12);
    int clockSide = 0, displaySide = 0;
    // The same event type is listened for on two dispatchers, the clip's animatable() and the clip
    // itself, so a signal sent on the wrong one shows up in displaySide.
    clip->animatable().addEventListener(IAnimatable::REMOVE_FROM_JUGGLER, [&](Event&) { ++clockSide; });
    clip->addEventListener(IAnimatable::REMOVE_FROM_JUGGLER, [&](Event&) { ++displaySide; });
    clip->removeFromJuggler();
    EXPECT_EQ(clockSide, 1);
    EXPECT_EQ(displaySide, 0);
    clip->dispose();  // a disposed clip leaves its clocks too
    EXPECT_EQ(clockSide, 2);
}
