/*
 * Builds the quest list and drops a row once its chain of quests has ended. The quests come from a
 * local record in the tutorial or from the server, and both go through loadList, which makes the
 * rows, sorts them and fills the scroll list. A claimed row either turns into its next quest in
 * place or reports back through its finish callback, which leads to removeRow. _rows and _list
 * hold the same rows and have to change together.
 */
#include "panelModules/gameEvent/questReward/QuestRewardContainer.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/config/ConfigInfo.h"
#include "engine/core/Trace.h"
#include "net/ScreenReply.h"
#include "net/UrlLoaderService.h"
#include "panelModules/gameEvent/questReward/QuestRewardItemView.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "tutorial/TutorialLogic.h"
#include "ui/LoadingSpinner.h"

namespace varnholt {

namespace {

// Uses the field names that QuestRewardItemView::fromRecord reads, so the local quest takes the
// same path as a server record.
nlohmann::json tutorialQuests() {
    return nlohmann::json::array(
        {{{"id", 2}, {"status", 2}, {"desc", "新手引导奖励经验丹"}, {"display", "i#30002:1"}}});
}

}  // namespace

QuestRewardContainer::QuestRewardContainer() : GameEventSubPanel(ACTIVITY_ID) {
    if (!ConfigInfo::ISNET) return;
    // Loads at once, with neither request nor spinner.
    if (TutorialLogic::isInTutorial()) {
        loadList(tutorialQuests());
        return;
    }
    LoadingSpinner::show();
    UrlLoaderService::getQuestInfo(screenReply(_alive, [this](const nlohmann::json& quests) { loadList(quests); }));
}

QuestRewardContainer::~QuestRewardContainer() = default;

void QuestRewardContainer::loadList(const nlohmann::json& quests) {
    _list = std::make_shared<VScrollContainer>(6, QuestRewardItemView::H);
    _list->setSpacing(5);
    _list->setSize(W, H);
    addChild(_list);
    // Comes before the list check, so that a malformed reply also ends the waiting.
    LoadingSpinner::hide();
    if (!quests.is_array()) {
        engine::trace("[quests] the quest list is not a list; none is shown");
        return;
    }
    for (const auto& quest : quests) {
        auto row = QuestRewardItemView::fromRecord(quest);
        row->setOnFinished([this](QuestRewardItemView& done) { removeRow(done); });
        _rows.push_back(row);
    }
    // Completed quests first; each group keeps the server's order.
    std::stable_sort(_rows.begin(), _rows.end(), [](const auto& a, const auto& b) {
        return (a->status() == QuestRewardItemView::STATUS_COMPLETE) >
               (b->status() == QuestRewardItemView::STATUS_COMPLETE);
    });
    _list->addItems(MyScrollContainer::Items(_rows.begin(), _rows.end()));
    _list->reLayout();
    _list->forceUpdate();
}

// Finds the row by address, since its quest id changes when a next quest takes its place. A row no
// longer listed is ignored.
void QuestRewardContainer::removeRow(QuestRewardItemView& row) {
    const auto it = std::find_if(_rows.begin(), _rows.end(), [&row](const auto& r) { return r.get() == &row; });
    if (it == _rows.end()) return;
    // A copy of the pointer, not a reference: erase and remove give up the list's holds on the
    // row, and it must still exist for the dispose below.
    const auto keep = *it;
    _rows.erase(it);
    _list->remove(keep);
    _list->reLayout();
    _list->forceUpdate();
    keep->dispose();
}

void QuestRewardContainer::dispose() {
    if (_disposed) return;
    _disposed = true;
    _alive.reset();
    _rows.clear();
    GameEventSubPanel::dispose();
}

}  // namespace varnholt
