#pragma once
// The choice of an assisting player before a campaign battle
// (STATE_SELECT_ASSIST_FRIEND, entered by the level detail with the level's
// InGameStateData): a friend or another player the game server offers, whose
// main hero then fights beside the player's heroes. The cards stand two to a
// line in a scrolling list; at most one is chosen (a tap on the chosen card
// clears it). "确 定" starts the battle with the choice (none chosen: the toast
// "请先选择一个玩家"), "跳 过" without one; back returns to the chapter panel.
//
// The list comes from "/Mission/getUnionList" online; inside the tutorial and
// offline from four built-in players. An entry without a main hero can be
// neither drawn nor assist: it is left out with a trace line.
//
// A new panel is built on each entry of the state and disposed when hidden,
// so the choice never survives.
#include <any>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/EventDispatcher.h"
#include "managers/QelPanelManager.h"
#include "ui/AppPanel.h"

namespace varnholt {

class GameLab;
class LabBtn;
class PlayerInfo;
class SelectAssistFriendPanelView;
class VScrollContainer;

class SelectAssistFriendPanel : public AppPanel {
public:
    static inline const std::string TITLE = "联合作战";
    static inline const std::string HINT = "邀请一名好友或其他玩家的主将一起挑战";
    static inline const std::string LABEL_CONFIRM = "确 定";
    static inline const std::string LABEL_SKIP = "跳 过";
    static inline const std::string MSG_NO_CHOICE = "请先选择一个玩家";
    static constexpr int LIST_W = 923;
    static constexpr int LIST_H = 410;
    // The cards built at most (the server offers a few friends and strangers);
    // a longer list is cut with one trace line.
    static constexpr std::size_t MAX_CARDS = 100;
    static constexpr int SPACING = 12;
    static constexpr int BTN_W = 140;

    // The four built-in players of the tutorial and the offline mode, as the
    // server would send them (player objects with their main heroes).
    [[nodiscard]] static nlohmann::json builtInEntries();

    explicit SelectAssistFriendPanel(const std::string& panelName);
    ~SelectAssistFriendPanel() override;

    void initData(const std::any& data = {}) override;
    void show() override;
    void hide() override;
    void dispose() override;
    void onBack() override;

    // Fills the list from an array of player objects, in the order given.
    void fill(const nlohmann::json& players);
    // A tap on a card's background (also what the card's tap runs).
    void onCardTap(const std::shared_ptr<SelectAssistFriendPanelView>& card);
    void onConfirm();
    void onSkip();

    [[nodiscard]] const InGameStateData& data() const { return _data; }
    [[nodiscard]] const std::vector<std::shared_ptr<SelectAssistFriendPanelView>>& cards() const { return _cards; }
    [[nodiscard]] const std::shared_ptr<PlayerInfo>& choice() const { return _choice; }
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& list() const { return _list; }
    [[nodiscard]] const std::shared_ptr<GameLab>& titleLab() const { return _titleLab; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& confirmBtn() const { return _confirmBtn; }
    [[nodiscard]] const std::shared_ptr<LabBtn>& skipBtn() const { return _skipBtn; }

private:
    void clearCards();
    void startBattle();

    InGameStateData _data;
    std::shared_ptr<PlayerInfo> _choice;
    std::vector<std::shared_ptr<SelectAssistFriendPanelView>> _cards;
    std::vector<engine::ListenerHandle> _cardListeners;
    std::shared_ptr<VScrollContainer> _list;
    std::shared_ptr<GameLab> _titleLab;
    std::shared_ptr<GameLab> _hintLab;
    std::shared_ptr<LabBtn> _confirmBtn;
    std::shared_ptr<LabBtn> _skipBtn;
    engine::ListenerHandle _confirmListener, _skipListener;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    bool _disposed = false;
};

}  // namespace varnholt
