/*
 * Builds a card from an enemy kind's static data and plays its entrance before it can be closed.
 * The constructor stacks shades, frame, title, figure, name and star rows; ratings() computes the
 * numbers and stars() splits each into star slots. show() pauses the battle and chains two tweens
 * on the stage's juggler, the second of which enables the closing tap. hide() works once, closes
 * the popup and lets the battle go on.
 */
#include "inGame/ui/NewMonsterWarningPopup.h"

#include <algorithm>
#include <cmath>

#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HeroConst.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/animation/Juggler.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/skeleton/Armature.h"
#include "inGame/GameFactory.h"
#include "managers/TextureManager.h"
#include "toolkit/asset/Asset.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/PopupManager.h"
#include "ui/Scale9ImageFactory.h"

namespace varnholt {

namespace {

constexpr int KIND_3001 = 3001;
constexpr double RATINGS_TOP = 230;
constexpr double RATING_GAP = 6;
constexpr double STAR_GAP = 3;
constexpr double RATING_LABEL_WIDTH = 100;
constexpr int RATING_LABEL_SIZE = 18;

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
int roundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

std::shared_ptr<engine::Quad> shade(double y, double h, std::uint32_t rgb, double alpha) {
    auto quad = std::make_shared<engine::Quad>(NewMonsterWarningPopup::CARD_WIDTH - 12, h, rgb);
    quad->setAlpha(alpha);
    quad->setPos(6, y);
    // Touches on the card stop here, so that only the mask closes it.
    return quad;
}

}  // namespace

// The id must have a row in the static data, as the row is read without a fall-back. HP and attack
// grow with the kind's quality, range comes from its type (kind 3001 has a fixed 10), and speed
// counts in steps of 10 above 80: 115 gives 3.5, rounded to 4.
std::array<int, 4> NewMonsterWarningPopup::ratings(int heroId) {
    const auto hero = StaticData::getHero(heroId);
    const int q = hero->quality();
    std::array<int, 4> r = {
        roundHalfUp(q * hero->kHP() * 2.0),
        roundHalfUp(q * (std::isnan(hero->kAtk()) ? 0 : hero->kAtk()) * 2),
        heroId == KIND_3001 ? 10 : HeroConst::getRangeStarByType(hero->type()),
        roundHalfUp((hero->speed() - 80) / 10.0),
    };
    // Keeps every rating at one half star or more and at five stars or fewer: an attack that is
    // not a number counts as 0 and ends as 1, and so does a speed of 80.
    for (auto& v : r) v = std::clamp(v, 1, 10);
    return r;
}

// Two points make a full star, an odd point a half one: 7 gives 3 full, 1 half and 1 empty. For
// ratings from 1 to 10 the slots add up to 5.
NewMonsterWarningPopup::Stars NewMonsterWarningPopup::stars(int rating) {
    const int full = rating / 2, half = rating % 2;
    return {full, half, 5 - full - half};
}

NewMonsterWarningPopup::NewMonsterWarningPopup(int heroId) : _heroId(heroId) {
    const auto hero = StaticData::getHero(heroId);
    // Three bands without gaps, from y 10 to 170 behind the figure, to 222 behind the name and to
    // 357 behind the ratings. They are added first so that the frame and the texts draw over them.
    addChild(shade(10, 160, 0x1a1410, 0.55));
    addChild(shade(170, 52, 0x3a1a10, 0.7));
    addChild(shade(222, CARD_HEIGHT - 222 - 8, 0x1a1410, 0.35));
    addChild(Scale9ImageFactory::getNewMosnterTipFrame(static_cast<int>(CARD_WIDTH), static_cast<int>(CARD_HEIGHT)));

    // The title is 100 wider than the card and starts 50 to its left, which keeps it centred while
    // giving the text more room.
    auto title = std::make_shared<GameLab>(static_cast<int>(CARD_WIDTH) + 100, 36, "新兵种出现",
                                           TextureManager::DEFAULT_FONT, 30, 0xFFE400, true, 0, 0x401407);
    title->setPos(-50, -36);
    addChild(title);

    addFigure(*hero);

    auto name = std::make_shared<GameLab>(static_cast<int>(CARD_WIDTH), 30, hero->name().value_or(""),
                                          TextureManager::DEFAULT_FONT, 24, 0xFFFFFF, true, 0, 0x401407);
    name->setPos(0, 180);
    addChild(name);

    const auto r = ratings(heroId);
    const char* labels[4] = {"血量:", "攻击力:", "攻击距离:", "速度:"};
    for (int i = 0; i < 4; ++i) addRatingRow(i, labels[i], r[static_cast<std::size_t>(i)]);

    auto strip = TextureManager::getClickContinueView();
    strip->setPos((CARD_WIDTH - strip->width()) / 2, 370);
    addChild(strip);
}

// Uses the skeleton for kinds with bones, else the frames of the resting pose. When neither can be
// built the card stays without a figure, and the rest of it is unaffected.
void NewMonsterWarningPopup::addFigure(const HeroSDS& hero) {
    const std::string res = hero.res().value_or("");
    std::shared_ptr<engine::DisplayObject> figure;
    if (hero.useBones()) {
        if (auto armature = SkeletonLoader::factory.buildArmature(res)) figure = armature->display();
    } else {
        const std::string sheet = StaticData::getSheetPath("character/" + res + ".atf");
        if (auto frames = TextureManager::getTextures(sheet, res + "_rest_"); frames && !frames->empty()) {
            auto clip = std::make_shared<engine::MovieClip>(*frames, 25);
            clip->setPivotX(hero.pivotX());
            clip->setPivotY(hero.pivotY());
            figure = clip;
        }
    }
    if (!figure) return;
    // Size and height are adjusted for single kinds; the others stand at y 125 in full size. Some
    // cases shift y, others replace it: 3001 ends at 175, 6004 at 140.
    double y = 125, scale = 1;
    switch (hero.id()) {
        case 3001: y += 50; break;
        case 6001:
        case 6002:
        case 6003: scale = 0.5; break;
        case 6004: scale = 0.8; y = 140; break;
        case 9011: scale = 0.5; y = 150; break;
        default: break;
    }
    figure->setScale(scale);
    figure->setPos(CARD_WIDTH / 2, y);
    figure->setTouchable(false);
    addChild(figure);
}

void NewMonsterWarningPopup::addRatingRow(int index, const char* label, int rating) {
    auto row = std::make_shared<engine::Sprite>();
    auto text = std::make_shared<GameLab>(static_cast<int>(RATING_LABEL_WIDTH), 24, label, TextureManager::DEFAULT_FONT,
                                          RATING_LABEL_SIZE, 0xFFFFFF, true, 0, 0x401407);
    text->setHAlign(engine::HAlign::RIGHT);
    row->addChild(text);
    const auto s = stars(rating);
    // Runs along the row: each star is placed at x and then moves it on by its own width and the
    // gap, so stars of different widths do not overlap.
    double x = RATING_LABEL_WIDTH + 4;
    auto addStar = [&](const char* name) {
        auto star = TextureManager::createImage(TextureManager::ATLAS_INGAME, name);
        star->setPos(x, (24 - star->height()) / 2);
        star->setName(name);
        row->addChild(star);
        x += star->width() + STAR_GAP;
    };
    for (int i = 0; i < s.full; ++i) addStar("星");
    for (int i = 0; i < s.half; ++i) addStar("半星");
    for (int i = 0; i < s.empty; ++i) addStar("空星");
    // Rows are 30 apart, so the four stand at y 230, 260, 290 and 320.
    row->setPos(0, RATINGS_TOP + index * (24 + RATING_GAP));
    addChild(row);
}

void NewMonsterWarningPopup::show() {
    MaskClickHidePopup::show();
    GameFactory::pause();
    // The mask is ignored until the card has arrived.
    _clickHideEnable = false;
    // With the pivot in the middle, the card grows around its own centre and the tween's target is
    // simply the middle of the stage.
    setPivotX(CARD_WIDTH / 2);
    setPivotY(CARD_HEIGHT / 2);
    setPos(GameConstData::STAGE_WIDTH, GameConstData::STAGE_HEIGHT / 2.0);
    setScale(0.5);
    auto self = std::static_pointer_cast<NewMonsterWarningPopup>(shared_from_this());
    std::weak_ptr<NewMonsterWarningPopup> weak = self;
    engine::TweenSpec move;
    move.properties = {{"x", GameConstData::STAGE_WIDTH / 2.0}, {"y", GameConstData::STAGE_HEIGHT / 2.0}};
    // Growing starts only when the move has ended, so the mask answers after 0.7 + 0.2 = 0.9 s.
    // Both callbacks check for a card closed in the meantime, which must not be animated or
    // enabled again.
    move.onComplete = [weak] {
        const auto card = weak.lock();
        if (!card || card->_closed) return;
        engine::TweenSpec grow;
        grow.properties = {{"scaleX", 1}, {"scaleY", 1}};
        grow.onComplete = [weak] {
            if (const auto c = weak.lock(); c && !c->_closed) c->_clickHideEnable = true;
        };
        engine::Stage::juggler().tween(card, GROW_SECONDS, grow);
    };
    engine::Stage::juggler().tween(self, MOVE_SECONDS, move);
}

void NewMonsterWarningPopup::hide() {
    if (_closed) return;
    // Set before the base class closes the popup, so that a second or nested call returns at once
    // and play() runs once for each card.
    _closed = true;
    const auto keep = shared_from_this();
    MaskClickHidePopup::hide();
    GameFactory::play();
}

void NewMonsterWarningPopup::dispose() {
    // Takes the card's entrance tweens off the stage's juggler, which outlives the card and would
    // go on moving it.
    engine::Stage::juggler().removeTweens(this);
    MaskClickHidePopup::dispose();
}

}  // namespace varnholt
