#pragma once
// The messages tab "消息": the top line with the drinks left to give and to
// take and the friend count, and one row a message in the server's order, of
// the first friends::MAX_SHOWN (or "您暂时没有收到任何消息"). A row that is done goes; when the last one goes
// and the server's list held no more than the rows shown, the player state
// fires MSG_ALL_DEALED, which takes the tab's dot away (messages past the
// shown ones are still waiting on the server). The list is fetched on every
// onAdd; offline the tab shows as for no messages.
#include <cstddef>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "panelModules/friends/FriendTab.h"

namespace varnholt {

class FriendMsgItemView;
class FriendTopLine;
class GameLab;
class VScrollContainer;

class FriendMsgContainer : public FriendTab {
public:
    static constexpr const char* NO_MESSAGES_TEXT = "您暂时没有收到任何消息";
    static constexpr int LIST_W = 796;

    FriendMsgContainer();
    ~FriendMsgContainer() override;

    void onAdd() override;
    void dispose() override;
    // Builds the rows from the message-list reply.
    void loadList(const nlohmann::json& data);

    [[nodiscard]] const std::vector<std::shared_ptr<FriendMsgItemView>>& rows() const { return _rows; }
    [[nodiscard]] const std::shared_ptr<FriendTopLine>& topLine() const { return _top; }
    [[nodiscard]] const std::shared_ptr<GameLab>& emptyLab() const { return _emptyLab; }
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& list() const { return _list; }

private:
    void removeRow(FriendMsgItemView* row);
    void clearRows();

    bool _disposed = false;
    std::shared_ptr<FriendTopLine> _top;
    std::shared_ptr<GameLab> _emptyLab;
    std::shared_ptr<VScrollContainer> _list;
    std::vector<std::shared_ptr<FriendMsgItemView>> _rows;
    // Messages of the server's list past the ones shown.
    std::size_t _notShown = 0;
    std::vector<engine::ListenerHandle> _rowListeners;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
