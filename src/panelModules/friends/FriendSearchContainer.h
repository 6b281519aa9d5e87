#pragma once
// The search tab "添加": a name typed into the search frame, "查找" sends it as
// typed (an empty text too), and every player found becomes a card in add
// mode, two to a line in the server's order. No match: the toast
// "没有符合条件的玩家". The tab opens empty with its prompt each time it is
// chosen. Offline a search finds nobody.
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/EventDispatcher.h"
#include "panelModules/friends/FriendTab.h"

namespace engine {
class TextInput;
}

namespace varnholt {

class FriendListItemView;
class GameLab;
class LabBtn;
class VScrollContainer;

class FriendSearchContainer : public FriendTab {
public:
    static constexpr const char* PROMPT = "输入玩家名称进行查找";
    static constexpr const char* NO_MATCH = "没有符合条件的玩家";

    FriendSearchContainer();
    ~FriendSearchContainer() override;

    void search();
    // Builds the cards from the search reply.
    void loadResults(const nlohmann::json& data);
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<GameLab>& promptLab() const { return _prompt; }
    [[nodiscard]] const std::shared_ptr<engine::TextInput>& input() const { return _input; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& searchBtn() const { return _searchBtn; }
    [[nodiscard]] const std::vector<std::shared_ptr<FriendListItemView>>& cards() const { return _cards; }

private:
    bool _disposed = false;
    std::shared_ptr<GameLab> _prompt;
    std::shared_ptr<engine::TextInput> _input;
    std::shared_ptr<LabBtn> _searchBtn;
    std::shared_ptr<VScrollContainer> _list;
    std::vector<std::shared_ptr<FriendListItemView>> _cards;
    engine::ListenerHandle _searchL;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
