#pragma once
// The account button of the login screen in builds with our own e-mail
// accounts: the remembered e-mail, or "未登录" / "未绑定账号" without one, on the
// login-panel button look with the arrow. The label starts at 20 pt and loses
// a point at a time until it fits between the arrow and as much room on the
// left (the button less 10 px without the arrow). It follows
// ACCOUNT_NAME_CHANGE of the player state for its whole life; a tap re-emits
// TRIGGERED.
#include <string>

#include "login/detail/ArrowButton.h"

namespace varnholt {

class AccountBtn : public detail::ArrowButton {
public:
    static constexpr double FONT_SIZE = 20;
    static inline const std::string TEXT_NOT_LOGGED_IN = "未登录";
    static inline const std::string TEXT_NOT_BOUND = "未绑定账号";
    // The space between the label's room and the arrow.
    static constexpr double ARROW_GAP = 4;

    AccountBtn();
    ~AccountBtn() override;

    void update();
    // The width the label must fit in.
    [[nodiscard]] double labelRoom() const;

    void dispose() override;

private:
    engine::ListenerHandle _nameChange;
};

}  // namespace varnholt
