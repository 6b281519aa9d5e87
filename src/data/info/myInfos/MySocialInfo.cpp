/*
 * Each setter stores its count before firing its event, so a listener reads the new value; the
 * caps are not applied, so 25 friends stay 25 against 20.
 */
#include "data/info/myInfos/MySocialInfo.h"

#include <algorithm>

#include "data/info/event/MyEvent.h"

namespace varnholt {

void MySocialInfo::setCurFriendNum(int count) {
    _curFriendNum = std::max(count, 0);
    fire(MyEvent::SOCIAL_FRIEND_CHANGE);
}

void MySocialInfo::setCurSendNum(int count) {
    _curSendNum = std::max(count, 0);
    fire(MyEvent::SOCIAL_SEND_CHANGE);
}

void MySocialInfo::setCurRecvNum(int count) {
    _curRecvNum = std::max(count, 0);
    fire(MyEvent::SOCIAL_RECV_CHANGE);
}

}  // namespace varnholt
