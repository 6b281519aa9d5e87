/*
 * Lays out an assist card once, in the constructor, from a player entry that may be null or lack a
 * main hero. The labels are not written again, so later changes to the entry do not show on the
 * card. The entry itself is shared: an icon tap passes the same object to the player popup.
 */
#include "panelModules/selectAssistFriend/SelectAssistFriendContentView.h"

#include <cstdint>

#include "data/info/HeroInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/staticData/sds/MSkillSDS.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "tutorial/TutorialLogic.h"
#include "ui/PlayerInfoPanel.h"
#include "ui/icon/Icons.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
// Text starts 5 inside the strip, at x 93; the second column starts 170 further on, at 263.
constexpr double kStripX = 88;
constexpr int kSize = 18;
constexpr int kLineH = 24;
constexpr double kFpX = 170;
constexpr std::uint32_t kLightText = 0xFFFAE5;
}  // namespace

SelectAssistFriendContentView::SelectAssistFriendContentView(std::shared_ptr<PlayerInfo> info) : _info(std::move(info)) {
    // A null entry and an entry without a main hero both give null here, so one test covers both
    // cases below.
    const auto& hero = _info ? _info->mainHero : nullptr;
    if (hero) {
        _icon = std::make_shared<HeroIcon>(hero->id(), HeroIcon::SIZE_L, true, false, false, hero->grade());
        _iconListener = _icon->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event& e) {
            e.stopPropagation();  // an icon tap is not a tap on the card
            onIconTap();
        });
        addChild(_icon);
    }

    auto strip = TM::createImage(TM::ATLAS_MAIN_UI, "列表文字背景条");
    strip->setX(kStripX);
    strip->setTouchable(false);
    addChild(strip);
    const double stripH = strip->height();
    // Centres a text line of 24 on the strip: a strip 30 high would give 3, and the lower line
    // would then sit at 3 + 41 = 44.
    const double lineY = (stripH - kLineH) / 2;
    _nameLab = std::make_shared<GameLab>(static_cast<int>(kFpX - 10), static_cast<int>(stripH),
                                         _info ? _info->nickName : "", TM::DEFAULT_FONT, kSize, TM::COLOR_BROWN3);
    _nameLab->setHAlign(engine::HAlign::LEFT);
    _nameLab->setPos(kStripX + 5, 0);
    // Beyond the strip, on the card's brown frame: the light text of the level line.
    _fpLab = std::make_shared<GameLab>(160, static_cast<int>(stripH), "战斗力:" + std::to_string(_info ? _info->fp : 0),
                                       TM::DEFAULT_FONT, kSize, kLightText, true, 0, TM::COLOR_BROWN);
    _fpLab->setHAlign(engine::HAlign::LEFT);
    _fpLab->setPos(kStripX + 5 + kFpX, 0);
    // Without a main hero the line reads "LV 0".
    _levelLab = std::make_shared<GameLab>(150, kLineH, "LV " + std::to_string(hero ? hero->level() : 0),
                                          TM::DEFAULT_FONT, kSize, kLightText, true, 0, TM::COLOR_BROWN);
    _levelLab->setHAlign(engine::HAlign::LEFT);
    _levelLab->setPos(kStripX + 5, lineY + 41);
    const auto skill = _info ? _info->mSkillSDS() : nullptr;
    _skillLab = std::make_shared<GameLab>(160, kLineH, skill ? skill->name() : "", TM::DEFAULT_FONT, kSize, 0xFFFFFF,
                                          true);
    _skillLab->setHAlign(engine::HAlign::LEFT);
    // Without a skill the label stays empty and keeps its white colour.
    if (skill) GameUtils::setMSkillLabColorByQuality(*_skillLab, skill->quality());
    _skillLab->setPos(kStripX + 5 + kFpX, lineY + 41);
    for (const auto& lab : {_nameLab, _fpLab, _levelLab, _skillLab}) {
        // With the strip and the labels untouchable, the icon is the only part added here that can
        // take a tap.
        lab->setTouchable(false);
        addChild(lab);
    }
}

SelectAssistFriendContentView::~SelectAssistFriendContentView() = default;

void SelectAssistFriendContentView::onIconTap() {
    // In the tutorial, or without an entry, the tap ends here, though the handler has already
    // stopped the event from reaching the card.
    if (TutorialLogic::isInTutorial() || !_info) return;
    // Offline it opens at once with the entry as it is: no line-up can be fetched.
    PlayerInfoPanel::showWithLineUp(_info);
}

void SelectAssistFriendContentView::dispose() {
    // The handler holds a bare `this`, so it is removed before the view is disposed of. There is
    // no icon, and no listener, when the main hero was missing.
    if (_icon) _icon->removeEventListener(_iconListener);
    engine::Sprite::dispose();
}

}  // namespace varnholt
