#pragma once
// The quest screen (STATE_QUEST_REWARD): the title "成就" over its strip and
// the quest list. Built anew and the quests loaded again on every entry. Back
// waits for the tutorial's tap lock and then moves the tutorial on.
#include <memory>
#include <string>

#include "ui/AppPanel.h"

namespace varnholt {

class QuestRewardContainer;

class QuestRewardPanel : public AppPanel {
public:
    explicit QuestRewardPanel(const std::string& panelName);
    ~QuestRewardPanel() override;

    void onBack() override;
    void hide() override;
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<QuestRewardContainer>& container() const { return _container; }

private:
    std::shared_ptr<QuestRewardContainer> _container;
};

}  // namespace varnholt
