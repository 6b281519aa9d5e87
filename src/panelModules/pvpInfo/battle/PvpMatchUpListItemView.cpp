/*
 * Builds one arena challenger card from a JSON entry of the challenger list. The constructor does
 * nearly all the work: it loads the entry into a PlayerInfo of the card's own, then adds the child
 * objects from back to front, reading their texts from that record. The button over the whole card
 * comes after the pictures and labels, and the fight button after that. The texts are set once, so
 * a changed challenger needs a new card. The card answers its own tap but adds no listener to the
 * fight button.
 */
#include "panelModules/pvpInfo/battle/PvpMatchUpListItemView.h"

#include <string>

#include "data/gameConst/PVPConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/PlayerInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/staticData/StaticData.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/PlayerInfoPanel.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/icon/Icons.h"

namespace varnholt {

namespace {

using TM = TextureManager;

constexpr double kHeroX = 20, kHeroY = 12;
// The text area ends at 112 + 170 = 282 and 8 + 120 = 128, which leaves 8 px of the 290 × 136 card
// free on the right and at the bottom.
constexpr double kTextX = 112, kTextY = 8;
constexpr int kTextW = 170, kTextH = 120;

std::shared_ptr<GameLab> brownLab(int w, const std::string& text, int size = 17) {
    auto lab = std::make_shared<GameLab>(w, 22, text, TM::DEFAULT_FONT, size, TM::COLOR_BROWN);
    lab->setHAlign(engine::HAlign::LEFT);
    return lab;
}

}  // namespace

PvpMatchUpListItemView::PvpMatchUpListItemView(const nlohmann::json& entry)
    : _challengerIndex(detail::recordInt(entry, "challengerIndex")),
      _rewardPvpExp(detail::recordInt(entry, "rewardPvpExp")),
      _player(std::make_shared<PlayerInfo>()) {
    // Both loads come before any child is made: the labels, the hero icon and pvpLevel() below
    // read what they put into the record.
    _player->loadInfo(entry);
    _player->loadWorkHeroInfo(detail::recordField(entry, "btHeroList"));

    addChild(Scale9ImageFactory::getMyInfoFrame1(W, H));
    auto textBg = Scale9ImageFactory::getTextArea2(kTextW, kTextH);
    textBg->setPos(kTextX, kTextY);
    addChild(textBg);

    // The main hero: the first of the line-up.
    if (!_player->workingHeroList.empty()) {
        const auto& hero = _player->workingHeroList.front();
        _heroIcon = std::make_shared<HeroIcon>(hero->id(), HeroIcon::SIZE_L, false, false, false, hero->grade());
        _heroIcon->setPos(kHeroX, kHeroY);
        addChild(_heroIcon);
    } else {
        engine::trace("[arena] challenger " + std::to_string(_challengerIndex) +
                      " has no line-up; an empty hero place stands in");
        // The empty frame takes the same position and the 70-px size that the level icon and the
        // name below are laid out against, so these need no second case.
        auto frame = Scale9ImageFactory::getHeroFrame(0, 70, 70);
        frame->setPos(kHeroX, kHeroY);
        addChild(frame);
    }
    auto levelIcon = TM::createImage(TM::ATLAS_MAIN_UI, "等级icon");
    levelIcon->setScale(0.7);
    // The height is read after scaling, so that the icon's lower edge meets the lower edge of the
    // hero place at 12 + 70 = 82.
    levelIcon->setPos(kHeroX - 4, kHeroY + 70 - levelIcon->height());
    levelIcon->setTouchable(false);
    addChild(levelIcon);
    _levelLab = std::make_shared<GameLab>(40, 20, std::to_string(_player->level), TM::DEFAULT_FONT, 15, 0xFFFFFF,
                                          true);
    _levelLab->setHAlign(engine::HAlign::LEFT);
    _levelLab->setPos(levelIcon->x() + levelIcon->width() + 1, levelIcon->y() + 1);
    addChild(_levelLab);
    _nameLab = std::make_shared<GameLab>(106, 24, _player->nickName, TM::DEFAULT_FONT, 17, TM::COLOR_BROWN);
    // Centred under the 70-px hero place: its middle is 20 + 35 = 55, less half the label's 106
    // gives x = 2. The label ends at 108, just before the text area at 112.
    _nameLab->setPos(kHeroX + 35 - 53, kHeroY + 76);
    addChild(_nameLab);

    auto titleHead = brownLab(50, "爵位 ");
    titleHead->setPos(kTextX + 8, kTextY + 8);
    addChild(titleHead);
    _titleLab = PVPConst::createLvNameLab(
        17, PVPConst::getFullPvpName(pvpLevel(), _player->pvpWinCount));
    // Centred on the 22-px line of the heading whatever the label's height: one 26 px high moves
    // up by 2.
    _titleLab->setPos(titleHead->x() + 44, titleHead->y() + (22 - _titleLab->height()) / 2);
    addChild(_titleLab);
    _fpLab = brownLab(kTextW - 12, "战斗力 " + std::to_string(_player->fp));
    _fpLab->setPos(kTextX + 8, kTextY + 34);
    addChild(_fpLab);
    _rewardLab = brownLab(kTextW - 12, "击破奖励 功勋 " + std::to_string(_rewardPvpExp));
    _rewardLab->setPos(kTextX + 8, kTextY + 58);
    addChild(_rewardLab);

    // The server tag stands half outside, centred on the card's left edge.
    auto tag = std::make_shared<engine::Sprite>();
    auto tagBg = TM::createImage(TM::ATLAS_MAIN_UI, "区底板");
    tagBg->setTouchable(false);
    tag->addChild(tagBg);
    _serverLab = std::make_shared<GameLab>(static_cast<int>(tagBg->width()), static_cast<int>(tagBg->height()),
                                           std::to_string(_player->serverID) + "区", TM::DEFAULT_FONT, 16, 0xFFFFFF);
    tag->addChild(_serverLab);
    tag->setPos(-tagBg->width() / 2, 6);
    addChild(tag);

    _cardBtn = TM::createAlphaGameBtn(W, H);
    // The callback holds the player record and not the card, so it makes no ownership cycle with
    // the button and the record lives as long as the listener does.
    _cardListener = _cardBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [player = _player](engine::Event&) {
        std::make_shared<PlayerInfoPanel>(player, false, std::function<void()>{}, true)->show();
    });
    addChild(_cardBtn);

    _fightBtn = TM::createLab3BtnS(" 开战", 18, false, 120, 36);
    // Centred in the text area at 112 + (170 - 120) / 2 = 137. Its top is 8 + 120 - 36 - 4 = 88,
    // exactly where the 22-px reward line that starts at 66 ends, so a further text line has no
    // room.
    _fightBtn->setPos(kTextX + (kTextW - 120) / 2.0, kTextY + kTextH - 36 - 4);
    auto fightIcon = TM::createImage(TM::ATLAS_MAIN_UI, "开战图标");
    fightIcon->setTouchable(false);
    fightIcon->setPos(8, (36 - fightIcon->height()) / 2);
    _fightBtn->addChild(fightIcon);
    addChild(_fightBtn);
}

PvpMatchUpListItemView::~PvpMatchUpListItemView() = default;

// Worked out from the merit on each call; no level is stored that could differ from the record.
int PvpMatchUpListItemView::pvpLevel() const { return StaticData::getPvpLvByTotalExp(_player->pvpExp); }

void PvpMatchUpListItemView::dispose() {
    // The listener goes while the button pointer is still held. The reset below makes a second
    // call skip this step.
    if (_cardBtn) _cardBtn->removeEventListener(_cardListener);
    _cardBtn.reset();
    _fightBtn.reset();
    _heroIcon.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
