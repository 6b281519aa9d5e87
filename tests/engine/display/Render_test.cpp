// Pixel tests: tiny scenes drawn headless through the real renderer.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "engine/controls/TiledImage.h"
#include "engine/display/BlurFilter.h"
#include "engine/display/ColorMatrixFilter.h"
#include "engine/display/GlowFilter.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Renderer.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureAtlas.h"
#include "support/HeadlessStage.h"

using namespace engine;

namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// Near a colour: each channel within a small tolerance (edges are not sampled).
::testing::AssertionResult near(Color actual, Color expected, int tolerance = 8) {
    if (std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
        std::abs(actual.b - expected.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                         << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
                                         << int(expected.b) << ")";
}

Color rgb(std::uint32_t c) { return Color::rgb(c); }

bool isGrey(Color c) { return std::abs(c.r - c.g) <= 2 && std::abs(c.g - c.b) <= 2; }

// A texture whose left half is `left` and right half `right`.
std::shared_ptr<Texture> halves(int w, int h, std::uint32_t left, std::uint32_t right) {
    Pixels px(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.set(x, y, Color::rgb(x < w / 2 ? left : right));
    return Texture::fromPixels(std::move(px));
}

// 22 × 23 (sizes whose texel edges floats miss): column 12 green, row 6 blue, the rest red.
std::shared_ptr<Texture> linesTexture() {
    Pixels px(22, 23);
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) px.set(x, y, Color::rgb(x == 12 ? kGreen : y == 6 ? kBlue : kRed));
    return Texture::fromPixels(std::move(px));
}

// A one-texel-wide column of the lines texture (green) and a one-texel-high row
// (its first texel green, the rest blue), each stretched to 20 × 20 with its
// top-left at (x, y) of the parent.
void addStretchedLines(DisplayObjectContainer& parent, double columnX, double rowX, double y) {
    auto atlas = TextureAtlas(linesTexture());
    atlas.addRegion("column", Rectangle(12, 0, 1, 5));
    atlas.addRegion("row", Rectangle(12, 6, 4, 1));
    auto column = std::make_shared<Image>(atlas.getTexture("column"));
    column->setPos(columnX, y);
    column->setScaleX(20);
    column->setScaleY(4);
    auto row = std::make_shared<Image>(atlas.getTexture("row"));
    row->setPos(rowX, y);
    row->setScaleX(5);
    row->setScaleY(20);
    parent.addChild(column);
    parent.addChild(row);
}

struct Probe {
    int x, y;
    std::uint32_t color;
};

struct SceneCase {
    const char* name;
    std::function<void(Stage&)> build;
    std::vector<Probe> probes;
};

}  // namespace

TEST(Render, TransformedScenesShowTheRightPixels) {
    const SceneCase cases[] = {
        {"rotated container turns its child about the container's origin",
         [](Stage& s) {
             auto box = std::make_shared<Sprite>();
             box->setPos(32, 32);
             box->setRotation(std::numbers::pi / 2);
             box->addChild(std::make_shared<Quad>(20, 10, kRed));
             s.addChild(box);
         },
         // (x, y) → (32 − y, 32 + x): the quad covers x 22…32, y 32…52.
         {{27, 42, kRed}, {40, 35, 0}, {27, 28, 0}}},
        {"pivot is the point the object turns about and is placed by",
         [](Stage& s) {
             auto box = std::make_shared<Sprite>();
             box->setPos(32, 32);
             box->setRotation(std::numbers::pi / 2);
             auto q = std::make_shared<Quad>(20, 10, kRed);
             q->setPivotX(10);
             q->setPivotY(5);
             box->addChild(q);
             s.addChild(box);
         },
         // Centred on (32, 32), upright it would span x 22…42: turned, x 27…37 and y 22…42.
         {{32, 25, kRed}, {32, 39, kRed}, {24, 32, 0}, {40, 32, 0}}},
        {"nested scale and translation compose outer after inner",
         [](Stage& s) {
             auto outer = std::make_shared<Sprite>();
             outer->setPos(10, 10);
             outer->setScale(2);
             auto inner = std::make_shared<Sprite>();
             inner->setPos(5, 5);
             inner->addChild(std::make_shared<Quad>(4, 4, kGreen));
             outer->addChild(inner);
             s.addChild(outer);
         },
         // Inner origin at 10 + 2·5 = 20; the quad spans 20…28.
         {{21, 21, kGreen}, {27, 27, kGreen}, {19, 19, 0}, {29, 29, 0}}},
        {"scale -1 mirrors the picture",
         [](Stage& s) {
             auto img = std::make_shared<Image>(halves(20, 10, kRed, kGreen));
             img->setPos(40, 10);
             img->setScaleX(-1);
             s.addChild(img);
         },
         // Spans x 20…40 with the green half on the left now.
         {{24, 14, kGreen}, {36, 14, kRed}, {44, 14, 0}}},
        {"alpha multiplies down the tree",
         [](Stage& s) {
             auto parent = std::make_shared<Sprite>();
             parent->setAlpha(0.5);
             auto a = std::make_shared<Quad>(10, 10, kWhite);
             auto b = std::make_shared<Quad>(10, 10, kWhite);
             b->setX(20);
             b->setAlpha(0.5);
             parent->addChild(a);
             parent->addChild(b);
             s.addChild(parent);
         },
         {{5, 5, 0x808080}, {25, 5, 0x404040}}},
        {"clip rectangle cuts the children, in the container's space",
         [](Stage& s) {
             auto box = std::make_shared<Sprite>();
             box->setPos(20, 20);
             box->setScale(2);
             box->setClipRect(Rectangle(0, 0, 5, 5));
             auto q = std::make_shared<Quad>(40, 40, kRed);
             q->setPos(-10, -10);
             box->addChild(q);
             s.addChild(box);
         },
         // The clip covers stage 20…30.
         {{21, 21, kRed}, {29, 29, kRed}, {18, 25, 0}, {31, 25, 0}, {25, 32, 0}}},
        {"nested clips intersect",
         [](Stage& s) {
             auto outer = std::make_shared<Sprite>();
             outer->setClipRect(Rectangle(0, 0, 30, 30));
             auto inner = std::make_shared<Sprite>();
             inner->setClipRect(Rectangle(20, 20, 30, 30));
             inner->addChild(std::make_shared<Quad>(64, 64, kBlue));
             outer->addChild(inner);
             s.addChild(outer);
         },
         {{25, 25, kBlue}, {15, 15, 0}, {35, 35, 0}}},
        {"tiled image repeats its texture at its pixel size and cuts the last tile",
         [](Stage& s) {
             auto tile = std::make_shared<TiledImage>(halves(4, 4, kRed, kBlue), 10, 4);
             tile->setPos(10, 10);
             s.addChild(tile);
         },
         {{10, 11, kRed}, {12, 11, kBlue}, {14, 11, kRed}, {16, 11, kBlue}, {18, 11, kRed}, {19, 11, kRed},
          {20, 11, 0}, {11, 14, 0}}},
        {"per-corner colours make a gradient",
         [](Stage& s) {
             auto q = std::make_shared<Quad>(40, 10, kRed);
             q->setVertexColor(1, kBlue);
             q->setVertexColor(3, kBlue);
             s.addChild(q);
         },
         {{1, 5, 0xF8000A}, {20, 5, 0x800080}, {38, 5, 0x0A00F8}}},
        {"quad batch draws the quads as they stood when added",
         [](Stage& s) {
             auto batch = std::make_shared<QuadBatch>();
             for (int i = 0; i < 3; ++i) {
                 Quad dash(3, 1, kWhite);
                 dash.setPos(6 * i, 0);
                 batch->addQuad(dash);
             }
             batch->setPos(10, 10);
             s.addChild(batch);
         },
         {{11, 10, kWhite}, {14, 10, 0}, {17, 10, kWhite}, {23, 10, kWhite}, {26, 10, 0}}},
        {"trimmed sub-texture keeps its frame size and draws at its offset",
         [](Stage& s) {
             Pixels px(8, 8);
             px.fill(Color::rgb(kRed));
             for (int y = 0; y < 4; ++y)
                 for (int x = 4; x < 8; ++x) px.set(x, y, Color::rgb(kGreen));
             auto atlas = TextureAtlas(Texture::fromPixels(std::move(px)));
             atlas.addRegion("leaf", Rectangle(4, 0, 4, 4), Rectangle(-2, -3, 10, 10));
             auto img = std::make_shared<Image>(atlas.getTexture("leaf"));
             img->setPos(10, 10);
             s.addChild(img);
             auto marker = std::make_shared<Quad>(2, 2, kWhite);
             marker->setPos(10 + img->width(), 10 + img->height());
             s.addChild(marker);
         },
         // Stored part at 12…16 × 13…17; the full frame is 10 × 10 (the marker sits at 20, 20).
         {{13, 14, kGreen}, {15, 16, kGreen}, {11, 11, 0}, {17, 14, 0}, {21, 21, kWhite}}},
        {"one-texel-wide and one-texel-high sub-textures stretched keep their texture, also turned half round",
         [](Stage& s) {
             addStretchedLines(s, 2, 30, 2);
             // Recorded upright, replayed turned: x and y mirrored, the column at 2…22, the row at 30…50.
             auto turned = std::make_shared<Sprite>();
             turned->setPos(50, 52);
             turned->setScale(-1);
             addStretchedLines(*turned, 28, 0, 0);
             turned->flatten();
             s.addChild(turned);
         },
         // Without their texture they would be white; a texel off, red; a texel short, without green.
         {{3, 3, kGreen}, {12, 12, kGreen}, {21, 21, kGreen}, {31, 12, kGreen}, {40, 12, kBlue}, {49, 21, kBlue},
          {3, 33, kGreen}, {12, 42, kGreen}, {21, 51, kGreen}, {48, 42, kGreen}, {40, 42, kBlue}, {31, 51, kBlue}}},
        {"a last tile of less than a texel, enlarged, shows the texel it cuts",
         [](Stage& s) {
             auto box = std::make_shared<Sprite>();
             box->setScale(10);
             box->addChild(std::make_shared<TiledImage>(halves(4, 4, kRed, kBlue), 4.5, 2));
             s.addChild(box);
         },
         // Half a texel of the next tile's red column at x 40…45.
         {{10, 10, kRed}, {30, 10, kBlue}, {42, 10, kRed}, {47, 10, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vtest::HeadlessStage h;
        c.build(h.stage());
        auto frame = h.frame();
        h.keep(std::string("render_") + std::to_string(&c - cases));
        for (const auto& p : c.probes) {
            SCOPED_TRACE(::testing::Message() << "at " << p.x << ", " << p.y);
            EXPECT_TRUE(near(frame.color(p.x, p.y), rgb(p.color)));
        }
    }
}

TEST(Render, BatchesConsecutiveQuadsOfOneTextureWithoutReordering) {
    vtest::HeadlessStage h;
    auto a = Texture::fromColor(4, 4, 0xFFFF0000), b = Texture::fromColor(4, 4, 0xFF00FF00);
    auto add = [&](const std::shared_ptr<Texture>& t, double x) {
        auto img = std::make_shared<Image>(t);
        img->setX(x);
        h.stage().addChild(img);
    };
    add(a, 0);
    add(a, 2);  // overlaps the first: must stay on top
    add(a, 4);
    (void)h.frame();
    EXPECT_EQ(h.stage().renderer()->drawCalls(), 1);
    add(b, 3);
    add(a, 5);
    auto frame = h.frame();
    EXPECT_EQ(h.stage().renderer()->drawCalls(), 3);
    EXPECT_TRUE(near(frame.color(4, 1), rgb(kGreen)));  // b drawn over the earlier a's
    EXPECT_TRUE(near(frame.color(6, 1), rgb(kRed)));    // the last a over b
}

TEST(Render, FlattenedContainerDrawsFromItsRecordingUntilSomethingChanges) {
    vtest::HeadlessStage h;
    auto box = std::make_shared<Sprite>();
    auto q = std::make_shared<Quad>(10, 10, kRed);
    box->addChild(q);
    box->setPos(5, 5);
    h.stage().addChild(box);
    box->flatten();
    EXPECT_TRUE(near(h.pixel(8, 8), rgb(kRed)));
    box->setX(20);  // the container's own transform applies to the recording
    EXPECT_TRUE(near(h.pixel(25, 8), rgb(kRed)));
    EXPECT_TRUE(near(h.pixel(8, 8), rgb(0)));
    q->setColor(kBlue);  // a change below: recorded again
    EXPECT_TRUE(near(h.pixel(25, 8), rgb(kBlue)));
    box->unflatten();
    EXPECT_TRUE(near(h.pixel(25, 8), rgb(kBlue)));
}

TEST(Render, GreyingAnImageAndAContainerAndRemovingItRestoresColour) {
    vtest::HeadlessStage h;
    auto img = std::make_shared<Image>(Texture::fromColor(10, 10, 0xFFFF0000));
    auto box = std::make_shared<Sprite>();
    auto q = std::make_shared<Quad>(10, 10, kGreen);
    auto inner = std::make_shared<Image>(Texture::fromColor(10, 10, 0xFF0000FF));
    inner->setX(12);
    box->addChild(q);
    box->addChild(inner);
    box->setY(20);
    h.stage().addChild(img);
    h.stage().addChild(box);

    auto grey = std::make_shared<ColorMatrixFilter>();
    grey->adjustSaturation(-1);
    img->setFilter(grey);
    box->setFilter(grey);
    auto frame = h.frame();
    h.keep("grey");
    for (auto [x, y] : {std::pair{5, 5}, {5, 25}, {17, 25}}) {
        SCOPED_TRACE(::testing::Message() << "at " << x << ", " << y);
        Color c = frame.color(x, y);
        EXPECT_TRUE(isGrey(c));
        EXPECT_GT(c.r, 10);  // grey, not black
    }
    img->setFilter(nullptr);
    box->setFilter(nullptr);
    frame = h.frame();
    EXPECT_TRUE(near(frame.color(5, 5), rgb(kRed)));
    EXPECT_TRUE(near(frame.color(5, 25), rgb(kGreen)));
    EXPECT_TRUE(near(frame.color(17, 25), rgb(kBlue)));
}

TEST(Render, GlowAndBlurLightPixelsOutsideTheShapeFallingOff) {
    struct Case {
        const char* name;
        std::shared_ptr<FragmentFilter> filter;
        std::uint32_t lit;  // the colour that spreads out
        bool quad;          // a solid quad instead of an image
    };
    const Case cases[] = {
        {"glow", std::make_shared<GlowFilter>(kRed, 1, 8, 8, 2, 2), kRed, false},
        {"blur", std::make_shared<BlurFilter>(8, 8, 2), kWhite, false},
        {"glow of a quad", std::make_shared<GlowFilter>(kRed, 1, 8, 8, 2, 2), kRed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        vtest::HeadlessStage h;
        std::shared_ptr<DisplayObject> img;
        if (c.quad)
            img = std::make_shared<Quad>(12, 12, kWhite);
        else
            img = std::make_shared<Image>(Texture::fromColor(12, 12, 0xFFFFFFFF));
        img->setPos(26, 26);  // spans 26…38
        img->setFilter(c.filter);
        h.stage().addChild(img);
        auto frame = h.frame();
        h.keep(std::string("filter_") + c.name);
        Color lit = Color::rgb(c.lit);
        Color near1 = frame.color(39, 32), near2 = frame.color(42, 32), far = frame.color(60, 32);
        auto strength = [&](Color px) { return lit.r ? px.r : px.g; };
        EXPECT_GT(strength(near1), 40);
        EXPECT_GT(strength(near1), strength(near2));
        EXPECT_GT(strength(near2), 0);
        EXPECT_TRUE(near(far, rgb(0)));
        if (c.lit == kRed) {
            EXPECT_TRUE(near(frame.color(32, 32), rgb(kWhite)));  // the shape itself stays
        }
        img->setFilter(nullptr);
        EXPECT_TRUE(near(h.pixel(40, 32), rgb(0)));
    }
}

TEST(Render, FilteredCopyIsCachedUntilTheFilterChanges) {
    auto tex = Texture::fromColor(4, 4, 0xFFFF0000);
    GlowFilter glow(kGreen, 1, 4, 4, 1, 1);
    const FragmentFilter* chain[] = {&glow};
    auto first = tex->filtered(chain);
    EXPECT_EQ(tex->filtered(chain).texture, first.texture);
    glow.setColor(kBlue);
    auto second = tex->filtered(chain);
    EXPECT_NE(second.texture, first.texture);
    EXPECT_EQ(second.padding, glow.padding());
}

TEST(Render, CjkLabelWithAColourFragmentShowsGlyphsOfBothColours) {
    vtest::HeadlessStage h(200, 48);
    auto label = std::make_shared<TextField>(200, 48, "", "simHei", 28, kRed);
    label->setHtmlText("主公<font color='#00ff00'>你好</font>");
    h.stage().addChild(label);
    auto frame = h.frame();
    h.keep("label");
    int red = 0, green = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            Color c = frame.color(x, y);
            if (c.r > 180 && c.g < 60) ++red;
            if (c.g > 180 && c.r < 60) ++green;
        }
    EXPECT_GT(red, 30);
    EXPECT_GT(green, 30);
    EXPECT_EQ(label->text(), "主公你好");
}

TEST(Render, SavesAFrameAsPng) {
    vtest::HeadlessStage h(16, 16);
    h.stage().addChild(std::make_shared<Quad>(8, 8, kRed));
    auto path = std::filesystem::temp_directory_path() / ("varnholt_frame_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(h.stage().saveFrame(path));
    auto back = Texture::fromFile(path);
    std::filesystem::remove(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 16);
    EXPECT_TRUE(near(back->framePixels().color(2, 2), rgb(kRed)));
    EXPECT_TRUE(near(back->framePixels().color(12, 12), rgb(0)));
}
