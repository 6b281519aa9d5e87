#pragma once
// What a message row reports once it is done: FRIEND_MSG with the code
// "add_friend" (request accepted), "send_back" (drink given back) or
// "del_msg" (settled or ignored). The tab removes the row on any code.
#include <string>

#include "engine/core/Event.h"

namespace varnholt {

class FriendMsgEvent : public engine::Event {
public:
    static constexpr const char* FRIEND_MSG = "FRIEND_MSG";
    static constexpr const char* CODE_ADD_FRIEND = "add_friend";
    static constexpr const char* CODE_SEND_BACK = "send_back";
    static constexpr const char* CODE_DEL_MSG = "del_msg";

    explicit FriendMsgEvent(std::string code) : engine::Event(FRIEND_MSG), _code(std::move(code)) {}
    [[nodiscard]] const std::string& code() const { return _code; }

private:
    std::string _code;
};

}  // namespace varnholt
