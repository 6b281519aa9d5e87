/*
 * Checks the icons, hero cards, bars and small buttons by building each with known ids and reading
 * back its frame quality, badge, child order and sizes. Widgets that need touch, time or a picture
 * are put on the shared headless stage and driven by taps at stage positions or by advancing the
 * runtime; the others are built on the stack and inspected directly. Tables of cases carry a trace
 * label so that a failure names its row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Quad.h"
#include "engine/display/Renderer.h"
#include "managers/TextureManager.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "data/gameConst/HeroConst.h"
#include "ui/HeroCard.h"
#include "ui/HeroSetItemView.h"
#include "ui/SmallWidgets.h"
#include "ui/icon/Icons.h"
#include "ui/RewardArt.h"
#include "TestPaths.h"

using namespace varnholt;

namespace {
constexpr int kQ5Hero = 10067;  // quality 5
constexpr int kQ4Hero = 10095;  // quality 4
constexpr int kQ3Item = 31001;
constexpr int kQ5Item = 51001;
}  // namespace

using Icons = RewardUiFixture;

// The grade adds to the hero's own quality: with quality 5, grade 0 keeps frame 5, grade 3 gives 6
// and grade 6 gives 7. A soul icon still gets the raised frame (4 with grade 6 gives 6) but shows
// the soul mark in place of the grade badge.
TEST_F(Icons, HeroIconFrameIsHeroQualityPlusGradeQuality) {
    struct Case {
        int hero, grade;
        bool soul;
        int frame;
        bool badge, soulMark;
    };
    for (const Case& c : {Case{kQ5Hero, 6, false, 7, true, false}, Case{kQ5Hero, 0, false, 5, false, false},
                          Case{kQ5Hero, 3, false, 6, true, false}, Case{kQ4Hero, 6, true, 6, false, true}}) {
        SCOPED_TRACE(std::to_string(c.hero) + " grade " + std::to_string(c.grade));
        HeroIcon icon(c.hero, HeroIcon::SIZE_L, false, c.soul, false, c.grade);
        EXPECT_EQ(icon.frameQuality(), c.frame);
        EXPECT_EQ(icon.hasGradeBadge(), c.badge);
        EXPECT_EQ(icon.hasSoulMark(), c.soulMark);
    }
}

TEST_F(Icons, ClickableHeroIconRelaysTheFrameButtonsTap) {
    auto icon = std::make_shared<HeroIcon>(kQ5Hero, HeroIcon::SIZE_L, true);
    hs.stage().addChild(icon);
    icon->setPos(100, 100);
    int taps = 0;
    icon->addEventListener(engine::DisplayEvent::TRIGGERED, [&](engine::Event& e) {
        ++taps;
        EXPECT_TRUE(e.bubbles());
    });
    // The icon starts at 100, so 135 lies 35 pixels in, the middle of its 70-pixel box.
    touch.tap(135, 135);
    EXPECT_EQ(taps, 1);
    // A plain icon ignores hold-to-repeat.
    HeroIcon plain(kQ5Hero);
    // A plain icon has no frame button, so the call must cope with a null one.
    plain.setMNeedTriggerWhenHover(true);
    EXPECT_EQ(plain.frameBtn(), nullptr);
}

TEST_F(Icons, ItemIconBadgeShowsMFromTheHighestLevel) {
    struct Case {
        int level;
        const char* text;
    };
    // Level 10 is the first to read M; 9 is still written as a number.
    for (const Case& c : {Case{10, "M"}, Case{9, "9"}, Case{1, "1"}}) {
        SCOPED_TRACE(c.level);
        ItemIcon icon(kQ3Item, false, c.level);
        ASSERT_NE(icon.badge(), nullptr);
        EXPECT_EQ(icon.badge()->text(), c.text);
        EXPECT_EQ(icon.badge()->fillColor(), 0x0F73BEu);
    }
    ItemIcon plain(kQ5Item);
    EXPECT_EQ(plain.badge(), nullptr);
    EXPECT_EQ(plain.frameQuality(), 5);
    // The icon was built without a level and has no badge, so this call has to create one, in the
    // colour for quality 5.
    plain.updateImproveLevelLab(3);
    ASSERT_NE(plain.badge(), nullptr);
    EXPECT_EQ(plain.badge()->text(), "3");
    EXPECT_EQ(plain.badge()->fillColor(), 0xFF9700u);
}

// One slot goes from a quality 3 item to quality 5 and back, so a badge that kept the colours of
// the item before would fail at the second or third step.
TEST_F(Icons, EquipSlotBadgeTakesTheColoursOfTheItemItShows) {
    EquipItemIcon slot(1, false, true);
    struct Step {
        int item, level;
        std::uint32_t fill, edge;
    } steps[] = {
        {kQ3Item, 2, 0x0F73BE, 0x062E46},
        {kQ5Item, 4, 0xFF9700, 0x6A441F},
        {kQ3Item, 1, 0x0F73BE, 0x062E46},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.item);
        slot.updateView(step.item, step.level);
        ASSERT_NE(slot.badge(), nullptr);
        EXPECT_EQ(slot.badge()->fillColor(), step.fill);
        // What is drawn: the fill, then the right and the bottom edge.
        auto quad = [&](int i) { return std::dynamic_pointer_cast<engine::Quad>(slot.badge()->getChildAt(i)); };
        // The cast gives null for a child that isn't a quad, so this must stop the test before the
        // pointers are used.
        ASSERT_TRUE(quad(0) && quad(1) && quad(2));
        EXPECT_EQ(quad(0)->color(), step.fill);
        EXPECT_EQ(quad(1)->color(), step.edge);
        EXPECT_EQ(quad(2)->color(), step.edge);
    }
}

TEST_F(Icons, EquipSlotBadgeHidesAtLevelZeroAndEmptiesBack) {
    EquipItemIcon slot(1, false, true);
    ASSERT_NE(slot.typeLab(), nullptr);
    EXPECT_EQ(slot.typeLab()->text(), "武器");
    slot.updateView(0, 0);  // already empty: stays so
    EXPECT_EQ(slot.id(), 0);
    EXPECT_NE(slot.typeLab()->parent(), nullptr);

    slot.updateView(kQ5Item, 5);
    EXPECT_EQ(slot.id(), kQ5Item);
    EXPECT_EQ(slot.frameQuality(), 5);
    // The type label is only taken off the slot. The slot still holds it, and it returns when the
    // slot is emptied.
    EXPECT_EQ(slot.typeLab()->parent(), nullptr);
    ASSERT_NE(slot.nameLab(), nullptr);
    ASSERT_NE(slot.badge(), nullptr);
    EXPECT_TRUE(slot.badge()->visible());
    EXPECT_EQ(slot.badge()->text(), "5");
    // Level 0 hides the badge but keeps the object, and the next level above 0 shows it again with
    // new text.
    slot.updateView(kQ5Item, 0);  // another copy of the same item
    EXPECT_FALSE(slot.badge()->visible());
    slot.updateView(kQ5Item, 10);
    // A slot writes level 10 as a number, where ItemIcon writes M.
    EXPECT_EQ(slot.badge()->text(), "10");
    slot.updateView(kQ3Item, 0);  // a different item
    EXPECT_FALSE(slot.badge()->visible());
    EXPECT_EQ(slot.frameQuality(), 3);

    slot.updateView(0, 0);
    EXPECT_EQ(slot.id(), 0);
    EXPECT_EQ(slot.frameQuality(), 0);
    EXPECT_NE(slot.typeLab()->parent(), nullptr);
    // Unlike the type label, the name label is dropped altogether when the slot empties.
    EXPECT_EQ(slot.nameLab(), nullptr);

    // Type 0 has no type label, and updating it to level 0 must not create a badge.
    EquipItemIcon none(0);
    EXPECT_EQ(none.typeLab(), nullptr);
    none.updateImproveLevelLab(0);
    EXPECT_EQ(none.badge(), nullptr);
}

TEST_F(Icons, MissingPictureShowsAnEmptyAreaWithATraceLine) {
    // The capture has to exist before the image, because the constructor already looks for the
    // picture and writes the line.
    vtest::TraceCapture trace;
    IconImage image("item/nothing");
    EXPECT_TRUE(trace.contains("icon item/nothing not found"));
    EXPECT_EQ(image.width(), 64);
    // This picture is narrower than the 64-pixel empty area, so a smaller width shows that loading
    // replaced that area.
    image.load("hero/魂");
    EXPECT_LT(image.width(), 64);
}

TEST_F(Icons, SkillIconTapsOnlyWhenClickable) {
    for (bool clickable : {true, false}) {
        SCOPED_TRACE(clickable);
        auto icon = std::make_shared<SkillIcon>(300201, clickable);
        icon->setPos(300, 300);
        hs.stage().addChild(icon);
        int taps = 0;
        icon->addEventListener(engine::DisplayEvent::TRIGGERED, [&](engine::Event&) { ++taps; });
        touch.tap(335, 335);
        EXPECT_EQ(taps, clickable ? 1 : 0);
        // Taken off before the next round, so the following tap can't land on this icon, whose
        // listener refers to a counter that ends with the loop body.
        icon->removeFromParent(true);
    }
}

TEST_F(Icons, HeroCardByQuality) {
    HeroCard five(kQ5Hero);
    EXPECT_EQ(five.quality(), 5);
    EXPECT_EQ(five.starCount(), 5);
    EXPECT_EQ(five.frame()->x(), 0);
    EXPECT_EQ(five.frame()->width(), 240);
    EXPECT_GT(five.getChildIndex(five.corner().get()), five.getChildIndex(five.frame().get()));
    EXPECT_EQ(five.effect(), nullptr);

    // The third argument replaces the hero's own quality of 4, and the stars follow it.
    HeroCard six(kQ4Hero, false, 6);
    EXPECT_EQ(six.quality(), 6);
    EXPECT_EQ(six.starCount(), 6);
    // The quality 6 frame spans -7 to 243, overhanging the 0 to 240 of the quality 5 frame on both
    // sides. The corner also moves from above the frame to beneath it.
    EXPECT_EQ(six.frame()->x(), -7);
    EXPECT_EQ(six.frame()->y(), -7);
    EXPECT_EQ(six.frame()->width(), 250);
    EXPECT_LT(six.getChildIndex(six.corner().get()), six.getChildIndex(six.frame().get()));
    EXPECT_NE(six.effect(), nullptr);
}

// The generated hero art fits the boxes it is drawn in: the head inside the
// 70-px icon (so the status bar's head leaves the nickname free), the avatar,
// at its own size, inside the card.
TEST_F(Icons, HeroArtFitsItsBoxes) {
    HeroIcon icon(kQ5Hero);
    // Measured in the icon's own coordinates, so its position plays no part.
    const auto box = icon.getBounds(&icon);
    EXPECT_LE(box.width, 70);
    EXPECT_LE(box.height, 70);

    auto card = std::make_shared<HeroCard>(kQ5Hero);
    hs.stage().addChild(card);
    // Runs the clock for 1000 in small steps, as the avatar has to be present before its size can
    // be read.
    for (int i = 0; i < 20; ++i) hs.runtime().advance(50);
    ASSERT_TRUE(card->avatar());
    EXPECT_LE(card->avatar()->width(), HeroCard::W);
    EXPECT_LE(card->avatar()->height(), HeroCard::H);
    card->removeFromParent(true);
}

TEST_F(Icons, HeroCardSelection) {
    HeroCard plain(kQ5Hero);
    const int children = plain.numChildren();
    // A card built without the selection flag ignores the call and gains no child.
    plain.setSelected(true);
    EXPECT_EQ(plain.numChildren(), children);

    HeroCard card(kQ5Hero, true);
    const int before = card.numChildren();
    card.setSelected(true);
    // Selecting twice must add one glow, not two. It sits at index 0, behind the rest of the card.
    card.setSelected(true);
    EXPECT_EQ(card.numChildren(), before + 1);
    EXPECT_EQ(card.getChildAt(0), card.glow());
    card.setSelected(false);
    EXPECT_EQ(card.numChildren(), before);
}

// The ratio is clamped to 0 to 1 and scaled to 102 pixels: 0.5 gives 51, while 2 and infinity give
// 102. A ratio of 0.004 would give 0.408 of a pixel, and the fill is hidden instead. NaN counts as
// empty; it needs its own case because it compares false with everything and can slip through a
// plain clamp.
TEST_F(Icons, ExpBarClampsAndNeverTakesANaN) {
    struct Case {
        double ratio;
        bool shown;
        double width;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Case& c : {Case{-0.5, false, 0}, Case{2, true, 102}, Case{0.004, false, 0}, Case{0.5, true, 51},
                          Case{nan, false, 0}, Case{inf, true, 102}}) {
        SCOPED_TRACE(c.ratio);
        ExpBar bar;
        bar.setPercent(c.ratio);
        EXPECT_EQ(bar.fill()->visible(), c.shown);
        if (c.shown) {
            EXPECT_DOUBLE_EQ(bar.fill()->width(), c.width);
        }
        EXPECT_FALSE(std::isnan(bar.fill()->width()));
    }
    LevelBar level;
    level.update(12, 30, 120);
    EXPECT_EQ(level.label()->text(), "12");
    // 30 of 120 is 0.25, so the fill takes 22 of the 88 pixels.
    EXPECT_DOUBLE_EQ(level.bar()->fill()->width(), 88 * 0.25);
    // Zero over zero is NaN in floating point, which must end as a hidden fill and not as a NaN
    // width.
    level.update(60, 0, 0);  // the top level: 0/0
    EXPECT_FALSE(level.bar()->fill()->visible());
    EXPECT_FALSE(std::isnan(level.bar()->fill()->width()));
}

TEST_F(Icons, SwitchButtonRelaysOnlyTheButtonOnShow) {
    auto sw = std::make_shared<SwitchButton>();
    auto on = TextureManager::createGameBtn(TextureManager::ATLAS_MAIN_UI, "加号");
    auto off = TextureManager::createGameBtn(TextureManager::ATLAS_MAIN_UI, "加号");
    sw->addButton("on", on);
    sw->addButton("off", off);
    hs.stage().addChild(sw);
    int taps = 0;
    sw->addEventListener(engine::DisplayEvent::TRIGGERED, [&](engine::Event&) { ++taps; });
    sw->showButton("on");
    sw->showButton("off");
    EXPECT_EQ(sw->shown(), off);
    EXPECT_EQ(on->parent(), nullptr);
    EXPECT_EQ(sw->numChildren(), 1);
    // Fired directly on the button that is off show, since a tap can't reach it. The switch must
    // not pass it on.
    on->dispatchEventWith(engine::DisplayEvent::TRIGGERED, true);
    EXPECT_EQ(taps, 0);
    touch.tap(10, 10);
    EXPECT_EQ(taps, 1);
    // A name that was never added leaves the switch empty instead of keeping the last button.
    sw->showButton("never");
    EXPECT_EQ(sw->numChildren(), 0);
}

TEST_F(Icons, CircleButtonSpinsItsHaloBeneathTheFace) {
    auto btn = TextureManager::createCircleEffectGameBtn(TextureManager::ATLAS_MAIN_UI, "加号");
    btn->addCircle();
    // A second call must leave a usable halo, still at index 0 beneath the face.
    btn->addCircle();
    ASSERT_NE(btn->circle(), nullptr);
    EXPECT_EQ(btn->getChildIndex(btn->circle().get()), 0);
    const double r0 = btn->circle()->rotation();
    // The button was never put on the stage, so the halo's turning depends on the runtime alone.
    hs.runtime().advance(250);
    EXPECT_NE(btn->circle()->rotation(), r0);
    btn->dispose();
}

TEST_F(Icons, ScreenshotOfARowOfIconsAndACard) {
    auto row = std::make_shared<HBox>();
    row->setSpacing(10);
    row->add(std::make_shared<ItemIcon>(kQ5Item, false, 10), std::make_shared<ShopItemIcon>(20001),
             std::make_shared<HeroIcon>(kQ5Hero, HeroIcon::SIZE_L, false, false, false, 6, true),
             std::make_shared<HeroIcon>(kQ4Hero, HeroIcon::SIZE_L, false, true),
             std::make_shared<HeroIcon>(kQ4Hero, HeroIcon::SIZE_S), std::make_shared<SkillIcon>(300201),
             std::make_shared<AddHeroIcon>());
    auto slot = std::make_shared<EquipItemIcon>(2, false, true);
    auto full = std::make_shared<EquipItemIcon>(1, false, true);
    full->updateView(kQ3Item, 4);
    row->add(slot, full);
    row->setPos(20, 20);
    hs.stage().addChild(row);
    auto card = std::make_shared<HeroCard>(kQ5Hero, true);
    card->setPos(40, 160);
    card->setSelected(true);
    hs.stage().addChild(card);
    auto six = std::make_shared<HeroCard>(kQ4Hero, false, 6);
    six->setPos(320, 160);
    hs.stage().addChild(six);
    auto level = std::make_shared<LevelBar>();
    level->setPos(660, 200);
    level->update(12, 30, 120);
    hs.stage().addChild(level);
    hs.runtime().advance(100);
    hs.runtime().advance(100);
    // Draws the frame that savePng then writes. Only the saving is checked; the picture itself is
    // for looking at.
    hs.frame();
    const auto out = std::filesystem::path(VARNHOLT_TEST_SHOT_DIR) / "icons.png";
    std::filesystem::create_directories(out.parent_path());
    ASSERT_TRUE(hs.stage().renderer()->savePng(out));
}

TEST_F(Icons, HeroSetTextIsRedWhereTheLineUpHoldsIt) {
    EXPECT_EQ(HeroConst::getHeroNameByID(10001), "刘备/帝·刘备");
    EXPECT_EQ(HeroConst::getHeroNameByID(10067), "诸葛亮");
    const std::string desc = HeroConst::getHeroSetDesc(3);
    // Each of these punctuation marks takes three bytes in UTF-8, so three bytes are cut from
    // either end.
    EXPECT_EQ(desc.substr(0, 3), "，");
    EXPECT_EQ(desc.substr(desc.size() - 3), "。");

    HeroSetItemView all(3, 300, {10067, 10134});
    // Set 3 is active when the line-up given as the third argument holds its heroes; below, set 1
    // with only hero 10020 is not.
    EXPECT_TRUE(all.active());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The names read without colour markup, so text() returns the plain words.
    EXPECT_EQ(all.label()->text().rfind("卧龙凤雏：诸葛亮，黄月英同时上阵时", 0), 0u);
    EXPECT_EQ(all.label()->height(), 26 * all.lineCount());

    HeroSetItemView one(1, 300, {10020});
    EXPECT_FALSE(one.active());
    HeroSetItemView narrow(1, 80, {});
    // The same set in 80 pixels instead of 300 wraps onto more lines, and the label's height grows
    // by 26 for each.
    EXPECT_GT(narrow.lineCount(), one.lineCount());
}

TEST_F(Icons, ARowOfListItemsPassesOnShownAndDisposeToEachItem) {
    // Counts calls through pointers to the test's own counters. These are declared before the row
    // and so outlive the items.
    struct Item : engine::Sprite, IScrollListItem {
        int* shown;
        int* disposed;
        Item(int* s, int* d) : shown(s), disposed(d) {}
        void onShown() override { ++*shown; }
        void dispose() override {
            ++*disposed;
            // The base call keeps the sprite's own clean-up, which the override would otherwise
            // replace.
            engine::Sprite::dispose();
        }
    };
    int shown = 0, disposed = 0;
    auto row = std::make_shared<VScrollListItemContainer>();
    row->addChild(std::make_shared<Item>(&shown, &disposed));
    row->addChild(std::make_shared<Item>(&shown, &disposed));
    row->onShown();
    EXPECT_EQ(shown, 2);
    row->dispose();
    EXPECT_EQ(disposed, 2);
    // Disposing of the row also empties it, so no item stays attached after its own dispose.
    EXPECT_EQ(row->numChildren(), 0);
}
