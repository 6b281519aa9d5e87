// The level-file reader: scalars, the filler slots and their draws, the entry
// fields and their conversions, the palette, and entries that cannot be built.
#include "inGame/logic/NormalGameLogic.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <pugixml.hpp>

#include "data/staticData/sds/EnemySDS.h"
#include "support/TraceCapture.h"
#include "toolkit/utils/Random.h"

using namespace varnholt;

namespace {

// The document is static and load_string drops its previous tree. The returned reference is into
// the reader's current record, so the next read ends its use; finish the checks on one level
// before reading another.
MapLevelData& read(const std::string& xml, bool fillers = true, bool keepZero = false) {
    static pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml.c_str()));
    NormalGameLogic::getInstance().getGameVo(doc, fillers, keepZero, "test.xml");
    return *NormalGameLogic::getInstance().curMapLevelData;
}

std::string level(const std::string& body) { return "<xml>" + body + "</xml>"; }

}  // namespace

TEST(NormalGameLogicFillers, SlotsFollowTheBoundRule) {
    struct Case {
        int discreteNum;
        std::vector<int> perSlot;  // fillers in slots 0, 1, …
    };
    // 50 / 6 rounds down to 8, and the first slot takes one more: 9 + 5 × 8 = 49, which leaves one
    // filler for a seventh slot. With 60 the share is 10, and 11 + 4 × 10 leaves only 9 for the
    // sixth. With 3 the share is 0 and the three slots get one each.
    const Case cases[] = {
        {6, {2, 1, 1, 1, 1}},
        {50, {9, 8, 8, 8, 8, 8, 1}},
        {60, {11, 10, 10, 10, 10, 9}},
        {3, {1, 1, 1}},
        {0, {}},
    };
    for (const auto& c : cases) {
        // The map sorts by slot, so the counts come out in slot order whatever order slotsOf
        // gives.
        std::map<int, int> counts;
        for (int slot : NormalGameLogic::slotsOf(c.discreteNum)) ++counts[slot];
        std::vector<int> got;
        for (const auto& [slot, n] : counts) got.push_back(n);
        EXPECT_EQ(got, c.perSlot) << "discreteNum " << c.discreteNum;
    }
}

TEST(NormalGameLogicFillers, FillersAreSingleRandomRowMonstersInTheirSlots) {
    Random::battle().seed(11);
    auto& data = read(level("<maxTime>52000</maxTime><discreteNum>50</discreteNum><defaultLevel>7</defaultLevel>"
                            "<defaultType>1004$2001</defaultType>"));
    ASSERT_EQ(data.enemys.size(), 50u);
    const auto slots = NormalGameLogic::slotsOf(50);
    for (std::size_t i = 0; i < data.enemys.size(); ++i) {
        const auto& e = *data.enemys[i];
        SCOPED_TRACE("filler " + std::to_string(i));
        // 52000 / 6 rounds down to 8666, the length of a slot. A filler of slot 2 lies from 17332
        // up to but not including 25998.
        EXPECT_GE(e.time, slots[i] * 8666);
        EXPECT_LT(e.time, (slots[i] + 1) * 8666);
        EXPECT_TRUE(e.id() == 1004 || e.id() == 2001);
        EXPECT_EQ(e.level, 7);
        EXPECT_EQ(e.wave, "1*1");
        EXPECT_TRUE(e.yRandom);
        EXPECT_EQ(e.formation, 0);
    }
    // The last lies past the six slots.
    EXPECT_GE(data.enemys.back()->time, 6 * 8666);
    // Both kinds come up.
    int first = 0;
    // The comparison adds 1 or 0. About 25 of 50 are expected; the bounds are wide because only a
    // kind that hardly comes up should fail.
    for (const auto& e : data.enemys) first += e->id() == 1004;
    EXPECT_GT(first, 5);
    EXPECT_LT(first, 45);

    // No fillers when asked; an empty kind list gives fillers of id 0.
    EXPECT_TRUE(read(level("<maxTime>1000</maxTime><discreteNum>5</discreteNum>"), false).enemys.empty());
    auto& empty = read(level("<maxTime>1000</maxTime><discreteNum>1</discreteNum><defaultType/>"));
    ASSERT_EQ(empty.enemys.size(), 1u);
    EXPECT_EQ(empty.enemys[0]->id(), 0);
    EXPECT_TRUE(empty.defaultType.empty());
}

TEST(NormalGameLogicEntries, FieldsConvertByTheirDefaults) {
    vtest::TraceCapture trace;
    auto& data = read(level(R"(
        <!-- a comment --><maxTime>x</maxTime><defaultLevel>30</defaultLevel>
        <enemys>
          <enemy><time>12.9</time><id>1004</id><formation>1</formation><wave>5*2</wave><distanceX>60</distanceX></enemy>
          <enemy><id>1004</id><level>4</level><level>9</level><yRandom>true</yRandom><wave>1*1</wave></enemy>
          <enemy><id>1004</id><yRandom>1</yRandom><wave>1*1</wave><warning>1</warning><startLine>5</startLine></enemy>
          <enemy><id>1004</id><yRandom>0</yRandom></enemy>
          <enemy><id>1004</id><yRandom>false</yRandom><time></time></enemy>
          <enemy><id>1004</id><yRandom>yes</yRandom><colour>red</colour></enemy>
        </enemys>
        <editorClass><ec><id>2001</id></ec></editorClass>)"));
    EXPECT_EQ(data.maxTime, 0);  // not a number
    ASSERT_EQ(data.enemys.size(), 6u);
    const auto& a = *data.enemys[0];
    // The fraction is dropped, not rounded: 12.9 gives 12.
    EXPECT_EQ(a.time, 12);
    EXPECT_EQ(a.level, 30);  // 0 takes the file's default
    EXPECT_EQ(a.formation, 1);
    EXPECT_EQ(a.wave, "5*2");
    EXPECT_EQ(a.distanceX, 60);
    // The entry has no startLine, so this is the field's own default.
    EXPECT_EQ(a.startLine, 3);
    EXPECT_FALSE(a.yRandom);
    EXPECT_EQ(data.enemys[1]->level, 9);  // a repeated element overrides
    // The flags of entries 2 to 6 in order: true and 1 switch it on; 0, false and yes leave it
    // off.
    const bool flags[] = {true, true, false, false, false};
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(data.enemys[i + 1]->yRandom, flags[i]) << "entry " << i + 2;
    EXPECT_EQ(data.enemys[2]->warning, 1);
    EXPECT_EQ(data.enemys[2]->startLine, 5);
    EXPECT_EQ(data.enemys[4]->time, 0);  // empty element: default
    // An unknown element only leaves a trace; its entry was still built, as the count of six
    // shows.
    EXPECT_TRUE(trace.contains("[warning] EnemySDS has no field _colour"));
    // The palette keeps its level 0.
    ASSERT_EQ(data.editorClassArr.size(), 1u);
    EXPECT_EQ(data.editorClassArr[0]->level, 0);
    EXPECT_EQ(data.editorClassArr[0]->id(), 2001);

    // Keeping level 0 on request.
    EXPECT_EQ(read(level("<defaultLevel>30</defaultLevel><enemys><e><id>1</id></e></enemys>"), true, true)
                  .enemys[0]
                  ->level,
              0);
}

TEST(NormalGameLogicEntries, AnEntryNeedingAGroupSizeWithoutOneIsLeftOutWithItsTrace) {
    vtest::TraceCapture trace;
    // Formations 1, 2 and 3 and a random row need a group size here; entries 4 and 5, with no
    // formation and with formation 4, do not. A size fails when it is absent, has a zero, is no
    // C*R text or is far too large.
    auto& data = read(level(R"(<maxTime>9000</maxTime><enemys>
        <enemy><id>1004</id><time>100</time><formation>2</formation></enemy>
        <enemy><id>1004</id><time>200</time><yRandom>true</yRandom><wave>0*3</wave></enemy>
        <enemy><id>1004</id><time>300</time><formation>3</formation><wave>three</wave></enemy>
        <enemy><id>1004</id><time>400</time></enemy>
        <enemy><id>1004</id><time>500</time><formation>4</formation></enemy>
        <enemy><id>1004</id><time>600</time><formation>1</formation><wave>7*900000</wave></enemy>
        </enemys>)"));
    ASSERT_EQ(data.enemys.size(), 2u);
    EXPECT_EQ(data.enemys[0]->time, 400);
    EXPECT_EQ(data.enemys[1]->time, 500);
    // Entry numbers count from 1 in file order and include the ones left out, so they lead
    // straight to the element in the file.
    EXPECT_TRUE(trace.contains("level file test.xml: entry 1 (id 1004, time 100) needs a wave \"C*R\" and has none"));
    EXPECT_TRUE(trace.contains("entry 2 (id 1004, time 200) needs a wave \"C*R\" and has \"0*3\""));
    EXPECT_TRUE(trace.contains("entry 3 (id 1004, time 300)"));
    EXPECT_TRUE(trace.contains("entry 6 (id 1004, time 600) needs a wave \"C*R\" and has \"7*900000\""));
    // One line for each entry left out, none for the two kept.
    EXPECT_EQ(trace.lines().size(), 4u);

    // A filler count beyond reason is cut.
    trace.clear();
    // 2000000000 still fits a 32-bit int, so it is the cap that is tested and not the number
    // conversion.
    EXPECT_EQ(read(level("<maxTime>6000</maxTime><discreteNum>2000000000</discreteNum>")).enemys.size(),
              static_cast<std::size_t>(NormalGameLogic::MAX_FILLERS));
    EXPECT_TRUE(trace.contains("level file test.xml: discreteNum 2000000000 cut to 10000"));
}

TEST(NormalGameLogicEntries, ReadingAgainReplacesTheRecordAndClearForgetsIt) {
    auto& logic = NormalGameLogic::getInstance();
    read(level("<enemys><e><id>1</id></e></enemys>"));
    // This copy of the shared pointer keeps the old record alive after the next read, so its
    // emptied list can be looked at.
    const auto first = logic.curMapLevelData;
    const auto entry = first->enemys.at(0);
    read(level("<maxTime>5</maxTime>"));
    EXPECT_NE(logic.curMapLevelData, first);
    EXPECT_TRUE(first->enemys.empty());  // disposed; the entry itself lives on
    EXPECT_EQ(entry->id(), 1);
    logic.clear();
    EXPECT_FALSE(logic.curMapLevelData);
    // A document without a root element reads as an empty file.
    pugi::xml_document none;
    logic.getGameVo(none);
    EXPECT_EQ(logic.curMapLevelData->maxTime, 0);
    EXPECT_TRUE(logic.curMapLevelData->enemys.empty());
}

TEST(NormalGameLogicEntries, AFileThatDoesNotParseReadsAsAnEmptyLevelWithItsTrace) {
    auto& logic = NormalGameLogic::getInstance();
    vtest::TraceCapture trace;
    // The text breaks off inside an entry. False is returned, yet a level is set, so a caller that
    // goes on still has a record to read.
    EXPECT_FALSE(logic.getGameVoFromText("<xml><maxTime>9000</maxTime><enemys><enemy><id>1", "level/1/1001.xml"));
    ASSERT_TRUE(logic.curMapLevelData);
    // maxTime 9000 stood before the break but is not used: the level is empty as a whole.
    EXPECT_EQ(logic.curMapLevelData->maxTime, 0);
    EXPECT_TRUE(logic.curMapLevelData->enemys.empty());
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_NE(trace.lines()[0].find("level file level/1/1001.xml does not parse ("), std::string::npos);
    EXPECT_NE(trace.lines()[0].find("an empty level instead"), std::string::npos);
    trace.clear();
    EXPECT_FALSE(logic.getGameVoFromText("", "empty.xml"));
    // After two failures the same reader takes a good text as usual.
    EXPECT_TRUE(logic.getGameVoFromText("<xml><maxTime>9000</maxTime><enemys><e><id>4</id></e></enemys></xml>", "ok"));
    EXPECT_EQ(logic.curMapLevelData->enemys.size(), 1u);
}
