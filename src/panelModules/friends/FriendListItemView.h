#pragma once
// One player card of the friend list and the friend search, 392 × 92 on the
// text-area frame: the player's head row (his main hero's icon, name, level
// and fight power) and one 86-wide button at the right chosen by the mode —
// "送酒" on the friend list (hidden once a drink went to him today), "删除"
// in delete mode, "添加" on a search result ("已是好友" in its place for a
// friend already, and gone once the request went out). The contents are
// built the first time the list shows the card; a mode set before that
// applies then.
//
// Each action shows the spinner and sends its request; on success the card
// updates the player state's counters, shows its toast and, for a drink or a
// delete, dispatches a FriendEvent. A refusal is the shared request handling's
// and leaves the card as it was. A tap on the hero icon opens the player's
// info popup with his line-up.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IScrollListItem.h"

namespace varnholt {

class AlphaGameBtn;
class GameLab;
class LabBtn;
class PlayerInfo;
class PlayerInfoContentView;

class FriendListItemView : public engine::Sprite, public IScrollListItem {
public:
    static constexpr int BUTTON_STATUS_ADD = 1;
    static constexpr int BUTTON_STATUS_DEL = 2;
    static constexpr int BUTTON_STATUS_SEND = 3;
    static constexpr int W = 392;
    static constexpr int H = 92;

    FriendListItemView(std::shared_ptr<PlayerInfo> info, int status);
    ~FriendListItemView() override;

    [[nodiscard]] int status() const { return _status; }
    // Recorded now, shown once the card is built.
    void setStatus(int status);
    void showButton();
    void onShown() override;
    void dispose() override;

    [[nodiscard]] bool built() const { return _built; }
    [[nodiscard]] const std::shared_ptr<PlayerInfo>& info() const { return _info; }
    [[nodiscard]] const std::shared_ptr<PlayerInfoContentView>& head() const { return _head; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& sendBtn() const { return _sendBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& delBtn() const { return _delBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& addBtn() const { return _addBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& friendLab() const { return _friendLab; }

private:
    void onSend();
    void onDel();
    void onAdd();

    std::shared_ptr<PlayerInfo> _info;
    int _status;
    bool _built = false;
    bool _disposed = false;
    // The friend request went out: "添加" stays hidden.
    bool _requested = false;
    std::shared_ptr<AlphaGameBtn> _frameBtn;
    std::shared_ptr<PlayerInfoContentView> _head;
    std::shared_ptr<LabBtn> _sendBtn, _delBtn, _addBtn;
    std::shared_ptr<GameLab> _friendLab;
    engine::ListenerHandle _headL, _sendL, _delL, _addL;
    // Replies that come after the card went away only change the player state.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
