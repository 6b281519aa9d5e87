#pragma once
// The tower choice: a card per tower, left to right, under the rule that the
// first two towers share a day. The hub opens it closable from "调整难度" and
// in its must-choose form when the server reports no tower chosen; closing
// the must-choose form leads to the main menu, so the hub is never shown
// without a tower. A choice closes the popup.
#include <memory>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "ui/PopupPanelBase.h"

namespace varnholt {

class GameBtn;
class TowerGameSelectedItemView;

class TowerGameDifficultySelectedPanel : public PopupPanelBase {
public:
    static constexpr int W = 900;
    static constexpr int H = 550;
    static constexpr double CLOSE_INSET = 12;
    static constexpr double CARD_GAP = 40;
    static constexpr double CARD_Y = 90;
    static constexpr int HELP_ID = 5;

    explicit TowerGameDifficultySelectedPanel(bool closable = true);
    ~TowerGameDifficultySelectedPanel() override;

    [[nodiscard]] bool closable() const { return _closable; }
    [[nodiscard]] const std::vector<std::shared_ptr<TowerGameSelectedItemView>>& cards() const { return _cards; }
    [[nodiscard]] const std::shared_ptr<GameBtn>& helpBtn() const { return _helpBtn; }

    void dispose() override;

protected:
    void closeBtnClickHandler() override;

private:
    bool _closable;
    std::vector<std::shared_ptr<TowerGameSelectedItemView>> _cards;
    std::vector<engine::ListenerHandle> _cardListeners;
    std::shared_ptr<GameBtn> _helpBtn;
    engine::ListenerHandle _helpListener;
    bool _disposed = false;
};

}  // namespace varnholt
