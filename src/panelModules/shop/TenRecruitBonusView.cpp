/*
 * Grants the rewards of a ten-recruit while constructing, then plays them as a chain of timed
 * steps. startShow lays the rays and, a little later, the lights and the growing table; onDeskFull
 * sends the icons off one by one; fly moves each to its slot and onArrive counts it. The last
 * arrival leads to onAllArrived, which clears the table and adds the buttons and the extra row.
 * The delayed steps hold the view weakly, and dispose takes its pending calls and icon tweens off
 * the juggler.
 */
#include "panelModules/shop/TenRecruitBonusView.h"

#include <array>
#include <cmath>
#include <numbers>

#include <nlohmann/json.hpp>

#include "data/gameConst/GameConstData.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroPool.h"
#include "data/info/HeroSoulInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "panelModules/shop/TravenHeroItemView.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/utils/Random.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr double kIcon = 70, kHalfIcon = 35;
// Offsets from the stage centre in order of slot: outer left, inner left, outer right, inner
// right, and the middle last.
constexpr std::array<double, 5> kSlotX{-310, -155, 310, 155, 0};
constexpr double kDeskY = 420;

double radians(double degrees) { return degrees * std::numbers::pi / 180; }

// An unknown hero counts as quality 0 and so gets no sparkle.
int qualityOf(int heroId) {
    const auto hero = StaticData::getHero(heroId);
    return hero ? hero->quality() : 0;
}

// Changes the player's data as well as filling the list, so it must run once per reply. Souls
// carry a count, while for heroes none is set here. Anything but an array grants nothing.
void grantAndCollect(const nlohmann::json& list, bool heroes, std::vector<TenRecruitBonusView::Result>& out) {
    if (!list.is_array()) return;
    auto& me = GameUtils::myInfo();
    for (const auto& e : list) {
        TenRecruitBonusView::Result r;
        if (heroes) {
            r.heroId = detail::recordInt(e, "heroId");
            me.addHero(HeroPool::createNewHero(r.heroId, detail::recordInt(e, "heroSid")));
        } else {
            r.heroId = detail::recordInt(e, "soulId");
            r.count = detail::recordInt(e, "num");
            me.addHeroSoul(HeroPool::createHeroSoul(r.heroId, r.count));
        }
        r.icon = std::make_shared<HeroIcon>(r.heroId, HeroIcon::SIZE_L, false, !heroes);
        out.push_back(std::move(r));
    }
}
}  // namespace

// Gives the icon's top left corner. On a stage 960 wide, slot 0 is at (135, 120) and slot 7, third
// in the lower row, at (755, 240).
std::pair<double, double> TenRecruitBonusView::slotPos(int slot, double stageWidth) {
    const double centre = stageWidth / 2;
    return {centre - kHalfIcon + kSlotX[std::size_t(slot % 5)], slot < 5 ? 120.0 : 240.0};
}

// The rewards are granted here, before anything is drawn, so closing the view early loses none of
// them. The card is held weakly, for the retry button.
TenRecruitBonusView::TenRecruitBonusView(const nlohmann::json& data, std::shared_ptr<TravenHeroItemView> card)
    : _view(card), _centre(GameConstData::STAGE_WIDTH / 2.0) {
    const nlohmann::json empty;
    auto field = [&](const char* key) -> const nlohmann::json& {
        // The key is checked first because reading a missing key from a const json object is
        // undefined. The fallback is a null value, which grantAndCollect ignores.
        return data.is_object() && data.contains(key) ? data[key] : empty;
    };
    std::vector<Result> results, extra;
    grantAndCollect(field("hero"), true, results);
    grantAndCollect(field("heroSoul"), false, results);
    grantAndCollect(field("exHeroSoul"), false, extra);
    // Shuffled before the split, so heroes and souls mix on the board and chance decides which
    // ones overflow it.
    Random::randomArray(results);
    // The board has ten slots; anything beyond them joins the extra row.
    for (std::size_t i = 0; i < results.size(); ++i) (i < SLOTS ? _tenIcons : _extraIcons).push_back(results[i]);
    for (auto& r : extra) _extraIcons.push_back(std::move(r));
}

TenRecruitBonusView::~TenRecruitBonusView() = default;

std::weak_ptr<TenRecruitBonusView> TenRecruitBonusView::weakSelf() {
    return std::static_pointer_cast<TenRecruitBonusView>(shared_from_this());
}

void TenRecruitBonusView::show() {
    _mask.raise(0.9);
    PopupManager::show(std::dynamic_pointer_cast<IPopupable>(shared_from_this()), false, false);
    setPos(0, 0);
    // Showing the view again does not replay the animation.
    if (!_started) startShow();
}

void TenRecruitBonusView::hide() {
    _mask.restore();
    PopupManager::hide(std::dynamic_pointer_cast<IPopupable>(shared_from_this()), true);
}

void TenRecruitBonusView::startShow() {
    _started = true;
    auto& juggler = engine::Stage::juggler();
    // Nine rays, 22.5 degrees apart, form a half circle from -90 to 90 degrees. The pivot near 405
    // px down the picture makes them turn about one common point.
    for (int i = 0; i < 9; ++i) {
        auto ray = TM::createMovieClip(TM::ATLAS_MAIN_UI, "traven_shot_view_", 24, false, true, true);
        if (!ray) break;
        ray->setPivotX(ray->width() / 2);
        ray->setPivotY(405);
        ray->setPos(_centre, 468);
        ray->setRotation(radians(-90 + 22.5 * i));
        addChild(ray);
    }
    auto weak = weakSelf();
    // Registered under this view, which lets dispose remove the call if the view closes before it
    // is due.
    juggler.delayCall(shared_from_this(), [weak] {
        auto self = weak.lock();
        if (!self) return;
        auto& j = engine::Stage::juggler();
        self->_starContainer = std::make_shared<engine::Sprite>();
        self->_starContainer->setTouchable(false);
        self->addChild(self->_starContainer);
        // Eight lights at 45 degree steps make a full circle around the table's centre.
        for (int i = 0; i < 8; ++i) {
            auto light = TM::createImage(TM::ATLAS_MAIN_UI, "旋转光效");
            if (!light) break;
            light->setPivotX(light->width() / 2);
            light->setPivotY(165);
            light->setPos(self->_centre, kDeskY);
            light->setRotation(radians(45.0 * i));
            self->_starContainer->addChild(light);
            light->playRotationTween(0.8);
        }
        const double w = GameConstData::STAGE_WIDTH;
        // The two stars slide in from beyond the upper corners, the right one mirrored. On a stage
        // 960 wide it moves from x 1030 to 890.
        for (int k = 0; k < 2; ++k) {
            auto star = TM::createImage(TM::ATLAS_MAIN_UI, "星星");
            if (!star) break;
            star->centerPivot();
            if (k == 1) star->setScaleX(-1);
            star->setPos(k == 0 ? -70 : w + 70, -70);
            self->addChild(star);
            engine::TweenSpec slide;
            slide.properties = {{"x", k == 0 ? 70 : w - 70}, {"y", 20}};
            j.tween(star, 10 * FRAME, slide);
        }
        self->_desk = TM::createImage(TM::ATLAS_MAIN_UI, "桌子");
        // Without the picture there is no tween whose end could continue the show, so the next
        // step is called directly.
        if (!self->_desk) {
            self->onDeskFull();
            return;
        }
        self->_desk->centerPivot();
        self->_desk->setPos(self->_centre, kDeskY);
        self->_desk->setScale(0.2);
        self->addChild(self->_desk);
        engine::TweenSpec grow;
        grow.properties = {{"scaleX", 1}, {"scaleY", 1}};
        grow.onComplete = [weak] {
            if (auto s = weak.lock()) s->onDeskFull();
        };
        j.tween(self->_desk, 10 * FRAME, grow);
    }, 11 * FRAME);
}

void TenRecruitBonusView::onDeskFull() {
    // The side ornaments are placed for a centre at x 480; this shifts them on other stage widths,
    // by 88 when the centre is at 568.
    const double dx = _centre - 480;
    auto banner = TM::createTitle("恭喜主公获得");
    banner->setPos(_centre - banner->width() / 2, 15);
    if (auto strip = TM::createImage(TM::ATLAS_MAIN_UI, "武将列表-白条")) {
        strip->setPos(_centre - strip->width() / 2, banner->y() + banner->height() / 2);
        addChild(strip);
    }
    if (auto left = TM::createImage(TM::ATLAS_MAIN_UI, "花纹左")) {
        left->setPos(248 + dx, 0);
        addChild(left);
    }
    if (auto right = TM::createImage(TM::ATLAS_MAIN_UI, "花纹右")) {
        right->setPos(594 + dx, 0);
        addChild(right);
    }
    // Added after the strip, so the title lies over it.
    addChild(banner);
    // With no icon to fly, no arrival would ever bring up the buttons.
    if (_tenIcons.empty()) {
        onAllArrived();
        return;
    }
    auto weak = weakSelf();
    // The icons start five frames apart, the first at once and the tenth after 45 frames.
    for (std::size_t i = 0; i < _tenIcons.size(); ++i)
        engine::Stage::juggler().delayCall(shared_from_this(), [weak, i] {
            if (auto s = weak.lock()) s->fly(i);
        }, double(i) * 5 * FRAME);
}

// Moves the icon from the table's centre in two legs, first up to its row and then across to its
// column. Dividing the distance by FLY_SPEED keeps the speed equal for near and far slots.
void TenRecruitBonusView::fly(std::size_t i) {
    auto& icon = _tenIcons[i].icon;
    const double startX = _centre - kHalfIcon, startY = kDeskY - kHalfIcon;
    icon->setPos(startX, startY);
    addChild(icon);
    const auto slot = slotPos(int(i), GameConstData::STAGE_WIDTH);
    const double tx = slot.first, ty = slot.second;
    auto weak = weakSelf();
    engine::TweenSpec down;
    down.properties = {{"y", ty}};
    down.onComplete = [weak, i, tx] {
        auto s = weak.lock();
        if (!s) return;
        auto& ic = s->_tenIcons[i].icon;
        engine::TweenSpec across;
        across.properties = {{"x", tx}};
        across.onComplete = [weak, i] {
            if (auto t = weak.lock()) t->onArrive(i);
        };
        // For a middle slot this distance is 0, but the tween is still issued, since its
        // completion is what reports the arrival.
        engine::Stage::juggler().tween(ic, std::abs(tx - ic->x()) / FLY_SPEED, across);
    };
    engine::Stage::juggler().tween(icon, std::abs(ty - startY) / FLY_SPEED, down);
}

// Reads the icon's position, so it must be called after the icon has reached its place. The 160 px
// label is centred under the 70 px icon, starting 45 px to its left.
void TenRecruitBonusView::addName(Result& r) {
    const auto hero = StaticData::getHero(r.heroId);
    std::string text = hero && hero->name() ? *hero->name() : "";
    if (r.count > 0) text += "x" + std::to_string(r.count);
    r.name = std::make_shared<GameLab>(160, 30, text, TM::DEFAULT_FONT, 24, 0xFFFFFF, true);
    GameUtils::setMSkillLabColorByQuality(*r.name, qualityOf(r.heroId));
    r.name->setPos(r.icon->x() + (kIcon - 160) / 2, r.icon->y() + 80);
    r.name->setTouchable(false);
    addChild(r.name);
}

void TenRecruitBonusView::onArrive(std::size_t i) {
    addName(_tenIcons[i]);
    // Counted rather than tied to the last index, because the paths differ in length and the icons
    // need not land in starting order.
    if (++_arrived == int(_tenIcons.size())) onAllArrived();
}

void TenRecruitBonusView::addSparkle(const HeroIcon& icon) {
    auto mc = TM::createMovieClip(TM::ATLAS_MAIN_UI, "bonusIconEffect_view_", 24);
    if (!mc) return;
    mc->setTouchable(false);
    // A random starting frame keeps several sparkles from running in step.
    if (mc->numFrames() > 0) mc->setCurrentFrame(Random::integer(mc->numFrames()));
    mc->setPos(icon.x() + (kIcon - mc->width()) / 2 - 25, icon.y() + (kIcon - mc->height()) / 2 - 30);
    addChild(mc);
    // Remembered so that dispose can take the clip off the juggler.
    _mcs.push_back(mc);
}

void TenRecruitBonusView::onAllArrived() {
    // The button doubles as the mark that this step has already run.
    if (_continueBtn) return;
    if (_desk) {
        engine::Stage::juggler().removeTweens(_desk.get());
        _desk->removeFromParent(true);
        _desk.reset();
    }
    if (_starContainer) {
        _starContainer->removeFromParent(true);
        _starContainer.reset();
    }
    _continueBtn = TM::createLab7Btn("继续");
    _reTryBtn = TM::createLab7Btn("再招十次");
    _continueBtn->setPos(_centre - 200, 540);
    _reTryBtn->setPos(_centre + 200 - _reTryBtn->width(), 540);
    addChild(_continueBtn);
    addChild(_reTryBtn);
    _continueBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { hide(); });
    _reTryBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) {
        // The card is locked before hide, and only this local is used afterwards, because hiding
        // may take the view down. If the shop screen is gone, nothing is recruited.
        auto card = _view.lock();
        hide();
        if (card) card->tryToGetTenRecruit();
    });
    for (const auto& r : _tenIcons)
        if (qualityOf(r.heroId) >= 4) addSparkle(*r.icon);
    // Also keeps the size minus one below from wrapping around at zero.
    if (_extraIcons.empty()) return;
    auto caption = std::make_shared<GameLab>(300, 32, "额外获得", TM::DEFAULT_FONT, 24, 0xFFFFFF);
    caption->setPos(_centre - 150, 360 - 16);
    addChild(caption);
    // Icons stand 100 px apart: three of them take 270 px, so the first starts 135 px left of the
    // centre.
    const double rowW = double(_extraIcons.size() - 1) * 100 + kIcon;
    for (std::size_t k = 0; k < _extraIcons.size(); ++k) {
        auto& r = _extraIcons[k];
        r.icon->setPos(_centre - rowW / 2 + double(k) * 100, 405 - kHalfIcon);
        addChild(r.icon);
        addName(r);
        if (qualityOf(r.heroId) >= 4) addSparkle(*r.icon);
    }
}

bool TenRecruitBonusView::buttonsShown() const { return _continueBtn != nullptr; }

// Pending delayed calls go first, then the tweens of the icons in both lists, including those not
// yet on the display, and the sparkle clips. The button listeners hold a bare this and are removed
// before the base class disposes the children.
void TenRecruitBonusView::dispose() {
    _mask.restore();
    engine::Juggler::removeByTargetFromAll(this);
    for (auto* list : {&_tenIcons, &_extraIcons})
        for (auto& r : *list)
            if (r.icon) engine::Stage::juggler().removeTweens(r.icon.get());
    for (const auto& mc : _mcs) engine::Stage::juggler().remove(mc);
    _mcs.clear();
    if (_continueBtn) _continueBtn->removeEventListeners(engine::DisplayEvent::TRIGGERED);
    if (_reTryBtn) _reTryBtn->removeEventListeners(engine::DisplayEvent::TRIGGERED);
    engine::Sprite::dispose();
}

}  // namespace varnholt
