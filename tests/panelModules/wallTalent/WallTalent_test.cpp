// The wall-talent screen with the shipped talents: the tree and its unlock
// captions, the icons' levels, bonuses and grey look, the detail strip, the
// gold and jade raises offline, online and inside the tutorial, a talent the
// player state lacks, and the raise effects frame by frame.
#include <gtest/gtest.h>

#include "data/info/MyInGameDataInfo.h"
#include "data/info/WallTalentInfo.h"
#include "data/info/event/MyEvent.h"
#include "engine/controls/Scale9Image.h"
#include "engine/display/ColorMatrixFilter.h"
#include "panelModules/wallLevelUp/WallFixture.h"
#include "panelModules/wallTalent/TweenAlphaEffect.h"
#include "panelModules/wallTalent/WallTalentDetailView.h"
#include "panelModules/wallTalent/WallTalentIcon.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "tutorial/TutorialUI.h"

using namespace varnholt;
using Q = QelPanelManager;

namespace {

// Fixture for the talent screen tests, with shorthands that read and replace talent records in the
// player state without going through the panel. The tests set level, talents and money first and
// then call enterTalents. To see a later setTalent on the icons they leave with setToMain and
// enter again.
class Talents : public WallFixture {
public:
    // Gives -1 when the player has no record of the talent, so a missing talent can be told from
    // one at level 0.
    static int level(int id) { return my().getWallTalentInfo(id) ? my().getWallTalentInfo(id)->level() : -1; }
    // Works on its own copy of the list: drops a record with this id, appends a new one and hands
    // the list back. An id therefore can't occur twice, but a replaced talent moves to the end.
    static void setTalent(int id, int lv) {
        auto talents = my().curWallTalent();
        std::erase_if(talents, [id](const auto& t) { return t->id() == id; });
        talents.push_back(std::make_shared<WallTalentInfo>(id, lv));
        my().setCurWallTalent(std::move(talents));
    }
    // Collects the rising pictures still attached directly to the icon. Each raise adds one and it
    // leaves when its run ends, so the size tells how many raises are still showing.
    static std::vector<std::shared_ptr<TweenAlphaEffect>> risers(const WallTalentIcon& icon) {
        std::vector<std::shared_ptr<TweenAlphaEffect>> out;
        for (int i = 0; i < icon.numChildren(); ++i)
            if (auto e = std::dynamic_pointer_cast<TweenAlphaEffect>(icon.getChildAt(i))) out.push_back(e);
        return out;
    }
};

// Returns the text of the first GameLab directly inside the caption. If the caption is no
// container the cast gives null, the loop is skipped and the result is empty.
std::string captionText(const engine::DisplayObject& caption) {
    const auto* box = dynamic_cast<const engine::DisplayObjectContainer*>(&caption);
    for (int i = 0; box && i < box->numChildren(); ++i)
        if (auto lab = std::dynamic_pointer_cast<GameLab>(box->getChildAt(i))) return lab->text();
    return "";
}

}  // namespace

TEST_F(Talents, TheTreeItsCaptionsAndTheFirstSelection) {
    auto panel = enterTalents();
    ASSERT_TRUE(panel);
    const char* captions[] = {"主公1级解锁", "主公10级解锁", "主公40级解锁", "主公80级解锁"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(captionText(*panel->captions()[std::size_t(i)]), captions[i]);
    // Column 4 stands level with talents 4, 5 and 3; talent 1 in the middle.
    EXPECT_DOUBLE_EQ(panel->icon(8)->y(), panel->icon(4)->y());
    EXPECT_DOUBLE_EQ(panel->icon(9)->y(), panel->icon(5)->y());
    EXPECT_DOUBLE_EQ(panel->icon(10)->y(), panel->icon(3)->y());
    EXPECT_DOUBLE_EQ(panel->icon(1)->y(), (WallTalentPanel::TREE_H - 70) / 2.0);
    // One talent from each column, 1, 2, 4 and 8, is enough to show that the columns run from left
    // to right.
    EXPECT_LT(panel->icon(1)->x(), panel->icon(2)->x());
    EXPECT_LT(panel->icon(2)->x(), panel->icon(4)->x());
    EXPECT_LT(panel->icon(4)->x(), panel->icon(8)->x());
    EXPECT_TRUE(panel->helpBtn());

    EXPECT_EQ(panel->selectedId(), 1);
    EXPECT_EQ(panel->selectionFrame()->parent(), panel->icon(1)->filterContainer().get());
    // Index 0 puts the frame beneath the icon's other children in filterContainer.
    EXPECT_EQ(panel->icon(1)->filterContainer()->getChildIndex(panel->selectionFrame().get()), 0);
    auto strip = panel->detail();
    EXPECT_EQ(strip->nameLab()->text(), "耐久Lv0");
    EXPECT_EQ(strip->requireLab()->text(), "");
    EXPECT_EQ(strip->descLab()->text(), "增加0点城墙血量。\n下一级：增加100点城墙血量。");
    // The prices shown are for the next level: from level 0 to 1 that is 500 gold or 5 jade.
    EXPECT_EQ(strip->goldLab()->text(), "500");
    EXPECT_EQ(strip->jadeLab()->text(), "5");
    EXPECT_EQ(panel->icon(1)->bonusLab()->text(), "") << "talent 1 never shows a bonus";
}

// The set bonus of a talent comes from the set rows the server sends: two at
// the top of the int range stay there, one below 0 reads with its own sign,
// and the level in battle (the record's level plus the bonus) does not wrap.
TEST_F(Talents, SetBonusesAtTheEdgesOfTheIntRange) {
    setLevel(30);
    // Both sets below list only hero 10001, so this one hero completes the two of them and their
    // bonuses add up, as in -5 + -5 = -10.
    own(10001, 1, 0);
    const struct {
        const char* what;
        std::string fire;  // each of two sets of the line-up
        const char* shown;
    } cases[] = {
        {"two at the top", "2147483647", "(+2147483647)"},
        {"below zero", "-5", "(-10)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string set = "<heros>10001</heros><arrowFire>" + c.fire + "</arrowFire>";
        fillTable("heroSet", "<row><id>1</id><name>甲</name>" + set + "</row><row><id>2</id><name>乙</name>" + set + "</row>");
        // Recomputes the hero attributes from the set rows just filled in, before the panel and
        // the battle data read the bonus.
        my().updateMyAttrByHeros();
        setTalent(2, 2147483647);
        auto panel = enterTalents();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->icon(2)->bonusLab()->text(), c.shown);
        MyInGameDataInfo battle;
        battle.initByMyInfo();
        // With the negative sets the level is 2147483647 - 10 = 2147483637. With the positive ones
        // the sum would pass the int range and has to stay at 2147483647.
        EXPECT_EQ(battle.getWallTalentLevel(2), c.fire[0] == '-' ? 2147483637 : 2147483647);
        Q::setToMain();
    }
}

TEST_F(Talents, GreyIconsSelectAndLockTheStripButtons) {
    // Level 5 opens the first column only, as the second needs level 10, so talent 1 has its
    // normal look and talent 2 is grey.
    setLevel(5);
    auto panel = enterTalents();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->icon(1)->content()->filter());
    ASSERT_TRUE(panel->icon(2)->content()->filter());
    // Grey is only a look here: the picture still takes taps, so a player can select a locked
    // talent and read what it requires. Only the two raise buttons of the strip are locked.
    EXPECT_TRUE(panel->icon(2)->pictureBtn()->touchable());
    tap(*panel->icon(2)->pictureBtn());
    EXPECT_EQ(panel->selectedId(), 2);
    EXPECT_EQ(panel->selectionFrame()->parent(), panel->icon(2)->filterContainer().get());
    // The grey filter sits on content(), while the frame hangs in filterContainer, so greying an
    // icon leaves its frame in colour.
    EXPECT_FALSE(panel->selectionFrame()->filter()) << "the selection frame is not greyed";
    auto strip = panel->detail();
    EXPECT_EQ(strip->requireLab()->text(), "（需要耐久20级)");
    EXPECT_FALSE(strip->coinBtn()->touchable());
    EXPECT_FALSE(strip->diamondBtn()->touchable());
    // Talent 4 has two prerequisites, which the strip joins in one bracket.
    panel->select(4);
    EXPECT_EQ(strip->requireLab()->text(), "（需要耐久50级，火箭30级)");

    // Unlocked by level and prerequisite, the strip computes afresh.
    Q::setToMain();
    // Level 10 opens the second column and talent 1 at level 20 meets talent 2's prerequisite.
    // Both are needed to unlock it.
    setLevel(10);
    setTalent(1, 20);
    panel = enterTalents();
    EXPECT_FALSE(panel->icon(2)->content()->filter());
    panel->select(2);
    EXPECT_TRUE(panel->detail()->coinBtn()->touchable());
}

TEST_F(Talents, LevelsBonusesAndDescriptionsOfTheIcons) {
    setLevel(30);
    own(10001, 1, 0);
    own(10020, 2, 1);
    own(10007, 3, 2);
    // The bonus expected below rests on these three heroes giving talent 2 exactly +2, so the test
    // stops here if the set data differ.
    ASSERT_EQ(my().getWallTalentSetLvAdd(2), 2);
    setTalent(2, 0);
    auto panel = enterTalents();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->icon(2)->levelLab()->text(), "") << "no number at level 0, the bonus all the same";
    EXPECT_EQ(panel->icon(2)->bonusLab()->text(), "(+2)");
    Q::setToMain();
    setTalent(2, 3);
    panel = enterTalents();
    EXPECT_EQ(panel->icon(2)->levelLab()->text(), "3");
    EXPECT_EQ(panel->icon(10)->levelLab()->text(), "");
    EXPECT_EQ(panel->icon(10)->bonusLab()->text(), "") << "no bonus, no text";
    panel->select(2);
    // One level adds 0.1 to both the chance and the burn time, so the second line shows 1.4 and
    // 2.4. The name beside it gives the talent's own level 3, without the set bonus of 2.
    EXPECT_EQ(panel->detail()->descLab()->text(),
              "1.3%几率射出火箭，附带2.3秒的灼烧效果。\n下一级：1.4%几率射出火箭，附带2.4秒的灼烧效果。");
    EXPECT_EQ(panel->detail()->nameLab()->text(), "火箭Lv3");
}

TEST_F(Talents, GoldAndJadeRaisesOffline) {
    // The money covers exactly one raise of each kind: 500 gold for level 1, then 10 jade for
    // level 2. The next try of either kind must fail.
    my().setGold(500);
    my().setDiamond(10);
    auto panel = enterTalents();
    ASSERT_TRUE(panel);
    auto strip = panel->detail();
    tap(*strip->coinBtn());
    EXPECT_EQ(level(1), 1);
    EXPECT_EQ(my().gold(), 0);
    EXPECT_EQ(strip->goldLab()->text(), "1000");
    EXPECT_EQ(strip->jadeLab()->text(), "10");
    EXPECT_EQ(strip->nameLab()->text(), "耐久Lv1");
    EXPECT_EQ(panel->icon(1)->levelLab()->text(), "1");
    tap(*strip->coinBtn());
    EXPECT_TRUE(said("没有足够的铜钱"));
    EXPECT_EQ(level(1), 1);
    tap(*strip->diamondBtn());
    EXPECT_EQ(level(1), 2);
    EXPECT_EQ(my().diamond(), 0);
    tap(*strip->diamondBtn());
    EXPECT_EQ(level(1), 2);
    // Too little jade opens a question about buying more, whereas too little gold only gives a
    // toast.
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "主公，勾玉不够啦，要去购买吗？");
}

TEST_F(Talents, AtTheMaximumOnlyTheToastAndNothingSent) {
    goOnline();
    setTalent(1, 500);
    my().setGold(1e9);
    my().setDiamond(1e9);
    auto panel = enterTalents();
    ASSERT_TRUE(panel);
    auto strip = panel->detail();
    // At the last level the description has no line for a next level: 500 levels at 100 each make
    // 50000.
    EXPECT_EQ(strip->descLab()->text(), "增加50000点城墙血量。");
    // The buttons stay live at the maximum, because the toast comes from tapping them.
    EXPECT_TRUE(strip->coinBtn()->touchable());
    EXPECT_TRUE(strip->diamondBtn()->touchable());
    EXPECT_FALSE(strip->coinBtn()->filter());
    // The price still follows the formula for a next level, 500 * (500 + 1) = 250500, though it
    // can't be bought.
    EXPECT_EQ(strip->goldLab()->text(), "250500");
    // Counted as a difference, so toasts shown earlier don't matter.
    const int before = saidTimes("已达到最大等级");
    tap(*strip->coinBtn());
    tap(*strip->diamondBtn());
    // Gives a request time to reach the server, otherwise the count of 0 below would prove little.
    settle();
    EXPECT_EQ(saidTimes("已达到最大等级"), before + 2);
    EXPECT_EQ(sent("/Wall/upgradeTalent"), 0);
    EXPECT_EQ(level(1), 500);
}

TEST_F(Talents, OnlineAndInTheTutorial) {
    goOnline();
    my().setGold(5000);
    my().setDiamond(100);
    auto panel = enterTalents();
    ASSERT_TRUE(panel);
    auto strip = panel->detail();
    strip->onCoinBtnClick();
    EXPECT_TRUE(LoadingSpinner::isShown());
    settle();
    ASSERT_EQ(sent("/Wall/upgradeTalent"), 1);
    const auto gold = lastSent("/Wall/upgradeTalent");
    // The request names the talent and the kind of payment, type 1 for gold and 2 for jade, but
    // carries neither price nor level.
    EXPECT_EQ(gold.fieldNames(), (std::vector<std::string>{"token", "talentId", "type"}));
    EXPECT_EQ(gold.field("talentId"), "1");
    EXPECT_EQ(gold.field("type"), "1");
    EXPECT_EQ(level(1), 1);
    EXPECT_EQ(my().gold(), 4500);
    EXPECT_FALSE(LoadingSpinner::isShown());

    // A refused raise must leave both level and jade as they were, and the server's message is
    // shown.
    refuse("/Wall/upgradeTalent");
    tap(*strip->diamondBtn());
    settle();
    EXPECT_TRUE(said("不行"));
    EXPECT_EQ(level(1), 1);
    EXPECT_EQ(my().diamond(), 100);

    // Inside the tutorial the gold raise is local and advances; the jade raise sends.
    server.on("/game/Wall/upgradeTalent", vtest::LoopbackServer::reply(R"({"status":200,"data":{}})"));
    // Any server step other than the finished one would not do for a plain raise: these two values
    // place the player inside the tutorial, at step 2.
    TutorialLogic::curServerStep = 1;
    TutorialLogic::curStep = 2;
    strip->onCoinBtnClick();
    // Checked without settle, since the gold raise takes effect within the click itself here.
    EXPECT_EQ(TutorialLogic::curStep, 3);
    EXPECT_EQ(level(1), 2);
    hs.runtime().advance(250);
    strip->onDiamondBtnClick();
    settle();
    EXPECT_EQ(TutorialLogic::curStep, 3) << "the jade raise does not advance";
    // The tutorial state is static and outlives the test, so it is put back for the tests that
    // follow.
    TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
    TutorialUI::reset();
    // The three requests are the first gold raise, the refused jade raise and the last jade raise.
    // The tutorial's gold raise is not among them.
    EXPECT_EQ(sent("/Wall/upgradeTalent"), 3);
    EXPECT_EQ(lastSent("/Wall/upgradeTalent").field("type"), "2");
    EXPECT_EQ(level(1), 3);
    // 5000 - 500 for level 1 - 1000 for level 2, the latter taken locally in the tutorial.
    EXPECT_EQ(my().gold(), 3500);
    EXPECT_EQ(my().diamond(), 85) << "level 2 costs 15 jade";
}

TEST_F(Talents, AMissingTalentShowsLevel0AndJoinsAtLevel1) {
    my().setCurWallTalent({});
    my().setGold(500);
    auto panel = enterTalents();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->detail()->nameLab()->text(), "耐久Lv0");
    EXPECT_EQ(panel->icon(1)->levelLab()->text(), "");
    int updates = 0;
    auto l = my().addEventListener(MyEvent::WALL_TALENT_UPDATE, [&](engine::Event&) { ++updates; });
    // Capturing starts once the panel is open, so the single line expected below comes from the
    // raise.
    vtest::TraceCapture trace;
    tap(*panel->detail()->coinBtn());
    // The listener holds a reference to the local counter, so it has to go before the test
    // returns.
    my().removeEventListener(l);
    EXPECT_EQ(level(1), 1);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(my().gold(), 0);
    EXPECT_EQ(trace.lines().size(), 1u);
    EXPECT_TRUE(trace.contains("talent 1 is not in the player state"));
    EXPECT_EQ(panel->icon(1)->levelLab()->text(), "1");
}

TEST_F(Talents, TheRaiseEffectsFrameByFrame) {
    // Enough for the three raises, 500 + 1000 + 1500, so no click is turned down for lack of gold.
    my().setGold(1e6);
    auto panel = enterTalents();
    ASSERT_TRUE(panel);
    auto icon = panel->icon(1);
    panel->detail()->onCoinBtnClick();
    EXPECT_TRUE(icon->pulse().running());
    EXPECT_EQ(icon->filterContainer()->filter(), icon->pulse().filter());
    ASSERT_EQ(risers(*icon).size(), 1u);
    frames(20);
    EXPECT_NEAR(icon->pulse().offset(), 0.525, 1e-9) << "the peak at frame 20";
    // Entry 4 of the colour matrix is the offset added to red, on a scale of 0 to 255, so 0.525
    // becomes 133.875.
    EXPECT_NEAR(icon->pulse().filter()->matrix()[4], 0.525 * 255, 1e-6);
    frames(20);
    EXPECT_FALSE(icon->pulse().running());
    EXPECT_NEAR(icon->pulse().offset(), 0, 1e-9);
    EXPECT_FALSE(icon->filterContainer()->filter()) << "neutral and off at frame 40";

    // A second raise within the pulse restarts it from the normal look.
    hs.runtime().advance(1000);
    // Must be empty before the next clicks, or the count of 2 below could include the first
    // picture.
    ASSERT_TRUE(risers(*icon).empty()) << "the rising picture has gone";
    panel->detail()->onCoinBtnClick();
    frames(10);
    const auto first = icon->pulse().filter();
    panel->detail()->onCoinBtnClick();
    EXPECT_NE(icon->pulse().filter(), first);
    EXPECT_NEAR(icon->pulse().offset(), 0, 1e-9);
    // The pulse is replaced but the rising pictures are not: the one from 10 frames ago is still
    // on its way.
    EXPECT_EQ(risers(*icon).size(), 2u);
    // The peak comes 20 frames after the second click. A pulse that had merely run on would be at
    // frame 30 and already sinking.
    frames(20);
    EXPECT_NEAR(icon->pulse().offset(), 0.525, 1e-9);
    frames(20);
    EXPECT_FALSE(icon->filterContainer()->filter());
}

// Runs the effect on a bare sprite, without a panel. It is up 50 at frame 15 and still opaque,
// past 70 and about half faded at frame 22, and has removed itself from its parent by frame 31.
TEST_F(Talents, TheRisingPictureRisesFadesAndGoes) {
    auto holder = std::make_shared<engine::Sprite>();
    auto effect = std::make_shared<TweenAlphaEffect>("升级啦");
    effect->show(35, 35, holder.get());
    // Read after show, which has placed the picture, so that the later heights are measured from
    // its start.
    const double y0 = effect->picture()->y();
    frames(15);
    EXPECT_NEAR(effect->picture()->y(), y0 - 50, 0.5);
    EXPECT_NEAR(effect->picture()->alpha(), 1, 1e-9);
    frames(7);
    EXPECT_LT(effect->picture()->y(), y0 - 70);
    EXPECT_NEAR(effect->picture()->alpha(), 0.5, 0.1);
    frames(9);
    EXPECT_EQ(holder->numChildren(), 0);
    EXPECT_FALSE(effect->moving());
}
