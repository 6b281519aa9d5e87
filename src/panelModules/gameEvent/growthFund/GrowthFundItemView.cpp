/*
 * Builds one payout row from the server's entry and the static tables and moves it between locked,
 * claimable and taken. A new row counts as unbought, so it starts locked until setIsBuy is called.
 * applyState derives the look from _isBuy, _isGetted and the player's level; a tap runs onGet,
 * which claims from the server and then applies the new state.
 */
#include "panelModules/gameEvent/growthFund/GrowthFundItemView.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/DropGroupSDS.h"
#include "data/staticData/sds/GrowthFundSDS.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/Scale9ImageBtn.h"
#include "ui/LoadingSpinner.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

std::shared_ptr<GameLab> lab(const std::string& text, int size, std::uint32_t color, double x, double y,
                             engine::Sprite& parent) {
    auto label = std::make_shared<GameLab>(300, size + 6, text, TM::DEFAULT_FONT, size, color);
    label->setHAlign(engine::HAlign::LEFT);
    label->setPos(x, y);
    parent.addChild(label);
    return label;
}

}  // namespace

// An id without a table row leaves _sds null: the texts then show level 0, the reward list stays
// empty and the row stays locked. With level 20 and the name 成长计划 the title reads 20级成长计划.
GrowthFundItemView::GrowthFundItemView(const nlohmann::json& entry, const std::string& eventName)
    : _id(detail::recordInt(entry, "id")), _isGetted(detail::recordInt(entry, "isGet") == 1), _eventName(eventName) {
    _sds = StaticData::getGrowthFund(_id);
    const auto group = _sds ? StaticData::getDropGroup(_sds->dropGroup()) : nullptr;
    if (group) _dropItemList = group->items();
    onTap([this] { onGet(); });
    const std::string level = std::to_string(_sds ? _sds->level() : 0);
    lab(level + "级" + _eventName, 24, TM::COLOR_BROWN, 100, 30, *this)->setTouchable(false);
    lab("主公等级达到" + level + "即可领取", 18, GameLab::COLOR_RED, 75, 60, *this)->setTouchable(false);
    addTakeImages();
    addRewards(_dropItemList, 10);
    // Must exist before applyState, which uses this label without a null check, unlike the take
    // pictures.
    _unReachLab = std::make_shared<GameLab>(90, 28, "", TM::DEFAULT_FONT, 22, TM::COLOR_FONT, true, 0, 0x000000);
    placeAtRight(_unReachLab);
    applyState();
}

GrowthFundItemView::~GrowthFundItemView() = default;

bool GrowthFundItemView::claimable() const {
    return _isBuy && !_isGetted && _sds && GameUtils::myInfo().level() >= _sds->level();
}

void GrowthFundItemView::setIsBuy(bool isBuy) {
    _isBuy = isBuy;
    applyState();
}

void GrowthFundItemView::setAlreadyGetted() {
    _isGetted = true;
    if (_getImage) _getImage->setVisible(false);
    if (_alreadyGetImage) _alreadyGetImage->setVisible(true);
    if (_bgBtn) _bgBtn->setTouchable(false);
}

void GrowthFundItemView::applyState() {
    // Locked is decided before taken, so an entry with isGet 1 still shows as locked while the
    // fund is unbought. If level 20 is needed, a player at 19 is locked and one at 20 is not.
    const bool locked = !_isBuy || !_sds || GameUtils::myInfo().level() < _sds->level();
    setLocked(locked);
    _unReachLab->setVisible(locked);
    if (locked) {
        _unReachLab->setText(_isBuy ? "未达成" : "未购买");
        if (_getImage) _getImage->setVisible(false);
        if (_alreadyGetImage) _alreadyGetImage->setVisible(false);
        if (_bgBtn) _bgBtn->setTouchable(false);
        return;
    }
    if (_isGetted) {
        setAlreadyGetted();
        return;
    }
    if (_getImage) _getImage->setVisible(true);
    if (_alreadyGetImage) _alreadyGetImage->setVisible(false);
    if (_bgBtn) _bgBtn->setTouchable(true);
}

void GrowthFundItemView::onGet() {
    if (!claimable() || !ConfigInfo::ISNET) return;
    LoadingSpinner::show();
    UrlLoaderService::rcvGrowthFund(_id, [this, held = alive()](const nlohmann::json& data) {
        LoadingSpinner::hide();
        GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(data));
        // The bonus above belongs to the player and is credited even when the row is gone; from
        // here on members are touched, so the row must still live.
        if (!held.lock()) return;
        _isGetted = true;
        applyState();
    });
}

}  // namespace varnholt
