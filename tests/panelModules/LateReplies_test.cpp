// A reply that comes after its screen was left: the player state still takes
// what the server did, the spinner comes down, and a released screen is never
// drawn on. Replies arrive on a later turn of the loop, so each case sends its
// request, leaves or releases the screen at once and only then lets the
// network run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/info/HeroInfo.h"
#include "data/info/HeroPool.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/TowerGameInfo.h"
#include "inGame/ui/GameResultPanel.h"
#include "net/ScreenReply.h"
#include "panelModules/friends/FriendListContainer.h"
#include "panelModules/gameEvent/growthFund/GrowthFundPanel.h"
#include "panelModules/gameEvent/payReward/PayRewardPanel.h"
#include "panelModules/gameEvent/questReward/QuestRewardContainer.h"
#include "panelModules/junji/MSkillContainer.h"
#include "panelModules/raid/RaidFixture.h"
#include "panelModules/raid/RaidPanel.h"
#include "panelModules/raid/RaidProcContainer.h"
#include "panelModules/raid/RaidResultContainer.h"
#include "panelModules/wallLevelUp/AtkSpdLvupContainer.h"
#include "ui/LoadingSpinner.h"
#include "ui/TextAlert.h"

using namespace varnholt;

namespace {

// kLearnt is also the skill number in the redraw's canned answer below, and kResultLevel is the
// level the won battle is fought on.
constexpr int kHeroSid = 9001;
constexpr int kLearnt = 10301;
constexpr int kResultLevel = 1001;

// Adds a funded player with one hero to the raid fixture. Answers are registered by path, and
// requests stay open until settle() lets the network run, which leaves a test the time to drop the
// screen in between.
class LateReplies : public RaidFixture {
protected:
    LateReplies() {
        goOnline();
        answerMenu();
        auto& my = GameUtils::myInfo();
        // Gold and diamonds must cover every price in the table below, because the cases expect
        // each purchase to go through and its price to be taken off.
        my.setGold(100'000);
        my.setDiamond(500);
        my.addHero(HeroPool::createNewHero(10001, kHeroSid), false);
    }
    ~LateReplies() override { TextAlert::clear(); }
    // Static, so the lambdas in the test body can call it without capturing the fixture.
    static MyInfo& my() { return GameUtils::myInfo(); }

public:
    // The raid screen's tabs, for the table's cases.
    std::shared_ptr<RaidResultContainer> raidReport(const std::string& reply) { return report(false, reply); }
    // Public, like the helpers beside it, because the cases reach it through a LateReplies&. C++
    // does not let a derived test class use protected members through a reference to its base.
    std::shared_ptr<RaidProcContainer> raidAttack(const nlohmann::json& infoReply) {
        RaidPanel::_lastIndex = 0;  // the attack tab, whichever a case before left open
        return attack(false, infoReply);
    }
    static nlohmann::json raidInfo(const nlohmann::json& changes) { return info(changes); }

protected:

    // A box or tab of a screen, sent its request, then disposed and dropped.
    template <class T>
    static std::weak_ptr<engine::DisplayObject> release(std::shared_ptr<T> object) {
        // Disposed first, as a screen does with its parts. `object` is a by-value parameter, so
        // the reference it holds ends with this call, and the weak pointer returned expires unless
        // something else, such as a waiting reply, still holds the object.
        object->dispose();
        return object;
    }
};

// One request whose screen goes away. The test registers `answers`, calls sendAndLeave, lets the
// network run and then calls expectState, which stays empty for a reply that leaves nothing to
// check in the player state.
struct LateCase {
    const char* name;
    // The answers the case needs, beyond the main menu's.
    std::vector<std::pair<std::string, std::string>> answers;
    // Sends behind the spinner and leaves; returns the screen part that must be gone.
    std::function<std::weak_ptr<engine::DisplayObject>(LateReplies&)> sendAndLeave;
    // What the player state must hold once the reply came.
    std::function<void()> expectState;
};

// All cases run in one test on one player, so gold, diamonds and experience carry over from case
// to case. The amounts are therefore checked against a snapshot taken just before each request.
TEST_F(LateReplies, AReplyAfterTheScreenWasLeftReachesThePlayerStateAndTakesTheSpinnerDown) {
    struct Before {
        int atkLv = 0, spdLv = 0, atkPrice = 0, spdPrice = 0;
        double gold = 0, diamond = 0, towerGold = 0;
        int exp = 0, heroExp = 0;
    };
    // Shared and captured by value, so the lambda that sends and the one that checks work on the
    // same numbers, long after the first has returned.
    auto before = std::make_shared<Before>();
    // Must be called before the request is sent and after any set-up that could change the
    // amounts.
    const auto keep = [before] {
        before->gold = my().gold();
        before->diamond = my().diamond();
        before->towerGold = my().towerGameGold();
        before->exp = my().exp();
        before->heroExp = my().getHeroBySID(kHeroSid)->exp();
    };
    const std::vector<LateCase> cases = {
        {"the attack box's raise",
         {{"/Wall/strenBowAtk", "{}"}},
         [before, keep](LateReplies&) {
             keep();
             auto box = std::make_shared<AtkSpdLvupContainer>(AtkSpdLvupContainer::ATK);
             // Read before the tap, because the price due is that of the level the raise starts
             // from.
             before->atkLv = box->level();
             before->atkPrice = box->priceAt(box->level());
             box->onLvUpBtn();
             return release(std::move(box));
         },
         [before] {
             // The answer is an empty object, so neither the new level nor the price comes from
             // the server. Both are worked out on this side, and that has to happen even though
             // the box is gone.
             EXPECT_EQ(my().bowAtkLv(), before->atkLv + 1) << "the server raised it";
             EXPECT_DOUBLE_EQ(my().gold(), before->gold - before->atkPrice) << "and took the price";
         }},
        {"the speed box's raise",
         {{"/Wall/strenBowSpeed", "{}"}},
         [before, keep](LateReplies&) {
             // A new snapshot is needed: the attack raise before this has already lowered the
             // gold.
             keep();
             auto box = std::make_shared<AtkSpdLvupContainer>(AtkSpdLvupContainer::SPD);
             before->spdLv = box->level();
             before->spdPrice = box->priceAt(box->level());
             box->onLvUpBtn();
             return release(std::move(box));
         },
         [before] {
             EXPECT_EQ(my().bowSpdLv(), before->spdLv + 1);
             EXPECT_DOUBLE_EQ(my().gold(), before->gold - before->spdPrice);
         }},
        {"the paid main-hero skill redraw",
         {{"/Hero/refreshMSkill", R"({"mSkillId":10301})"}},
         [keep](LateReplies&) {
             keep();
             auto box = std::make_shared<MSkillContainer>();
             box->update(0, 0);
             box->onReset();
             return release(std::move(box));
         },
         [before] { EXPECT_DOUBLE_EQ(my().diamond(), before->diamond - MSkillContainer::REFRESH_COST); }},
        {"the main-hero skill lesson",
         {{"/Hero/learnMSkill", "{}"}},
         [](LateReplies&) {
             auto box = std::make_shared<MSkillContainer>();
             // Hero and skill are chosen before onLearn(), since the lesson joins the two.
             box->setCurHero(kHeroSid);
             box->update(kLearnt, 0);
             box->onLearn();
             return release(std::move(box));
         },
         [] { EXPECT_EQ(my().getHeroBySID(kHeroSid)->mSkillID(), kLearnt) << "the hero learnt it"; }},
        {"the payment rewards' info",
         {{"/Activity/getPayRewardInfo", R"({"payReward":[{"id":1,"count":10}],"payMoney":5})"}},
         [](LateReplies&) { return release(std::make_shared<PayRewardPanel>(1)); },
         {}},
        {"the growth fund's info",
         {{"/Activity/getGrowthFundInfo", R"({"costJade":1000,"isBuy":0})"}},
         [](LateReplies&) { return release(std::make_shared<GrowthFundPanel>(1)); },
         {}},
        {"the friend list tab",
         {{"/Social/getFriendList", R"({"friendList":[],"interactInfo":{"giveApNum":0,"rcvApNum":0}})"}},
         [](LateReplies&) {
             auto tab = std::make_shared<FriendListContainer>();
             // Nothing adds this tab to a screen here, so onAdd() is called by hand to make it
             // send its request; for the two panels above, construction alone is enough.
             tab->onAdd();
             return release(std::move(tab));
         },
         {}},
        {"the quest tab",
         {{"/Quest/getInfo", "[]"}},
         [](LateReplies&) { return release(std::make_shared<QuestRewardContainer>()); },
         {}},
        {"the won battle's result",
         {{"/Mission/missionSuccess",
           R"({"money":120,"jade":2,"exp":30,"heroExp":40,"extra":{"type":7,"id":0,"sid":0,"num":5}})"}},
         [keep](LateReplies&) {
             // Put to work before the battle ends, so that the reply's heroExp is expected to
             // reach this hero.
             my().setHeroWorking(kHeroSid, true, false, 0);
             keep();
             auto vo = std::make_shared<GameSceneVO>();
             vo->type = LevelConst::TYPE_NORMAL;
             // The reply names no level, so the scene data is what ties the win to kResultLevel.
             vo->levelID = kResultLevel;
             GameSceneUtil::vo = vo;
             auto panel = std::make_shared<GameResultPanel>(true);
             panel->show();
             panel->hide();  // closed (and disposed) before the reply
             // hide() has done the disposing, so release() is not used. The local `panel` is the
             // last reference here and ends with the lambda.
             return std::weak_ptr<engine::DisplayObject>(panel);
         },
         [before] {
             // Each amount in the reply is added to its own balance: 120 money to gold, 2 jade to
             // diamonds, 30 to the player's experience and 40 to the hero's. The extra of type 7
             // adds its 5 to the tower gold.
             EXPECT_DOUBLE_EQ(my().gold(), before->gold + 120) << "the money is the player's";
             EXPECT_DOUBLE_EQ(my().diamond(), before->diamond + 2) << "and the jade";
             EXPECT_EQ(my().exp(), before->exp + 30) << "and the experience";
             EXPECT_EQ(my().getHeroBySID(kHeroSid)->exp(), before->heroExp + 40) << "and the hero's";
             EXPECT_DOUBLE_EQ(my().towerGameGold(), before->towerGold + 5) << "and the extra";
             EXPECT_GT(my().getLevelInfoByLevel(kResultLevel), 0) << "the level counts as won";
             // An exact count and not a difference, which works because no other case fights this
             // level.
             EXPECT_EQ(my().getLevelFightNumInfo(kResultLevel), 1);
         }},
        {"the raid report's claim",
         {{"/Dong/rcvReward", R"([{"type":1,"id":0,"sid":0,"num":700}])"}},
         [keep](LateReplies& t) {
             auto tab = t.raidReport(R"({"dongInfo":{"status":3,"lv":2,"time":19},"selfRank":1,"rankList":[]})");
             // ASSERT_TRUE cannot be used in a lambda that returns a value, so the failure is
             // recorded here and the next line leaves. The empty weak pointer it returns counts as
             // expired.
             EXPECT_TRUE(tab);
             if (!tab) return std::weak_ptr<engine::DisplayObject>();
             // Taken once the report is open, so that only the claim stands between the snapshot
             // and the check.
             keep();
             tab->onBonusBtnClick();
             Q::setToMain();  // the report tab is disposed with its screen's hide
             return std::weak_ptr<engine::DisplayObject>(tab);
         },
         [before] { EXPECT_DOUBLE_EQ(my().gold(), before->gold + 700) << "the claimed reward is the player's"; }},
        {"the raid's paid strike",
         {{"/Dong/beginFight", R"({"statusInfo":{"status":1,"hp":5000},"key":"k"})"}},
         [keep](LateReplies& t) {
             // The cost of 20 given here is the amount the check expects to be taken off; the
             // strike's own answer carries no price.
             auto tab = t.raidAttack(LateReplies::raidInfo({{"cooldownLeft", 90}, {"cost", 20}}));
             EXPECT_TRUE(tab);
             if (!tab) return std::weak_ptr<engine::DisplayObject>();
             keep();
             tab->onUseDiamondBtnClick();
             Q::setToMain();
             return std::weak_ptr<engine::DisplayObject>(tab);
         },
         [before] { EXPECT_DOUBLE_EQ(my().diamond(), before->diamond - 20) << "the server began the paid strike"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Registered before the screen is made, because some of them send their request while
        // being constructed.
        for (const auto& [path, data] : c.answers) answer(path, data);
        hs.runtime().advance(300);  // past the tutorial's tap lock
        const auto gone = c.sendAndLeave(*this);
        // Shows that the request went out and is still unanswered. Without this, a reply that came
        // early or was never asked for would go unnoticed.
        EXPECT_TRUE(LoadingSpinner::isShown()) << "sent behind the spinner";
        // Fails if the waiting reply holds a strong reference, which would keep the released
        // screen alive.
        EXPECT_TRUE(gone.expired()) << "released before the reply";
        // Stops the test when the network does not come to rest, as the checks below mean nothing
        // before the reply is in.
        ASSERT_TRUE(settle());
        hs.runtime().advance(100);
        EXPECT_FALSE(LoadingSpinner::isShown()) << "the spinner came down";
        // Calling an empty std::function throws, so the cases without a state check are skipped.
        if (c.expectState) c.expectState();
        PopupManager::removeAll(true);
        Q::setToMain();
        // Answers whatever the return to the menu asked for, so the next case starts with no
        // request open.
        settle();
    }
}

// Here the navigator keeps the screen, so the reply finds it alive but hidden.
TEST_F(LateReplies, ALeftButCachedScreenStillRecordsAndRedrawsWhileHidden) {
    answer("/Tower/getTowerInfo",
           R"({"currTowerId":2,"singleTower":{"towerId":2,"currLevel":4,"currRank":9,"leftNum":1},)"
           R"("globalTower":{"towerId":3,"currLevel":1}})");
    Q::setPanelState(Q::STATE_TOWER_GAME_INFO);
    EXPECT_TRUE(LoadingSpinner::isShown());
    // Left with no turn of the loop in between, so the answer cannot have arrived yet.
    Q::setToMain();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_EQ(my().curTowerGameID(), 2) << "the tower state is the player's";
    // Checked with ASSERT because the lines below dereference it. The values come from singleTower
    // in the answer: currLevel 4 and currRank 9 for tower 2.
    ASSERT_TRUE(my().getTowerGameInfo(2));
    EXPECT_EQ(my().getTowerGameInfo(2)->curCompletedIndex, 4);
    EXPECT_EQ(my().getTowerGameInfo(2)->rank, 9);
}

// Tests the helper by itself. A shared int stands in for the screen, since only its lifetime
// matters.
TEST(ScreenReply, RecordsAlwaysAndRedrawsOnlyWhileTheScreenLivesHoldingItAcrossTheRedraw) {
    for (const bool alive : {true, false}) {
        SCOPED_TRACE(alive ? "alive" : "gone");
        auto owner = std::make_shared<int>(0);
        const std::weak_ptr<int> watch = owner;
        int recorded = 0, redrawn = 0;
        long holders = 0;
        auto reply = screenReply(
            owner, [&](const nlohmann::json& d) { recorded += d.value("n", 0); },
            [&](const nlohmann::json&) {
                ++redrawn;
                // Counted inside the redraw, the only moment at which the reply should be holding
                // the owner.
                holders = watch.use_count();
            });
        // The one holder is `owner` itself; a second would mean that a pending reply keeps a
        // closed screen alive.
        EXPECT_EQ(watch.use_count(), 1) << "the reply holds no strong reference while it waits";
        if (!alive) owner.reset();
        reply(nlohmann::json{{"n", 1}});
        // The record adds n to the total, so running it twice would give 2 and not running it
        // would give 0.
        EXPECT_EQ(recorded, 1);
        EXPECT_EQ(redrawn, alive ? 1 : 0);
        if (alive) {
            // `owner` and the reference the reply takes for the length of the call, so a redraw
            // that makes others drop the screen does not destroy it halfway through.
            EXPECT_EQ(holders, 2) << "held for the redraw";
        }
    }
}

// A record that returns what it did hands that to the redraw: the reply is
// read once, and only while the screen lives is it drawn.
TEST(ScreenReply, TheRecordsOutcomeIsHandedToTheRedraw) {
    for (const bool alive : {true, false}) {
        SCOPED_TRACE(alive ? "alive" : "gone");
        auto owner = std::make_shared<int>(0);
        int reads = 0;
        std::vector<int> drawn;
        // Shown by hand, since no request is sent here. The reply must take it down whether or not
        // the owner is still there.
        LoadingSpinner::show();
        auto reply = screenReplyOf(
            std::weak_ptr<int>(owner),
            [&](const nlohmann::json& d) {
                ++reads;
                // Multiplied so that the outcome differs from the raw reply: n is 4, and the
                // redraw must be given 40.
                return d.value("n", 0) * 10;
            },
            [&](int outcome) { drawn.push_back(outcome); });
        if (!alive) owner.reset();
        reply(nlohmann::json{{"n", 4}});
        EXPECT_EQ(reads, 1);
        // Comparing the whole list checks both the value and the number of redraws: a single 40
        // while alive, nothing once gone.
        EXPECT_EQ(drawn, alive ? std::vector<int>{40} : std::vector<int>{});
        EXPECT_FALSE(LoadingSpinner::isShown());
    }
}

}  // namespace
