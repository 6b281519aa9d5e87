/*
 * Asks the server for the month's check-in state and turns the reply into a scrolling grid of
 * tiles with a count line. The constructor builds the board and title and sends the request;
 * loadState makes the tiles, marks the claimable and the taken ones and derives the counters. From
 * then on the panel hears of claims through HAS_GET_LOGIN_REWARD on the player info, which each
 * tile sends after a successful claim. onGotOne keeps the counters and the line in step without
 * asking the server again.
 */
#include "panelModules/gameEvent/mulityLogin/MulityLoginPanel.h"

#include <algorithm>

#include "data/config/ConfigInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/controls/Scale9Image.h"
#include "engine/core/SystemClock.h"
#include "engine/core/Trace.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/gameEvent/mulityLogin/MulityLoginItemView.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/MyScrollContainer.h"
#include "ui/LoadingSpinner.h"
#include "ui/Scale9ImageFactory.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

}  // namespace

MulityLoginPanel::MulityLoginPanel(int activityId) : GameEventSubPanel(activityId) {
    place(Scale9ImageFactory::getActivityFullBG(820, 500), -10, -5);
    place(Scale9ImageFactory::getActivityBG(780, 410), 10, 60);
    auto banner = TM::createImage(TM::ATLAS_MAIN_UI, "点击继续背景");
    if (banner) {
        banner->setWidth(320);
        place(banner, 240, 5);
    }
    _titleLab = std::make_shared<GameLab>(200, 26, monthTitle(), TM::DEFAULT_FONT, 18, 0xFFF04F);
    _titleLab->setAutoSize(engine::TextFieldAutoSize::BothDirections);
    // Centres the title on the banner's height, or on 40 px when the banner picture is missing.
    // The label sizes itself to its text, so its height is read after setAutoSize.
    place(_titleLab, 340, 5 + ((banner ? banner->height() : 40) - _titleLab->height()) / 2);
    if (!ConfigInfo::ISNET) return;
    LoadingSpinner::show();
    UrlLoaderService::getMulityLoginInfo(screenReply(_alive, [this](const nlohmann::json& data) { loadState(data); }));
}

MulityLoginPanel::~MulityLoginPanel() = default;

std::string MulityLoginPanel::monthTitle() { return std::to_string(engine::SystemClock::today().month) + "月签到奖励"; }

void MulityLoginPanel::loadState(const nlohmann::json& data) {
    _receivedList = detail::recordField(data, "rcvReward");
    _totalList = detail::recordField(data, "rewardInfo");
    _totalLogin = detail::recordInt(data, "totalLogin");
    // Anything but a list becomes an empty list, so the rest still runs: the count line appears
    // and the spinner is hidden. A null value is accepted without a trace.
    if (!_totalList.is_array()) {
        if (!_totalList.is_null()) engine::trace("[check-in] the day list is not a list; no tile is shown");
        _totalList = nlohmann::json::array();
    }
    _scrollContainer = std::make_shared<MyScrollContainer>();
    _scrollContainer->setSize(780, 400);
    _scrollContainer->setPos(35, 70);
    auto grid = std::make_shared<engine::Sprite>();
    int claimable = 0;
    _checkTime = 0;
    for (std::size_t i = 0; i < _totalList.size(); ++i) {
        const auto& entry = _totalList[i];
        const auto& reward = detail::recordField(entry, "reward");
        auto view = std::make_shared<MulityLoginItemView>(detail::recordInt(entry, "days"),
                                                          reward.is_string() ? reward.get<std::string>() : "");
        const int position = static_cast<int>(i);
        // Column is the remainder and row the whole quotient by five: position 7 gives column 2,
        // row 1, so the tile sits at (310, 155).
        view->setPos((position % 5) * STEP, (position / 5) * STEP);
        // Reached is judged by place in the list, not by the entry's "days" value: with a login
        // count of 3, positions 0, 1 and 2 are open.
        const bool reached = position < _totalLogin;
        view->setCanUse(reached);
        if (reached) ++claimable;
        grid->addChild(view);
        _views.push_back(view);
    }
    // Runs after each tile got its setCanUse, because setAlreadyGetted must have the last word: a
    // later setCanUse(true) would show the claimable frame on a taken tile again. Here the match
    // is by the tile's day number, not by position.
    for (const auto& view : _views)
        if (detail::listHoldsNumber(_receivedList, view->day())) {
            view->setAlreadyGetted();
            ++_checkTime;
        }
    // With 10 days reached and 7 of them taken, 3 are left to claim.
    _canGetCount = claimable - _checkTime;
    _scrollContainer->addChild(grid);
    _totalLoginLab = std::make_shared<GameLab>(300, 26, "", TM::DEFAULT_FONT, 18, TM::COLOR_BROWN);
    _totalLoginLab->setHAlign(engine::HAlign::LEFT);
    place(_totalLoginLab, 20, 18);
    showCount();
    addChild(_scrollContainer);
    LoadingSpinner::hide();
    auto& my = GameUtils::myInfo();
    my.totalLogin = _totalLogin;
    // A second loadState replaces the listener; with two of them one claim would be counted twice.
    if (_gotL.valid()) my.removeEventListener(_gotL);
    _gotL = my.addEventListener(MyEvent::HAS_GET_LOGIN_REWARD, [this](engine::Event&) { onGotOne(); });
}

// Needs the label that loadState creates, so it must not run before that.
void MulityLoginPanel::showCount() {
    _totalLoginLab->setHtmlText("本月累计签到" + GameLab::red(std::to_string(_checkTime)) + "次");
}

// One claim moves one day from claimable to taken. With one day left the count falls to 0 and the
// all-taken event goes out, before the line is redrawn.
void MulityLoginPanel::onGotOne() {
    --_canGetCount;
    if (_canGetCount <= 0) GameUtils::myInfo().dispatchEventWith(MyEvent::HAS_GET_ALL_LOGIN_REWARD);
    ++_checkTime;
    showCount();
}

void MulityLoginPanel::dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.reset();
    // The listener sits on the player info, which is not part of this panel, and its callback
    // holds a bare this; left there, a later claim would call into a dead panel.
    if (_gotL.valid()) GameUtils::myInfo().removeEventListener(_gotL);
    _gotL = {};
    _views.clear();
    GameEventSubPanel::dispose();
}

}  // namespace varnholt
