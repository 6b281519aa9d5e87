#pragma once
// One row of the messages tab, 796 × 92 on the text-area frame: the sender's
// head row, a double line, the time and the type's label in a translucent
// box, and "忽略" and "接受" at the right. Built the first time the list shows
// it.
//
// "接受" settles the message (a friend request: one friend more; a drink: +2
// stamina and one drink taken, then "回赠" in its place while the sender has
// not had a drink from the player today, else the row is done); "回赠" gives
// a drink back; "忽略" drops the message. Each shows the spinner; a refusal
// shows the server's text, and the row stays for the statuses 60 and 65 and
// is done for any other. A done row dispatches a FriendMsgEvent. "接受" on a
// message of an unknown type does nothing.
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "panelModules/friends/FriendMsgData.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace varnholt {

class GameLab;
class LabBtn;
class PlayerInfoContentView;

class FriendMsgItemView : public engine::Sprite, public IScrollListItem {
public:
    static constexpr int W = 796;
    static constexpr int H = 92;

    explicit FriendMsgItemView(FriendMsgData message);
    ~FriendMsgItemView() override;

    void onShown() override;
    void dispose() override;

    [[nodiscard]] const FriendMsgData& message() const { return _msg; }
    [[nodiscard]] bool built() const { return _built; }
    [[nodiscard]] const std::shared_ptr<PlayerInfoContentView>& head() const { return _head; }
    [[nodiscard]] const std::shared_ptr<GameLab>& timeLab() const { return _timeLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& typeLab() const { return _typeLab; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& ignoreBtn() const { return _ignoreBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& acceptBtn() const { return _acceptBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& giveBackBtn() const { return _giveBackBtn; }

private:
    void onAccept();
    void onGiveBack();
    void onIgnore();
    void onFailed(const nlohmann::json& failure);
    void report(const char* code);

    FriendMsgData _msg;
    bool _built = false;
    bool _disposed = false;
    std::shared_ptr<PlayerInfoContentView> _head;
    std::shared_ptr<GameLab> _timeLab, _typeLab;
    std::shared_ptr<LabBtn> _ignoreBtn, _acceptBtn, _giveBackBtn;
    engine::ListenerHandle _headL, _ignoreL, _acceptL, _giveBackL;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
