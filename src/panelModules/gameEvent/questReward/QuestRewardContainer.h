#pragma once
// The quest list (activity 4, without a description): loaded at construction
// — nothing offline, the tutorial's one local quest inside the tutorial,
// "/Quest/getInfo" otherwise — and shown completed quests first, each group in
// the server's order, six rows a page.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "panelModules/gameEvent/GameEventSubPanel.h"

namespace varnholt {

class QuestRewardItemView;
class VScrollContainer;

class QuestRewardContainer : public GameEventSubPanel {
public:
    static constexpr int ACTIVITY_ID = 4;
    static constexpr int W = 810;
    static constexpr int H = 470;

    QuestRewardContainer();
    ~QuestRewardContainer() override;

    // Builds the list from a list of quest records.
    void loadList(const nlohmann::json& quests);
    void dispose() override;

    [[nodiscard]] const std::vector<std::shared_ptr<QuestRewardItemView>>& rows() const { return _rows; }
    [[nodiscard]] const std::shared_ptr<VScrollContainer>& list() const { return _list; }

private:
    void removeRow(QuestRewardItemView& row);

    std::shared_ptr<VScrollContainer> _list;
    std::vector<std::shared_ptr<QuestRewardItemView>> _rows;
    bool _disposed = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
