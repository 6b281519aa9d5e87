#include "data/info/myInfos/MySocialInfo.h"

#include "data/info/event/MyEvent.h"

namespace varnholt {

void MySocialInfo::setCurFriendNum(int count) {
    _curFriendNum = count;
    fire(MyEvent::SOCIAL_FRIEND_CHANGE);
}

void MySocialInfo::setCurSendNum(int count) {
    _curSendNum = count;
    fire(MyEvent::SOCIAL_SEND_CHANGE);
}

void MySocialInfo::setCurRecvNum(int count) {
    _curRecvNum = count;
    fire(MyEvent::SOCIAL_RECV_CHANGE);
}

}  // namespace varnholt
