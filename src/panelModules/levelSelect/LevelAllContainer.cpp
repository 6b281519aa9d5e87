/*
 * Shows one chapter's story and three-star reward for one difficulty and lets the player claim
 * that reward. The constructor builds the fixed views; update stores the chapter and difficulty,
 * refills the story and the slots, and has refreshBtn derive the button from the player info. The
 * reply to a claim first records the bonus and the claimed flag there, then redraws the button if
 * the box still stands and shows the same choice.
 */
#include "panelModules/levelSelect/LevelAllContainer.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/controls/ScrollContainer.h"
#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/EnableUtils.h"
#include "toolkit/utils/StringUtils.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

// The reward's scene type on the server.
constexpr int kSceneTypeNormal = 1;
constexpr int kSceneTypeHard = 4;
// The row starts at 128, so 45-px slots end at 173 and the 50-px title at 178, both inside HEIGHT
// (182). A taller story box needs a larger HEIGHT too.
constexpr double kRewardY = LevelAllContainer::STORY_HEIGHT + 8;

}  // namespace

// The tables hold the line break as two characters, a backslash and an n. A text of a, that pair
// and b comes out as a, break, b, break.
std::string LevelAllContainer::storyText(const std::string& desc) {
    std::string text;
    for (const auto& piece : StringUtils::split(StringUtils::replaceAll(desc, "\\n", "\n"), '\n')) text += piece + "\n";
    return text;
}

LevelAllContainer::LevelAllContainer() {
    if (auto back = Scale9ImageFactory::getAlphaLabBG(STORY_WIDTH, STORY_HEIGHT)) addChild(back);
    _scroller = std::make_shared<engine::ScrollContainer>();
    _scroller->setSize(STORY_WIDTH - 16, STORY_HEIGHT - 12);
    _scroller->setPos(8, 6);
    _scroller->setHorizontalScrollPolicy(engine::ScrollPolicy::OFF);
    addChild(_scroller);
    _storyLab = std::make_shared<GameLab>(STORY_WIDTH - 20, 20, "", TM::DEFAULT_FONT, 18, 0xFEF5D8, false, 4);
    // The label starts 20 px high and grows with its text; that growth is what gives the scroller
    // something to scroll.
    _storyLab->setAutoSize(engine::TextFieldAutoSize::Vertical);
    _storyLab->setHAlign("left");
    _storyLab->setVAlign("top");
    _scroller->addChild(_storyLab);

    auto title = std::make_shared<GameLab>(60, 50, "全三星\n奖励", TM::DEFAULT_FONT, 18, 0x63381E);
    title->setPos(4, kRewardY);
    title->setTouchable(false);
    addChild(title);
    _rewardRow = std::make_shared<engine::Sprite>();
    _rewardRow->setPos(72, kRewardY);
    addChild(_rewardRow);
    _claimBtn = TM::createLab3Btn("领取", 22, false, 100, 44);
    _claimBtn->setPos(STORY_WIDTH - 100, kRewardY);
    _claimListener = _claimBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onClaim(); });
    addChild(_claimBtn);
}

LevelAllContainer::~LevelAllContainer() = default;

// A chapter without a row leaves the story and the reward row empty, while the button still
// follows the player info.
void LevelAllContainer::update(int sceneId, bool hard) {
    _sceneId = sceneId;
    _hard = hard;
    auto scene = StaticData::hasRow("scene", sceneId) ? StaticData::getScene(sceneId) : nullptr;
    _storyLab->setText(scene && scene->desc() ? storyText(*scene->desc()) : "");
    // Without this a new story would open at the offset to which the previous one was scrolled.
    _scroller->setVerticalScrollPosition(0);
    for (auto& slot : _rewardSlots) slot.view->removeFromParent(true);
    _rewardSlots.clear();
    if (scene) _rewardSlots = LevelDetailContainer::buildDropSlots(hard ? scene->hScenePerfectReward() : scene->scenePerfectReward(), true);
    // Slots stand 55 px apart from x 72, so five of them end at 337, just short of the button at
    // 340.
    LevelDetailContainer::placeDropSlots(*_rewardRow, _rewardSlots, REWARD_SPACING);
    refreshBtn();
}

// A claimed reward disables the button even though the chapter stays perfect, so both conditions
// are needed.
void LevelAllContainer::refreshBtn() {
    const auto& info = GameUtils::myInfo();
    const bool claimed = _hard ? info.isHSceneRewardGetted(_sceneId) : info.isSceneRewardGetted(_sceneId);
    _claimBtn->setContent(claimed ? "已领取" : "领取");
    EnableUtils::setButtonEnable(_claimBtn, !claimed && info.isScencePerfect(_sceneId, _hard));
}

void LevelAllContainer::onClaim() {
    // Offline no request is sent and none answers, so the spinner would stay.
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips(LevelDetailContainer::MSG_OFFLINE);
        return;
    }
    // The chapter and difficulty are copied because update may switch the box to another choice
    // before the reply comes; the reward must be booked on the one requested.
    std::weak_ptr<int> alive = _alive;
    const int sceneId = _sceneId;
    const bool hard = _hard;
    UrlLoaderService::getSceneReward(sceneId, hard ? kSceneTypeHard : kSceneTypeNormal,
                                     [this, alive, sceneId, hard](const nlohmann::json& data) {
                                         LoadingSpinner::hide();
                                         GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(data));
                                         auto& info = GameUtils::myInfo();
                                         if (hard) info.setHSceneRewardGetted(sceneId);
                                         else info.setSceneRewardGetted(sceneId);
                                         // The token is tested first: the two comparisons read
                                         // members, which may be gone once it has expired.
                                         if (!alive.expired() && sceneId == _sceneId && hard == _hard) refreshBtn();
                                     });
    LoadingSpinner::show();
}

void LevelAllContainer::dispose() {
    if (_claimBtn) _claimBtn->removeEventListener(_claimListener);
    // This drops the token the pending reply watches, so a late reply still books the reward but
    // leaves the box alone.
    _alive.reset();
    _rewardSlots.clear();
    engine::Sprite::dispose();
}

}  // namespace varnholt
