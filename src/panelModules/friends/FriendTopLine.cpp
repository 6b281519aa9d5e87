#include "panelModules/friends/FriendTopLine.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "managers/TextureManager.h"
#include "toolkit/slComponent/GameLab.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

using TM = TextureManager;

constexpr double kGap = 18;

// What is still to give or take of a day's cap: none once the server counts as
// many as the cap or more.
std::string leftOf(int cap, int used) { return std::to_string(std::max<std::int64_t>(std::int64_t{cap} - used, 0)); }

std::shared_ptr<GameLab> lineLab(const std::string& text = "") {
    auto lab = std::make_shared<GameLab>(40, 28, text, TM::DEFAULT_FONT, 20, TM::COLOR_BROWN);
    lab->setAutoSize(engine::TextFieldAutoSize::Horizontal);
    return lab;
}

}  // namespace

FriendTopLine::FriendTopLine(bool withRecv) {
    _hint = lineLab(HINT);
    addChild(_hint);
    for (auto* lab : {&_send, &_recv, &_friend}) {
        if (lab == &_recv && !withRecv) continue;
        *lab = lineLab();
        addChild(*lab);
    }
    auto& my = GameUtils::myInfo();
    // Bound to the line: a line dropped without dispose() is never refreshed.
    const auto onChange = [this](engine::Event&) { refresh(); };
    _sendL = my.addEventListener(MyEvent::SOCIAL_SEND_CHANGE, _alive, onChange);
    _friendL = my.addEventListener(MyEvent::SOCIAL_FRIEND_CHANGE, _alive, onChange);
    if (withRecv) _recvL = my.addEventListener(MyEvent::SOCIAL_RECV_CHANGE, _alive, onChange);
    refresh();
}

FriendTopLine::~FriendTopLine() = default;

void FriendTopLine::refresh() {
    const auto& my = GameUtils::myInfo();
    _send->setText("可送酒：" + leftOf(my.totalSendNum, my.curSendNum()) + "/" + std::to_string(my.totalSendNum));
    if (_recv)
        _recv->setText("可饮酒：" + leftOf(my.totalRecvNum, my.curRecvNum()) + "/" + std::to_string(my.totalRecvNum));
    _friend->setText("好友数：" + std::to_string(my.curFriendNum()) + "/" + std::to_string(my.totalFriendNum));
    // Side by side after the hint, each as wide as its text.
    double x = _hint->width() + kGap;
    for (const auto& lab : {_send, _recv, _friend}) {
        if (!lab) continue;
        lab->setX(x);
        x += lab->width() + kGap;
    }
}

void FriendTopLine::dispose() {
    auto& my = GameUtils::myInfo();
    for (auto* handle : {&_sendL, &_recvL, &_friendL})
        if (handle->valid()) {
            my.removeEventListener(*handle);
            *handle = {};
        }
    _alive.reset();
    engine::Sprite::dispose();
}

}  // namespace varnholt
