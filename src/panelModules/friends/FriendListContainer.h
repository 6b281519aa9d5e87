#pragma once
// The friend-list tab "好友": the top line with the drinks left to give and
// the friend count, the toggle "删除好友"/"取消" of the delete mode, and the
// friends two to a line in the server's order, of the first friends::MAX_SHOWN
// (or the no-friends text); the friend count is the whole list's. The
// list is fetched again on every onAdd and after each delete; the delete mode
// starts off and survives those reloads. Offline nothing is fetched and the
// tab shows as for an empty list.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "panelModules/friends/FriendTab.h"

namespace varnholt {

class FriendListItemView;
class FriendTopLine;
class GameLab;
class LabBtn;
class VScrollContainer;

class FriendListContainer : public FriendTab {
public:
    static constexpr const char* NO_FRIENDS_TEXT = "您还没有好友。可通过<挑战关卡>或<查找好友>，发现更多好友!";

    FriendListContainer();
    ~FriendListContainer() override;

    void onAdd() override;
    void dispose() override;

    // Builds the cards from the friend-list reply.
    void loadList(const nlohmann::json& data);
    void toggleDeleteMode();

    [[nodiscard]] bool deleteMode() const { return _deleteMode; }
    [[nodiscard]] const std::vector<std::shared_ptr<FriendListItemView>>& cards() const { return _cards; }
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& list() const { return _list; }
    [[nodiscard]] const std::shared_ptr<FriendTopLine>& topLine() const { return _top; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& toggleBtn() const { return _toggleBtn; }
    [[nodiscard]] const std::shared_ptr<GameLab>& emptyLab() const { return _emptyLab; }

private:
    void clearCards();

    bool _deleteMode = false;
    bool _disposed = false;
    std::shared_ptr<FriendTopLine> _top;
    std::shared_ptr<LabBtn> _toggleBtn;
    std::shared_ptr<GameLab> _emptyLab;
    std::shared_ptr<VScrollContainer> _list;
    std::vector<std::shared_ptr<FriendListItemView>> _cards;
    std::vector<engine::ListenerHandle> _cardListeners;
    engine::ListenerHandle _toggleL;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
