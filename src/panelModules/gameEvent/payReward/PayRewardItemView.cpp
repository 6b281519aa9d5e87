/*
 * Shows one payment tier and takes its reward when the row is tapped. setEnalbe compares the money
 * paid with the tier's amount and picks the reached or unreached look; setAlreadyGetted puts the
 * taken look over it. onGet sends the claim, and its reply books the bonus, announces
 * HAS_GET_PAY_REWARD and marks the row. When both setters are needed, setEnalbe comes first, since
 * its unreached branch hides the taken picture.
 */
#include "panelModules/gameEvent/payReward/PayRewardItemView.h"

#include <nlohmann/json.hpp>

#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

}  // namespace

PayRewardItemView::PayRewardItemView(int id, int count, const std::string& dropDesc)
    : _id(id), _count(count), _dropItemList(GameUtils::splitRewardString(dropDesc)) {
    onTap([this] { onGet(); });
    _lab = std::make_shared<GameLab>(200, 24, "充值满" + std::to_string(_count) + "元", TM::DEFAULT_FONT, 18,
                                     TM::COLOR_BROWN);
    _lab->setHAlign(engine::HAlign::LEFT);
    detail::placeUntouchable(*this, _lab, 138, 45);
    _nextLab = std::make_shared<GameLab>(300, 22, "", TM::DEFAULT_FONT, 16, GameLab::COLOR_RED);
    _nextLab->setHAlign(engine::HAlign::LEFT);
    detail::placeUntouchable(*this, _nextLab, 75, 70);
    addRewards(_dropItemList, 50);
    addTakeImages();
    _unreachedLab = std::make_shared<GameLab>(90, 26, "未达成", TM::DEFAULT_FONT, 20, TM::COLOR_FONT);
    placeAtRight(_unreachedLab);
    _unreachedLab->setVisible(false);
}

PayRewardItemView::~PayRewardItemView() = default;

// Exactly the amount is enough: a tier of 100 is reached at 100. _taken is left as it is, so a
// taken row does not become tappable again.
void PayRewardItemView::setEnalbe(int paid) {
    _reached = paid >= _count;
    if (_getImage) EnableUtils::setButtonEnable(_getImage, _reached);
    _unreachedLab->setVisible(!_reached);
    if (_bgBtn) _bgBtn->setTouchable(_reached && !_taken);
    setLocked(!_reached);
    if (_reached) {
        _nextLab->setText("");
        if (_getImage) _getImage->setVisible(!_taken);
        return;
    }
    // Reached rows have returned above, so the difference is always positive: 30 paid on a tier of
    // 100 reads "(已充值30元,还需充值70元)".
    _nextLab->setText("(已充值" + std::to_string(paid) + "元,还需充值" + std::to_string(_count - paid) + "元)");
    if (_getImage) _getImage->setVisible(false);
    if (_alreadyGetImage) _alreadyGetImage->setVisible(false);
}

void PayRewardItemView::setAlreadyGetted() {
    _taken = true;
    if (_getImage) _getImage->setVisible(false);
    if (_alreadyGetImage) _alreadyGetImage->setVisible(true);
    if (_bgBtn) _bgBtn->setTouchable(false);
}

void PayRewardItemView::onGet() {
    // Checked here as well as through the button's touch state, because onGet is public and can be
    // called without a tap.
    if (!_reached || _taken) return;
    LoadingSpinner::show();
    // The held pointer guards only the row's look; the bonus and the event go through even if the
    // row has gone by the time the reply comes.
    UrlLoaderService::rcvPayReward(_id, [this, held = alive()](const nlohmann::json& data) {
        LoadingSpinner::hide();
        GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(data));
        GameUtils::myInfo().dispatchEventWith(MyEvent::HAS_GET_PAY_REWARD);
        if (held.lock()) setAlreadyGetted();
    });
}

}  // namespace varnholt
