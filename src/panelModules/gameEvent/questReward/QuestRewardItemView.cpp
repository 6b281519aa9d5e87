/*
 * Shows one quest with its rewards and a claim button, and moves on to the following quest after a
 * claim. The constructor adds just the frame; the remaining parts are built by the first onShown,
 * and showQuest then fills them from the quest fields. onGet claims from the server, or locally in
 * the tutorial. Either way recordClaim books the rewards and showNext loads the next quest into
 * the same row or reports the row finished.
 */
#include "panelModules/gameEvent/questReward/QuestRewardItemView.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "data/gameConst/BonusConst.h"
#include "data/gameConst/ShopItemConst.h"
#include "data/info/detail/RecordFields.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Quad.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "tutorial/TutorialLogic.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/bonus/RewardViews.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

constexpr double kDividerX = 450, kDescX = 10, kDescW = 440;
constexpr double kRewardScale = 0.7, kRewardSpacing = 25;

// The tutorial's claim: one hero exp pill.
nlohmann::json tutorialClaim() {
    // Has the shape of a server reply, so the same methods can read it; the null "next" makes
    // showNext finish the row.
    return {{"reward", nlohmann::json::array(
                           {{{"type", BonusConst::TYPE_SHOP_ITEM}, {"id", ShopItemConst::EXP_FOOD_ID}, {"num", 1}}})},
            {"next", nullptr}};
}

}  // namespace

QuestRewardItemView::QuestRewardItemView(long long id, std::string desc, std::vector<std::string> rewards, int status)
    : _id(id), _desc(std::move(desc)), _rewards(std::move(rewards)), _status(status) {
    if (auto frame = Scale9ImageFactory::getTextArea(W, H)) {
        frame->setTouchable(false);
        addChild(frame);
    }
}

QuestRewardItemView::~QuestRewardItemView() = default;

std::shared_ptr<QuestRewardItemView> QuestRewardItemView::fromRecord(const nlohmann::json& quest) {
    const auto id = detail::recordInt64(quest, "id");
    return std::make_shared<QuestRewardItemView>(id, detail::recordText(quest, "desc"),
                                                 GameUtils::splitRewardString(detail::recordText(quest, "display")),
                                                 detail::recordInt(quest, "status"));
}

// Builds once, and not after dispose. _built is set before showQuest is called, because showQuest
// returns at once while it is false.
void QuestRewardItemView::onShown() {
    if (_built || _disposed) return;
    _built = true;
    auto divider = std::make_shared<engine::Quad>(2, 84, TM::COLOR_BROWN);
    divider->setPos(kDividerX, (H - 84) / 2.0);
    addChild(divider);
    _descLab =
        std::make_shared<GameLab>(static_cast<int>(kDescW), 30, "", TM::DEFAULT_FONT, 24, TM::COLOR_BROWN, false, 10);
    _descLab->setHAlign(engine::HAlign::LEFT);
    _descLab->setAutoSize(engine::TextFieldAutoSize::Vertical);
    addChild(_descLab);
    _getBtn = TM::createLab5Btn("领取");
    _getBtn->setPos(W - 12 - _getBtn->width(), (H - _getBtn->height()) / 2);
    // The handle is kept so that dispose can take the listener off the button again.
    _getL = _getBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onGet(); });
    addChild(_getBtn);
    showQuest();
}

// Can run repeatedly: it replaces the text, the reward row and the button state. Before the row is
// built it does nothing, and the fields wait for onShown.
void QuestRewardItemView::showQuest() {
    if (!_built) return;
    _descLab->setText(_desc);
    // The label grows with its text, so it is centred only after setText.
    _descLab->setPos(kDescX, (H - _descLab->height()) / 2);
    // The old reward row is removed first; otherwise the next quest's rewards would be drawn over
    // it.
    if (_rewardRow) {
        _rewardRow->removeFromParent(true);
        _rewardRow.reset();
    }
    // Covers both an empty list and a list whose first entry is an empty text; in either case no
    // reward row is made.
    if (!_rewards.empty() && !_rewards.front().empty()) {
        _rewardRow = RewardViews::getListViewByDropGroupItems(_rewards, this, kRewardSpacing);
        _rewardRow->setScale(kRewardScale);
        // Measured after scaling, in this row's coordinates, because the content need not start at
        // the reward row's own origin. Subtracting the offset puts the visible left edge at 450 +
        // 20 = 470: with x at 0 and bounds.x at -5, x becomes 475.
        const auto bounds = _rewardRow->getBounds(this);
        _rewardRow->setPos(_rewardRow->x() + kDividerX + 20 - bounds.x,
                           _rewardRow->y() + (H - bounds.height) / 2 - bounds.y);
    }
    // The next quest may arrive unfinished, so the button is set anew for each quest shown.
    EnableUtils::setButtonEnable(_getBtn, _status == STATUS_COMPLETE);
}

void QuestRewardItemView::onGet() {
    if (TutorialLogic::timeLock()) return;
    if (TutorialLogic::isInTutorial()) {
        // The tutorial moves to its next step before the reward is booked and the row is removed.
        TutorialLogic::showNextStep();
        onClaimed(tutorialClaim());
        return;
    }
    LoadingSpinner::show();
    // A row gone meanwhile leaves the rewards the player's all the same.
    UrlLoaderService::rcvQuestReward(_id, screenReply(_alive, &QuestRewardItemView::recordClaim,
                                                      [this](const nlohmann::json& result) { showNext(result); }));
}

// Handles a claim result in one go; the tutorial uses it, while the server path passes the two
// halves to screenReply separately.
void QuestRewardItemView::onClaimed(const nlohmann::json& result) {
    LoadingSpinner::hide();
    recordClaim(result);
    showNext(result);
}

// Touches no state of the row, so it can run for a row that has already been disposed. The second
// argument is false inside the tutorial and true outside it.
void QuestRewardItemView::recordClaim(const nlohmann::json& result) {
    GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(detail::recordField(result, "reward")),
                                    !TutorialLogic::isInTutorial());
}

// An object under "next" overwrites id, text, rewards and status, so the following claim is sent
// with the new id. Anything else ends the row, and the owner is told if it set a callback.
void QuestRewardItemView::showNext(const nlohmann::json& result) {
    const auto& next = detail::recordField(result, "next");
    if (next.is_object()) {
        _id = detail::recordInt64(next, "id");
        _desc = detail::recordText(next, "desc");
        _rewards = GameUtils::splitRewardString(detail::recordText(next, "display"));
        _status = detail::recordInt(next, "status");
        showQuest();
        return;
    }
    if (_onFinished) _onFinished(*this);
}

void QuestRewardItemView::dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.reset();
    _onFinished = nullptr;
    // A row that was never shown has no button, hence the check.
    if (_getBtn) _getBtn->removeEventListener(_getL);
    engine::Sprite::dispose();
}

}  // namespace varnholt
