// The skill level-up screen on the shipped skill curve and against the
// loopback game server: the offer and its cost as souls move, the four checks
// of a soul going in, the confirm's checks, the preview, the cooldown lines,
// the icons that empty and come back, success with its count-up, a refusal,
// and the hold that repeats without laying the grid out anew.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/info/HeroSoulInfo.h"
#include "data/info/InfoTables.h"
#include "data/info/SkillInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/staticData/sds/HeroSDS.h"
#include "panelModules/heroInfo/HeroInfoFixture.h"
#include "panelModules/heroInfo/SkillInfoPopup.h"
#include "panelModules/skillLvUp/SkillLvUpHeroSoulIcon.h"
#include "panelModules/skillLvUp/SkillLvUpPanel.h"
#include "panelModules/skillLvUp/SkillLvUpSuc.h"
#include "support/PlainText.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/PopupManager.h"
#include "ui/SmallWidgets.h"
#include "ui/icon/Icons.h"

using namespace varnholt;
using nlohmann::json;

namespace {

using Icon = std::shared_ptr<SkillLvUpHeroSoulIcon>;
// Without the "/game" prefix, which answer() and sent() do not need; a handler set directly on the
// server has to add it.
const std::string kPath = "/Hero/upgradeHeroSkill";
// About 33.3 ms. The count-up and the hold are tested in frames of this length.
constexpr double kFrameMs = 1000.0 / 30;

// Sets up an own hero with souls, opens the skill level-up screen over the hero's details, and
// moves souls between the grid and the row by calling the panel directly. The panel's sums, labels
// and icon lists are checked after the moves, then onLvUpBtn() opens the popup whose confirm
// spends the souls, online through the loopback server or offline at once. Gold starts at 100000
// so that the cost gets in the way just where a test lowers it.
class SkillLvUp : public HeroInfoFixture {
protected:
    SkillLvUp() { my().setGold(100000); }

    // The screen over the details of an own hero, as the skill's "升级" opens it.
    std::shared_ptr<SkillLvUpPanel> enterLvUp(const Hero& hero) {
        // The details come first, so that going back from the level-up screen has a place to
        // return to.
        enterDetails(hero);
        Q::setPanelState(Q::STATE_SKILL_LEVELUP, hero->skillInfo());
        if (!Q::hasPanel(Q::PANEL_SKILL_LEVELUP)) return nullptr;
        return std::dynamic_pointer_cast<SkillLvUpPanel>(Q::getPanel(Q::PANEL_SKILL_LEVELUP));
    }
    // Null means that the list has no icon for this hero, which the tests also use to show that an
    // icon has gone.
    static Icon find(const std::vector<Icon>& icons, int heroId) {
        for (const auto& i : icons)
            if (i->info()->id() == heroId) return i;
        return nullptr;
    }
    static void moveIn(SkillLvUpPanel& panel, int heroId, int times = 1) {
        // The icon is looked up afresh for each soul, because the last soul out removes it. Once
        // it is gone the remaining rounds do nothing.
        for (int i = 0; i < times; ++i)
            if (auto icon = find(panel.gridIcons(), heroId)) panel.moveSoul(icon, false);
    }
    static void moveOut(SkillLvUpPanel& panel, int heroId, int times = 1) {
        // The same call as in moveIn; an icon taken from the row sends its soul back to the grid.
        for (int i = 0; i < times; ++i)
            if (auto icon = find(panel.rowIcons(), heroId)) panel.moveSoul(icon, false);
    }
    static int quality(int heroId) { return StaticData::getHero(heroId)->quality(); }
    // Manual heroes of one quality.
    static std::vector<int> heroesOfQuality(int q) {
        std::vector<int> out;
        for (int id : StaticData::getGameManulHeroIDs())
            if (quality(id) == q) out.push_back(id);
        return out;
    }
    void frames(int n) {
        // Steps frame by frame instead of one long advance, so that work done once a frame happens
        // n times.
        for (int i = 0; i < n; ++i) hs.runtime().advance(kFrameMs);
    }
    static std::shared_ptr<SkillLvUpSuc> popup() { return shownPopup<SkillLvUpSuc>(); }
};

}  // namespace

TEST_F(SkillLvUp, SoulsOfferTheirQualityAtTenGoldAPointAndTheLastOneOutTakesItsIcon) {
    auto hero = own(10001, 1, 0);
    ASSERT_EQ(quality(10001), 3);
    const auto low = heroesOfQuality(2), high = heroesOfQuality(4);
    ASSERT_FALSE(low.empty());
    ASSERT_FALSE(high.empty());
    // Three kinds of quality 3, 4 and 2, given out of order so that the sorted grid can be told
    // from the order of arrival.
    souls(10001, 5);
    souls(high[0], 1);
    souls(low[0], 2);
    auto panel = enterLvUp(hero);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(onScreen(panel->rowEmptyLab().get()));
    EXPECT_EQ(vtest::plainText(panel->offerLab()->htmlText()), "材料提供:0");

    moveIn(*panel, 10001, 5);
    // A soul offers its hero's quality: 5 x 3 = 15 points, at ten gold a point 150.
    EXPECT_EQ(panel->soulExp(), 15);
    EXPECT_EQ(panel->goldNeed(), 150);
    EXPECT_EQ(vtest::plainText(panel->offerLab()->htmlText()), "材料提供:15");
    EXPECT_EQ(vtest::plainText(panel->costLab()->htmlText()), "升级花费:150");
    EXPECT_FALSE(find(panel->gridIcons(), 10001)) << "the last soul out took its icon";
    EXPECT_EQ(find(panel->rowIcons(), 10001)->countLab()->text(), "5");
    EXPECT_FALSE(onScreen(panel->rowEmptyLab().get()));
    EXPECT_EQ(my().getHeroSoul(10001)->count(), 5) << "the player's souls stay until a success";

    moveOut(*panel, 10001);
    EXPECT_EQ(panel->soulExp(), 12);
    EXPECT_EQ(panel->goldNeed(), 120);
    // Back in the grid with one soul, in quality order.
    std::vector<int> order;
    for (const auto& i : panel->gridIcons()) order.push_back(i->info()->id());
    EXPECT_EQ(order, (std::vector<int>{low[0], 10001, high[0]}));
    EXPECT_EQ(find(panel->gridIcons(), 10001)->countLab()->text(), "1");
}

TEST_F(SkillLvUp, TheRowTakesEightKindsAndMoreOfAKindItHolds) {
    auto hero = own(10001, 1, 0);
    const auto ids = StaticData::getGameManulHeroIDs();
    ASSERT_GE(ids.size(), 9u);
    // Three souls of each kind, so that no icon runs empty and the limit of eight kinds is the one
    // thing that can refuse.
    for (int i = 0; i < 9; ++i) souls(ids[std::size_t(i)], 3);
    auto panel = enterLvUp(hero);
    for (int i = 0; i < 8; ++i) moveIn(*panel, ids[std::size_t(i)]);
    EXPECT_EQ(panel->rowIcons().size(), 8u);
    moveIn(*panel, ids[8]);
    EXPECT_TRUE(toasted("一次最多添加8种武魂"));
    EXPECT_EQ(find(panel->gridIcons(), ids[8])->info()->count(), 3);
    // The row is full, but a second soul of a kind it holds needs no new place and still goes in.
    moveIn(*panel, ids[0]);
    EXPECT_EQ(find(panel->rowIcons(), ids[0])->info()->count(), 2);
}

TEST_F(SkillLvUp, AddingStopsAtWhatTheSkillStillNeedsAndAtTheGold) {
    auto hero = own(10001, 1, 0);
    souls(10001, 10);
    const auto& skill = hero->skillInfo();
    skill->setExp(1500);
    ASSERT_EQ(skill->level(), 19);
    auto panel = enterLvUp(hero);
    EXPECT_EQ(panel->needLab()->text(), "升级需求:100");
    // Ten points short of level 20. The label changes without a new panel being opened.
    skill->setExp(StaticData::getSkillWholeLvExp(20) - 10);
    EXPECT_EQ(panel->needLab()->text(), "升级需求:10") << "follows the experience";
    // Souls of 3 points go in while the offer is below the need: 3, 6, 9, and at 9 of 10 a fourth
    // makes 12. The fifth is refused.
    moveIn(*panel, 10001, 5);
    EXPECT_EQ(panel->soulExp(), 12) << "the fourth soul passes the need by less than one soul";
    EXPECT_TRUE(toasted("材料已满"));

    // Gold: the cost with one more soul above it refuses.
    moveOut(*panel, 10001, 4);
    // One soul costs 30, so 29 is just too little and the row stays empty. The confirm then asks
    // for material before anything else.
    my().setGold(29);
    moveIn(*panel, 10001);
    EXPECT_TRUE(toasted("没有足够的铜钱"));
    EXPECT_EQ(panel->soulExp(), 0);
    panel->onLvUpBtn();
    EXPECT_TRUE(toasted("请添加武魂材料"));
    // Exactly 30 lets the soul in. The gold is then lowered again to show that the confirm checks
    // the cost itself and does not rely on the check made when the soul was added.
    my().setGold(30);
    moveIn(*panel, 10001);
    my().setGold(29);
    // The same message was shown above; without clearing, the next check would pass on the old
    // one.
    TextAlert::clear();
    panel->onLvUpBtn();
    EXPECT_TRUE(toasted("没有足够的铜钱"));
    EXPECT_FALSE(popup());

    // At the top level nothing goes in and the confirm refuses.
    moveOut(*panel, 10001);
    // The experience of level 20 is the top of the curve.
    skill->setExp(StaticData::getSkillWholeLvExp(20));
    TextAlert::clear();
    moveIn(*panel, 10001);
    EXPECT_TRUE(toasted("已达到最大等级"));
    panel->onLvUpBtn();
    EXPECT_FALSE(popup());
}

// The skill's experience is the login record's ("skillExp"): one at the
// bottom of the int range leaves the largest int still needed, not a wrapped
// or negative figure.
TEST_F(SkillLvUp, TheNeedOfExperienceAtTheBottomOfTheIntRange) {
    auto hero = own(10001, 1, 0);
    const auto& skill = hero->skillInfo();
    auto panel = enterLvUp(hero);
    ASSERT_TRUE(panel);
    const struct {
        const char* exp;  // as the record writes it
        std::string need;
    } cases[] = {{"-2147483648", "2147483647"}, {"0", std::to_string(StaticData::getSkillWholeLvExp(2))},
                 {"-1e308", "2147483647"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.exp);
        skill->setExp(detail::intOf(json::parse(c.exp)));
        EXPECT_EQ(panel->needLab()->text(), "升级需求:" + c.need);
    }
}

TEST_F(SkillLvUp, ThePreviewLevelAndTheCooldownsInSeconds) {
    // One row of the skill table with a cooldown of 30000 ms, so that the seconds below do not
    // depend on other data.
    vtest::fillTable("skill", "<row><id>300201</id><name>仁义之师</name><cd>30000</cd><icon>skill7.atf</icon></row>");
    auto skill = std::make_shared<SkillInfo>(300201, 10001, 77);
    skill->setExp(0);
    // From 0 experience, 100 points just reach level 5 and 99 do not. No offer stays at level 1,
    // and 5000 goes past the end of the curve and stops at 20.
    for (const auto& [offer, level] : {std::pair{100, 5}, {99, 4}, {0, 1}, {5000, 20}}) {
        SkillLvUpSuc suc(skill, offer, 77, {}, {});
        EXPECT_EQ(suc.previewLevel(), level) << offer;
        EXPECT_EQ(vtest::plainText(suc.levelNextLab()->text()), std::to_string(level));
    }
    SkillLvUpSuc preview(skill, 100, 77, {}, {});
    EXPECT_EQ(preview.cdLab()->text(), "冷却时间:30秒");
    // A level takes 600 ms off the 30 seconds: four levels up gives 27.6, one level up 29.4.
    EXPECT_EQ(preview.cdNextLab()->text(), "27.6秒") << "level 5";
    preview.dispose();

    Q::setPanelState(Q::STATE_SKILL_LEVELUP, skill);
    auto panel = std::dynamic_pointer_cast<SkillLvUpPanel>(Q::getPanel(Q::PANEL_SKILL_LEVELUP));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->cdLab()->text(), "当前冷却:30秒");
    EXPECT_EQ(vtest::plainText(panel->nextCdLab()->htmlText()), "下一级:29.4秒");
    skill->setExp(StaticData::getSkillWholeLvExp(17));
    // Sixteen levels take 9600 ms off, which would be 20400. The stored value is one less, and the
    // label still reads 20.4 because it is rounded to a tenth.
    EXPECT_EQ(skill->getCDByLevel(17), 20399) << "the double product falls just short";
    EXPECT_EQ(panel->cdLab()->text(), "当前冷却:20.4秒");
    EXPECT_EQ(panel->levelLab()->text(), "Lv:17");
    EXPECT_TRUE(onScreen(panel->gridEmptyLab().get())) << "no souls";
}

TEST_F(SkillLvUp, ASuccessTakesGoldAndSoulsAndCountsTheExperienceUp) {
    // The second argument is the hero's sid, the "9" that the request must carry.
    auto hero = own(10001, 9, 0);
    const auto other = heroesOfQuality(2).front();
    souls(10001, 3);
    souls(other, 2);
    goOnline();
    answer(kPath, "{}");
    auto panel = enterLvUp(hero);
    moveIn(*panel, 10001, 3);
    moveIn(*panel, other, 1);
    // Three souls of quality 3 and one of quality 2 make 11 points, which cost 110 gold.
    const int offer = 3 * 3 + 2;
    ASSERT_EQ(panel->soulExp(), offer);
    panel->onLvUpBtn();
    auto suc = popup();
    ASSERT_TRUE(suc);
    EXPECT_DOUBLE_EQ(PopupManager::getInstance().maskAlpha(), 0.8);
    EXPECT_TRUE(onScreen(suc->confirmBtn().get()));
    EXPECT_TRUE(onScreen(suc->cancelBtn().get()));
    EXPECT_FALSE(onScreen(suc->doneBtn().get()));
    EXPECT_EQ(suc->levelLab()->text(), "等级:1");
    EXPECT_EQ(suc->levelNextLab()->text(), "1") << "11 of the 16 level 2 needs";

    suc->onConfirm();
    EXPECT_FALSE(onScreen(suc->confirmBtn().get()));
    EXPECT_FALSE(onScreen(suc->cancelBtn().get()));
    settle();
    ASSERT_EQ(sent(kPath), 1);
    // A local copy of the list, since the reference to its last entry is used in the checks below.
    const auto requests = server.requests();
    const auto& request = requests.back();
    EXPECT_EQ(request.field("heroSid"), "9");
    // Compared as parsed JSON, so spacing and the order of keys do not matter while the order of
    // the entries does. The soul of lower quality comes first although it was added last.
    EXPECT_EQ(json::parse(request.field("costSoul")),
              json::parse(R"([{"heroSoulId":)" + std::to_string(other) + R"(,"num":1},{"heroSoulId":10001,"num":3}])"))
        << "in the icon list's order";
    // Gold and souls are taken when the reply arrives; the skill's experience follows in the
    // count-up.
    EXPECT_DOUBLE_EQ(my().gold(), 100000 - offer * 10);
    EXPECT_FALSE(my().getHeroSoul(10001)) << "used up";
    EXPECT_EQ(my().getHeroSoul(other)->count(), 1);
    EXPECT_TRUE(panel->rowIcons().empty());
    EXPECT_EQ(panel->soulExp(), 0);
    EXPECT_FALSE(suc->levelNextLab()->visible()) << "the result form";

    // One point a frame from level 1, the level and the bar following.
    const double start = hero->skillInfo()->exp();
    frames(1);
    EXPECT_DOUBLE_EQ(hero->skillInfo()->exp(), start + 1);
    // Together with the frame before that is 12: eleven steps of one point, and one more frame
    // that brings the done button.
    frames(offer);
    EXPECT_DOUBLE_EQ(hero->skillInfo()->exp(), start + offer);
    EXPECT_TRUE(onScreen(suc->doneBtn().get()));
    EXPECT_EQ(suc->levelLab()->text(), "等级:" + std::to_string(hero->skillInfo()->level()));
    tap(*suc->doneBtn());
    EXPECT_FALSE(popup());
    EXPECT_DOUBLE_EQ(PopupManager::getInstance().maskAlpha(), 0.5);
}

TEST_F(SkillLvUp, TheCountUpStepsByAHundredthOfTheNextLevelsTotal) {
    auto hero = own(10001, 9, 0);
    souls(10001, 10);
    hero->skillInfo()->setExp(1500);
    auto panel = enterLvUp(hero);  // offline: the success at once
    // Ten souls make 30 points, well below the 100 still needed, so all of them go in.
    moveIn(*panel, 10001, 10);
    panel->onLvUpBtn();
    auto suc = popup();
    ASSERT_TRUE(suc);
    suc->onConfirm();
    EXPECT_EQ(sent(kPath), 0);
    frames(1);
    // Level 20 takes 1600 in total, a hundredth of which is 16 a frame. The remaining 14 follow in
    // the second frame, and the third finds nothing left and shows the button.
    EXPECT_DOUBLE_EQ(hero->skillInfo()->exp(), 1516);
    frames(1);
    EXPECT_DOUBLE_EQ(hero->skillInfo()->exp(), 1530) << "the rest, not above the step";
    EXPECT_FALSE(onScreen(suc->doneBtn().get()));
    frames(1);
    EXPECT_TRUE(onScreen(suc->doneBtn().get()));
}

TEST_F(SkillLvUp, ARefusalGivesBothButtonsBackAndTakesNothing) {
    auto hero = own(10001, 9, 0);
    souls(10001, 2);
    goOnline();
    // Answers with a status other than 200 and a message, which the screen must show to the
    // player.
    server.on("/game" + kPath, vtest::LoopbackServer::reply(R"({"status":5,"keep":1,"info":"武魂不足"})"));
    auto panel = enterLvUp(hero);
    moveIn(*panel, 10001, 2);
    panel->onLvUpBtn();
    auto suc = popup();
    suc->onConfirm();
    settle();
    EXPECT_TRUE(toasted("武魂不足"));
    EXPECT_TRUE(onScreen(suc->confirmBtn().get()));
    EXPECT_TRUE(onScreen(suc->cancelBtn().get()));
    EXPECT_DOUBLE_EQ(my().gold(), 100000);
    EXPECT_EQ(my().getHeroSoul(10001)->count(), 2);
    // Two souls of 3 points are still in the row, so the player can try again without choosing
    // anew.
    EXPECT_EQ(panel->soulExp(), 6);
    // Cancelling keeps the row; a new confirm offers the same.
    tap(*suc->cancelBtn());
    EXPECT_FALSE(popup());
    EXPECT_EQ(panel->soulExp(), 6);
    panel->onLvUpBtn();
    ASSERT_TRUE(popup());
    EXPECT_EQ(popup()->remainingExp(), 6);
}

TEST_F(SkillLvUp, AHoldRepeatsEverySecondFrameWithoutLayingTheGridOut) {
    auto hero = own(10001, 1, 0);
    souls(10001, 6);
    auto panel = enterLvUp(hero);
    auto icon = find(panel->gridIcons(), 10001);
    const auto [x, y] = vtest::centreOf(*icon->heroIcon()->frameBtn());
    // The count of grid layouts before the hold, the base for the two comparisons below.
    const int builds = panel->gridBuilds();
    touch.down(x, y);
    hs.runtime().advance(450);
    EXPECT_EQ(icon->info()->count(), 6) << "no repeat before 500 ms";
    hs.runtime().advance(100);
    // At one soul every second frame, six frames move about three. The range leaves room for the
    // 50 ms already past the threshold and for where the frames fall.
    frames(6);
    const int moved = 6 - icon->info()->count();
    EXPECT_GE(moved, 2);
    EXPECT_LE(moved, 5);
    EXPECT_EQ(panel->gridBuilds(), builds) << "the held icon keeps souls";
    // Enough frames for ten repeats, more than the souls that remain, so the hold runs the icon
    // empty.
    frames(20);
    // The trigger that found one soul left turned the repeat off and moved it.
    EXPECT_FALSE(find(panel->gridIcons(), 10001)) << "the last one moved too";
    EXPECT_EQ(find(panel->rowIcons(), 10001)->info()->count(), 6);
    // The release must not count as a click that moves another soul.
    touch.up(x, y);
    hs.runtime().advance(50);
    EXPECT_EQ(find(panel->rowIcons(), 10001)->info()->count(), 6) << "nothing more on release";
    // The grid is laid out anew once the icon has run out and left it.
    EXPECT_GT(panel->gridBuilds(), builds);
}

TEST_F(SkillLvUp, BackReturnsToTheDetailsAndTheSkillIconOpensThePopupWithoutItsButton) {
    auto hero = own(10001, 1, 0);
    auto panel = enterLvUp(hero);
    tap(*panel->skillIcon());
    auto info = shownPopup<SkillInfoPopup>();
    ASSERT_TRUE(info);
    // The popup is opened from the level-up screen itself, so it has no button leading there.
    EXPECT_FALSE(info->lvUpBtn());
    info->hide();
    panel->onBack();
    // Back leads to the hero's details, where enterLvUp() came from, and the level-up panel is
    // gone.
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_INFO);
    EXPECT_FALSE(Q::hasPanel(Q::PANEL_SKILL_LEVELUP));
}
