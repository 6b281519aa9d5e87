// The two shipped tutorial tables against the layout the screens and the
// battle rely on: rows 1 to 20 of the first battle, the same steps and flags in
// both tables, and a way back to the placement in every battle that can be lost.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>

#include "data/staticData/StaticData.h"
#include "data/staticData/sds/TutorialSDS.h"
#include "support/ShippedTables.h"

using namespace varnholt;
using Rect = TutorialSDS::Rect;

namespace {

struct Row {
    int id;
    bool tip;
    std::optional<Rect> rect;
    int mcType;
    int offsetXType;  // only where there is a rect
    bool isFirst, resetGameFlag;
};

const Row kFirstBattle[] = {
    {1, true, std::nullopt, 0, 0, true, false},
    {2, false, Rect{545, 200, 100, 120}, 0, 3, false, false},
    {3, false, Rect{770, 562, 130, 50}, 0, 4, false, false},
    {4, true, std::nullopt, 0, 0, false, false},
    {5, false, Rect{170, 125, 70, 70}, 1, 3, false, true},
    {6, false, Rect{240, 265, 210, 210}, 0, 3, false, false},
    {7, false, Rect{400, 586, 160, 42}, 0, 2, false, false},
    {8, true, std::nullopt, 0, 0, false, false},
    {9, false, std::nullopt, 0, 0, false, false},
    {10, true, std::nullopt, 0, 0, false, false},
    {11, false, std::nullopt, 2, 0, false, false},
    {12, true, std::nullopt, 0, 0, false, false},
    {13, false, std::nullopt, 0, 0, false, false},
    {14, true, std::nullopt, 0, 0, false, false},
    {15, false, Rect{108, 563, 70, 70}, 0, 1, false, false},
    {16, false, std::nullopt, 0, 0, false, false},
    {17, true, std::nullopt, 0, 0, false, false},
    {18, false, std::nullopt, 0, 0, false, false},
    {19, true, std::nullopt, 0, 0, false, false},
    {20, true, std::nullopt, 0, 0, false, false},
};
// The mask of the rows without a tip: 0.4 where they point, none where nothing is drawn.
const std::set<int> kUnmasked = {9, 11, 13, 16, 18};

std::map<int, std::shared_ptr<const TutorialSDS>> rowsOf(const std::string& table) {
    std::map<int, std::shared_ptr<const TutorialSDS>> rows;
    for (const auto& [id, row] : StaticData::getMapByKey(table))
        rows[id] = std::static_pointer_cast<const TutorialSDS>(row);
    return rows;
}

class TutorialTables : public testing::Test {
protected:
    void SetUp() override {
        vtest::loadShippedTable("tutorial");
        vtest::loadShippedTable("tutorialNewplatform");
    }
};

}  // namespace

TEST_F(TutorialTables, TheFirstTwentyRowsLayOutTheFirstBattleInBothTables) {
    for (const char* table : {"tutorial", "tutorialNewplatform"}) {
        auto rows = rowsOf(table);
        for (const auto& want : kFirstBattle) {
            SCOPED_TRACE(std::string(table) + " row " + std::to_string(want.id));
            ASSERT_TRUE(rows.contains(want.id));
            const auto& row = *rows[want.id];
            EXPECT_EQ(row.serverStep(), 1);
            EXPECT_EQ(!row.tip().empty(), want.tip);
            EXPECT_EQ(row.rect(), want.rect);
            EXPECT_EQ(row.mcType(), want.mcType);
            if (want.rect) {
                EXPECT_EQ(row.offsetXType(), want.offsetXType);
            }
            EXPECT_EQ(row.isFirst(), want.isFirst);
            EXPECT_EQ(row.resetGameFlag(), want.resetGameFlag);
            EXPECT_DOUBLE_EQ(row.maskAlpha(), kUnmasked.contains(want.id) ? -1 : 0.4);
            EXPECT_EQ(row.bonusType(), 0);
        }
    }
}

TEST_F(TutorialTables, BothTablesHoldTheSameStepsAndFlags) {
    auto a = rowsOf("tutorial"), b = rowsOf("tutorialNewplatform");
    ASSERT_EQ(a.size(), b.size());
    std::map<int, int> firsts, resets;
    int id = 0;
    for (const auto& [key, row] : a) {
        EXPECT_EQ(key, ++id) << "rows are numbered without gaps";
        ASSERT_TRUE(b.contains(key));
        EXPECT_EQ(row->serverStep(), b[key]->serverStep()) << key;
        EXPECT_EQ(row->isFirst(), b[key]->isFirst()) << key;
        EXPECT_EQ(row->resetGameFlag(), b[key]->resetGameFlag()) << key;
        EXPECT_EQ(row->bonusType(), b[key]->bonusType()) << key;
        if (row->bonusType() != 0) {
            EXPECT_FALSE(row->tip().empty()) << "reward row " << key << " is dismissed by a tap";
        }
        if (row->isFirst()) ++firsts[row->serverStep()];
        if (row->resetGameFlag()) ++resets[row->serverStep()];
    }
    for (int step = 1; step <= 12; ++step) EXPECT_EQ(firsts[step], 1) << "one first row for server step " << step;
    for (const auto& [step, count] : resets) EXPECT_EQ(count, 1) << "at most one reset row in server step " << step;
    EXPECT_EQ(a.rbegin()->second->serverStep(), 12);
}

TEST_F(TutorialTables, EveryBattleThatCanBeLostHasItsWayBackToThePlacement) {
    // A server step fights a battle where one of its rows points at the
    // battle's start button; from server step 2 on a lost battle starts again
    // at the placement row.
    const Rect startButton{400, 586, 160, 42};
    std::set<int> battles;
    for (const auto& [id, row] : rowsOf("tutorial"))
        if (row->rect() == startButton) battles.insert(row->serverStep());
    EXPECT_TRUE(battles.contains(1));
    EXPECT_GE(battles.size(), 2u) << "the tutorial fights more than its first battle";
    for (int step : battles) {
        if (step == 1) continue;  // the first battle is always won
        auto reset = StaticData::getResetFlagByServerStep(step);
        ASSERT_TRUE(reset) << "server step " << step;
        EXPECT_GE(reset->id() - 2, 1);
        EXPECT_EQ(StaticData::getTutorial(reset->id() - 1)->serverStep(), step) << "the row before it is of its step";
    }
}
