// The raid screens as a player sees them, from loopback replies, kept as PNGs
// under the build's screenshot folder: the open raid with its ranking, the
// cool-down with the paid strike, the notice of a killed boss, the last raid's
// report and the second raid at its daily limit.
#include <gtest/gtest.h>

#include "panelModules/raid/RaidFixture.h"
#include "panelModules/raid/RaidResultRankList.h"
#include "toolkit/slComponent/VScrollContainer.h"

using namespace varnholt;

namespace {

class RaidShots : public RaidFixture {};

nlohmann::json heroes() {
    auto list = nlohmann::json::array();
    for (const int id : {10002, 10015, 10001, 10003, 10007})
        list.push_back({{"heroId", id}, {"heroSid", id + 100}, {"grade", id % 3}, {"exp", 800}, {"skillExp", 0}});
    return list;
}

}  // namespace

TEST_F(RaidShots, Attack) {
    GameUtils::myInfo().setDiamond(1000);
    auto tab = attack(false, info({{"lv", 12}, {"hp", 3100000.0}, {"rankList", rankList(10)}}));
    ASSERT_TRUE(tab);
    vtest::savePanelShot(hs, "raid-attack");
}

TEST_F(RaidShots, Cooldown) {
    auto tab = attack(false, info({{"cooldownLeft", 95}, {"cost", 20}}));
    ASSERT_TRUE(tab);
    vtest::savePanelShot(hs, "raid-cooldown");
}

TEST_F(RaidShots, Notice) {
    auto tab = attack(false, info({{"status", 2}, {"beginLeft", 70000}, {"endLeft", 0}}),
                      {{"status", 2}, {"finalKillName", "关云长"}});
    ASSERT_TRUE(tab);
    vtest::savePanelShot(hs, "raid-notice");
}

TEST_F(RaidShots, Report) {
    auto ranks = nlohmann::json::array();
    for (int i = 1; i <= 8; ++i)
        ranks.push_back({{"rank", i},
                         {"name", i == 3 ? "曹孟德" : "玩家" + std::to_string(i)},
                         {"level", 60 - i},
                         {"damage", 2205000000.0 / (i + 1)},
                         {"btHeroList", heroes()}});
    const nlohmann::json reply{
        {"dongInfo", {{"status", 2}, {"lv", 12}, {"fightTime", 1199}, {"rewardList", {1}}}},
        {"finalKill", {{"rank", 0}, {"name", "关云长"}, {"level", 58}, {"damage", 880000}, {"btHeroList", heroes()}}},
        {"uid", GameUtils::myInfo().uid},
        {"rankList", ranks},
        {"selfRank", 3}};
    auto tab = report(false, reply.dump());
    ASSERT_TRUE(tab);
    vtest::savePanelShot(hs, "raid-report");
}

TEST_F(RaidShots, MengLimit) {
    auto tab = attack(true, info({{"fightNum", 7}, {"fightLimit", 7}, {"lv", 12}, {"hp", 2205000000.0}}));
    ASSERT_TRUE(tab);
    vtest::savePanelShot(hs, "raid-meng-limit");
}
