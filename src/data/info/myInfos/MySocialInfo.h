#pragma once
// The social part of the player state: the friend count and today's stamina
// gifts sent ("送酒") and accepted ("饮酒"), with their caps. The friend
// screens set the counts from their lists and move them with each action.
#include "data/info/myInfos/MyLevelInfo.h"

namespace varnholt {

class MySocialInfo : public MyLevelInfo {
public:
    int totalFriendNum = 20;
    int totalSendNum = 15;
    int totalRecvNum = 10;

    // Each fires its event on every assignment; a count below 0 (a server's
    // garbage) is kept as 0.
    [[nodiscard]] int curFriendNum() const { return _curFriendNum; }
    void setCurFriendNum(int count);
    [[nodiscard]] int curSendNum() const { return _curSendNum; }
    void setCurSendNum(int count);
    [[nodiscard]] int curRecvNum() const { return _curRecvNum; }
    void setCurRecvNum(int count);

private:
    int _curFriendNum = 0;
    int _curSendNum = 0;
    int _curRecvNum = 0;
};

}  // namespace varnholt
