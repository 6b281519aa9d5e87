/*
 * Builds one soul tile from an icon, a name and a count badge, and passes the icon's triggers on
 * as its own. The count is read from the shared HeroSoulInfo, so whoever changes it must call
 * updateView to refresh the badge.
 */
#include "panelModules/skillLvUp/SkillLvUpHeroSoulIcon.h"

#include "data/info/HeroSoulInfo.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/detail/LoadedArt.h"
#include "ui/icon/Icons.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr double kIconX = 1;
constexpr double kIconSize = 70;
constexpr int kBadge = 24;
}  // namespace

// A null info is allowed: hero id 0, an empty name and a count of 0.
SkillLvUpHeroSoulIcon::SkillLvUpHeroSoulIcon(std::shared_ptr<HeroSoulInfo> info) : _info(std::move(info)) {
    const int heroId = _info ? _info->id() : 0;
    _icon = std::make_shared<HeroIcon>(heroId, HeroIcon::SIZE_L, true, true, true);
    // Eight to a row: the icon, frame included, fits its 70-px square.
    if (_icon->width() > kIconSize) _icon->setScale(kIconSize / _icon->width());
    _icon->setPos(kIconX, 4);
    addChild(_icon);
    _iconL = _icon->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event& e) {
        // Stops the icon's own event here, so that listeners further up do not get it besides the
        // one sent below.
        e.stopPropagation();
        // Tested before the event goes out, while the count still includes the soul being used
        // now.
        if (_info && _info->count() <= 1) _icon->setMNeedTriggerWhenHover(false);
        dispatchEventWith(engine::DisplayEvent::TRIGGERED, false, e.data());
    });

    const auto& row = _info ? _info->sds() : nullptr;
    _nameLab = std::make_shared<GameLab>(W, 20, row ? row->name().value_or("") : "", TM::DEFAULT_FONT, 15,
                                         TM::COLOR_FONT);
    _nameLab->setHAlign(engine::HAlign::CENTER);
    _nameLab->setPos(0, 76);
    _nameLab->setTouchable(false);
    addChild(_nameLab);

    // The badge covers x 48 to 72 and overlaps the icon, so it and its label are untouchable and
    // leave taps to the icon.
    const double badgeX = W - kBadge, badgeY = 0;
    if (auto texture = detail::loadedTexture(TM::ATLAS_MAIN_UI, "数字底图", "SkillLvUpHeroSoulIcon")) {
        auto badge = std::make_shared<engine::Image>(std::move(texture));
        badge->setWidth(kBadge);
        badge->setHeight(kBadge);
        badge->setPos(badgeX, badgeY);
        badge->setTouchable(false);
        addChild(badge);
    }
    // Added after the badge image to lie on top; without that texture the number still shows.
    _countLab = std::make_shared<GameLab>(kBadge, kBadge, "", TM::DEFAULT_FONT, 14, 0xFFFFFF);
    _countLab->setHAlign(engine::HAlign::CENTER);
    _countLab->setVAlign(engine::VAlign::CENTER);
    _countLab->setPos(badgeX, badgeY);
    _countLab->setTouchable(false);
    addChild(_countLab);
    updateView();
}

void SkillLvUpHeroSoulIcon::updateView() { _countLab->setText(std::to_string(_info ? _info->count() : 0)); }

void SkillLvUpHeroSoulIcon::dispose() {
    // The listener captures this, so it is removed before the icon is released; heroIcon() is null
    // afterwards.
    if (_icon) _icon->removeEventListener(_iconL);
    _icon.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
