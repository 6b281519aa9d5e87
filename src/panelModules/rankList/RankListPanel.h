#pragma once
// The ranking lists (STATE_RANK_LIST), entered from the main menu's ranking
// button: the players of the highest fight capacity, or, entered with 1, today's
// endless ranking; above the table the player's own rank. Both lists of 99
// rows are built with the screen (their rows draw only when first seen); the
// tabs "战斗力" and "今日挑战" are built but stay hidden, so the list shown is
// the one chosen on entry. Built anew on every entry.
//
// Each list asks the server for itself; only the reply of the list on screen
// sets the own rank. Offline nothing is asked and the lists stay empty.
#include <any>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "ui/BaseIndexAppPanel.h"

namespace varnholt {

class GameLab;
class RankListItemView;
class VScrollContainer;

class RankListPanel : public BaseIndexAppPanel {
public:
    static constexpr int WW = 850;
    static constexpr int ITEM_HH = 70;
    static constexpr std::array<int, 5> ITEM_WW_ARR = {100, 160, 80, 140, 370};
    static constexpr int MAX_COUNT = 99;
    static constexpr int ROWS_PER_PAGE = 7;
    static constexpr int FIGHT_CAPACITY = 0;
    static constexpr int ENDLESS = 1;
    static constexpr int FIGHT_CAPACITY_LIST_TYPE = 1;
    static constexpr int ENDLESS_LIST_TYPE = 0;
    static inline const std::string UNRANKED = "--";

    explicit RankListPanel(const std::string& panelName);
    ~RankListPanel() override;

    // An int chooses the list; anything else keeps it.
    void initData(const std::any& data = {}) override;
    void hide() override;
    void dispose() override;
    void setIndex(int value) override;

    // The reply of one list (0 fight capacity, 1 endless).
    void loadList(int which, const nlohmann::json& data);

    [[nodiscard]] const std::shared_ptr<VScrollContainer>& list(int which) const { return _lists.at(which); }
    [[nodiscard]] const std::vector<std::shared_ptr<RankListItemView>>& rows(int which) const {
        return _rows.at(which);
    }
    [[nodiscard]] const std::shared_ptr<GameLab>& valueTitle() const { return _valueTitle; }
    [[nodiscard]] const std::shared_ptr<GameLab>& selfRankLab() const { return _selfRankLab; }
    [[nodiscard]] const std::shared_ptr<GameLab>& selfTitleLab() const { return _selfTitleLab; }

private:
    std::shared_ptr<engine::Sprite> _content;
    std::array<std::shared_ptr<VScrollContainer>, 2> _lists;
    std::array<std::vector<std::shared_ptr<RankListItemView>>, 2> _rows;
    std::shared_ptr<GameLab> _selfTitleLab, _selfRankLab, _noteLab, _valueTitle;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
