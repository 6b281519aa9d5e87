#pragma once
// One message of the messages tab: who sent it, its type (a friend request
// or a drink received), the server's time text and its id.
#include <memory>
#include <string>

namespace varnholt {

class PlayerInfo;

struct FriendMsgData {
    static constexpr int MSG_TYPE_ADD = 1;
    static constexpr int MSG_TYPE_RECIVE_AP = 3;

    std::shared_ptr<PlayerInfo> info;
    int type = 0;
    std::string time;
    long long id = 0;

    // "好友申请", "收到体力", or empty for any other type.
    [[nodiscard]] std::string typeLabel() const {
        if (type == MSG_TYPE_ADD) return "好友申请";
        if (type == MSG_TYPE_RECIVE_AP) return "收到体力";
        return "";
    }
};

}  // namespace varnholt
