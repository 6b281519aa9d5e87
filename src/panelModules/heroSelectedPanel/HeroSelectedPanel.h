#pragma once
// The starter-hero choice (state STATE_HERO_SELECTED): the title "选择武将",
// the three starter cards and, once a card is tapped, the tip box with that
// hero's description, the souls that come with it and the confirm button.
// Confirm sends "/User/selectHero"; its success gives the player the hero of
// the reply as the main hero with ten souls of each of the two heroes of the
// chosen position, and the main menu follows. A refusal enables the button
// again and shows the server's text, so that the choice can be retried.
// Offline the main menu follows at once. Built anew on every entry: its hide
// takes it out of the screen manager's cache, releases the tutorial atlas and
// disposes it.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ui/AppPanel.h"

namespace varnholt {

class HBox;
class HeroCard;
class HeroSelectedTip;

class HeroSelectedPanel : public AppPanel {
public:
    static inline const std::string TITLE = "选择武将";
    static constexpr double CARDS_X = 80, CARDS_Y = 125;
    static constexpr double TIP_Y = 472;

    explicit HeroSelectedPanel(const std::string& name = "");

    // A tap on the card at that position, and on the tip's confirm.
    void selectCard(int index);
    void onConfirm();

    [[nodiscard]] const std::vector<std::shared_ptr<HeroCard>>& cards() const { return _cards; }
    [[nodiscard]] const std::shared_ptr<HBox>& cardBox() const { return _cardBox; }
    [[nodiscard]] const std::shared_ptr<HeroSelectedTip>& tip() const { return _tip; }

    void hide() override;
    void dispose() override;

private:
    void build();
    void onSelected(const nlohmann::json& reply);
    void onRefused(const nlohmann::json& reply);
    void enableConfirm(bool enabled);

    std::vector<std::shared_ptr<HeroCard>> _cards;
    std::shared_ptr<HBox> _cardBox;
    std::shared_ptr<HeroSelectedTip> _tip;
    bool _disposed = false;
};

}  // namespace varnholt
