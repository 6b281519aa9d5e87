/*
 * Checks the static data registry end to end: text is converted to the type of a field, XML rows
 * are filled through a field table, and finished rows are stored under integer keys in named
 * tables. The fixture registers two small row classes before its tests, which then load XML
 * strings with initMap and read rows back by key. The registry is reached through static calls, so
 * its tables are shared state that outlives a single test. A test that reads rows therefore loads
 * its table first, and the reset test shows which names survive.
 */
#include "data/staticData/StaticData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <type_traits>
#include <variant>

#include "data/staticData/StaticDataLoader.h"
#include "data/staticData/StaticDataVO.h"
#include "platform/PlatformManager.h"
#include "support/TraceCapture.h"
#include "data/staticData/TestRows.h"

using namespace varnholt;

// The trait is false for an abstract class as well as for one without an accessible default
// constructor, so either satisfies this.
static_assert(!std::is_constructible_v<AStaticDataStruct>, "the base of the rows is never built by itself");
static_assert(!std::is_copy_constructible_v<vtest::UnitRowSDS>);

namespace {

using Value = std::variant<int, double, std::string, std::optional<std::string>, bool, std::vector<std::string>>;
using Texts = std::vector<std::string>;
using Unset = std::optional<std::string>;
// Start value of most real cases, where it selects the double conversion. It cannot serve as an
// expected value, since NaN compares unequal even to itself.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Case {
    const char* name;
    // The alternative held here picks the conversion. For optional texts the state counts too:
    // from Unset() the text "0" stays "0", from Unset("y") it becomes "".
    Value current;
    std::string text;
    // Has to hold the same alternative as current, because a conversion keeps the type of the
    // field.
    Value expected;
};

TEST(StaticData, ChangeTypeConvertsByTheKindOfTheCurrentValue) {
    // The numbers are chosen to tell similar rules apart. -3.9 gives -3, where rounding down would
    // give -4; "12abc" gives 0, so a numeric prefix is not enough; 4294967297 is 2^32 + 1, so
    // keeping the low 32 bits leaves 1.
    const Case cases[] = {
        {"integer from a whole number", 0, "12", 12},
        {"integer keeps the whole part", 0, "3.9", 3},
        {"integer cuts toward zero", 0, "-3.9", -3},
        {"integer from letters", 7, "abc", 0},
        {"integer from a number with junk after it", 0, "12abc", 0},
        {"integer from a number surrounded by spaces", 0, "  42 ", 42},
        {"integer from an exponent", 0, "1e3", 1000},
        {"integer from a plus sign", 0, "+8", 8},
        {"integer from hex is no number", 0, "0x1A", 0},
        {"integer from Infinity", 0, "Infinity", 0},
        {"integer wraps as 32 bits", 0, "4294967297", 1},
        {"integer from an empty text", 5, "", 0},
        {"real from a fraction", kNaN, "2.5", 2.5},
        {"real from an exponent", kNaN, "-1.5e2", -150.0},
        {"real from a bare fraction", 1.0, "+.5", 0.5},
        {"real from letters", kNaN, "n/a", 0.0},
        {"real from a lone dot", kNaN, ".", 0.0},
        {"real from a dangling exponent", kNaN, "1e", 0.0},
        {"empty text turns \"0\" into \"\"", std::string(), "0", std::string()},
        {"text that was set turns \"0\" into \"\"", std::string("x"), "0", std::string()},
        {"text keeps \"00\"", std::string(), "00", std::string("00")},
        {"text keeps other texts", std::string(), "关羽", std::string("关羽")},
        {"unset text keeps \"0\"", Unset(), "0", Unset("0")},
        {"unset text takes any text", Unset(), "abc", Unset("abc")},
        {"a set text field is a text again", Unset("y"), "0", Unset("")},
        {"flag from true", false, "true", true},
        {"flag from 1", false, "1", true},
        {"flag from TRUE", false, "TRUE", false},
        {"flag from True", false, "True", false},
        {"flag from false", true, "false", false},
        {"flag from 0", true, "0", false},
        {"flag from yes", false, "yes", false},
        {"list of three", Texts(), "a$b$c", Texts{"a", "b", "c"}},
        {"list ending in $", Texts(), "a$", Texts{"a", ""}},
        {"list of a lone $", Texts(), "$", Texts{"", ""}},
        {"list of one", Texts{"old"}, "x", Texts{"x"}},
        {"list of an empty text", Texts{"old"}, "", Texts()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The visit passes the held value with its own static type, so one loop reaches the
        // conversion of each kind. The lambda names Value as its return type because std::visit
        // needs one common result type for all alternatives.
        Value got = std::visit([&](const auto& v) -> Value { return StaticData::changeType(v, c.text, "f", "C", 1); },
                               c.current);
        // A mismatch of kinds ends the test here, before std::get<double> below could throw on an
        // expected value of another kind.
        ASSERT_EQ(got.index(), c.expected.index());
        // Reals are compared with a tolerance of a few units in the last place, the other kinds
        // exactly.
        if (std::holds_alternative<double>(got))
            EXPECT_DOUBLE_EQ(std::get<double>(got), std::get<double>(c.expected));
        else
            EXPECT_EQ(got, c.expected);
    }
}

// The loader parses with texts kept in their elements; other callers may parse
// with separate text nodes. Rows come out the same either way.
struct ParseMode {
    const char* name;
    unsigned options;
};
// parse_trim_pcdata strips the whitespace around text, in line with the trimmed name that the row
// test expects from both modes.
const ParseMode kModes[] = {{"as the loader parses", StaticDataLoader::PARSE_OPTIONS},
                            {"with text nodes", pugi::parse_default | pugi::parse_trim_pcdata}};

// Uses EXPECT because ASSERT works only in functions returning void. Malformed XML marks the test
// as failed, and the test still runs on with the document as it is.
pugi::xml_document parse(const char* xml, unsigned options = StaticDataLoader::PARSE_OPTIONS) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_string(xml, options));
    return doc;
}

class StaticDataTables : public testing::Test {
protected:
    // Runs before each test of the fixture, so both tables are registered again even after the
    // reset test has dropped them.
    void SetUp() override {
        StaticData::addNewMap("unitRow", SdsClass::of<vtest::UnitRowSDS>("UnitRowSDS"));
        StaticData::addNewMap("fragileRow", SdsClass::of<vtest::FragileRowSDS>("FragileRowSDS"));
    }
    static std::shared_ptr<vtest::UnitRowSDS> row(int id) {
        auto found = StaticData::getMapByKey("unitRow").getValue(id);
        // The cast gives null both for a null pointer and for a row of another class, which is why
        // tests assert the result before using it.
        return std::dynamic_pointer_cast<vtest::UnitRowSDS>(found);
    }
};

TEST_F(StaticDataTables, RowsAreFilledByElementNameAndKeepInitialValuesOtherwise) {
  for (const auto& mode : kModes) {
    SCOPED_TRACE(mode.name);
    // Capturing starts before the load, so the check at the end of the loop covers traces written
    // while the rows are built.
    vtest::TraceCapture traces;
    StaticData::initMap(parse(R"(<root>
        <row><id>1</id><hp>  120 </hp><atkM/><speed></speed><name>0</name><desc>0</desc><boss>1</boss>
             <drops>g:10$d:2</drops></row>
        <row><id>2</id><name> 关羽 </name><boss>TRUE</boss></row>
    </root>)", mode.options),
                        "unitRow");

    auto first = row(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->className(), "UnitRowSDS");
    EXPECT_EQ(first->id(), 1);
    EXPECT_EQ(first->hp(), 120);
    EXPECT_EQ(first->atkM(), 1.0) << "an empty element leaves the declared 1";
    EXPECT_TRUE(std::isnan(first->speed()));
    // name and desc hold the same text "0". A plain text field reads it as empty, while an
    // optional text that is still unset keeps it.
    EXPECT_EQ(first->name(), "");
    EXPECT_EQ(first->desc(), Unset("0"));
    EXPECT_TRUE(first->boss());
    EXPECT_EQ(first->drops(), (Texts{"g:10", "d:2"}));

    auto second = row(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->name(), "关羽");
    EXPECT_FALSE(second->desc().has_value()) << "an absent element leaves the text unset";
    // Of the spellings of true, "TRUE" is not accepted, so the flag ends up false.
    EXPECT_FALSE(second->boss());
    EXPECT_EQ(second->hp(), 0);
    // Empty and absent elements are normal in a table and must not cause a trace.
    EXPECT_TRUE(traces.lines().empty());
  }
}

TEST_F(StaticDataTables, RowsInAnotherElementOrderAreFilledAlike) {
    // The field table learns the element order of the rows; a row in another
    // order must come out the same.
    StaticData::initMap(parse(R"(<t>
        <row><id>1</id><hp>5</hp><name>a</name><boss>1</boss></row>
        <row><boss>1</boss><name>b</name><id>2</id><hp>6</hp></row>
        <row><name>c</name><hp>7</hp><id>3</id></row>
    </t>)"),
                        "unitRow");
    EXPECT_EQ(row(2)->hp(), 6);
    EXPECT_EQ(row(2)->name(), "b");
    EXPECT_TRUE(row(2)->boss());
    EXPECT_EQ(row(3)->id(), 3);
    EXPECT_EQ(row(3)->name(), "c");
    EXPECT_EQ(row(3)->hp(), 7);
}

TEST_F(StaticDataTables, UnknownElementsAreSkippedWithOneWarning) {
    vtest::TraceCapture traces;
    StaticData::initMap(parse("<t><row><id>4</id><color>red</color><hp>9</hp></row></t>"), "unitRow");
    ASSERT_TRUE(row(4));
    EXPECT_EQ(row(4)->hp(), 9) << "the elements after the unknown one are still read";
    // An assertion, because the next line indexes the first trace.
    ASSERT_EQ(traces.lines().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    EXPECT_EQ(traces.lines()[0].rfind("[warning]", 0), 0u);
    // The trace names the field, which is the element name behind an underscore.
    EXPECT_TRUE(traces.contains("_color"));
}

TEST_F(StaticDataTables, ElementsWithChildElementsReachTheFieldAsMarkupOrNotAtAll) {
    for (const auto& mode : kModes) {
        SCOPED_TRACE(mode.name);
        StaticData::initMap(parse(R"(<t>
            <row><id>5</id><name><a>1</a><b>2</b></name><desc><only>x</only></desc></row>
            <row><id>6</id><name>text<b/></name><desc><![CDATA[0]]></desc></row>
        </t>)", mode.options),
                            "unitRow");
        ASSERT_TRUE(row(5));
        // An element with several children arrives as markup that includes its own opening and
        // closing tags, not just their content.
        EXPECT_EQ(row(5)->name(), "<name><a>1</a><b>2</b></name>");
        EXPECT_FALSE(row(5)->desc().has_value()) << "an element whose only child is an element holds no text";
        EXPECT_EQ(row(6)->name(), "<name>text<b/></name>");
        // A CDATA section counts as text, so it fills the field like ordinary characters.
        EXPECT_EQ(row(6)->desc(), Unset("0"));
    }
}

TEST_F(StaticDataTables, KeysFollowTheIdElement) {
    StaticData::initMap(parse(R"(<t>
        <row><id>7</id><name>first</name></row>
        <row><id>7.9</id><name>second</name></row>
        <row><name>no id</name></row>
        <row><id>x</id><name>bad id</name></row>
    </t>)"),
                        "unitRow");
    const auto& map = StaticData::getMapByKey("unitRow");
    // The four rows give the keys 7, 7, 0 and 0: 7.9 is cut to 7, a missing id keeps the initial
    // 0, and "x" converts to 0.
    EXPECT_EQ(map.length(), 2) << "one row per distinct key";
    EXPECT_EQ(row(7)->name(), "second") << "the later row with the same key replaces the earlier";
    EXPECT_EQ(row(0)->name(), "bad id") << "rows without a numeric id are kept under 0";
}

TEST_F(StaticDataTables, ALoadReplacesAllRowsAndAnUnregisteredNameChangesNothing) {
    StaticData::initMap(parse("<t><row><id>1</id></row><row><id>2</id></row></t>"), "unitRow");
    StaticData::initMap(parse("<t><row><id>3</id></row></t>"), "unitRow");
    // Keys 1 and 2 are gone, so a load replaces the table and does not merge into it.
    EXPECT_EQ(StaticData::getMapByKey("unitRow").getKeys(), std::vector<int>{3});

    StaticData::initMap(parse("<t><row><id>9</id></row></t>"), "noSuchTable");
    EXPECT_FALSE(StaticData::getVoByName("noSuchTable"));
    // Looking up an unknown name still yields a map, an empty one, so callers can iterate or query
    // it without a check.
    EXPECT_TRUE(StaticData::getMapByKey("noSuchTable").isEmpty());
}

TEST_F(StaticDataTables, AFailingRowLeavesTheTableAsItWas) {
    StaticData::initMap(parse("<t><row><id>1</id><name>ok</name></row></t>"), "fragileRow");
    // Row 2 builds before row 3 throws. Its key must still be missing afterwards, so a load may
    // not put rows into the live table one by one.
    EXPECT_THROW(StaticData::initMap(parse("<t><row><id>2</id><name>fine</name></row><row><id>3</id><name>boom</name></row></t>"),
                                     "fragileRow"),
                 std::runtime_error);
    EXPECT_EQ(StaticData::getMapByKey("fragileRow").getKeys(), std::vector<int>{1});
}

TEST_F(StaticDataTables, AMissingIdGivesTheFallBackRowAndOneTrace) {
    StaticData::initMap(parse("<t><row><id>1</id><hp>10</hp></row><row><id>2</id><hp>20</hp></row></t>"),
                        "unitRow");
    const auto& map = StaticData::getMapByKey("unitRow");
    {
        vtest::TraceCapture traces;
        EXPECT_EQ(StaticData::getDataByID(2, map, "UnitRowSDS"), map.getValue(2));
        EXPECT_TRUE(traces.lines().empty());
    }
    vtest::TraceCapture traces;
    auto fallBack = StaticData::getDataByID(99, map, "UnitRowSDS");
    ASSERT_TRUE(fallBack);
    // Only membership is checked: which row serves as the fallback is left open.
    EXPECT_TRUE(map.containsValue(fallBack));
    EXPECT_EQ(traces.lines(), std::vector<std::string>{"UnitRowSDS data (id =99) not found, use default instead"});

    traces.clear();
    StaticDataMap empty;
    // With no rows there is nothing to fall back on, so the result is null although the trace
    // still speaks of a default. Leaving out the class name puts "undefine" in its place.
    EXPECT_EQ(StaticData::getDataByID(-5, empty), nullptr);
    EXPECT_EQ(traces.lines(), std::vector<std::string>{"undefine data (id =-5) not found, use default instead"});
}

TEST(StaticData, RegistersTheTablesInOrderWithTheBuildsPayTable) {
    const std::vector<std::string> expected = {
        "hero", "playerExp", "heroExp", "skillExp", "scene", "skill", "randomName", "sceneLevel", "bowLevel",
        "activity", PlatformManager::payMapName(), "item", "heroSet", "dropGroup", "tips", "shopItem", "tutorial",
        "tutorialNewplatform", "multiLogin", "supportItem", "bossDialog", "endless", "bowAtkLevel", "bowSpeedLevel",
        "endlessReward", "payReward", "heroEvolution", "mSkill", "raid", "raidMeng", "activityScene", "buff",
        "wallTalent", "sceneDialog", "help", "endlessDifficulty", "pvpExp", "pvpParam", "localNotification",
        "growthFund", "giftExchange", "forbiddenWords"};
    auto names = StaticData::getAllMapNames();
    // Without enough names, resize would pad the list with empty strings, so the length is checked
    // first.
    ASSERT_GE(names.size(), expected.size());
    names.resize(expected.size());  // tests may register tables of their own after these
    EXPECT_EQ(names, expected);
    EXPECT_EQ(StaticData::payMapName, "pay_ipay");
    for (const auto& name : expected) EXPECT_EQ(StaticData::getVoByName(name)->indexElementName, "id") << name;
    // A table and its row class may have different names, so the class cannot be derived from the
    // table name.
    EXPECT_EQ(StaticData::getVoByName("heroExp")->sdsClass.name, "ExpSDS");
}

TEST_F(StaticDataTables, AResetEmptiesTheGamesTablesAndForgetsOthers) {
    // The lambda is called on the spot, so the list can be const. It is taken before the reset and
    // without the two tables of the fixture, which makes it the expected list afterwards.
    const auto gameTables = [] {
        auto names = StaticData::getAllMapNames();
        std::erase_if(names, [](const std::string& n) { return n == "unitRow" || n == "fragileRow"; });
        return names;
    }();
    StaticData::initMap(parse("<t><row><id>1</id><hp>10</hp></row></t>"), "unitRow");
    StaticData::initMap(parse("<t><row><id>7</id></row></t>"), "hero");
    // Proves that the table held a row, since otherwise finding it empty after the reset would
    // show nothing.
    ASSERT_EQ(StaticData::getMapByKey("hero").getKeys(), std::vector<int>{7});

    StaticData::reset();
    // Compares the order as well as the names.
    EXPECT_EQ(StaticData::getAllMapNames(), gameTables);
    EXPECT_FALSE(StaticData::getVoByName("unitRow"));
    EXPECT_TRUE(StaticData::getMapByKey("unitRow").isEmpty());
    for (const auto& name : gameTables) EXPECT_TRUE(StaticData::getMapByKey(name).isEmpty()) << name;
    EXPECT_EQ(StaticData::payMapName, PlatformManager::payMapName());
}

TEST(StaticData, ARowBuiltWithoutAnElementHasItsInitialValues) {
    // The default argument is a null pugi node, which has no children, so nothing overwrites the
    // initial values.
    vtest::UnitRowSDS row;
    EXPECT_EQ(row.id(), 0);
    EXPECT_EQ(row.className(), "UnitRowSDS");
    EXPECT_EQ(row.atkM(), 1.0);
    EXPECT_FALSE(row.desc().has_value());
    EXPECT_TRUE(row.drops().empty());
    // The upper bound belongs to the range: 11 lies outside 0 to 10, while 10 lies inside.
    EXPECT_TRUE(row.isNotInRange(11, 0, 10));
    EXPECT_FALSE(row.isNotInRange(10, 0, 10));
}

}  // namespace
