// The parts of the hero details: the set lines short and detailed (judged on
// the player's line-up, alternate forms included), the description popup's
// height, the skill and main-hero skill areas, and the skill popup's cooldown
// and level-up button.
#include <gtest/gtest.h>

#include "data/gameConst/HeroConst.h"
#include "data/info/SkillInfo.h"
#include "data/info/InfoTables.h"
#include "data/staticData/sds/HeroSetSDS.h"
#include "engine/display/Image.h"
#include "panelModules/heroInfo/HeroInfoDetailPanel.h"
#include "panelModules/heroInfo/HeroInfoFixture.h"
#include "panelModules/heroInfo/HeroInfoMSkillArea.h"
#include "panelModules/heroInfo/HeroInfoSetLab.h"
#include "panelModules/heroInfo/HeroInfoSkillArea.h"
#include "panelModules/heroInfo/SkillInfoPopup.h"
#include "support/TraceCapture.h"
#include "ui/icon/Icons.h"

using namespace varnholt;

namespace {

// The same strings build the expected markup and are searched for in the finished text, so they
// have to match what GameLab::color writes into its font tags character for character.
constexpr const char* kRed = "#c80000";
constexpr const char* kBrown = "#723000";

class HeroSections : public HeroInfoFixture {
protected:
    static std::string red(const std::string& t) { return GameLab::color(t, kRed); }
    static std::string brown(const std::string& t) { return GameLab::color(t, kBrown); }
    // The closing part of a line whose set is not active. A completed set has its tail in red, so
    // this helper fits just the lines expected to be inactive.
    static std::string tail(int set) { return brown("同时上阵时" + HeroConst::getHeroSetDesc(set)); }
    // Looks a line up by set id, so a test does not depend on the order of the lines. The result
    // is null when the popup has no line for the set, which is why callers assert on it before
    // reading it.
    static std::shared_ptr<HeroInfoSetLab> detailed(const HeroInfoDetailPanel& popup, int set) {
        for (const auto& lab : popup.setLabs())
            if (lab->setId() == set) return lab;
        return nullptr;
    }
    static bool iconIs(const HeroInfoSetLab& lab, const char* name) {
        return lab.icon()->texture() == TextureManager::getTexture(TextureManager::ATLAS_MAIN_UI, name);
    }
};

}  // namespace

// Heroes 10001 and 10020 are at work in slots 0 and 1, and 10007 is not owned. Two of three
// members leave the set inactive, yet the two present are marked in red.
TEST_F(HeroSections, TwoOfThreeMembersInTheLineUpAreRed) {
    own(10001, 1, 0);
    own(10020, 2, 1);
    HeroInfoDetailPanel popup(10001);
    auto lab = detailed(popup, 1);  // 桃园结义: 刘备, 关羽, 张飞
    ASSERT_TRUE(lab);
    EXPECT_FALSE(lab->active());
    EXPECT_TRUE(iconIs(*lab, "setDisable"));
    // The comma belongs to the coloured run of the name before it, and the last name has none.
    // Comparing whole markup also catches a change that splits the runs differently but looks the
    // same.
    EXPECT_EQ(lab->label()->htmlText(), brown("桃园结义：") + red(HeroConst::getHeroNameByID(10001) + "，") +
                                            red(HeroConst::getHeroNameByID(10020) + "，") +
                                            brown(HeroConst::getHeroNameByID(10007)) + tail(1));
}

// Two rules meet here. Whether a set is complete counts 10401 as 10001, but the colour of a single
// name in an incomplete set does not: 10001 stays brown although its other form is at work.
TEST_F(HeroSections, AnAlternateFormCompletesASetButStaysBrownInAnInactiveOne) {
    own(10401, 1, 0);  // 帝·刘备, counting as 刘备 in sets
    own(10020, 2, 1);
    own(10007, 3, 2);
    // Opened with the form's own id. The popup still has to find sets 1 and 7, whose rows name
    // 10001.
    HeroInfoDetailPanel popup(10401);
    auto done = detailed(popup, 1);
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->active());
    EXPECT_TRUE(iconIs(*done, "setEnable"));
    // With a start position of 0, rfind can match only at the very beginning, so this is a "starts
    // with" check.
    EXPECT_EQ(done->label()->htmlText().rfind("<font color='#c80000'>", 0), 0u);
    EXPECT_EQ(done->label()->htmlText().find(kBrown), std::string::npos) << "all red";

    auto open = detailed(popup, 7);  // 辕门射戟: 吕布, 刘备
    ASSERT_TRUE(open);
    EXPECT_FALSE(open->active());
    // Neither name is red: 10122 is not owned, and 10001 is present just through 10401.
    EXPECT_EQ(open->label()->htmlText(), brown("辕门射戟：") + brown(HeroConst::getHeroNameByID(10122) + "，") +
                                             brown(HeroConst::getHeroNameByID(10001)) + tail(7));

    // The short lines on the screen say the same.
    auto panel = enterDetails(my().getHeroBySID(1));
    // Set 1 comes first and is complete, set 7 second and open. The colour is that of the whole
    // label here, not of markup inside the text.
    ASSERT_EQ(panel->setLabs().size(), 2u);
    EXPECT_TRUE(panel->setLabs()[0]->active());
    EXPECT_EQ(panel->setLabs()[0]->label()->color(), HeroInfoSetLab::COLOR_ACTIVE);
    EXPECT_FALSE(panel->setLabs()[1]->active());
    EXPECT_EQ(panel->setLabs()[1]->label()->color(), HeroInfoSetLab::COLOR_INACTIVE);
}

// Thirteen sets are one more than the screen's grid takes, so the cut at twelve shows, while the
// popup has to list the thirteenth too.
TEST_F(HeroSections, AHeroInThirteenSetsShowsTwelveLinesAndThePopupAllOfThem) {
    std::string rows;
    for (int id = 1; id <= 13; ++id)
        rows += "<row><id>" + std::to_string(id) + "</id><name>组合" + std::to_string(id) +
                "</name><heros>10001$10020</heros><wallHp>5</wallHp></row>";
    vtest::fillTable("heroSet", rows);
    auto hero = own(10001, 1, 0);
    auto panel = enterDetails(hero);
    EXPECT_EQ(panel->setLabs().size(), 12u);
    // Two rows of six.
    EXPECT_DOUBLE_EQ(panel->setLabs()[6]->x(), panel->setLabs()[0]->x());
    // Index 6 opens the second row: it has the x of index 0 and lies below index 5, the last of
    // the first row.
    EXPECT_GT(panel->setLabs()[6]->y(), panel->setLabs()[5]->y());
    HeroInfoDetailPanel popup(10001);
    EXPECT_EQ(popup.setLabs().size(), 13u);
    const auto& last = popup.setLabs().back();
    // The height is the lower edge of the last line plus 20, with 490 as the least. A last line
    // ending at 600 gives 620; one ending at 400 would give 420 and is raised to 490.
    EXPECT_EQ(popup.popupHeight(), std::max(490, int(last->y() + last->height() + 20)));
}

TEST_F(HeroSections, AHeroInNoSetHasAnEmptyGridAndTheSmallestPopup) {
    auto hero = own(10010, 1, 0);
    // The one set left names 10001, so hero 10010 belongs to none.
    vtest::fillTable("heroSet", "<row><id>1</id><name>无</name><heros>10001</heros></row>");
    EXPECT_TRUE(enterDetails(hero)->setLabs().empty());
    HeroInfoDetailPanel popup(10010);
    EXPECT_TRUE(popup.setLabs().empty());
    // Without a last line there is nothing to measure, and the height has to come from the minimum
    // alone.
    EXPECT_EQ(popup.popupHeight(), HeroInfoDetailPanel::MIN_HEIGHT);
}

TEST_F(HeroSections, TheSkillAreaShowsNameAndLevelAndRefusesAtTheTop) {
    auto hero = own(10001, 1, 0);
    auto panel = enterDetails(hero);
    const auto& area = panel->skillArea();
    const auto skill = hero->skillInfo();
    ASSERT_TRUE(skill);
    EXPECT_EQ(area->label()->text(), skill->sds()->name().value_or("") + "Lv:1");
    ASSERT_TRUE(area->icon());
    // The experience changes after the panel is built and nothing is entered again, so the label
    // has to follow the skill by itself. The level comes from the total experience: the sum for
    // level 3 reads as "Lv:3".
    skill->setExp(StaticData::getSkillWholeLvExp(3));
    EXPECT_EQ(area->label()->text(), skill->sds()->name().value_or("") + "Lv:3") << "follows the level";

    area->onIconTap();
    auto popup = shownPopup<SkillInfoPopup>();
    ASSERT_TRUE(popup);
    EXPECT_TRUE(popup->lvUpBtn()) << "an own hero's";
    popup->hide();

    // Exactly the total for level 20 is the top: a message appears and the screen stays. One point
    // less is still below it, and the same button then leads to the level-up screen.
    skill->setExp(StaticData::getSkillWholeLvExp(20));
    area->onLvUpBtn();
    EXPECT_TRUE(toasted("已达到最大等级"));
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_INFO);
    skill->setExp(StaticData::getSkillWholeLvExp(20) - 1);
    area->onLvUpBtn();
    EXPECT_EQ(Q::curState(), Q::STATE_SKILL_LEVELUP);
}

TEST_F(HeroSections, MissingSkillsLeaveEmptyAreas) {
    // Capturing starts before the panel is entered, because the line looked for is written on the
    // way in.
    vtest::TraceCapture trace;
    // A row without skills, and a main-hero skill id without a row.
    vtest::fillTable("hero", "<row><id>10001</id><name>刘备</name><type>1</type></row>");
    // Made after the table is replaced, so that the hero stands on the row without a skill, and
    // never added to the player's heroes.
    auto bare = HeroPool::createNewHero(10001, 0);
    ASSERT_FALSE(bare->skillInfo());
    bare->resetMSkillID(999999);
    auto panel = enterForeign(bare);
    EXPECT_EQ(panel->skillArea()->label()->text(), "");
    EXPECT_FALSE(panel->skillArea()->icon());
    EXPECT_FALSE(onScreen(panel->skillArea()->lvUpBtn().get()));
    EXPECT_EQ(panel->mSkillArea()->nameLab()->text(), "");
    EXPECT_EQ(panel->mSkillArea()->descLab()->text(), "");
    EXPECT_FALSE(onScreen(panel->mSkillArea()->learnBtn().get()));
    EXPECT_TRUE(trace.contains("the main-hero skill 999999 has no skill row"));
    EXPECT_FALSE(trace.contains("mSkill data")) << "the screen's own line, not the lookup's";
}

TEST_F(HeroSections, TheMainHeroSkillIsNamedInItsQualitysColourAndLeadsToItsScreen) {
    auto hero = own(10001, 4, 0);
    ASSERT_NE(hero->mSkillID(), 0);
    const auto row = StaticData::getMSkill(hero->mSkillID());
    auto panel = enterDetails(hero);
    const auto& area = panel->mSkillArea();
    EXPECT_EQ(area->nameLab()->text(), row->name());
    EXPECT_EQ(area->descLab()->text(), row->desc());
    EXPECT_TRUE(onScreen(area->learnBtn().get()));
    area->onLearnBtn();
    EXPECT_EQ(Q::curState(), Q::STATE_JUNJI);
    const auto data = Q::curData();
    // The pointer form of any_cast gives null for another type where the value form would throw,
    // so wrong data ends in a plain failed assertion.
    ASSERT_TRUE(std::any_cast<nlohmann::json>(&data));
    // What is sent is the server id 4, not the hero id 10001.
    EXPECT_EQ(*std::any_cast<nlohmann::json>(&data), (nlohmann::json{{"sid", 4}}));
}

TEST_F(HeroSections, TheSkillPopupCountsTheRingsOfThePlayersOwnHeroOnly) {
    vtest::fillTable("skill", "<row><id>300210</id><name>仁德</name><desc>说明</desc><cd>30000</cd><icon>skill7.atf</icon></row>");
    vtest::fillTable("item", "<row><id>13009</id><name>冷却戒</name><type>3</type><quality>1</quality>"
                             "<cdPercentDec>0.1</cdPercentDec></row>");
    auto hero = own(10001, 1, 0);
    hero->equipItem(piece(13009, 50));
    ASSERT_TRUE(hero->skillInfo());
    // This local hides the fixture's own() for the rest of the test, so the player's hero has to
    // be made above it. The cooldown is 30000 ms less the ring's tenth: 30000 x 0.9 = 27000, shown
    // as 27 seconds.
    SkillInfoPopup own(hero->skillInfo(), true);
    EXPECT_EQ(own.cdLab()->text(), "冷却时间:27秒");
    ASSERT_TRUE(own.lvUpBtn());

    // Another player's hero with the same server id: the level's cooldown.
    auto foreign = HeroPool::createNewHero(10001, 1);
    SkillInfoPopup other(foreign->skillInfo(), false);
    // Both heroes have server id 1. A reading of 27 here would mean that the ring was looked up by
    // that id alone.
    EXPECT_EQ(other.cdLab()->text(), "冷却时间:30秒");
    EXPECT_FALSE(other.lvUpBtn()) << "opened without the button";
}

TEST_F(HeroSections, TheSkillPopupRefusesAtTheTopAndStaysOpen) {
    auto hero = own(10001, 1, 0);
    enterDetails(hero);
    hero->skillInfo()->setExp(StaticData::getSkillWholeLvExp(20));
    auto popup = std::make_shared<SkillInfoPopup>(hero->skillInfo());
    popup->show();
    popup->onLvUpBtn();
    EXPECT_TRUE(toasted("已达到最大等级"));
    // Compares the pointers, so a popup closed and opened anew would not pass for the one that
    // stayed.
    EXPECT_EQ(shownPopup<SkillInfoPopup>(), popup);
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_INFO);
}
