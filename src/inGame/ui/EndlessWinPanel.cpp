/*
 * Reports a won endless level, grants the rewards in the reply and offers to rest or to play on.
 * Offline, show() advances the level and opens both buttons at once. Online, it hides everything
 * behind a spinner until onWinReply() has filled the reward rows and set the next level, or until
 * the request fails and only the way home appears. Two latches guard the flow: _replied lets one
 * reply through, and _left lets one exit through.
 */
#include "inGame/ui/EndlessWinPanel.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/vo/GameSceneVO.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/ui/SupportItemBonusView.h"
#include "inGame/ui/detail/EndPanelBand.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/LoadingSpinner.h"
#include "ui/bonus/RewardViews.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

EndlessWinPanel::EndlessWinPanel() {
    detail::addEndPanelBand(*this);
    _content = std::make_shared<engine::Sprite>();
    addChild(_content);

    const double y = detail::END_BAND_HEIGHT + BUTTONS_GAP;
    const double centre = detail::END_BAND_WIDTH / 2.0;
    _restBtn = TextureManager::createLab3Btn(LABEL_REST);
    // The button's own width is subtracted, so its right edge and the other button's left edge lie
    // equally far from the centre.
    _restBtn->setPos(centre - BUTTONS_HALF_GAP - _restBtn->width(), y);
    _restHandle = _restBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onRest(); });
    addChild(_restBtn);
    _continueBtn = TextureManager::createLab3Btn(LABEL_CONTINUE);
    _continueBtn->setPos(centre + BUTTONS_HALF_GAP, y);
    _continueHandle =
        _continueBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onContinue(); });
    addChild(_continueBtn);

    // Counted from construction, not from show(), so the delay may run out while the reply is
    // still awaited.
    if (!ConfigInfo::RELEASE && GameScene::isAutoBattle()) {
        _autoContinue = engine::Stage::juggler().delayCallScoped(
            [this] {
                // Pressed once it can be: never before the reply has been taken in.
                if (_continueBtn->visible() && _content->visible()) onContinue();
                else _autoContinueDue = true;
            },
            AUTO_CONTINUE_SECONDS);
    }
}

EndlessWinPanel::~EndlessWinPanel() = default;

void EndlessWinPanel::show() {
    PopupPanelBase::show();
    auto& my = GameUtils::myInfo();
    if (!ConfigInfo::ISNET) {
        my.setCurEndlessLevel(detail::addClamped(my.curEndlessLevel(), 1));
        showButtons(true);
        return;
    }
    // The hidden content also tells the auto-continue timer that the reply is outstanding; it then
    // only notes that it is due.
    _content->setVisible(false);
    _restBtn->setVisible(false);
    _continueBtn->setVisible(false);
    LoadingSpinner::show();
    std::weak_ptr<EndlessWinPanel> weak = std::static_pointer_cast<EndlessWinPanel>(shared_from_this());
    // A refusal or a reply that does not decode: the spinner down and the way out.
    _endWatch = ServiceLoader::watchUnsuccessfulEnd("/Endless/endlessLevelSuccess", [weak] {
        const auto panel = weak.lock();
        // After a refusal the continue button stays hidden, and a due auto-continue is not carried
        // out, since showButtons() is not called here.
        if (!panel || panel->_replied) return;
        LoadingSpinner::hide();
        panel->_restBtn->setVisible(true);
    });
    const std::string key = GameSceneUtil::vo ? GameSceneUtil::vo->key : std::string();
    UrlLoaderService::endlessSuc(
        my.curEndlessLevel(), key,
        [weak](const nlohmann::json& data) {
            // The request may outlast the panel; a reply that comes after its release is dropped,
            // rewards included.
            if (const auto panel = weak.lock()) panel->onWinReply(data);
        },
        [](const nlohmann::json&) {});
}

std::vector<SupportItemInfo> EndlessWinPanel::supportItemsFromJson(const nlohmann::json& list) {
    std::vector<SupportItemInfo> out;
    if (!list.is_array()) {
        // A null list simply means no items; other non-list values leave a trace.
        if (!list.is_null()) engine::trace("endless win: supportItem is not a list, ignored");
        return out;
    }
    const auto ids = StaticData::getAllSupportItemIDs();
    for (const auto& entry : list) {
        const int id = detail::recordInt(entry, "id");
        const int num = detail::recordInt(entry, "num");
        // Ids outside the table are dropped here, before a view is built or the item is credited.
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) {
            engine::trace("endless win: support item " + std::to_string(id) + " is not in the table, skipped");
            continue;
        }
        if (num <= 0) {
            engine::trace("endless win: support item " + std::to_string(id) + " with count " + std::to_string(num) +
                          ", skipped");
            continue;
        }
        // Entries are not merged: an id listed twice yields two items and so two views in the row.
        out.emplace_back(id, num);
    }
    return out;
}

void EndlessWinPanel::onWinReply(const nlohmann::json& data) {
    // A second reply would credit the rewards again and add another pair of rows.
    if (_replied) return;
    _replied = true;
    _endWatch.reset();
    _content->setVisible(true);
    LoadingSpinner::hide();
    auto& my = GameUtils::myInfo();
    my.setMaxEndlessRank(detail::recordInt(data, "currMaxRank"));

    const auto items = supportItemsFromJson(detail::recordField(data, "supportItem"));
    _supportRow = std::make_shared<HBox>(2);
    for (const auto& item : items) _supportRow->add(std::make_shared<SupportItemBonusView>(item));
    // Spacing is set before centring because it changes the row's width.
    _supportRow->setSpacing(SUPPORT_SPACING);
    detail::centreOnBand(*_supportRow, SUPPORT_ROW_Y);
    _content->addChild(_supportRow);
    my.addFreeSupportItems(items);

    const auto extra = GameUtils::bonusListFromJson(detail::recordField(data, "extraItem"));
    _extraRow = RewardViews::getBonusViewByServerData(extra);
    _extraRow->setSpacing(EXTRA_SPACING);
    detail::centreOnBand(*_extraRow, EXTRA_ROW_Y);
    _content->addChild(_extraRow);
    GameUtils::addBonusByServerData(extra, false);

    // Still the level just won, as it is overwritten only below.
    const int won = my.curEndlessLevel();
    // From this level on there is nothing to continue to: the stored level is pinned to LAST_LEVEL
    // and only the rest button shows. An auto-continue that falls due has no effect then.
    if (won >= LAST_PLAYABLE_WON) {
        my.setCurEndlessLevel(LAST_LEVEL);
        showButtons(false);
        return;
    }
    int next = detail::recordInt(data, "nextLevel");
    if (next < 1) {
        // The run is counted from 1: a reply without a level to play goes on with the next one.
        engine::trace("endless win: no next level in the reply, the next one is played");
        // After winning level 12, a reply of 0 leads to level 13, while a reply of 15 is taken as
        // it is.
        next = won + 1;
    }
    // Has to come before showButtons(), which may continue at once; the new level must be stored
    // by the time the next scene is opened.
    my.setCurEndlessLevel(next);
    showButtons(true);
}

void EndlessWinPanel::showButtons(bool canContinue) {
    _restBtn->setVisible(true);
    _continueBtn->setVisible(canContinue);
    // Makes up for a timer that ran out during the wait.
    if (canContinue && _autoContinueDue) onContinue();
}

void EndlessWinPanel::onContinue() {
    // Shared with onRest(), so a double tap, or a tap together with the timer, leaves the panel
    // just once.
    if (_left) return;
    _left = true;
    // Holds the panel through the scene change and hide(), either of which may drop its last
    // owner.
    const auto keep = shared_from_this();
    GameSceneUtil::showEndlessGameScene(false);
    hide();
}

void EndlessWinPanel::onRest() {
    if (_left) return;
    _left = true;
    const auto keep = shared_from_this();
    // With no battle scene left, the panel just closes.
    if (const auto scene = GameFactory::gameScene) scene->toHome();
    hide();
}

void EndlessWinPanel::dispose() {
    _endWatch.reset();
    // The timer and both button handlers capture a bare this, so they are detached before the base
    // class tears the panel down.
    _autoContinue.cancel();
    _restBtn->removeEventListener(_restHandle);
    _continueBtn->removeEventListener(_continueHandle);
    PopupPanelBase::dispose();
}

}  // namespace varnholt
