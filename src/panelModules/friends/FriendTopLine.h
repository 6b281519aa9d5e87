#pragma once
// The top line of the friend list and the messages: "点击主将头像查看主公信息"
// on the left, then what is left of today's drinks to give ("可送酒：n/15"),
// on the messages tab also of the drinks to take ("可饮酒：n/10"), and the
// friends ("好友数：n/20"). Each count shows the player state as it stands
// and is rewritten whenever its counter fires its event.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace varnholt {

class GameLab;

class FriendTopLine : public engine::Sprite {
public:
    static constexpr const char* HINT = "点击主将头像查看主公信息";

    explicit FriendTopLine(bool withRecv);
    ~FriendTopLine() override;
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<GameLab>& hintLab() const { return _hint; }
    [[nodiscard]] const std::shared_ptr<GameLab>& sendLab() const { return _send; }
    // Null on the friend list.
    [[nodiscard]] const std::shared_ptr<GameLab>& recvLab() const { return _recv; }
    [[nodiscard]] const std::shared_ptr<GameLab>& friendLab() const { return _friend; }

private:
    void refresh();

    std::shared_ptr<GameLab> _hint, _send, _recv, _friend;
    engine::ListenerHandle _sendL, _recvL, _friendL;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
