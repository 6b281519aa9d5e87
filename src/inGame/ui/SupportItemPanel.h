#pragma once
// The support popup of a battle: one card per support item, the player's gold
// and jade (following their changes while it is open; in an endless battle,
// where nothing can be bought, a line saying so in their place) and a close
// button. Opening it closes the other popups and pauses the battle. A use on a
// card closes it and resumes the battle, except after the lightning and the
// re-placement, whose own views resume it when they end; the close button
// resumes it too.
//
// Built anew at each tap on the HUD's support button and released when it
// hides:
//     std::make_shared<SupportItemPanel>()->show();
#include <memory>
#include <string>
#include <vector>

#include "ui/PopupPanelBase.h"

namespace engine {
class Event;
}

namespace varnholt {

class GameLab;
class SupportItemPanelItemView;

class SupportItemPanel : public PopupPanelBase {
public:
    static constexpr int PANEL_WIDTH = 868;
    static constexpr int PANEL_HEIGHT = 540;
    static constexpr double CARD_SPACING = 12;
    static constexpr double CARDS_Y = 130;
    static inline const std::string TITLE = "增  援";
    static inline const std::string MONEY_CAPTION = "您当前剩余";
    static inline const std::string ENDLESS_TEXT = "挑战模式中不可使用勾玉或铜钱购买增援道具。";

    SupportItemPanel();

    // Shown at ((stage width − width) / 2 + 10, 70), at the bottom of the
    // popup layer, neither faded in nor centred; pauses the battle and tells
    // every card the free uses it has.
    void show() override;
    [[nodiscard]] bool overlap() const override { return true; }
    void dispose() override;

    [[nodiscard]] const std::vector<std::shared_ptr<SupportItemPanelItemView>>& cards() const { return _cards; }
    // Null in an endless battle.
    [[nodiscard]] const std::shared_ptr<GameLab>& goldLab() const { return _goldLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& diamondLab() const { return _diamondLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& endlessLab() const { return _endlessLab; }

protected:
    void closeBtnClickHandler() override;

private:
    void buildMoneyLine();
    void updateMoney();
    // A card's use: the battle resumes unless the item's skill hands over to a
    // view of its own; then the popup hides.
    void onComplete(engine::Event& event);

    std::vector<std::shared_ptr<SupportItemPanelItemView>> _cards;
    std::shared_ptr<GameLab> _goldLab;
    std::shared_ptr<GameLab> _diamondLab;
    std::shared_ptr<GameLab> _endlessLab;
    // Ends the player-state listeners with the popup.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    bool _closed = false;
};

}  // namespace varnholt
