// The quest screen against the loopback server: completed quests first, the
// claim with its follow-up in place or the row gone, empty rewards, the
// tutorial's local quest, the tap lock, and offline.
#include <gtest/gtest.h>

#include "data/gameConst/ShopItemConst.h"
#include "panelModules/gameEvent/questReward/QuestRewardContainer.h"
#include "panelModules/gameEvent/questReward/QuestRewardItemView.h"
#include "panelModules/mainMenu/MenuFixture.h"
#include "panelModules/questReward/QuestRewardPanel.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/HBox.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VScrollContainer.h"
#include "ui/PanelShots.h"
#include "ui/bonus/BonusPopup.h"

using namespace varnholt;

namespace {

using Q = QelPanelManager;

// Builds one quest as the server would send it. The description is derived from the id, so quest 9
// reads "任务9" and a row's text shows which quest fills it. The default display lists three
// rewards; pass an empty string for a quest without icons.
nlohmann::json quest(int id, int status, const std::string& display = "g:100$d:20$i#30002:1") {
    return {{"id", id}, {"status", status}, {"desc", "任务" + std::to_string(id)}, {"display", display}};
}

class Quests : public MenuFixture {
protected:
    // Switches the screen state, then looks the panel up and lets pending work settle. The check
    // is EXPECT because gtest's ASSERT macros need a void function, so a null panel can be
    // returned and each test asserts it again.
    std::shared_ptr<QuestRewardPanel> enter() {
        Q::setPanelState(Q::STATE_QUEST_REWARD);
        auto panel = std::dynamic_pointer_cast<QuestRewardPanel>(Q::getPanel(Q::PANEL_QUEST_REWARD));
        EXPECT_TRUE(panel);
        settle();
        return panel;
    }
    // Reads the ids from the displayed list's children, in their order there, so it tests what is
    // on screen; children of another type are skipped.
    static std::vector<long long> ids(const QuestRewardContainer& list) {
        std::vector<long long> out;
        for (const auto& row : list.list()->items())
            if (auto q = std::dynamic_pointer_cast<QuestRewardItemView>(row)) out.push_back(q->id());
        return out;
    }
    // A button counts as enabled only if it takes touches and carries no filter.
    static bool enabled(const engine::DisplayObject& button) { return button.touchable() && !button.filter(); }
};

TEST_F(Quests, CompletedFirstAndClaimsReplaceOrRemoveTheirRow) {
    goOnline();
    answerMenu();
    answer("/Quest/getInfo",
           nlohmann::json::array({quest(1, 1), quest(2, 2), quest(3, 0, ""), quest(4, 2), quest(5, 1)}).dump());
    enterMenu();
    auto panel = enter();
    ASSERT_TRUE(panel);
    const auto& list = *panel->container();
    ASSERT_TRUE(list.list());
    // Quests 2 and 4 have status 2 and move to the front. The rest keep their arrival order: 3,
    // with status 0, stays between 1 and 5.
    EXPECT_EQ(ids(list), (std::vector<long long>{2, 4, 1, 3, 5}));
    // A copy taken before the claims, so the indexes stay put: rows[1] is still quest 4 after the
    // list changes.
    const auto rows = list.rows();
    for (const auto& row : rows) row->onShown();
    EXPECT_FALSE(enabled(*rows[2]->getBtn())) << "not completed";
    EXPECT_TRUE(enabled(*rows[0]->getBtn()));
    EXPECT_FALSE(rows[3]->rewardRow()) << "an empty display shows no icons";
    ASSERT_TRUE(rows[0]->rewardRow());

    // A follow-up takes the row's place, even when it is not completed.
    answer("/Quest/rcvReward", R"({"reward":[{"type":1,"num":100}],"next":)" + quest(9, 1, "d:5").dump() + "}");
    const int gold = GameUtils::myInfo().gold();
    tap(*rows[0]->getBtn());
    settle();
    EXPECT_EQ(ids(list), (std::vector<long long>{9, 4, 1, 3, 5}));
    // The old row object now shows the follow-up, so the row is refilled and not swapped for a new
    // one.
    EXPECT_EQ(rows[0]->descLab()->text(), "任务9");
    EXPECT_FALSE(enabled(*rows[0]->getBtn()));
    EXPECT_EQ(GameUtils::myInfo().gold(), gold + 100);
    // The claim must carry the id of the finished quest, not that of its follow-up 9.
    EXPECT_EQ(server.requests().back().field("id"), "2");

    // The last of a chain: the row goes.
    PopupManager::removeAll();  // the reward popup of the first claim
    answer("/Quest/rcvReward", R"({"reward":[],"next":null})");
    tap(*rows[1]->getBtn());
    settle();
    EXPECT_EQ(ids(list), (std::vector<long long>{9, 1, 3, 5}));
    EXPECT_EQ(list.rows().size(), 4U);
    vtest::savePanelShot(hs, "quests");
}

TEST_F(Quests, TheTutorialClaimsItsOneQuestLocallyAndSilently) {
    goOnline();
    answerMenu();
    // Both steps must be set before the panel opens, as its rows are checked right after.
    TutorialLogic::curServerStep = 8;
    TutorialLogic::curStep = 40;  // the row pointing at "领取"
    auto panel = enter();
    ASSERT_TRUE(panel);
    const auto& list = *panel->container();
    ASSERT_EQ(list.rows().size(), 1U);
    const auto row = list.rows()[0];
    row->onShown();
    EXPECT_EQ(row->id(), 2);
    EXPECT_EQ(row->descLab()->text(), "新手引导奖励经验丹");
    const auto pills = [] { return GameUtils::myInfo().getShopItemCount(ShopItemConst::EXP_FOOD_ID); };
    const int before = pills();
    // Moves the last tap far into the past, so the lock lets the first claim through and stops
    // only the second.
    TutorialLogic::preTime = -1000;
    row->onGet();
    row->onGet();  // within the lock: ignored
    EXPECT_EQ(pills(), before + 1);
    EXPECT_FALSE(shownPopup<BonusPopup>()) << "no popup while the tutorial lasts";
    EXPECT_EQ(sent("/Quest/getInfo"), 0);
    EXPECT_EQ(sent("/Quest/rcvReward"), 0);
    EXPECT_TRUE(list.rows().empty());
}

TEST_F(Quests, OfflineTheScreenStaysEmpty) {
    enterMenu();
    auto panel = enter();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->container()->rows().empty());
    EXPECT_FALSE(LoadingSpinner::isShown());
    // Without goOnline, neither the menu nor the quest screen may send a request.
    EXPECT_TRUE(server.requests().empty());
    tap(*panel->backBtn());
    EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_QUEST_REWARD));
}

}  // namespace
