/*
 * Draws one good of the shop in two stages. The constructor makes the background, the button and
 * the sold-out sign and sets the initial state; onShown adds the reward cell, the line and the
 * price when it is first called. Nearly everything hangs on _face, so setEnable can darken and
 * block the whole card through that one sprite.
 */
#include "panelModules/towerGameShop/TowerGameShopItemView.h"

#include <utility>

#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "managers/TextureManager.h"
#include "panelModules/towerGame/detail/TowerLook.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/bonus/RewardViews.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
using TM = TextureManager;
constexpr double kCellY = 20, kCellLabelY = 80, kLineY = 135;
constexpr double kCoinX = 30, kCoinY = 142;
}  // namespace

// Accepts exactly one reward with a code and one of the listed kinds. An empty list, two rewards
// in one string or an unlisted kind all give false, and onShown then leaves the cell out.
bool TowerGameShopItemView::isRewardString(const std::string& item) {
    const auto tokens = GameUtils::parseRewardString(item);
    if (tokens.size() != 1 || tokens.front().code.empty()) return false;
    static const std::string kinds[] = {"g", "d", "a", "e", "s", "i", "h"};
    for (const auto& kind : kinds)
        if (tokens.front().kind == kind) return true;
    return false;
}

TowerGameShopItemView::TowerGameShopItemView(int id, bool sold, std::string item, int price)
    : _id(id), _item(std::move(item)), _price(price) {
    _face = std::make_shared<engine::Sprite>();
    addChild(_face);
    if (auto bg = Scale9ImageFactory::getShopItemBG(W, H)) _face->addChild(bg);
    _btn = TM::createAlphaGameBtn(W, H);
    _face->addChild(_btn);
    _sold = TM::createImage(TM::ATLAS_MAIN_UI, "已售罄");
    if (_sold) {
        _sold->setPos((W - _sold->width()) / 2, H - _sold->height());
        _sold->setVisible(false);
        // Added to the view and not to _face, so the sign keeps its full colours while the card
        // behind it is darkened.
        addChild(_sold);
    }
    // Runs last because it changes both _face and the sign.
    setEnable(!sold);
}

TowerGameShopItemView::~TowerGameShopItemView() = default;

void TowerGameShopItemView::onShown() {
    // A second call would stack another cell, line and price on the first ones.
    if (_built) return;
    _built = true;
    // A good that is not a reward string shows an empty cell.
    if (isRewardString(_item)) {
        auto cell = RewardViews::getMultiLoginItem(_item, 20, 0xFFEE88, true, TM::COLOR_BROWN, kCellLabelY);
        if (cell) {
            cell->setPos((W - cell->width()) / 2, kCellY);
            cell->setTouchable(false);
            _face->addChild(cell);
            // The good's name is read back from the cell's last child when that is a text field;
            // otherwise _name stays as it was.
            if (cell->numChildren() > 0)
                if (auto label = std::dynamic_pointer_cast<engine::TextField>(cell->getChildAt(cell->numChildren() - 1)))
                    _name = label->text();
        }
    } else {
        engine::trace("[tower shop] good " + std::to_string(_id) + " is not one reward: \"" + _item + "\"");
    }
    auto line = TM::createQuad(131, 2, 0xF5B05E);
    line->setPos((W - 131) / 2.0, kLineY);
    line->setTouchable(false);
    _face->addChild(line);
    double right = kCoinX;
    if (auto coin = TM::createImage(TM::ATLAS_MAIN_UI, "挑战币")) {
        // Scaled before its width is read below, so the price starts at the edge of the halved
        // coin. A coin 60 wide becomes 30, and the price begins at 30 + 30 = 60. Without the
        // picture it begins at 30.
        coin->setScale(0.5);
        coin->setPos(kCoinX, kCoinY);
        coin->setTouchable(false);
        _face->addChild(coin);
        right = coin->x() + coin->width();
    }
    auto price = std::make_shared<GameLab>(static_cast<int>(W - right), 30, std::to_string(_price), TM::DEFAULT_FONT,
                                           24, 0xFFFFFF, true, 0, 0x43610A);
    price->setPos(right, kCoinY + 1);
    price->setTouchable(false);
    _face->addChild(price);
}

// Filter and touch are set on _face, so parts that onShown adds later take on the same look: a
// good that was sold before it was first shown is still dark.
void TowerGameShopItemView::setEnable(bool value) {
    _enabled = value;
    if (value)
        _face->setFilter(nullptr);
    else
        detail::darkenTowerCard(*_face);
    _face->setTouchable(value);
    if (_sold) _sold->setVisible(!value);
}

void TowerGameShopItemView::dispose() {
    // Clears every listener on the button, including those that users of the card have put there.
    if (_btn) _btn->removeEventListeners();
    engine::Sprite::dispose();
}

}  // namespace varnholt
