/*
 * Fixes the give-up offer once, in the constructor, then waits for one answer. Confirming goes
 * through onConfirm and, online, sendGiveUp to onGivenUp, which announces OK, hides and credits;
 * cancelling ends in onCancel without a request or credit. _done lets only the first completed
 * answer through, and _disposed stops work on a released panel. The panel has to be owned by a
 * shared_ptr before show, hide or either answer, since they all use shared_from_this.
 */
#include "inGame/ui/QuitGameConfirmPanel.h"

#include <algorithm>
#include <cmath>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/controls/Scale9Image.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/ui/ImageLab.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/PopupManager.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "toolkit/utils/StringUtils.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"
#include "data/info/detail/Numbers.h"

namespace varnholt {

namespace {

constexpr int TIP_WIDTH = 320;
constexpr int TIP_HEIGHT = 36;
constexpr int TIP_SIZE = 30;
constexpr double TIP_Y = 60;
constexpr double ROW_Y = 135;
constexpr double ROW_SHIFT = 10;
constexpr double ROW_SPACING = 30;
constexpr int REWARD_SIZE = 24;
constexpr double BUTTONS_GAP = 20;

std::shared_ptr<ImageLab> rewardPair(const std::string& icon, int amount) {
    auto image = TextureManager::createImage(TextureManager::ATLAS_MAIN_UI, icon);
    auto label = TextureManager::createCommonLab(120, REWARD_SIZE + 10, REWARD_SIZE, StringUtils::gainText(amount));
    label->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    label->setTouchable(false);
    auto pair = std::make_shared<ImageLab>(image, label);
    pair->setTouchable(false);
    return pair;
}

}  // namespace

// The check comes before the division, so a zero or negative length never reaches it. 90000 ms of
// 120000 gives 0.75; 150000 of 120000 gives 1.25, which the clamp cuts to 1.
double QuitGameConfirmPanel::giveUpShare(double gameTimeMs, double maxTimeMs) {
    if (maxTimeMs <= 0) {
        engine::trace("[battle] give-up: the battle has no planned length, so the give-up offers nothing");
        return 0;
    }
    return std::clamp(gameTimeMs / maxTimeMs, 0.0, 1.0);
}

// Adding 0.5 before floor rounds halves up: 25 at a share of 0.5 is 12.5, which becomes 13.
int QuitGameConfirmPanel::shareOf(int amount, double share) {
    return static_cast<int>(std::floor(amount * share + 0.5));
}

QuitGameConfirmPanel::QuitGameConfirmPanel() {
    const auto& vo = GameSceneUtil::vo;
    _type = vo ? vo->type : std::string();
    const bool offersNothing = _type == LevelConst::TYPE_WOODMAN || _type == LevelConst::TYPE_INSTANCE ||
                               _type == LevelConst::TYPE_PVP;
    // Instances offer nothing yet keep _grants true; their crediting step then runs with amounts
    // of 0.
    _grants = _type != LevelConst::TYPE_WOODMAN && _type != LevelConst::TYPE_PVP;
    if (!offersNothing && vo) {
        // Without a running scene the time counts as 0, so the share and all three amounts come
        // out as 0. The amounts also stay 0 when the level has no row.
        const double time = GameFactory::gameScene ? GameFactory::gameScene->getGameTime() : 0;
        const double share = giveUpShare(time, vo->maxTime);
        if (const auto row = StaticData::getSceneLevel(vo->levelID)) {
            _gold = shareOf(row->gold(), share);
            _diamond = shareOf(row->diamond(), share);
            _exp = shareOf(row->playerExp(), share);
        }
    }

    auto band = Scale9ImageFactory::getInGameAlphaBG(BAND_WIDTH, BAND_HEIGHT);
    addChild(band);
    auto title = TextureManager::createTitle(TITLE);
    // Half the title's height lies above y 0, so it straddles the band's top edge.
    title->setPos((BAND_WIDTH - title->width()) / 2, -title->height() / 2);
    addChild(title);

    _tipLab = TextureManager::createCommonLab(TIP_WIDTH, TIP_HEIGHT, TIP_SIZE,
                                              offersNothing ? TIP_NOTHING : TIP_REWARD);
    _tipLab->setTouchable(false);
    _tipLab->setPos((BAND_WIDTH - TIP_WIDTH) / 2.0, TIP_Y - TIP_HEIGHT / 2.0);
    addChild(_tipLab);

    _row = std::make_shared<HBox>();
    _row->setSpacing(ROW_SPACING);
    _row->setTouchable(false);
    const std::pair<const char*, int> amounts[] = {{"icon_coin", _gold}, {"icon_diamond", _diamond}, {"威望icon大", _exp}};
    for (const auto& [icon, amount] : amounts) {
        // An amount of 0 gets no icon, so the row holds only what is really offered.
        if (amount <= 0) continue;
        auto pair = rewardPair(icon, amount);
        _rewards.push_back(pair);
        _row->add(pair);
    }
    // Placed after the pairs are in, because the row's final width and height are needed to centre
    // it.
    _row->setPos((BAND_WIDTH - _row->width()) / 2 + ROW_SHIFT, ROW_Y - _row->height() / 2);
    addChild(_row);

    _cancelBtn = TextureManager::createLab3Btn("取消");
    _okBtn = TextureManager::createLab3Btn("确定");
    const double y = BAND_HEIGHT + BUTTONS_GAP;
    // Around the band's middle at 334, cancel ends at 314 and OK starts at 354, both at y 270,
    // below the band.
    _cancelBtn->setPos(BAND_WIDTH / 2.0 - BUTTONS_GAP - _cancelBtn->width(), y);
    _okBtn->setPos(BAND_WIDTH / 2.0 + BUTTONS_GAP, y);
    addChild(_cancelBtn);
    addChild(_okBtn);
    // Both handlers capture a bare this, so dispose has to remove them through the handles kept
    // here.
    _okHandle = _okBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onConfirm(); });
    _cancelHandle = _cancelBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onCancel(); });
}

// Covers a panel dropped without hide or dispose. Those two restore the mask as well, so restore
// has to bear repeated calls.
QuitGameConfirmPanel::~QuitGameConfirmPanel() { _mask.restore(); }

void QuitGameConfirmPanel::show() {
    _mask.raise(MASK_ALPHA);
    PopupManager::show(std::dynamic_pointer_cast<IPopupable>(shared_from_this()));
}

void QuitGameConfirmPanel::hide() {
    if (_disposed) return;
    // keep holds the panel alive while the popup layer lets go of it, as the lines after still use
    // its members.
    auto keep = std::dynamic_pointer_cast<IPopupable>(shared_from_this());
    PopupManager::hide(keep, true);
    _mask.restore();
    // PopupManager::hide may already have disposed the panel, hence the second look at the flag.
    if (!_disposed) dispose();
}

void QuitGameConfirmPanel::dispose() {
    if (_disposed) return;
    // Set before anything is released, so a nested call returns at once.
    _disposed = true;
    _okBtn->removeEventListener(_okHandle);
    _cancelBtn->removeEventListener(_cancelHandle);
    _mask.restore();
    engine::Sprite::dispose();
}

// _done is not set here but in onGivenUp, so a request that was not accepted leaves the panel able
// to take another answer.
void QuitGameConfirmPanel::onConfirm() {
    if (_done || _disposed) return;
    if (!ConfigInfo::ISNET) {
        onGivenUp();
        return;
    }
    LoadingSpinner::show();
    sendGiveUp();
}

void QuitGameConfirmPanel::sendGiveUp() {
    // The reply holds only a weak reference: if the panel is gone by then, the spinner is still
    // taken down, but nothing is dispatched or credited.
    std::weak_ptr<QuitGameConfirmPanel> weak = std::static_pointer_cast<QuitGameConfirmPanel>(shared_from_this());
    auto onSuc = [weak](const nlohmann::json&) {
        if (auto panel = weak.lock()) panel->onGivenUp();
        else LoadingSpinner::hide();
    };
    const std::string key = GameSceneUtil::vo ? GameSceneUtil::vo->key : std::string();
    // Each type has its own request, and every type not named here falls to levelGiveUp, which
    // takes exp first, then gold and diamond.
    if (_type == LevelConst::TYPE_WOODMAN) UrlLoaderService::endTrial(false, key, onSuc);
    else if (_type == LevelConst::TYPE_INSTANCE) UrlLoaderService::instanceGiveUp(0, 0, 0, onSuc);
    else if (_type == LevelConst::TYPE_PVP) UrlLoaderService::endArena(0, key, onSuc);
    else UrlLoaderService::levelGiveUp(_exp, _gold, _diamond, onSuc);
}

void QuitGameConfirmPanel::onGivenUp() {
    if (_done) return;
    _done = true;
    // A listener to OK may drop its reference to the panel, so keep holds it through dispatch and
    // hide.
    auto keep = shared_from_this();
    LoadingSpinner::hide();
    const int gold = _gold, diamond = _diamond, exp = _exp;
    const bool grants = _grants;
    // Listeners run before the credit: with 500 gold and an offer of 75 they still see 500, and
    // the total becomes 575 only after hide.
    dispatchEventWith(QuitGameConfirmPanelEvent::OK);
    hide();
    if (!grants) return;
    auto& my = GameUtils::myInfo();
    my.setGold(my.gold() + gold);
    my.setDiamond(my.diamond() + diamond);
    // No gain leaves the total as it stands (a player not filled yet keeps its unset total).
    if (exp != 0) my.setExp(detail::addClamped(my.exp(), exp));
}

void QuitGameConfirmPanel::onCancel() {
    if (_done || _disposed) return;
    // Set before the dispatch, so a listener that triggers another answer finds the panel already
    // settled.
    _done = true;
    auto keep = shared_from_this();
    dispatchEventWith(QuitGameConfirmPanelEvent::CANEL);
    hide();
}

}  // namespace varnholt
