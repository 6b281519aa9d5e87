#pragma once
// What a player card of the friend screens reports when its action succeeded:
// FRIEND_BUTTON_CLICK with the code "send_ok" (a drink given) or "del_ok"
// (the friend removed).
#include <string>

#include "engine/core/Event.h"

namespace varnholt {

class FriendEvent : public engine::Event {
public:
    static constexpr const char* FRIEND_BUTTON_CLICK = "FRIEND_BUTTON_CLICK";
    static constexpr const char* CODE_SEND_OK = "send_ok";
    static constexpr const char* CODE_DEL_OK = "del_ok";

    explicit FriendEvent(std::string code) : engine::Event(FRIEND_BUTTON_CLICK), _code(std::move(code)) {}
    [[nodiscard]] const std::string& code() const { return _code; }

private:
    std::string _code;
};

}  // namespace varnholt
