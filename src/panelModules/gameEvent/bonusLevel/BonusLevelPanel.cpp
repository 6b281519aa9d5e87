/*
 * Shows one training level with its goal, difficulty, description and reward, and leads into the
 * battle or to the claim. The constructor lays out every part; offline it fills them from a
 * built-in level, online it hides them until the trial info arrives and loadInfo fills them.
 * buttonsFor turns the reply into a button state and setButtons applies it. Replies can come after
 * the panel is gone, so the claim and retry callbacks check _alive before they touch it.
 */
#include "panelModules/gameEvent/bonusLevel/BonusLevelPanel.h"

#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/gameEvent/bonusLevel/BonusLevelRetryBtn.h"
#include "panelModules/gameEvent/bonusLevel/TimeWood.h"
#include "panelModules/gameEvent/detail/JadeRequest.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "ui/bonus/RewardViews.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;
using Q = QelPanelManager;

constexpr double kFrameX = 8, kFrameY = 60, kFrameW = 784, kFrameH = 370;
constexpr double kCaptionX = 30, kValueX = 190;
// The four rows: goal, difficulty, description, reward.
constexpr double kRowTop[] = {0, 62, 124, 236};
// Each top in kRowTop is the sum of the heights before it: 62, 62 + 62 = 124, 124 + 112 = 236. The
// last row ends at 236 + 134 = 370, which is kFrameH, so a changed height needs the later tops and
// the frame adjusted too.
constexpr double kRowH[] = {62, 62, 112, 134};

}  // namespace

BonusLevelPanel::BonusLevelPanel(int activityId) : GameEventSubPanel(activityId) {
    // The hub's content container stands at y = 140, so this raises the panel's origin to 90 on
    // the stage.
    setY(-50);
    _content = std::make_shared<engine::Sprite>();
    addChild(_content);
    auto frame = Scale9ImageFactory::getActivityIndexBarBG(int(kFrameW), int(kFrameH));
    frame->setPos(kFrameX, kFrameY);
    frame->setTouchable(false);
    _content->addChild(frame);
    const char* captions[] = {"任务目标", "任务难度", "任务描述", "任务奖励"};
    for (int i = 0; i < 4; ++i) {
        auto caption = std::make_shared<GameLab>(140, 30, captions[i], TM::DEFAULT_FONT, 22, TM::COLOR_BROWN);
        caption->setHAlign(engine::HAlign::LEFT);
        caption->setTouchable(false);
        // Centres the 30 high caption in its row: in the first, (62 - 30) / 2 = 16 gives y = 60 +
        // 0 + 16 = 76.
        caption->setPos(kFrameX + kCaptionX, kFrameY + kRowTop[i] + (kRowH[i] - 30) / 2);
        _content->addChild(caption);
        // The dotted lines separate rows, so the first row, which starts at the frame's edge, gets
        // none.
        if (i == 0) continue;
        auto line = TM::getHDottedLine(kFrameW - 40);
        line->setPos(kFrameX + 20, kFrameY + kRowTop[i]);
        _content->addChild(line);
    }
    _goalLab = std::make_shared<GameLab>(500, 34, "", TM::DEFAULT_FONT, 24, TM::COLOR_RED);
    _goalLab->setHAlign(engine::HAlign::LEFT);
    _goalLab->setTouchable(false);
    _goalLab->setPos(kFrameX + kValueX, kFrameY + kRowTop[0] + (kRowH[0] - 34) / 2);
    _content->addChild(_goalLab);
    _stars = std::make_shared<HBox>();
    _stars->setSpacing(3);
    _stars->setTouchable(false);
    _content->addChild(_stars);
    _descLab = std::make_shared<GameLab>(400, 30, "", TM::DEFAULT_FONT, 18, TM::COLOR_BROWN, false, 4);
    _descLab->setHAlign(engine::HAlign::LEFT);
    _descLab->setAutoSize(engine::TextFieldAutoSize::Vertical);
    _descLab->setTouchable(false);
    _content->addChild(_descLab);

    _timeWood = std::make_shared<TimeWood>();
    _timeWood->setPos(kFrameX + kFrameW - _timeWood->width() - 10, 0);
    _content->addChild(_timeWood);

    const double btnY = kFrameY + kFrameH + 8;
    _confirmBtn = TM::createLab7Btn("进入");
    _confirmBtn->setPos(kFrameX + (kFrameW - _confirmBtn->width()) / 2, btnY);
    _confirmL = _confirmBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onEnter(); });
    _content->addChild(_confirmBtn);
    _getBonusBtn = TM::createLab7Btn("领取奖励");
    _getBonusBtn->setPos(_confirmBtn->x(), btnY);
    _getBonusL = _getBonusBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onClaim(); });
    _content->addChild(_getBonusBtn);

    _retryBtn = std::make_shared<BonusLevelRetryBtn>();
    _retryBtn->setPos(_confirmBtn->x() - _retryBtn->width() - 30, btnY);
    _retryBtn->setOnPress([this] { enterBattle(); });
    _retryBtn->setVisible(false);
    _content->addChild(_retryBtn);
    _retryByDiamondBtn = std::make_shared<RetryByDiamondBtn>();
    _retryByDiamondBtn->setPos(_confirmBtn->x() + _confirmBtn->width() + 30, btnY);
    _retryByDiamondBtn->setOnPress([this] { onRetryByDiamond(); });
    _retryByDiamondBtn->setVisible(false);
    _content->addChild(_retryByDiamondBtn);

    // Offline no request is sent: the built-in level is shown at once and can be entered, and the
    // reward row stays without items.
    if (!ConfigInfo::ISNET) {
        update(OFFLINE_LEVEL);
        setButtons(Buttons::Enter);
        return;
    }
    // Hidden until loadInfo has values to show; the spinner started here is stopped there.
    _content->setVisible(false);
    LoadingSpinner::show();
    UrlLoaderService::getTrialInfo(screenReply(_alive, [this](const nlohmann::json& data) { loadInfo(data); }));
}

BonusLevelPanel::~BonusLevelPanel() = default;

// Two points of difficulty make one 小星1, an odd point adds one 小星3, and 小星2 fills up to five.
// Difficulty 7 gives three, one and one. Clamping to 0 to 10 keeps the result at exactly five
// names and keeps a negative value from becoming a huge vector size.
std::vector<std::string> BonusLevelPanel::starNames(int difficulty) {
    const int d = std::clamp(difficulty, 0, 10);
    std::vector<std::string> out(std::size_t(d / 2), "小星1");
    if (d % 2 == 1) out.emplace_back("小星3");
    while (out.size() < 5) out.emplace_back("小星2");
    return out;
}

void BonusLevelPanel::update(int levelId) {
    _levelID = levelId;
    // A level the tables lack (a reply's) shows no goal and cannot be entered.
    _sceneSDS = StaticData::hasRow("sceneLevel", levelId) ? StaticData::getSceneLevel(levelId) : nullptr;
    if (!_sceneSDS) engine::trace("[training level] no scene level " + std::to_string(levelId));
    _goalLab->setText("击破" + std::to_string(_sceneSDS ? _sceneSDS->killNumber() : 0) + "个木头人！");
    _descLab->setText(GameUtils::toNNNNTxt(_sceneSDS ? _sceneSDS->desc().value_or("") : ""));
    // Placed after setText because the label grows with its text. At a height of 40 the offset in
    // the row is (112 - 40) / 2 = 36, so y is 60 + 124 + 36 = 220.
    _descLab->setPos(kFrameX + kValueX, kFrameY + kRowTop[2] + (kRowH[2] - _descLab->height()) / 2);
    // Old stars go first, so a second call does not add to them. The box is positioned after
    // refilling, when its height is that of the new stars.
    _stars->removeAll(true);
    for (const auto& name : starNames(_sceneSDS ? _sceneSDS->difficulty() : 0))
        if (auto star = TM::createImage(TM::ATLAS_MAIN_UI, name)) _stars->add(star);
    _stars->setPos(kFrameX + kValueX, kFrameY + kRowTop[1] + (kRowH[1] - _stars->height()) / 2);
}

// A non-zero beginLeft wins over the status: with beginLeft 5 and status 2 the result is still
// Waiting, not Claim.
BonusLevelPanel::Buttons BonusLevelPanel::buttonsFor(int beginLeft, int status) {
    if (beginLeft != 0) return Buttons::Waiting;
    switch (status) {
        case 0:
        case 1: return Buttons::Enter;
        case 2: return Buttons::Claim;
        case 3: return Buttons::Done;
        default: return Buttons::Unknown;
    }
}

void BonusLevelPanel::loadInfo(const nlohmann::json& data) {
    // Comes before the disposed test, so the spinner started by the constructor is stopped even
    // when the panel can no longer be filled.
    LoadingSpinner::hide();
    if (_disposed) return;
    // Has to run before the button state is chosen, since it sets _sceneSDS, which decides below
    // whether Enter is allowed.
    update(detail::recordInt(data, "trialId"));
    // A row from an earlier reply is taken out first, or the two would lie on top of each other.
    if (_rewardRow) _rewardRow->removeFromParent(true);
    _rewardRow = RewardViews::getListViewByDropGroupItems(
        GameUtils::splitRewardString(detail::recordText(data, "reward")), _content.get(), 40);
    _rewardRow->setPos(kFrameX + kValueX, kFrameY + kRowTop[3] + 14);
    // Kept for onRetryByDiamond, which passes this amount on as the price.
    _retryCost = detail::recordInt(data, "retryCost");
    _retryByDiamondBtn->updateRetryCost(_retryCost);
    _timeWood->updateTimeLab(detail::recordText(data, "desc"));
    const int status = detail::recordInt(data, "status");
    auto line = buttonsFor(detail::recordInt(data, "beginLeft"), status);
    if (line == Buttons::Unknown)
        engine::trace("[training level] unknown trial status " + std::to_string(status) + "; nothing can be done");
    // Downgraded after the trace above, so a level the tables lack is not reported as an unknown
    // status; update has already traced it.
    if (line == Buttons::Enter && !_sceneSDS) line = Buttons::Unknown;
    setButtons(line);
    _retryBtn->setVisible(false);
    _retryByDiamondBtn->setVisible(false);
    _confirmBtn->setVisible(true);
    _content->setVisible(true);
}

// Each button is enabled in one state only. Waiting, Done and Unknown therefore leave both
// disabled, and Unknown keeps the caption of Enter.
void BonusLevelPanel::setButtons(Buttons line) {
    _getBonusBtn->setVisible(line == Buttons::Claim);
    EnableUtils::setButtonEnable(_getBonusBtn, line == Buttons::Claim);
    EnableUtils::setButtonEnable(_confirmBtn, line == Buttons::Enter);
    _confirmBtn->setContent(line == Buttons::Waiting                        ? "等待开启"
                            : line == Buttons::Claim || line == Buttons::Done ? "已达成"
                                                                              : "进入");
    // The claim button stands where the enter button does.
    _confirmBtn->setVisible(line != Buttons::Claim);
}

void BonusLevelPanel::onEnter() {
    // The hub binds this event to hide the red dot of a type 6 tab. It is sent before the battle
    // is requested, because that switches the panel state. A retry calls enterBattle directly and
    // sends no event.
    GameUtils::myInfo().dispatchEventWith(MyEvent::HAS_TRY_BONUS_LEVEL);
    enterBattle();
}

void BonusLevelPanel::enterBattle() {
    // Without a table row there is no level to play, so the request is dropped.
    if (!_sceneSDS) return;
    Q::setPanelState(Q::STATE_WOODMAN_GAME, WoodManStateData{0, _levelID});
}

void BonusLevelPanel::onClaim() {
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips(detail::OFFLINE_TEXT);
        return;
    }
    LoadingSpinner::show();
    // The spinner and the granted bonus do not depend on this panel, so both are handled even if
    // the player has left it. Only the button change needs the panel, and the weak pointer tells
    // whether it still exists; this must not be used before that test.
    UrlLoaderService::rcvTrialReward([this, alive = std::weak_ptr<int>(_alive)](const nlohmann::json& data) {
        LoadingSpinner::hide();
        GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(data));
        if (alive.lock()) setButtons(Buttons::Done);
    });
}

void BonusLevelPanel::onRetryByDiamond() {
    // Hands over the price, the request to send and the follow-up. The follow-up starts the battle
    // only if the panel is still alive when it runs.
    detail::sendPaidWithJade(
        _retryCost, [](UrlLoaderService::Callback onSuc) { UrlLoaderService::trialRetryByDiamond(std::move(onSuc)); },
        [this, alive = std::weak_ptr<int>(_alive)](const nlohmann::json&) {
            if (alive.lock()) enterBattle();
        });
}

void BonusLevelPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    // Dropping the owning pointer makes every weak copy held by a pending reply expire, so late
    // claim and retry replies no longer reach this object.
    _alive.reset();
    // Both listeners capture a bare this, so they come off before the base class disposes the
    // display tree.
    if (_confirmBtn) _confirmBtn->removeEventListener(_confirmL);
    if (_getBonusBtn) _getBonusBtn->removeEventListener(_getBonusL);
    if (_retryBtn) _retryBtn->dispose();
    if (_retryByDiamondBtn) _retryByDiamondBtn->dispose();
    _retryBtn.reset();
    _retryByDiamondBtn.reset();
    _stars.reset();
    _rewardRow.reset();
    _sceneSDS.reset();
    GameEventSubPanel::dispose();
}

}  // namespace varnholt
