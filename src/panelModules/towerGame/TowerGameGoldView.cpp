/*
 * Shows the player's tower gold as a centred number on a plate whose left end lies under a coin.
 * The constructor measures the coin, lays the plate out from it and calls refresh() once. After
 * that the gold change event of the player state calls refresh() again until dispose() removes the
 * listener.
 */
#include "panelModules/towerGame/TowerGameGoldView.h"

#include "data/info/detail/Numbers.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr int kLabH = 28;
}  // namespace

TowerGameGoldView::TowerGameGoldView() {
    auto icon = TM::createImage(TM::ATLAS_MAIN_UI, "挑战币");
    const double iconW = icon ? icon->width() : 0;
    // Without the coin image the plate takes the label's height of 28 and starts at x = 0.
    _plateH = icon ? icon->height() : kLabH;
    _plateX = iconW / 2;
    if (auto plate = Scale9ImageFactory::getTowerGameGoldBG(PLATE_W, static_cast<int>(_plateH))) {
        plate->setX(_plateX);
        plate->setTouchable(false);
        addChild(plate);
    }
    if (icon) addChild(icon);
    _lab = std::make_shared<GameLab>(PLATE_W, kLabH, "", TM::DEFAULT_FONT, 22, 0xFFFFFF);
    _lab->setTouchable(false);
    addChild(_lab);
    refresh();
    // The listener is tied to _alive because its callback holds a bare this. The player state
    // outlives the view, so the callback must not run once _alive is gone.
    _listener = GameUtils::myInfo().addEventListener(MyEvent::TOWER_GAME_GOLD_CHANGE, std::weak_ptr<const void>(_alive),
                                                     [this](engine::Event&) { refresh(); });
    _listening = true;
}

// A view never disposed leaves a listener whose owner is gone: it ends quietly.
TowerGameGoldView::~TowerGameGoldView() = default;

void TowerGameGoldView::refresh() {
    _lab->setText(detail::decimalText(GameUtils::myInfo().towerGameGold()));
    // The balance's width follows its digits: centred in the plate again.
    _lab->setPos(_plateX + (PLATE_W - _lab->width()) / 2, (_plateH - _lab->height()) / 2);
}

void TowerGameGoldView::dispose() {
    // The flag makes a second dispose() skip the removal.
    if (_listening) {
        GameUtils::myInfo().removeEventListener(_listener);
        _listening = false;
    }
    _alive.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
