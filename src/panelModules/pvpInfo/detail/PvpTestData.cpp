/*
 * Makes up JSON replies for the arena state, the ranking and the fight records from the player's
 * own state, the configured test heroes and fixed formulas. The three public functions are
 * independent of each other and build a new value on each call, so changes to the player's level
 * or wins show in the next reply. Info and ranking share the helpers for the player's own line-up
 * and for those of others. Nothing is random: the same player state gives the same reply.
 */
#include "panelModules/pvpInfo/detail/PvpTestData.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/info/HeroInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "login/CreatePlayerProc.h"
#include "panelModules/pvpInfo/PvpInfoPanel.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt::detail {

namespace {

using Heroes = std::vector<std::shared_ptr<HeroInfo>>;

constexpr int kChallengers = 4;
constexpr int kRankRows = 20;
// Must lie within 1 to kRankRows. Outside it the ranking loop would never reach the player's row,
// while selfRank would still name the place.
constexpr int kOwnRank = 7;
constexpr std::array<const char*, 20> kNames{"孙伯符", "周公瑾", "马孟起", "姜伯约", "张文远", "甘兴霸", "陆伯言",
                                             "徐公明", "黄汉升", "魏文长", "太史子义", "庞士元", "夏侯妙才", "乐文谦",
                                             "凌公绩", "吕子明", "程德谋", "韩义公", "蒋公奕", "许仲康"};

// The player's arena line-up as the server keeps it.
const Heroes& ownLineUp() {
    // Static so that the returned reference outlives the call when the stored list is empty. The
    // next call through this path overwrites it, so callers should use the reference at once.
    static Heroes working;
    if (!PvpInfoPanel::testlist.empty()) return PvpInfoPanel::testlist;
    working = GameUtils::myInfo().workingHeroList();
    return working;
}

// Another player's line-up: up to three of the test heroes from `first` on,
// at the offline heroes' level.
nlohmann::json testLineUp(const Heroes& testHeroes, int first, int grade) {
    auto list = nlohmann::json::array();
    if (testHeroes.empty()) return list;
    const int exp = StaticData::getHeroWholeLvExp(CreatePlayerProc::OFFLINE_HERO_LEVEL);
    const int n = static_cast<int>(testHeroes.size());
    // The index wraps round the test heroes: with 5 of them and first = 4 the picks are 4, 0 and
    // 1. The limit of n keeps a short list from giving the same place twice, so 2 heroes make a
    // line-up of 2.
    for (int i = 0; i < std::min(3, n); ++i) {
        const int id = testHeroes[static_cast<std::size_t>((first + i) % n)]->id();
        list.push_back({{"heroId", id}, {"heroSid", 0}, {"mSkillId", 0}, {"grade", grade}, {"exp", exp},
                        {"skillExp", 0}});
    }
    return list;
}

// Takes an index from 0 up and wraps after the last name, so 20 gives the first name again. A
// negative index would turn into a huge unsigned one.
std::string nameOf(int i) { return kNames[static_cast<std::size_t>(i) % kNames.size()]; }

}  // namespace

nlohmann::json pvpTestInfo() {
    const auto& my = GameUtils::myInfo();
    auto own = nlohmann::json::array();
    int fight = 0;
    int loc = 0;
    for (const auto& hero : ownLineUp()) {
        // The player's own entries carry only the place, counted from 0, and the hero's sid,
        // unlike the full hero fields in the challengers' entries.
        own.push_back({{"loc", loc++}, {"heroSid", hero->sid()}});
        fight += hero->getAtkByEquip() + hero->getDefByEquip();
    }
    const auto testHeroes = GameSceneUtil::testPvpBossList();
    auto challengers = nlohmann::json::array();
    for (int i = 0; i < kChallengers; ++i) {
        // The challengers run from one level below the player to two above: level 5 meets 4, 5, 6
        // and 7. The floor of 1 matters for beginners: level 0 meets 1, 1, 1 and 2.
        const int level = std::max(1, my.pvpLevel() - 1 + i);
        challengers.push_back({{"challengerIndex", i},
                               {"rewardPvpExp", 20 + 10 * i},
                               {"uid", 9001 + i},
                               {"name", nameOf(i)},
                               {"fight", 12000 + 1500 * i},
                               {"level", std::max(1, my.level() - 3 + i)},
                               {"pvpExp", StaticData::getPvpWholeLvExp(level) + 10 * i},
                               {"sid", 1 + i % 2},
                               {"winNum", 60 + 50 * i},
                               {"btHeroList", testLineUp(testHeroes, i, i)}});
    }
    // lastPvpLv is raised to at least 1 because the salary tab treats 0 as a day without salary
    // and disables its claim button.
    return {{"fightCapacity", fight},
            {"pvpExp", my.pvpExp()},
            {"winNum", my.pvpWinCount},
            {"leftFightNum", MyAccountInfo::MAX_PVP_COUNT},
            {"leftBuyFightNum", 5},
            {"isGetLvReward", 0},
            {"lastPvpLv", std::max(1, my.pvpLevel())},
            {"lastWinNum", my.pvpWinCount},
            {"btHeroList", own},
            {"challengerList", challengers}};
}

nlohmann::json pvpTestRankList() {
    const auto& my = GameUtils::myInfo();
    const auto testHeroes = GameSceneUtil::testPvpBossList();
    auto list = nlohmann::json::array();
    for (int rank = 1; rank <= kRankRows; ++rank) {
        // The player's row replaces the made-up one of this rank, so nameOf(6) does not appear in
        // the ranking. It uses the real heroes with their own grade and experience.
        if (rank == kOwnRank) {
            auto own = nlohmann::json::array();
            for (const auto& hero : ownLineUp())
                own.push_back({{"heroId", hero->id()}, {"heroSid", hero->sid()}, {"grade", hero->grade()},
                               {"exp", hero->exp()}, {"skillExp", 0}});
            list.push_back({{"rank", rank}, {"name", my.nickName}, {"pvpLevel", my.pvpLevel()},
                            {"winNum", my.pvpWinCount}, {"pvpExp", my.pvpExp()}, {"btHeroList", own}});
            continue;
        }
        // The level falls by one per rank and stops at 1: with a highest level of 10, rank 1 has 9
        // and every rank from 9 on has 1. The wins fall from 248 at rank 1 to 20 at rank 20; from
        // rank 22 on the formula would turn negative.
        const int level = std::max(1, StaticData::getMaxPvpLv() - rank);
        list.push_back({{"rank", rank},
                        {"name", nameOf(rank - 1)},
                        {"pvpLevel", level},
                        {"winNum", 260 - 12 * rank},
                        {"pvpExp", StaticData::getPvpWholeLvExp(level) + 7 * rank},
                        {"btHeroList", testLineUp(testHeroes, rank, rank % 4)}});
    }
    return {{"selfRank", kOwnRank}, {"list", list}};
}

nlohmann::json pvpTestRecords() {
    // Only the first record carries a level other than 0, and the floor of 2 keeps it above the
    // first level even for a new player.
    const int promoted = std::max(2, GameUtils::myInfo().pvpLevel());
    return nlohmann::json::array({
        {{"type", 1}, {"cName", nameOf(0)}, {"result", 1}, {"pvpExp", 30}, {"pvpLv", promoted}, {"money", 0},
         {"time", "12-28 21:40"}},
        {{"type", 1}, {"cName", nameOf(1)}, {"result", 1}, {"pvpExp", 20}, {"pvpLv", 0}, {"money", 0},
         {"time", "12-28 21:12"}},
        {{"type", 1}, {"cName", nameOf(2)}, {"result", 0}, {"pvpExp", 5}, {"pvpLv", 0}, {"money", 0},
         {"time", "12-28 20:55"}},
        {{"type", 2}, {"cName", nameOf(3)}, {"result", 1}, {"pvpExp", 0}, {"pvpLv", 0}, {"money", 1200},
         {"time", "12-28 18:03"}},
        {{"type", 2}, {"cName", nameOf(4)}, {"result", 0}, {"pvpExp", 0}, {"pvpLv", 0}, {"money", 0},
         {"time", "12-28 16:47"}},
    });
}

}  // namespace varnholt::detail
