// The fields that rows read through a rule, each built from the XML of one row.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <pugixml.hpp>

#include "data/config/ConfigInfo.h"
#include "data/staticData/sds/ActivitySDS.h"
#include "data/staticData/sds/BossDialogSDS.h"
#include "data/staticData/sds/BuffSDS.h"
#include "data/staticData/sds/DropGroupSDS.h"
#include "data/staticData/sds/EndlessSDS.h"
#include "data/staticData/sds/ExpSDS.h"
#include "data/staticData/sds/HeroEvolutionSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/HeroSetSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "data/staticData/sds/PaySDS.h"
#include "data/staticData/sds/PvpParamSDS.h"
#include "data/staticData/sds/RaidMengSDS.h"
#include "data/staticData/sds/SceneLevelSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "data/staticData/sds/SkillSDS.h"
#include "data/staticData/sds/SupportItemSDS.h"
#include "data/staticData/sds/TutorialSDS.h"
#include "data/staticData/sds/WallTalentSDS.h"

using namespace varnholt;

namespace {

using Texts = std::vector<std::string>;

// A row of class Row built from "<row>" + fields + "</row>".
template <class Row>
std::shared_ptr<Row> row(const std::string& fields) {
    // The document lives only until this function returns, so the getters called by the tests can
    // rely only on what the row copied during construction.
    pugi::xml_document doc;
    const std::string text = "<row>" + fields + "</row>";
    // EXPECT is used because ASSERT does not work in a function that returns a value. The text is
    // streamed so that a failure shows the XML at fault.
    EXPECT_TRUE(doc.load_string(text.c_str())) << text;
    return std::make_shared<Row>(doc.document_element());
}

// xml is the content of one row element. An empty string gives a row without any elements, which
// tests the value used when a field is absent.
struct IntCase {
    const char* xml;
    int expected;
};

TEST(HeroSDS, ClampsAndDefaultsOfTheRoleFields) {
    // A value out of range falls back to 1 and not to the nearest bound, as 7 shows. An absent
    // element gives 1 as well.
    const IntCase types[] = {{"<type>0</type>", 1}, {"<type>-1</type>", 1}, {"<type>7</type>", 1},
                             {"<type>4</type>", 4}, {"<type>2</type>", 2},  {"", 1}};
    for (const auto& c : types) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(row<HeroSDS>(c.xml)->type(), c.expected);
    }
    // 5 is kept while 6 falls back to 1, so 5 is the highest quality accepted.
    const IntCase qualities[] = {{"<quality>0</quality>", 1}, {"<quality>6</quality>", 1},
                                 {"<quality>5</quality>", 5}, {"<quality>-2</quality>", 1}};
    for (const auto& c : qualities) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(row<HeroSDS>(c.xml)->quality(), c.expected);
    }
    // Zero and negative frames become 1.
    const IntCase hitFrames[] = {{"<hitPointFrame>0</hitPointFrame>", 1}, {"<hitPointFrame>-3</hitPointFrame>", 1},
                                 {"<hitPointFrame>4</hitPointFrame>", 4}};
    for (const auto& c : hitFrames) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(row<HeroSDS>(c.xml)->hitPointFrame(), c.expected);
    }
    // Unlike the hit frame, only 0 or an absent element is replaced here, by 5. A negative value
    // such as -2 passes through unchanged.
    const IntCase skillFrames[] = {{"", 5}, {"<skillPointFrame>0</skillPointFrame>", 5},
                                   {"<skillPointFrame>-2</skillPointFrame>", -2},
                                   {"<skillPointFrame>7</skillPointFrame>", 7}};
    for (const auto& c : skillFrames) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(row<HeroSDS>(c.xml)->skillPointFrame(), c.expected);
    }
    // Zero and negative periods are replaced by 2000, so a row cannot yield a period of no length.
    const IntCase periods[] = {{"<thinkPeriod>0</thinkPeriod>", 2000}, {"<thinkPeriod>-1</thinkPeriod>", 2000},
                               {"<thinkPeriod>1500</thinkPeriod>", 1500}};
    for (const auto& c : periods) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(row<HeroSDS>(c.xml)->thinkPeriod(), c.expected);
    }
}

TEST(HeroSDS, BulletOffsetDefaultsToThirtyAndKeepsIt) {
    const IntCase cases[] = {{"<bulletOffsetY>0</bulletOffsetY>", 30},
                             {"<bulletOffsetY>-5</bulletOffsetY>", 30},
                             {"<bulletOffsetY>25</bulletOffsetY>", 25},
                             {"", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        auto hero = row<HeroSDS>(c.xml);
        EXPECT_EQ(hero->bulletOffsetY(), c.expected);
        // The second read must match the first, so that applying the default leaves no trace that
        // changes later reads.
        EXPECT_EQ(hero->bulletOffsetY(), c.expected);
    }
}

TEST(HeroSDS, PortraitAndIconNames) {
    struct Case {
        const char* xml;
        const char* avatar;
        const char* icon;
    };
    // Both names are cut at the first dot, so "a.b.c" becomes "a". The avatar then gets ".atf"
    // while the icon stays bare. When the element is absent or empty, both read "null.atf", so a
    // missing icon has an extension that a present one lacks. The text "0" counts as a name here.
    const Case cases[] = {
        {"<avatar>1001.png</avatar><icon>1001.atf</icon>", "1001.atf", "1001"},
        {"<avatar>1001.atf</avatar><icon>1001</icon>", "1001.atf", "1001"},
        {"<avatar>a.b.c</avatar><icon>x.y.z</icon>", "a.atf", "x"},
        {"<avatar>0</avatar><icon>0</icon>", "0.atf", "0"},
        {"", "null.atf", "null.atf"},
        {"<avatar></avatar><icon></icon>", "null.atf", "null.atf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        auto hero = row<HeroSDS>(c.xml);
        EXPECT_EQ(hero->avatar(), c.avatar);
        EXPECT_EQ(hero->icon(), c.icon);
    }
}

TEST(HeroSDS, RatingsAndGrowthKeepTheirKinds) {
    auto hero = row<HeroSDS>("<kHP>0.8</kHP><kAtk>0.8</kAtk>");
    // The same text is read by two kinds of field: kHP is an integer and cuts 0.8 to 0, kAtk is
    // real and keeps the fraction.
    EXPECT_EQ(hero->kHP(), 0);
    EXPECT_DOUBLE_EQ(hero->kAtk(), 0.8);
    // A growth value that is not given stays NaN, which callers can tell apart from a given 0.
    EXPECT_TRUE(std::isnan(hero->atkIncr()));
    auto boat = row<HeroSDS>("<boatMonsters>1001$1004</boatMonsters><boatMonstersCount>3$2</boatMonstersCount>");
    EXPECT_EQ(boat->boatMonsters(), (Texts{"1001", "1004"}));
    // The counts are texts too, so a caller that calculates with them has to convert them first.
    EXPECT_EQ(boat->boatMonstersCount(), (Texts{"3", "2"}));
}

TEST(HeroEvolutionSDS, FirstCostsOfTheSingleConsumableGrades) {
    auto plain = row<HeroEvolutionSDS>("<evolutionNum>5</evolutionNum><needItemCount>80$1</needItemCount>"
                                       "<itemID>30005$30006</itemID>");
    // Only the first entry of each list counts: "80$1" gives 80 and "30005$30006" gives 30005,
    // both as numbers.
    EXPECT_EQ(plain->getNeedItemCountBelow6(), 80);
    EXPECT_EQ(plain->getNeedItemIDBelow6(), 30005);
    auto empty = row<HeroEvolutionSDS>("<needItemCount></needItemCount>");
    // An empty list has no first entry, and an absent one has none either; both getters then
    // return 0.
    EXPECT_EQ(empty->getNeedItemCountBelow6(), 0);
    EXPECT_EQ(empty->getNeedItemIDBelow6(), 0);
    EXPECT_DOUBLE_EQ(empty->attributeK(), 1);
}

TEST(HeroSetSDS, MembersAreTexts) {
    EXPECT_EQ(row<HeroSetSDS>("<heros>10001$10020$10021</heros>")->heros(), (Texts{"10001", "10020", "10021"}));
    // An empty element gives a list without entries, not a list with one empty text.
    EXPECT_TRUE(row<HeroSetSDS>("<heros></heros>")->heros().empty());
}

TEST(SceneLevelSDS, MonsterMultipliersReadAQuarterOfTheStoredValue) {
    struct Case {
        const char* xml;
        double atkK;
    };
    // An absent or empty element leaves a stored 1, which reads as 0.25, while 6.4 reads as 1.6. A
    // given 0 stays 0 and is not taken for an unset value.
    const Case cases[] = {{"", 0.25}, {"<atkK></atkK>", 0.25}, {"<atkK>4</atkK>", 1},
                          {"<atkK>1</atkK>", 0.25}, {"<atkK>0</atkK>", 0}, {"<atkK>6.4</atkK>", 1.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_DOUBLE_EQ(row<SceneLevelSDS>(c.xml)->atkK(), c.atkK);
    }
    auto level = row<SceneLevelSDS>("<hpK>8</hpK><defK>2</defK><hitQualityK>2</hitQualityK>");
    EXPECT_DOUBLE_EQ(level->hpK(), 2);
    EXPECT_DOUBLE_EQ(level->defK(), 0.5);
    // hitQualityK is the exception: it is read as stored, so 2 stays 2 and the default is 1, not
    // 0.25.
    EXPECT_DOUBLE_EQ(level->hitQualityK(), 2);
    EXPECT_DOUBLE_EQ(row<SceneLevelSDS>("")->hitQualityK(), 1);
    EXPECT_EQ(row<SceneLevelSDS>("")->winCondition(), 1);
    // The default of 1 applies only when no condition is given.
    EXPECT_EQ(row<SceneLevelSDS>("<winCondition>3</winCondition>")->winCondition(), 3);
}

TEST(ItemRows, IconNamesOfEquipmentConsumablesAndSupportItems) {
    struct Case {
        const char* xml;
        const char* item;
        const char* shopItem;
        const char* supportItem;
    };
    // One XML text is read by three classes. Items and shop items drop the extension, support
    // items swap it for ".atf". The icon "0" reads as empty text, as if it were absent, and the
    // support item then still appends its extension, leaving just ".atf".
    const Case cases[] = {
        {"<icon>11001.png</icon>", "11001", "11001", "11001.atf"},
        {"<icon>1001.png</icon>", "1001", "1001", "1001.atf"},
        {"", "", "", ".atf"},
        {"<icon>0</icon>", "", "", ".atf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(row<ItemSDS>(c.xml)->icon(), c.item);
        EXPECT_EQ(row<ShopItemSDS>(c.xml)->icon(), c.shopItem);
        EXPECT_EQ(row<SupportItemSDS>(c.xml)->icon(), c.supportItem);
    }
}

TEST(ItemRows, UnsetEffectValuesAndDateTexts) {
    auto item = row<ItemSDS>("<doubleHitRate></doubleHitRate><atk>120</atk>");
    // An empty element leaves this field NaN, whereas the absent hp and cdPercentDec below read 0.
    // Code that sums effect values has to test for NaN first, since a single one turns the whole
    // sum into NaN.
    EXPECT_TRUE(std::isnan(item->doubleHitRate()));
    EXPECT_DOUBLE_EQ(item->atk(), 120);
    EXPECT_DOUBLE_EQ(item->hp(), 0);
    EXPECT_DOUBLE_EQ(item->cdPercentDec(), 0);
    // beginTime is numeric, and a date is not a number as a whole, so it converts to 0 and not to
    // the leading 2013.
    EXPECT_EQ(row<ShopItemSDS>("<beginTime>2013-8-8T12:00</beginTime>")->beginTime(), 0);
}

TEST(DropGroupSDS, ItemsAreACopyOnEveryRead) {
    auto group = row<DropGroupSDS>("<items>g:100$e#11001:1</items>");
    auto items = group->items();
    // The copy is changed both by adding an entry and by replacing one, and neither change may
    // show up in the next read.
    items.push_back("d:1");
    items[0] = "changed";
    EXPECT_EQ(group->items(), (Texts{"g:100", "e#11001:1"}));
}

TEST(PaySDS, JadeIsTheBaseAndPicturesEndInAtf) {
    auto pay = row<PaySDS>("<diamond>31250</diamond><diamondOriginal>25000</diamondOriginal>"
                           "<couponValue>6250</couponValue><icon>6.png</icon><enable>0</enable>");
    // diamond returns the original amount of 25000, not the 31250 stored in the element of that
    // name. The stored total is the sum of the base and the coupon: 25000 + 6250 = 31250.
    EXPECT_EQ(pay->diamond(), 25000);
    EXPECT_EQ(pay->diamondOriginal() + pay->couponValue(), 31250);
    EXPECT_EQ(pay->icon(), "6.atf");
    // No banner is given, so the placeholder name appears.
    EXPECT_EQ(pay->banner(), "null.atf");
    EXPECT_FALSE(pay->enable());
    // The element is named double, a C++ keyword, so the getter cannot have the same name.
    EXPECT_EQ(row<PaySDS>("<double>3</double>")->getDouble(), 3);
}

TEST(ActivitySDS, PeriodTextsNeverFail) {
    auto activity = row<ActivitySDS>("<startTime>2015-4-24T00:00:00</startTime><endTime>2015/2/18 0:00</endTime>");
    // The two inputs differ in date separator and in the gap before the time. Month, day and hour
    // keep the digits they were written with, so "00:00:00" loses its seconds but not its leading
    // zero, and "0:00" stays short.
    EXPECT_EQ(activity->startTimeString(), "2015年4月24日00:00");
    EXPECT_EQ(activity->endTimeString(), "2015年2月18日0:00");
    // Without a date the result is an empty text, not a partly filled pattern.
    EXPECT_EQ(row<ActivitySDS>("")->startTimeString(), "");
    EXPECT_EQ(row<ActivitySDS>("<type></type>")->type(), 0);
}

TEST(TutorialSDS, MaskRectangleAndNeighbours) {
    struct Case {
        const char* xml;
        double mask;
    };
    // A row with a tip reads 0.4 whatever is stored. Without a tip, a stored or absent 0 becomes
    // -1 and other values are kept. The tip "0" reads as empty text, so the last row counts as
    // having none and keeps its 0.6.
    const Case masks[] = {
        {"<tip>看这里</tip><maskAlpha>0</maskAlpha>", 0.4},
        {"<tip>看这里</tip><maskAlpha>0.8</maskAlpha>", 0.4},
        {"<maskAlpha>0</maskAlpha>", -1},
        {"", -1},
        {"<maskAlpha>0.40</maskAlpha>", 0.4},
        {"<tip>0</tip><maskAlpha>0.6</maskAlpha>", 0.6},
    };
    for (const auto& c : masks) {
        SCOPED_TRACE(c.xml);
        EXPECT_DOUBLE_EQ(row<TutorialSDS>(c.xml)->maskAlpha(), c.mask);
    }
    auto step = row<TutorialSDS>("<id>7</id><rect>545$200$100$120</rect>");
    // An assertion, because dereferencing an empty optional on the next line would be undefined
    // behaviour.
    ASSERT_TRUE(step->rect().has_value());
    EXPECT_EQ(*step->rect(), (TutorialSDS::Rect{545, 200, 100, 120}));
    // A rectangle needs its four numbers; with three there is none, and no missing part is filled
    // in.
    EXPECT_FALSE(row<TutorialSDS>("<rect>545$200$100</rect>")->rect().has_value());
    EXPECT_FALSE(row<TutorialSDS>("")->rect().has_value());
    // The neighbours are derived from the id, 7 + 1 and 7 - 1, and no other row has to exist for
    // that.
    EXPECT_EQ(step->next(), 8);
    EXPECT_EQ(step->pre(), 6);
}

TEST(SkillSDS, PauseIncludesTheBannerAndBossDamageIsAFraction) {
    struct Case {
        const char* xml;
        int pause;
    };
    // Showing the avatar adds 800 to the stored pause: 1000 becomes 1800, and a row without a
    // pause still gets 800.
    const Case pauses[] = {{"<pauseTime>1000</pauseTime><needAvatarShown>1</needAvatarShown>", 1800},
                           {"<pauseTime>1000</pauseTime>", 1000},
                           {"<needAvatarShown>true</needAvatarShown>", 800},
                           {"", 0}};
    for (const auto& c : pauses) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(row<SkillSDS>(c.xml)->pauseTime(), c.pause);
    }
    struct RealCase {
        const char* xml;
        double value;
    };
    // The stored percentage is divided by 100, so 50 reads as 0.5. An absent element means full
    // damage, 1, whereas a given 0 means none.
    const RealCase boss[] = {{"", 1}, {"<bossDamagePercent>50</bossDamagePercent>", 0.5},
                             {"<bossDamagePercent>0</bossDamagePercent>", 0}};
    for (const auto& c : boss) {
        SCOPED_TRACE(c.xml);
        EXPECT_DOUBLE_EQ(row<SkillSDS>(c.xml)->bossDamagePercent(), c.value);
    }
    EXPECT_EQ(row<SkillSDS>("<icon>pojiagong.atf</icon>")->icon(), "pojiagong");
    // The placeholder keeps its extension, although a given icon name loses its own.
    EXPECT_EQ(row<SkillSDS>("")->icon(), "null.atf");
    EXPECT_EQ(row<SkillSDS>("<hitDebuffs>1010000$2010000</hitDebuffs>")->hitDebuffs(),
              (Texts{"1010000", "2010000"}));
}

TEST(SkillSDS, GraphicsReadAsThreeParts) {
    auto skill = row<SkillSDS>("<resCast>shifaxiaoguowuli$56$89</resCast><resHit>shifaxiaoguowuli</resHit>");
    EXPECT_EQ(skill->resCast(), (Texts{"shifaxiaoguowuli", "56", "89"}));
    // A graphic given by name alone is filled up with "0" to three parts, so callers can index the
    // second and third without checking the length.
    EXPECT_EQ(skill->resHit(), (Texts{"shifaxiaoguowuli", "0", "0"}));
    // Reading again must not append further parts to the stored list.
    EXPECT_EQ(skill->resHit(), (Texts{"shifaxiaoguowuli", "0", "0"}));
    auto shown = skill->resShow();
    // With no graphic at all there are still three parts, the first of them empty.
    EXPECT_EQ(shown, (Texts{"", "0", "0"}));
    // Changing the returned list must not reach the row, as the next read confirms.
    shown[0] = "changed";
    EXPECT_EQ(skill->resShow(), (Texts{"", "0", "0"}));
    auto buff = row<BuffSDS>("<buffRes>fire$0$-20</buffRes><icon>fire.png</icon>");
    EXPECT_EQ(buff->buffRes(), (Texts{"fire", "0", "-20"}));
    EXPECT_EQ(buff->arrowRes(), (Texts{"", "0", "0"}));
    // Buff icons keep their extension, unlike skill icons.
    EXPECT_EQ(buff->icon(), "fire.png");
}

TEST(EndlessSDS, BossSkillsSplitPerBossAndMultipliersReadAsStored) {
    using Lists = std::vector<Texts>;
    auto floor = row<EndlessSDS>("<bossSkill>200021|210009$200011</bossSkill>");
    // The text is split twice: "$" separates the bosses and "|" the skills of one boss, so this
    // floor has two bosses with two skills and one.
    EXPECT_EQ(floor->bossSkill(), (Lists{{"200021", "210009"}, {"200011"}}));
    // An empty text means no bosses at all, not one boss without skills.
    EXPECT_EQ(row<EndlessSDS>("<bossSkill></bossSkill>")->bossSkill(), Lists{});
    // An empty piece is a boss without skills: an empty list in its place.
    EXPECT_EQ(row<EndlessSDS>("<bossSkill>200021$$200011</bossSkill>")->bossSkill(),
              (Lists{{"200021"}, {}, {"200011"}}));
    // Unlike the scene levels, these multipliers are not divided by four, so an absent one reads 1
    // and 2.5 stays 2.5.
    EXPECT_DOUBLE_EQ(floor->atkK(), 1);
    EXPECT_DOUBLE_EQ(row<EndlessSDS>("<hpK>2.5</hpK>")->hpK(), 2.5);
    EXPECT_DOUBLE_EQ(row<PvpParamSDS>("")->value(), 1);
}

TEST(RaidRows, BothRaidsShareTheFieldsUnderTheirOwnNames) {
    auto second = row<RaidMengSDS>("<hp>2000000</hp><atk>340.5</atk><res>raidMap2</res>");
    // The class name must be that of the row's own class even though the fields are shared.
    EXPECT_EQ(second->className(), "RaidMengSDS");
    EXPECT_DOUBLE_EQ(second->hp(), 2000000);
    EXPECT_DOUBLE_EQ(second->atk(), 340.5);
    EXPECT_EQ(second->res(), "raidMap2");
    auto first = row<RaidSDS>("<hp>5</hp>");
    EXPECT_EQ(first->className(), "RaidSDS");
    EXPECT_DOUBLE_EQ(first->hp(), 5);
    EXPECT_DOUBLE_EQ(row<RaidSDS>("")->atk(), 0);
}

TEST(LevelRows, ValuesOfTheCityTables) {
    // The row gives only a value, so maxAp keeps its initial 0.
    EXPECT_EQ(row<ExpSDS>("<value>100</value>")->maxAp(), 0);
    auto talent = row<WallTalentSDS>("<baseValue>2</baseValue><valuePerLevel>0.1</valuePerLevel>"
                                     "<preTalentId>1</preTalentId><preTalentLevel>20</preTalentLevel>");
    // Ten levels at 0.1 on a base of 2 give 3. Both fields have to be real, since an integer field
    // would cut 0.1 to 0.
    EXPECT_DOUBLE_EQ(talent->baseValue() + 10 * talent->valuePerLevel(), 3);
    EXPECT_EQ(talent->preTalentId(), Texts{"1"});
    auto dialog = row<BossDialogSDS>("<hello>来战！$</hello>");
    // The trailing "$" yields a second, empty line, so the list has two entries and a caller has
    // to expect an empty text among them.
    EXPECT_EQ(dialog->hello(), (Texts{"来战！", ""}));
    // A row built without XML has empty lists, so its lines can be read without a loaded table.
    EXPECT_TRUE(BossDialogSDS().dead().empty());
}

}  // namespace
