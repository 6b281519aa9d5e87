// The texts and checks of the constant tables that read table rows: hero names
// and set bonuses, the stat line of an owned piece, the soul refining rate, the
// main-hero skill fit and the arena rank label. Each test loads small tables of
// its own so the numbers of every case stand here.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "data/gameConst/HeroConst.h"
#include "data/gameConst/ItemConst.h"
#include "data/gameConst/MSkillConst.h"
#include "data/gameConst/PVPConst.h"
#include "data/gameConst/ShopItemConst.h"
#include "data/info/ItemInfo.h"
#include "data/info/InfoTables.h"
#include "engine/display/GlowFilter.h"
#include "managers/TextureManager.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameLab.h"

using namespace varnholt;

namespace {

using vtest::fillTable;

// A zero or an empty name leaves its element out, so the lookups meet a missing field and not a
// written 0. The name goes into the XML as it stands and must not contain markup characters.
std::string heroRow(int id, const std::string& name, int type = 0, int region = 0, int quality = 0) {
    std::string row = "<row><id>" + std::to_string(id) + "</id>";
    if (!name.empty()) row += "<name>" + name + "</name>";
    if (type) row += "<type>" + std::to_string(type) + "</type>";
    if (region) row += "<region>" + std::to_string(region) + "</region>";
    if (quality) row += "<quality>" + std::to_string(quality) + "</quality>";
    return row + "</row>";
}

// Both ids of a joined pair give the same text, the plain form first. Pairing does not follow from
// the name: 10009 and 10010 are joined without a shared prefix, while 10011 and 10012 keep their
// single names although they look like a pair.
TEST(HeroConstTexts, PairedFormsAreNamedTogether) {
    const char* names[] = {"刘备", "帝·刘备", "曹操", "帝·曹操", "孙权", "帝·孙权",
                           "司马昭", "晋·司马昭", "张飞", "圣诞飞飞", "关羽", "帝·关羽"};
    std::string rows;
    // The position in `names` fixes the id: index 0 becomes 10001 and index 11 becomes 10012, so
    // reordering the names breaks the cases below.
    for (int n = 0; n < 12; ++n) rows += heroRow(10001 + n, names[n]);
    rows += heroRow(10013, "");
    fillTable("hero", rows);

    struct Case {
        int id;
        const char* name;
    };
    const Case cases[] = {
        {10001, "刘备/帝·刘备"},   {10002, "刘备/帝·刘备"},     {10003, "曹操/帝·曹操"},
        {10004, "曹操/帝·曹操"},   {10005, "孙权/帝·孙权"},     {10006, "孙权/帝·孙权"},
        {10007, "司马昭/晋·司马昭"}, {10008, "司马昭/晋·司马昭"}, {10009, "张飞/圣诞飞飞"},
        {10010, "张飞/圣诞飞飞"},  {10011, "关羽"},             {10012, "帝·关羽"},
        {10013, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(HeroConst::getHeroNameByID(c.id), c.name);
    }
}

TEST(HeroConstTexts, SetBonusTextListsEveryBonusInOrder) {
    // In row 4 each value equals the place of its bonus in the finished text, so two swapped
    // bonuses would show up as numbers out of sequence.
    fillTable("heroSet",
              "<row><id>1</id><arrowNum>2</arrowNum></row>"
              "<row><id>2</id><name>无加成</name></row>"
              "<row><id>3</id><bowAtk>10</bowAtk><wallHp>5</wallHp><arrowFire>1</arrowFire>"
              "<wallInvincible>2</wallInvincible></row>"
              // Every bonus, written out of table order: the text keeps its own.
              "<row><id>4</id><wallInvincible>15</wallInvincible><wallHurtAd>14</wallHurtAd>"
              "<wallReduceAdc>13</wallReduceAdc><wallReduceAd>12</wallReduceAd><critHurt>11</critHurt>"
              "<arrowEndAll>10</arrowEndAll><arrowIce>9</arrowIce><arrowThunder>8</arrowThunder>"
              "<arrowFire>7</arrowFire><wallHp>6</wallHp><arrowNum>5</arrowNum><bowCrit>4</bowCrit>"
              "<arrowWeight>3</arrowWeight><bowSpeed>2</bowSpeed><bowAtk>1</bowAtk></row>");
    struct Case {
        int id;
        const char* text;
    };
    // Each bonus brings its own leading comma and the full stop is added once at the end, which is
    // why row 2, without a bonus, gives the full stop alone. The first six bonuses are percentages
    // except the arrow count; from the seventh on they are plain levels.
    const Case cases[] = {
        {1, "，弩箭箭数+2。"},
        {2, "。"},
        {3, "，弩箭攻击+10%，城墙耐久+5%，火箭等级+1，据守等级+2。"},
        {4, "，弩箭攻击+1%，弩箭射速+2%，弩箭击退+3%，弩箭暴击+4%，弩箭箭数+5，城墙耐久+6%，火箭等级+7，"
            "雷箭等级+8，冰箭等级+9，终结箭等级+10，强力一击等级+11，铁壁等级+12，铜墙等级+13，倒刺等级+14，"
            "据守等级+15。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(HeroConst::getHeroSetDesc(c.id), c.text);
    }
}

TEST(HeroConstTexts, UnknownSetFallsBackAndEmptyTableGivesTheFullStop) {
    fillTable("heroSet", "<row><id>1</id><arrowNum>2</arrowNum></row>");
    {
        // Capturing starts after the table is filled, so the single line counted comes from the
        // lookup of id 99. The inner block ends this capture before the next one begins.
        vtest::TraceCapture traces;
        EXPECT_EQ(HeroConst::getHeroSetDesc(99), "，弩箭箭数+2。") << "the table's first row stands in";
        ASSERT_EQ(traces.lines().size(), 1u);
        EXPECT_TRUE(traces.contains("data (id =99) not found"));
    }
    // With no rows at all there is no first row to stand in, so the text has no bonus and shrinks
    // to its full stop.
    fillTable("heroSet", "");
    vtest::TraceCapture traces;
    EXPECT_EQ(HeroConst::getHeroSetDesc(1), "。");
}

// The line lists the flat attack and HP that are above 0, then a percentage chosen by type: attack
// for 1, defence and HP for 2, HP for 3. The strengthening part is quality times level, and a
// factor above 1 adds its excess over 1 as a percentage.
TEST(ItemConstTexts, StatLineOfAnOwnedPiece) {
    fillTable("item",
              "<row><id>1</id><quality>3</quality><type>1</type><atk>120</atk><hp>0</hp></row>"
              "<row><id>2</id><quality>3</quality><type>1</type><atk>500</atk><atkM>1.1</atkM></row>"
              "<row><id>3</id><quality>5</quality><type>1</type><atk>900</atk><atkM>1.15</atkM></row>"
              "<row><id>4</id><quality>4</quality><type>2</type><hp>300</hp><hpM>1.2</hpM></row>"
              "<row><id>5</id><quality>3</quality><type>2</type><hp>80</hp><hpM>1.125</hpM></row>"
              "<row><id>6</id><quality>3</quality><type>2</type><hp>80</hp></row>"
              "<row><id>7</id><quality>5</quality><type>3</type><hp>50</hp></row>"
              "<row><id>8</id><quality>2</quality><type>1</type><atk>60</atk><atkM>1.3</atkM></row>"
              "<row><id>9</id><quality>3</quality><type>1</type><atk>12.5</atk><hp>40</hp><atkM>0.9</atkM></row>"
              "<row><id>10</id><quality>4</quality><type>4</type><atk>10</atk></row>"
              "<row><id>11</id><quality>3</quality><type>3</type><hp>NaN</hp></row>");
    struct Case {
        int id, level;
        const char* line;
    };
    // Row 3 at level 10 gives 5 * 10 = 50 plus 15 from the factor 1.15, so 65%. Row 4 at level 5
    // keeps the two apart: 4 * 5 = 20% defence, and 20% HP from the factor 1.2. Row 8 shows that
    // at level 0 the factor 1.3 adds nothing either. The trailing blanks in some lines belong to
    // the expected text, because the flat pieces and the defence piece each end with one.
    const Case cases[] = {
        {1, 0, "武将攻击 +120 "},
        {2, 2, "武将攻击 +500 攻击 +16%"},                // 6 % of the level and 10 % of the factor
        {3, 3, "武将攻击 +900 攻击 +30%"},                // 15 + 15, the factor's binary noise removed
        {3, 10, "武将攻击 +900 攻击 +65%"},
        {4, 5, "武将血量 +300 防御 +20% 血量 +20%"},
        {5, 1, "武将血量 +80 防御 +3% 血量 +12.5%"},      // the factor's bonus is written whole
        {6, 7, "武将血量 +80 防御 +21% "},                // no HP factor: no HP piece
        {7, 10, "武将血量 +50 血量 +50%"},
        {8, 4, "武将攻击 +60 "},                          // below quality 3 the level stays 0
        {9, 1, "武将攻击 +12.5 武将血量 +40 攻击 +3%"},    // a factor below 1 adds nothing
        {10, 2, "武将攻击 +10 "},                         // an unknown type has no bonus piece
        {11, 1, "血量 +3%"},                              // an unset HP is not above 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " at " << c.level);
        EXPECT_EQ(ItemConst::getInfoLabByInfo(ItemInfo(c.id, 1, c.level)), c.line);
    }
}

TEST(ItemConstTexts, StrengthenedPercentagesAreWholeAtEveryLevel) {
    // Each row's id equals its quality, so the loop variable below serves as both. The rows have
    // no HP and no factor, which leaves the percentage as the whole line.
    fillTable("item",
              "<row><id>3</id><quality>3</quality><type>3</type></row>"
              "<row><id>4</id><quality>4</quality><type>3</type></row>"
              "<row><id>5</id><quality>5</quality><type>3</type></row>");
    for (int quality = 3; quality <= 5; ++quality) {
        // The upper bound comes from `ItemConst`, so the test follows a changed maximum. Quality 4
        // at level 3, for example, must read 12% with no decimals.
        for (int level = 1; level <= ItemConst::MAX_IMPROVE_LEVEL; ++level) {
            SCOPED_TRACE(testing::Message() << "quality " << quality << " level " << level);
            EXPECT_EQ(ItemConst::getInfoLabByInfo(ItemInfo(quality, 1, level)),
                      "血量 +" + std::to_string(quality * level) + "%");
        }
    }
}

TEST(ShopItemConstRates, SoulStoneRateByHeroQuality) {
    // Hero 6 has no quality element and hero 7 has quality 6, one past the known range; both must
    // land on the rate of the lowest quality.
    fillTable("hero", heroRow(1, "a", 1, 1, 1) + heroRow(2, "b", 1, 1, 2) + heroRow(3, "c", 1, 1, 3) +
                          heroRow(4, "d", 1, 1, 4) + heroRow(5, "e", 1, 1, 5) + heroRow(6, "f") +
                          heroRow(7, "g", 1, 1, 6));
    struct Case {
        int id;
        std::pair<int, int> rate;
    };
    // The first number falls as quality rises, 1000, 1000, 200, 5, 1, while the second stays 1.
    const Case cases[] = {
        {1, {1000, 1}}, {2, {1000, 1}}, {3, {200, 1}}, {4, {5, 1}}, {5, {1, 1}},
        {6, {1000, 1}},  // no quality in the row
        {7, {1000, 1}},  // a quality past 5
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ShopItemConst::getSoulStoneChangeCountNeed(c.id), c.rate);
    }
    // A hero that cannot be found gets the same 1000 to 1 as an unknown quality, so the caller
    // still receives a usable pair.
    fillTable("hero", "");
    vtest::TraceCapture traces;
    EXPECT_EQ(ShopItemConst::getSoulStoneChangeCountNeed(1), std::make_pair(1000, 1)) << "no hero table";
}

// Class and region are tested separately and both must pass; a field missing from the skill row
// reads as 0 and admits everyone.
TEST(MSkillConstFit, SkillClassAndRegionMustMatchTheHero) {
    // 1 warrior of Shu, 2 mage of Wei, 3 archer of Wu, 4 of the warlords with no
    // type in its row (read as a warrior).
    fillTable("hero", heroRow(1, "a", 1, 1) + heroRow(2, "b", 2, 2) + heroRow(3, "c", 3, 3) + heroRow(4, "d", 0, 4));
    fillTable("mSkill",
              "<row><id>1</id><type>1</type></row>"
              "<row><id>2</id><type>1</type><classType>3</classType></row>"
              "<row><id>3</id><type>1</type><region>2</region></row>"
              "<row><id>4</id><type>1</type><classType>1</classType><region>1</region></row>"
              "<row><id>5</id><type>1</type><classType>1</classType></row>");
    struct Case {
        int skill;
        bool fits[4];
    };
    // The columns are heroes 1 to 4. Skill 4 wants class 1 and region 1: hero 4 passes on class,
    // since its missing type reads as 1, but fails on region 4. Skill 5 drops the region and so
    // admits hero 4 as well.
    const Case cases[] = {
        {1, {true, true, true, true}},  // 0 in both fields admits every hero
        {2, {false, false, true, false}},
        {3, {false, true, false, false}},
        {4, {true, false, false, false}},
        {5, {true, false, false, true}},
    };
    for (const auto& c : cases) {
        for (int hero = 1; hero <= 4; ++hero) {
            SCOPED_TRACE(testing::Message() << "skill " << c.skill << " hero " << hero);
            EXPECT_EQ(MSkillConst::isHeroTypeOK(hero, c.skill), c.fits[hero - 1]);
        }
    }
    // Only the skill table is emptied. Hero 1 is still there, so the refusal comes from the
    // missing skill, even though a skill row with empty fields would admit everyone.
    fillTable("mSkill", "");
    vtest::TraceCapture traces;
    EXPECT_FALSE(MSkillConst::isHeroTypeOK(1, 1)) << "no skill table: no skill fits";
}

// The expected glow strength follows from the font size passed in: 2 * 20 = 40. A different size
// here needs a different strength below.
TEST(PVPConstLabel, RankLabelInTheArenaStyle) {
    auto lab = PVPConst::createLvNameLab(20, "百战将军");
    ASSERT_TRUE(lab);
    EXPECT_EQ(lab->text(), "百战将军");
    EXPECT_EQ(lab->fontName(), TextureManager::DEFAULT_FONT);
    EXPECT_DOUBLE_EQ(lab->fontSize(), 20);
    EXPECT_EQ(lab->color(), 0x3CFF00u);
    EXPECT_EQ(lab->autoSize(), engine::TextFieldAutoSize::BothDirections);
    EXPECT_FALSE(lab->touchable());
    // The label hands out its filter as a base type, so the cast yields null for any other kind of
    // filter and the assertion stops the test before the glow is read.
    auto glow = std::dynamic_pointer_cast<engine::GlowFilter>(lab->filter());
    ASSERT_TRUE(glow);
    EXPECT_EQ(glow->color(), 0x073F00u);
    EXPECT_DOUBLE_EQ(glow->strength(), 40) << "the default strength: twice the size";
    // The exact size depends on the font, so only a lower bound is checked; it shows that the
    // label has grown around its text.
    EXPECT_GT(lab->width(), 1) << "sized to its text";
    EXPECT_GT(lab->height(), 1);

    // The label is created in one fixed colour without being told a rank, so the colour belonging
    // to a rank is set on it afterwards, here the one for 23.
    lab->setColor(PVPConst::getLvLabColor(23));
    EXPECT_EQ(lab->color(), 0xFFD200u);
    lab->dispose();
}

}  // namespace
