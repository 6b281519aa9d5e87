/*
 * Builds a tower card, decides once whether it can be chosen, and turns a tap on it into a change
 * of the current tower. The constructor fills two groups, the framed picture and the level lines,
 * then asks isAvailable and either leaves them as they are or darkens the card and shows the tip.
 * A tap goes from the frame button to onChoose, then to chosen, through the server when online.
 * Listeners on the card hear TRIGGERED after the current tower has been set.
 */
#include "panelModules/towerGame/TowerGameSelectedItemView.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/TowerGameInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/EndlessDifficultySDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/towerGame/detail/TowerLook.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
// The picture is aligned by its foot, so pictures of different heights stand on one line: one 200
// high starts at y = 85. The name plate follows 5 below that line.
constexpr double kPictureBottom = 285, kPlateY = 290;
constexpr int kPlateW = 136, kPlateH = 32;
constexpr double kLevelGap = 6;

// A tower without a record counts as not started, whereas playable treats the same case as not
// playable.
bool preStart(int towerId) {
    const auto record = GameUtils::myInfo().getTowerGameInfo(towerId);
    return !record || record->currStatus == TowerGameInfo::STATE_PRE_START;
}

bool playable(int towerId) {
    const auto record = GameUtils::myInfo().getTowerGameInfo(towerId);
    return record && record->isPlayable();
}
}  // namespace

// Towers 1 and 2 each look at the record of the other, not at their own. Once tower 2 has left the
// pre-start state, tower 1 is refused, and the reverse.
bool TowerGameSelectedItemView::isAvailable(int towerId) {
    if (towerId == 1) return preStart(2);
    if (towerId == 2) return preStart(1);
    return playable(towerId);
}

// Assumes isAvailable has already refused the tower. For towers 1 and 2 a record of its own that
// is still playable means the other tower is what blocks it, so the tip names that one; otherwise
// the attempts are used up.
std::string TowerGameSelectedItemView::unavailableTip(int towerId) {
    if (towerId != 1 && towerId != 2) return "需" + detail::towerPassportName();
    const int other = towerId == 1 ? 2 : 1;
    return playable(towerId) ? PLAYED_TODAY + detail::towerName(other) : NO_ATTEMPTS;
}

TowerGameSelectedItemView::TowerGameSelectedItemView(int towerId) : _towerId(towerId) {
    const auto row = StaticData::getEndlessDifficulty(towerId);
    // The name is also the base of the picture names below: alone for the title, with a prefix for
    // the picture and a suffix for the frame. Without a row it is empty and both levels read 0.
    const std::string name = row ? row->name() : std::string();

    _towerGroup = std::make_shared<engine::Sprite>();
    addChild(_towerGroup);
    if (auto frame = Scale9ImageFactory::getTowerGameFrame(name + "底板", W, H)) _towerGroup->addChild(frame);
    _frameBtn = TM::createAlphaGameBtn(W, H);
    _tapListener = _frameBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event& e) {
        // The card speaks for its frame: the frame's own trigger goes no further.
        e.stopPropagation();
        onChoose();
    });
    _towerGroup->addChild(_frameBtn);
    if (auto picture = TM::createImage(TM::ATLAS_MAIN_UI, "T" + name)) {
        picture->setPos((W - picture->width()) / 2, kPictureBottom - picture->height());
        _towerGroup->addChild(picture);
    }
    if (auto plate = Scale9ImageFactory::getTowerGameGoldBG(kPlateW, kPlateH)) {
        plate->setPos((W - kPlateW) / 2.0, kPlateY);
        _towerGroup->addChild(plate);
    }
    if (auto title = TM::createImage(TM::ATLAS_MAIN_UI, name)) {
        title->setPos((W - title->width()) / 2, kPlateY + (kPlateH - title->height()) / 2);
        _towerGroup->addChild(title);
    }

    _levelGroup = std::make_shared<engine::Sprite>();
    // The group spans y 366 to 422, and the tip at 385 falls inside that band. This is why the
    // levels are hidden when the tip has text.
    _levelGroup->setPos(7, H + kLevelGap);
    _levelGroup->setTouchable(false);
    addChild(_levelGroup);
    if (auto levels = Scale9ImageFactory::getPaperFrame(W - 14, LEVEL_H)) _levelGroup->addChild(levels);
    const auto line = [&](const std::string& text, double y) {
        auto lab = std::make_shared<GameLab>(W - 14, 24, text, TM::DEFAULT_FONT, 20, TM::COLOR_BROWN);
        lab->setY(y);
        _levelGroup->addChild(lab);
    };
    line("最低等级：" + std::to_string(row ? row->minLevel() : 0), 4);
    line("推荐等级：" + std::to_string(row ? row->recommendedLevel() : 0), 28);

    _tip = std::make_shared<GameLab>(W, 26, "", TM::DEFAULT_FONT, 20, 0xA50000);
    _tip->setPos(0, TIP_Y);
    _tip->setTouchable(false);
    addChild(_tip);

    // Comes last because the refused look changes both groups and the tip, which must exist by
    // then. A later change of the records does not alter this card.
    _available = isAvailable(towerId);
    if (!_available) {
        detail::darkenTowerCard(*_towerGroup);
        _towerGroup->setTouchable(false);
        _levelGroup->setVisible(false);
        _tip->setText(unavailableTip(towerId));
    }
}

TowerGameSelectedItemView::~TowerGameSelectedItemView() = default;

void TowerGameSelectedItemView::onChoose() {
    if (!_available) return;
    auto& my = GameUtils::myInfo();
    // The tower is already the current one on the server's side of the game, so the trigger is
    // sent without a request.
    if (ConfigInfo::ISNET && my.curTowerGameID() == _towerId) {
        dispatchEventWith(engine::DisplayEvent::TRIGGERED);
        return;
    }
    if (!ConfigInfo::ISNET) {
        chosen();
        return;
    }
    LoadingSpinner::show();
    UrlLoaderService::selectTower(_towerId, [this, alive = std::weak_ptr<int>(_alive)](const nlohmann::json&) {
        // Runs before the token check so that the spinner also goes away when the card was
        // disposed during the request.
        LoadingSpinner::hide();
        if (!alive.lock()) return;
        chosen();
    });
}

void TowerGameSelectedItemView::chosen() {
    // Kept alive through the trigger, which closes the popup holding it.
    auto self = shared_from_this();
    // Set before the trigger, so a listener that reads the current tower gets the new id.
    GameUtils::myInfo().setCurTowerGameID(_towerId);
    dispatchEventWith(engine::DisplayEvent::TRIGGERED);
}

void TowerGameSelectedItemView::dispose() {
    _alive.reset();
    if (_frameBtn) _frameBtn->removeEventListener(_tapListener);
    engine::Sprite::dispose();
}

}  // namespace varnholt
