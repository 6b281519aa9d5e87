/*
 * Shows the arena title bonuses as a scrolling list beside the salary for yesterday's title, and
 * claims that salary. The constructor builds the fixed parts once; updateData() then marks the
 * rows and hands over to updateRight(), which redraws the title, the reward icons and the button
 * from the player state. A claim goes to the server, and its reply credits the player first and
 * redraws the right side only if the container still stands. The claimed flag and the _alive token
 * tie these steps together.
 */
#include "panelModules/pvpInfo/levelBonus/PvpLvBonusContainer.h"

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/PVPConst.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/PvpExpSDS.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/DisplayEvent.h"
#include "managers/TextureManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/pvpInfo/detail/TitledFrame.h"
#include "panelModules/pvpInfo/levelBonus/PvpLvBonusItemView.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "ui/TextAlert.h"
#include "ui/bonus/RewardViews.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

constexpr double kListX = 14, kListY = 36;
constexpr int kListW = 550, kListH = 436, kTitleH = detail::TITLED_FRAME_STRIP_H;
// The right side starts at 14 + 550 + 12 = 576 and, 250 wide, ends at 826.
constexpr double kRightX = kListX + kListW + 12;
constexpr int kRightW = 250;
constexpr double kRewardScale = 0.7;
constexpr double kRewardSpacing = 20;
// The band of the salary's icons on the right side.
constexpr double kRewardTop = 150, kRewardBottom = 258;

std::shared_ptr<GameLab> brownLab(int w, int h, const std::string& text, int size) {
    return std::make_shared<GameLab>(w, h, text, TM::DEFAULT_FONT, size, TM::COLOR_BROWN);
}

}  // namespace

PvpLvBonusContainer::PvpLvBonusContainer() {
    auto note = brownLab(kListW, 26, "每日零点结算昨日俸禄", 18);
    note->setHAlign(engine::HAlign::LEFT);
    note->setPos(kListX + 6, 6);
    addChild(note);
    detail::addTitledFrame(*this, kListX, kListY, kListW, kListH, {{"爵位加成效果", kListW}}, 26);

    _list = std::make_shared<VScrollContainer>(5, PvpLvBonusItemView::H);
    // The view is 436 - 48 - 6 = 382 px high, while ten rows of 84 px need at least 840, so the
    // list has to scroll.
    _list->setSize(PvpLvBonusItemView::W, kListH - kTitleH - 6);
    _list->setPos(kListX + 1, kListY + kTitleH + 2);
    addChild(_list);
    // Filled from the highest level down, so _rows[0] is level 10 and level lv stands at index 10
    // - lv.
    for (int lv = BONUS_LEVELS; lv >= 1; --lv) {
        auto row = std::make_shared<PvpLvBonusItemView>(lv);
        _rows.push_back(row);
        _list->add(row);
    }
    // Has to follow the loop, as the end of the list is known only once the rows are in. It brings
    // the lowest levels into view first.
    _list->scrollToMax();

    // The right side: yesterday's title, its salary, the claim.
    _right = std::make_shared<engine::Sprite>();
    _right->setPos(kRightX, kListY);
    addChild(_right);
    _right->addChild(Scale9ImageFactory::getTextArea2(kRightW, kListH));
    const auto head = [&](const std::string& text, double y) {
        auto lab = brownLab(kRightW, 32, text, 26);
        lab->setPos(0, y);
        _right->addChild(lab);
    };
    const auto divider = [&](double y) {
        auto line = TM::getHTwoLine(kRightW - 24);
        line->setPos(12, y);
        _right->addChild(line);
    };
    head("昨日爵位", 14);
    _lastTitleLab = PVPConst::createLvNameLab(24, " ");
    _right->addChild(_lastTitleLab);
    divider(100);
    head("爵位奖励", 112);
    _rewardBox = std::make_shared<engine::Sprite>();
    _right->addChild(_rewardBox);
    divider(kRewardBottom + 4);
    auto slogan = brownLab(kRightW, 28, "爵位越高，奖励越丰厚！", 20);
    slogan->setPos(0, 284);
    _right->addChild(slogan);
    _claimBtn = TM::createLab3Btn("领取俸禄", 24);
    _claimBtn->setPos((kRightW - _claimBtn->width()) / 2, 340);
    // The callback holds a bare this, which is why dispose() takes the listener off before it lets
    // the button go.
    _claimListener = _claimBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onClaim(); });
    _right->addChild(_claimBtn);
}

PvpLvBonusContainer::~PvpLvBonusContainer() = default;

void PvpLvBonusContainer::updateData(bool isGetLvReward) {
    for (const auto& row : _rows) row->updateData();
    // The flag only ever goes from false to true. After a claim here, a later updateData(false)
    // from a screen with older data leaves it true and the button stays disabled.
    if (!_isGetLvReward) _isGetLvReward = isGetLvReward;
    updateRight();
}

void PvpLvBonusContainer::updateRight() {
    const auto& my = GameUtils::myInfo();
    _lastTitleLab->setText(PVPConst::getFullPvpName(my.lastPvpLv, my.lastPvpWinCount));
    _lastTitleLab->setColor(PVPConst::getLvLabColor(my.lastPvpLv));
    // Centred anew after each text change, since the label's width depends on the title.
    _lastTitleLab->setPos((kRightW - _lastTitleLab->width()) / 2, 58);

    // The old icons go first, or each update would stack another row on them. The pointer is
    // cleared too and stays null when there is no salary.
    _rewardBox->removeChildren(0, -1, true);
    _rewardRow.reset();
    if (my.lastPvpLv > 0) {
        const auto row = StaticData::getPvpExp(my.lastPvpLv);
        // The spacing is divided by the scale applied below: 20 / 0.7 is about 28.6, which shrinks
        // back to 20 on screen. A level without a table row asks for drop group 0.
        _rewardRow = RewardViews::getListViewByDropGroup(row ? row->dailyBonus() : 0, _rewardBox.get(),
                                                         kRewardSpacing / kRewardScale);
        if (_rewardRow) {
            // Centred between the heading and the lower divider.
            _rewardRow->setScale(kRewardScale);
            // Measured after scaling, in _right's coordinates. The difference between bounds and
            // row position is how far the visible content lies from the row's origin: content 100
            // wide and 5 px off gives x = 75 - 5 = 70, so it spans 75 to 175 of 250. This relies
            // on _rewardBox staying unscaled at (0, 0) in _right.
            const auto bounds = _rewardRow->getBounds(_right.get());
            _rewardRow->setPos((kRightW - bounds.width) / 2 - (bounds.x - _rewardRow->x()),
                               (kRewardTop + kRewardBottom - bounds.height) / 2 - (bounds.y - _rewardRow->y()));
        }
    }

    // No title yesterday outranks the claimed flag, so the button then reads "暂无俸禄" even if the
    // flag is set.
    if (my.lastPvpLv <= 0) {
        _claimBtn->setContent("暂无俸禄");
        EnableUtils::setButtonEnable(_claimBtn, false);
    } else if (_isGetLvReward) {
        _claimBtn->setContent("已领取");
        EnableUtils::setButtonEnable(_claimBtn, false);
    } else {
        _claimBtn->setContent("领取俸禄");
        EnableUtils::setButtonEnable(_claimBtn, true);
    }
}

void PvpLvBonusContainer::onClaim() {
    if (!ConfigInfo::ISNET) {
        TextAlert::showTextTips("离线模式无法连接服务器");
        return;
    }
    LoadingSpinner::show();
    // The reply may come after the container is gone, so the callback takes a weak reference to
    // _alive beside the bare this.
    UrlLoaderService::getArenaLvReward([this, alive = std::weak_ptr<int>(_alive)](const nlohmann::json& data) {
        LoadingSpinner::hide();
        // The salary is the player's whether or not the screen still stands.
        GameUtils::addBonusByServerData(GameUtils::bonusListFromJson(data));
        GameUtils::myInfo().isGetPvpLvReward = true;
        // Nothing above this check may touch a member. The player state above is already marked as
        // claimed, so that survives a closed screen.
        if (!alive.lock()) return;
        _isGetLvReward = true;
        updateRight();
    });
}

void PvpLvBonusContainer::dispose() {
    // Dropped first, so a claim reply still under way finds the token expired and leaves the
    // disposed labels and button alone.
    _alive.reset();
    if (_claimBtn) _claimBtn->removeEventListener(_claimListener);
    _claimBtn.reset();
    _rows.clear();
    _list.reset();
    _rewardRow.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
