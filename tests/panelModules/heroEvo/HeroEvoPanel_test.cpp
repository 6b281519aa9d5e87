// The evolution and awakening screen against the loopback game server: the
// checks of each step, the jade top-up of missing pills, what a success takes
// and gives, both animations frame by frame, and frames to look at.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/gameConst/HeroConst.h"
#include "data/gameConst/ShopItemConst.h"
#include "data/info/SkillInfo.h"
#include "data/staticData/sds/SkillSDS.h"
#include "data/staticData/sds/HeroEvolutionSDS.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/ShopItemSDS.h"
#include "login/GamePreLoader.h"
#include "panelModules/heroEvo/HeroEvoPanel.h"
#include "panelModules/heroList/HeroListFixture.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "ui/Alert.h"
#include "ui/ConfirmPanel.h"
#include "ui/HeroCard.h"
#include "ui/TextAlert.h"

using namespace varnholt;
using Q = QelPanelManager;
using nlohmann::json;

namespace {

// Each test gives the player a hero, souls and bag items, opens the screen, presses the button and
// then reads hero, bag, messages and recorded requests. Online tests choose the server's replies
// by path and check the order of the exchanges; offline the step applies at once. The animation
// tests move the clock by fixed frames and watch the top container, which outlives the screen.
// Messages, questions and gain figures are static and shared between tests, so the fixture clears
// messages first and takes down open questions at the end.
constexpr int kPill = 30004;
constexpr int kStone = ShopItemConst::SOUL_STONE_ID;
constexpr int kGodPill = ShopItemConst::GOD_DAN;
// One frame at 30 a second, so 15 frames are half a second and 30 are one second.
constexpr double kFrameMs = 1000.0 / 30;

class HeroEvo : public HeroListFixture {
protected:
    // Old toasts are cleared because said() searches all recent texts and would otherwise accept
    // one from an earlier test.
    HeroEvo() {
        TextAlert::clear();
        setLevel(30);
        loadEffectSets();
    }
    // Both are static and would otherwise stay up into the next test.
    ~HeroEvo() override {
        ConfirmPanel::hide();
        Alert::clear();
    }

    // The clock moves 150 ms after the switch before the panel is handed out. Null means the
    // screen did not come up.
    std::shared_ptr<HeroEvoPanel> enterEvo(const std::shared_ptr<HeroInfo>& hero) {
        Q::setPanelState(Q::STATE_HERO_EVO, hero);
        hs.runtime().advance(150);
        return shown();
    }
    static std::shared_ptr<HeroEvoPanel> shown() {
        if (!Q::hasPanel(Q::PANEL_HERO_EVO)) return nullptr;
        return std::dynamic_pointer_cast<HeroEvoPanel>(Q::getPanel(Q::PANEL_HERO_EVO));
    }
    // Online, with the main menu and the hero list behind the screen.
    std::shared_ptr<HeroEvoPanel> online(const std::shared_ptr<HeroInfo>& hero) {
        // The screens are entered one after another, each settled, so their own traffic is over
        // before the button is pressed.
        goOnline();
        enterMenu();
        settle();
        enterHeroList(HeroListPanel::TAB_SOULS);
        settle();
        return enterEvo(hero);
    }
    // Calls the handler directly, so it works even when the button is hidden, then lets the
    // exchange finish.
    void press(HeroEvoPanel& panel) {
        panel.onEvoBtn();
        settle();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) hs.runtime().advance(kFrameMs);
    }
    // The whole text has to match, and the toast may be any of the recent ones.
    static bool said(const std::string& text) {
        const auto& texts = TextAlert::recentTexts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    // Keeps the purchase and step requests in the order they arrived and leaves out what the other
    // screens send. Cutting 5 characters removes "/game": "/game/Store/buyItem" becomes
    // "/Store/buyItem".
    std::vector<std::string> paths() const {
        std::vector<std::string> out;
        for (const auto& r : server.requests())
            if (r.path == "/game/Store/buyItem" || r.path == "/game/Hero/upgradeHero") out.push_back(r.path.substr(5));
        return out;
    }
    // A status other than 200 with an info text, which the tests expect to see as a toast.
    void refuse(const std::string& path) {
        server.on("/game" + path, vtest::LoopbackServer::reply(R"({"status":7,"info":"不行","keep":1})"));
    }
    // The purchase answered with the pills bought.
    void sellPills(int n) {
        // The item id is written out in the reply, so it has to change together with kPill.
        server.on("/game/Store/buyItem",
                  vtest::LoopbackServer::reply(R"({"status":200,"data":[{"type":6,"id":30004,"sid":0,"num":)" +
                                               std::to_string(n) + "}]}"));
    }
    // Read from the shop table, so the price expectations follow the data.
    static int pillPrice() { return StaticData::getShopItem(kPill)->diamond(); }
    // A grade-4 hero with all its souls and 40 pills short; the shop sells
    // the 40.
    std::shared_ptr<HeroInfo> shortOfPills() {
        // Grade 4 asks for 180 souls and 500 pills. The souls are complete and 500 - 460 = 40
        // pills are missing.
        auto hero = own(10001, 1, 0, 4, 60);
        souls(10001, 180);
        items(kPill, 460);
        sellPills(40);
        return hero;
    }
    // The button, "确定" on the purchase question, and both exchanges.
    void pressAndBuy(HeroEvoPanel& panel) {
        press(panel);
        ConfirmPanel::tapConfirm();
        // The step is sent only after the purchase has been answered, so each exchange gets its
        // own settle().
        settle();
        settle();
    }
    // Taken before a press, this count is also the index of the first child the animation adds.
    static std::size_t topCount() { return UIMananger::getTopContainer()->numChildren(); }
};

}  // namespace

TEST_F(HeroEvo, ShippedGradesAreWhatTheScreenReads) {
    // One table row: level cap, attribute factor, souls, stars and skill stage, then the item
    // needs. The two count lists run parallel to the item ids, so grade 5 asks for 80 of 30005 and
    // 1 of 30006, or 200 and 5 by the SSR list.
    struct Row {
        int grade, cap;
        double k;
        int souls, stars, skill;
        std::vector<std::string> counts, ssr, items;
    };
    // Each row holds the cost of leaving that grade and the values that apply while in it. The
    // last grade has nothing to pay, so its costs are -1 and it has no items.
    const Row rows[] = {
        {0, 50, 1, 30, 0, 0, {"10"}, {"10"}, {"30004"}},
        {1, 60, 1.1, 60, 0, 0, {"50"}, {"50"}, {"30004"}},
        {2, 70, 1.2, 90, 0, 0, {"100"}, {"100"}, {"30004"}},
        {3, 80, 1.3, 120, 1, 1, {"200"}, {"200"}, {"30004"}},
        {4, 90, 1.5, 180, 1, 1, {"500"}, {"500"}, {"30004"}},
        {5, 100, 1.8, 0, 1, 1, {"80", "1"}, {"200", "5"}, {"30005", "30006"}},
        {6, 120, 2.1, -1, 2, 2, {"-1"}, {"-1"}, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.grade);
        const auto e = StaticData::getHeroEvoSDSByGrade(r.grade);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->levelLimit(), r.cap);
        EXPECT_DOUBLE_EQ(e->attributeK(), r.k);
        EXPECT_EQ(e->needSoulCount(), r.souls);
        EXPECT_EQ(e->quality(), r.stars);
        EXPECT_EQ(e->skillChange(), r.skill);
        EXPECT_EQ(e->needItemCount(), r.counts);
        EXPECT_EQ(e->needItemCountSSR(), r.ssr);
        EXPECT_EQ(e->itemID(), r.items);
    }
    EXPECT_GT(pillPrice(), 0) << "missing pills are bought with jade";
    EXPECT_GT(StaticData::getShopItem(kPill)->gold(), 0) << "the shop still sells them for gold";
}

TEST_F(HeroEvo, TheLabelsAndCardsOfEachKindOfStep) {
    auto hero = own(10001, 1, 0, 4, 60);
    souls(10001, 180);
    items(kPill, 460);
    auto panel = enterEvo(hero);
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->firstCostLab()->text(), "进阶丹：460/500");
    // Evolution labels read have/need, and colour marks what is short: 460 of 500 pills is short,
    // 180 of 180 souls is not.
    EXPECT_EQ(panel->firstCostLab()->color(), HeroEvoPanel::COLOR_SHORT);
    EXPECT_EQ(panel->secondCostLab()->text(), "刘备武魂：180/180");
    EXPECT_EQ(panel->secondCostLab()->color(), HeroEvoPanel::COLOR_NORMAL);
    EXPECT_EQ(panel->evoBtn()->lab()->text(), "进阶");
    EXPECT_TRUE(panel->evoBtn()->visible());
    // Level 60 at grade 4 (×1.5) and grade 5 (×1.8): atk 155 + 60 × 7.75 = 620.
    EXPECT_EQ(panel->curText()->text(),
              "等级:60/90\n攻击:930(每级成长11)\n防御:105(每级成长1)\n血量:7500(每级成长93)\n技能:" +
                  *StaticData::getSkill(300202)->name());
    EXPECT_EQ(panel->nextText()->text().substr(0, panel->nextText()->text().find('\n')), "等级:60/100");
    // The same base at the next grade: 620 × 1.8 = 1116, and 7.75 × 1.8 = 13.95, cut to 13.
    EXPECT_NE(panel->nextText()->text().find("攻击:1116(每级成长13)"), std::string::npos);
    EXPECT_EQ(panel->intro()->text().find("武将共可进阶五次。"), 0u);
    Q::setToMain();

    // Awakening: the need first, always brown; a hero whose row does not
    // allow it sees the costs and no button.
    struct Case {
        // The labels are written need/have, the other way round from the evolution labels. The
        // last field tells whether the button shows.
        int heroId;
        const char* stones;
        const char* godPills;
        bool button;
    };
    for (const auto& c : {Case{10067, "魂石：200/199", "神将丹：5/0", true},
                          Case{10095, "魂石：80/199", "神将丹：1/0", true}, Case{10002, "魂石：80/199", "神将丹：1/0", false}}) {
        SCOPED_TRACE(c.heroId);
        // Without a fresh player the stones would add up from case to case and the labels would no
        // longer read 199.
        freshPlayer();
        setLevel(30);
        items(kStone, 199);
        panel = enterEvo(own(c.heroId, 7, -1, 5, 80));
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->firstCostLab()->text(), c.stones);
        EXPECT_EQ(panel->secondCostLab()->text(), c.godPills);
        // The first case is one stone short and no case has god pills, yet the colour stays
        // normal.
        EXPECT_EQ(panel->firstCostLab()->color(), HeroEvoPanel::COLOR_NORMAL);
        EXPECT_EQ(panel->secondCostLab()->color(), HeroEvoPanel::COLOR_NORMAL);
        EXPECT_EQ(panel->evoBtn()->lab()->text(), "觉醒");
        EXPECT_EQ(panel->evoBtn()->visible(), c.button);
        EXPECT_TRUE(panel->curCard() && panel->nextCard());
        Q::setToMain();
    }

    // The last grade: its card alone, no costs, and nothing to press.
    auto top = own(10067, 8, -1, 6, 100);
    panel = enterEvo(top);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->nextCard());
    EXPECT_EQ(panel->firstCostLab()->text(), "");
    EXPECT_FALSE(panel->evoBtn()->visible());
    // The handler is called although its button is hidden; it has to stop by itself and change
    // neither the grade nor the bag.
    panel->onEvoBtn();
    EXPECT_EQ(top->grade(), 6);
    EXPECT_EQ(my().getShopItemCount(kStone), 199);
}

TEST_F(HeroEvo, EvolutionChecksSoulsThenPills) {
    auto hero = own(10001, 1, 0);
    // One soul short of the 30 that grade 0 needs, with the 10 pills complete.
    auto stack = souls(10001, 29);
    items(kPill, 10);
    auto panel = online(hero);
    ASSERT_TRUE(panel);
    press(*panel);
    EXPECT_TRUE(said("武魂不足。"));
    // The shortage is found on the client, so nothing reaches the server.
    EXPECT_TRUE(paths().empty());
    EXPECT_EQ(hero->grade(), 0);

    // 30 souls and 10 pills: the step, no purchase.
    stack->setCount(30);
    press(*panel);
    EXPECT_EQ(paths(), (std::vector<std::string>{"/Hero/upgradeHero"}));
    // The step names the hero by the sid given to own(), not by its hero id.
    EXPECT_EQ(server.requests().back().field("heroSid"), "1");
    EXPECT_EQ(hero->grade(), 1);
    // Exactly 10 pills were held and 10 are spent.
    EXPECT_EQ(my().getShopItemCount(kPill), 0);
    EXPECT_FALSE(my().getHeroSoul(10001)) << "the spent soul stack leaves the list";
    EXPECT_FALSE(ConfirmPanel::isShown());
}

TEST_F(HeroEvo, MissingPillsAreBoughtWithJadeThenTheStepFollows) {
    auto hero = shortOfPills();
    auto panel = online(hero);
    ASSERT_TRUE(panel);
    const int price = 40 * pillPrice();

    // Short of jade: the jade question instead of a purchase.
    my().setDiamond(price - 1);
    press(*panel);
    ASSERT_TRUE(ConfirmPanel::isShown());
    // The purchase question comes up even without enough jade; the balance is checked only after
    // the confirmation.
    EXPECT_EQ(ConfirmPanel::text(), "进阶丹不足，是否使用" + std::to_string(price) + "勾玉购买不足的部分？");
    ConfirmPanel::tapConfirm();
    settle();
    EXPECT_EQ(ConfirmPanel::text(), "主公，勾玉不够啦，要去购买吗？");
    ConfirmPanel::hide();
    EXPECT_TRUE(paths().empty());

    // Exactly enough: the purchase, then the step, in that order.
    my().setDiamond(price);
    // With the balance equal to the price the purchase must go through, so the comparison has to
    // allow equality.
    pressAndBuy(*panel);
    EXPECT_EQ(paths(), (std::vector<std::string>{"/Store/buyItem", "/Hero/upgradeHero"}));
    const auto& buy = server.requests();
    // The purchase is searched for because the step request comes after it in the list.
    for (const auto& r : buy)
        if (r.path == "/game/Store/buyItem") {
            EXPECT_EQ(r.field("itemId"), "30004");
            EXPECT_EQ(r.field("num"), "40");
        }
    EXPECT_EQ(my().diamond(), 0);
    EXPECT_EQ(hero->grade(), 5);
    // 460 held and 40 bought make 500, all of which the step takes.
    EXPECT_EQ(my().getShopItemCount(kPill), 0);
    EXPECT_FALSE(LoadingSpinner::isShown());
}

TEST_F(HeroEvo, ARefusedStepAfterAPurchaseCountsTheBoughtPillsOnTheNextPress) {
    auto hero = shortOfPills();
    // Only the step is refused; the purchase reply set up by shortOfPills() still succeeds.
    refuse("/Hero/upgradeHero");
    my().setDiamond(1000);
    auto panel = online(hero);
    ASSERT_TRUE(panel);
    pressAndBuy(*panel);
    EXPECT_EQ(paths(), (std::vector<std::string>{"/Store/buyItem", "/Hero/upgradeHero"}));
    EXPECT_TRUE(said("不行"));
    EXPECT_EQ(hero->grade(), 4);
    // The purchase stands although the step failed: 460 + 40 = 500 pills are in the bag and the
    // jade is gone.
    EXPECT_EQ(my().getShopItemCount(kPill), 500);
    EXPECT_EQ(my().diamond(), 1000 - 40 * pillPrice());
    EXPECT_EQ(panel->firstCostLab()->text(), "进阶丹：500/500") << "the bought pills count at once";
    EXPECT_EQ(panel->firstCostLab()->color(), HeroEvoPanel::COLOR_NORMAL);
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_EQ(shown(), panel) << "the screen stays";

    // Pressed again: only the step, no second purchase.
    server.on("/game/Hero/upgradeHero", vtest::LoopbackServer::reply(R"({"status":200,"data":{}})"));
    press(*panel);
    EXPECT_FALSE(ConfirmPanel::isShown());
    // The list covers the whole test, so one purchase and two steps mean the second press bought
    // nothing.
    EXPECT_EQ(paths(), (std::vector<std::string>{"/Store/buyItem", "/Hero/upgradeHero", "/Hero/upgradeHero"}));
    EXPECT_EQ(hero->grade(), 5);
}

TEST_F(HeroEvo, AwakeningNeedsStonesThenGodPillsAndLeavesTheSouls) {
    auto hero = own(10067, 1, 0, 5, 100);
    souls(10067, 50);
    // One stone short of 200 and no god pills at all, so the first message shows which need is
    // checked first.
    items(kStone, 199);
    auto panel = online(hero);
    ASSERT_TRUE(panel);
    press(*panel);
    // Awakening reports a shortage in an alert, which has to be closed, where evolution uses a
    // toast.
    EXPECT_TRUE(Alert::isShown());
    EXPECT_EQ(Alert::text(), "魂石不足。");
    Alert::hide();
    // This completes the 200 stones, so the next press gets as far as the god pills.
    items(kStone, 1);
    press(*panel);
    EXPECT_EQ(Alert::text(), "神将丹不足。");
    Alert::hide();
    EXPECT_TRUE(paths().empty());

    // One more than the 5 needed, so the remainder shows that the exact cost is taken and not the
    // whole stack.
    items(kGodPill, 6);
    // Read before the press, so the later comparison does not depend on the hero's state after the
    // step.
    const auto ghost = hero->sds()->ghostSkill();
    press(*panel);
    EXPECT_EQ(paths(), (std::vector<std::string>{"/Hero/upgradeHero"}));
    EXPECT_EQ(hero->grade(), 6);
    EXPECT_EQ(hero->getMaxLv(), 120);
    EXPECT_EQ(hero->skillInfo()->sds()->id(), ghost);
    EXPECT_FALSE(my().getShopItem(kStone)) << "a stack at 0 leaves the bag";
    EXPECT_EQ(my().getShopItemCount(kGodPill), 1);
    // Awakening costs no souls, so the stack of 50 stays whole.
    EXPECT_EQ(my().getHeroSoul(10067)->count(), 50);

    // Quality below 5: 80 stones and one god pill.
    auto other = own(10095, 2, -1, 5, 90);
    // Together with the god pill left over from the first hero this is exactly the need of 80 and
    // 1.
    items(kStone, 80);
    Q::setToMain();
    // Three seconds let the first awakening's animation run out before another screen is opened.
    hs.runtime().advance(3000);
    panel = enterEvo(other);
    ASSERT_TRUE(panel);
    press(*panel);
    EXPECT_EQ(other->grade(), 6);
    EXPECT_EQ(my().getShopItemCount(kStone), 0);
    EXPECT_EQ(my().getShopItemCount(kGodPill), 0);
}

TEST_F(HeroEvo, GainsSkillsAndStarsOfASuccess) {
    // Grade 0 → 1 at level 50: int(int(base) × 1.1) − int(base).
    auto hero = own(10001, 1, 0, 0, 50);
    souls(10001, 30);
    items(kPill, 10);
    auto panel = enterEvo(hero);  // offline: at once, no request
    ASSERT_TRUE(panel);
    const auto& s = *hero->sds();
    // The cuts to whole numbers come in this order. An attack of 155 + 50 × 7.75 = 542.5 becomes
    // 542, times 1.1 is 596.2, cut to 596, and the gain is 54.
    auto gain = [](double base, double k) { return int(int(base) * k) - int(base); };
    press(*panel);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(hero->grade(), 1);
    // The gains are static members, so they can be read after the press whatever becomes of the
    // panel.
    EXPECT_EQ(HeroEvoPanel::detalAtk, gain(s.atk() + 50 * s.atkIncr(), 1.1));
    EXPECT_EQ(HeroEvoPanel::detalHp, gain(s.HP() + 50 * s.HPIncr(), 1.1));
    EXPECT_EQ(HeroEvoPanel::detalDef, gain(s.def() + 50 * s.defIncr(), 1.1));
    hs.runtime().advance(3000);

    // Grade 2 → 3: the advanced skill and one more star.
    auto second = own(10002, 2, -1, 2, 30);
    souls(10002, 90);
    items(kPill, 100);
    panel = enterEvo(second);
    ASSERT_TRUE(panel);
    // The values of the first hero's step would still be here if opening the screen did not reset
    // them.
    EXPECT_EQ(HeroEvoPanel::detalAtk, 0) << "zeroed by a new screen";
    // The table gives 0 stars at grade 2 and 1 at grade 3, so the next card shows one more than
    // the current one.
    EXPECT_EQ(panel->nextCard()->starCount(), panel->curCard()->starCount() + 1);
    const int stars = second->quality();
    press(*panel);
    // The table's skill stage goes from 0 to 1 between these grades, which selects the advanced
    // skill.
    EXPECT_EQ(second->skillInfo()->sds()->id(), second->sds()->advancedSkill());
    EXPECT_EQ(second->quality(), stars + 1);
}

TEST_F(HeroEvo, OfflineAPurchaseIsRefusedWithAToast) {
    auto hero = shortOfPills();
    my().setDiamond(1000);
    auto panel = enterEvo(hero);
    ASSERT_TRUE(panel);
    press(*panel);
    ASSERT_TRUE(ConfirmPanel::isShown());
    ConfirmPanel::tapConfirm();
    // The question still appears offline; the refusal comes only once the purchase is confirmed.
    settle();
    EXPECT_TRUE(said("离线模式无法连接服务器"));
    EXPECT_FALSE(LoadingSpinner::isShown());
    // Pills, jade and grade must all be as before, since nothing may be booked for a purchase that
    // did not happen.
    EXPECT_EQ(my().getShopItemCount(kPill), 460);
    EXPECT_EQ(my().diamond(), 1000);
    EXPECT_EQ(hero->grade(), 4);
}

TEST_F(HeroEvo, InTheTutorialTheStepAppliesWithoutChecks) {
    auto hero = own(10001, 1, 0);
    auto panel = enterEvo(hero);
    ASSERT_TRUE(panel);
    // The tutorial step is static, so it is set only after the screen is open and put back right
    // after the press.
    TutorialLogic::curServerStep = 0;
    ASSERT_TRUE(TutorialLogic::isInTutorial());
    press(*panel);
    TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
    // The hero was given no souls or pills, so the step can only have gone through by skipping the
    // checks.
    EXPECT_EQ(hero->grade(), 1) << "no souls, no pills, no request";
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(HeroEvo, TheEvolutionAnimationFrameByFrame) {
    auto hero = own(10001, 1, 0);
    souls(10001, 30);
    items(kPill, 10);
    enterMenu();
    enterHeroList(HeroListPanel::TAB_SOULS);
    auto panel = enterEvo(hero);
    ASSERT_TRUE(panel);
    const auto card = panel->nextCard();
    // The target is noted before the press, because the panel is gone by the time the card
    // arrives.
    const double toX = panel->curCard()->x();
    const std::size_t top = topCount();
    press(*panel);
    EXPECT_FALSE(panel->evoBtn()->visible());
    EXPECT_FALSE(panel->backBtn()->visible());
    ASSERT_EQ(topCount(), top + 1) << "the white cover";
    // The cover is the last child added, so its index equals the count taken before the press.
    auto white = UIMananger::getTopContainer()->getChildAt(int(top));
    EXPECT_DOUBLE_EQ(white->alpha(), 0);
    frames(15);
    // Half a second brings the cover to about half, so it takes about a second to turn fully
    // white.
    EXPECT_NEAR(white->alpha(), 0.5, 0.05);
    EXPECT_GT(card->x(), toX);
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_EVO);
    // 31 frames in all, just over one second, so the move has ended. The screens change while the
    // white hides them.
    frames(16);
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_INFO) << "the card arrived";
    EXPECT_FALSE(shown());
    EXPECT_NEAR(white->alpha(), 1, 0.05);
    frames(15);
    // The cover fades at the speed it came: half a second later it is back near one half.
    EXPECT_NEAR(white->alpha(), 0.5, 0.1);
    frames(20);
    EXPECT_EQ(topCount(), top) << "the cover is gone";
    // The test still holds the cover, so being taken off the stage is checked by its missing
    // parent.
    EXPECT_FALSE(white->parent());
}

TEST_F(HeroEvo, TheAwakeningAnimationStepByStep) {
    auto hero = own(10067, 1, 0, 5, 100);
    items(kStone, 200);
    items(kGodPill, 5);
    enterMenu();
    enterHeroList(HeroListPanel::TAB_AWAKE);
    auto panel = enterEvo(hero);
    ASSERT_TRUE(panel);
    const auto card = panel->nextCard();
    const std::size_t top = topCount();
    press(*panel);
    ASSERT_EQ(topCount(), top + 1);
    // The whole awakening is played in one container above the screens, which lets it go on when
    // the panel is replaced.
    auto box = std::dynamic_pointer_cast<engine::Sprite>(UIMananger::getTopContainer()->getChildAt(int(top)));
    ASSERT_TRUE(box);
    auto black = box->getChildAt(0);
    EXPECT_DOUBLE_EQ(black->alpha(), 0.5);
    EXPECT_EQ(box->numChildren(), 2u) << "the black and \"jhxg\"";

    // Until the card comes into the container: "jhxg" plays over the screen.
    int n = 0;
    while (card->parent() != box.get() && n < 300) frames(1), ++n;
    ASSERT_EQ(card->parent(), box.get());
    EXPECT_DOUBLE_EQ(black->alpha(), 1);
    // The tolerance allows for the growth having started within the frame in which the card moved
    // over.
    EXPECT_NEAR(card->scaleX(), 0.01, 0.05);
    EXPECT_DOUBLE_EQ(card->x(), GameConstData::STAGE_WIDTH / 2.0) << "centred, scaled about its centre";
    // 16 frames are just over half a second, after which the growth must have ended at exactly
    // full size.
    frames(16);
    EXPECT_DOUBLE_EQ(card->scaleX(), 1);
    // "xingxing" between the black and the card, then the flight.
    while (Q::curState() == Q::STATE_HERO_EVO && n < 600) frames(1), ++n;
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_INFO) << "the hero details come up under the card";
    EXPECT_EQ(UIMananger::getTopContainer()->getChildAt(int(top)), box) << "the container outlives the screen";
    frames(31);
    // The card is placed by its centre, so half its size is taken off to compare its top-left
    // corner with the place of the card on the details screen.
    EXPECT_DOUBLE_EQ(card->x() - HeroCard::W / 2.0, HeroEvoPanel::DETAILS_CARD_X + GameConstData::getDetalX());
    EXPECT_DOUBLE_EQ(card->y() - HeroCard::H / 2.0, HeroEvoPanel::DETAILS_CARD_Y);
    EXPECT_NEAR(black->alpha(), 0, 0.05);
    // "gx", then nothing is left.
    while (box->parent() && n < 900) frames(1), ++n;
    EXPECT_FALSE(box->parent());
    EXPECT_EQ(topCount(), top);
}

TEST_F(HeroEvo, AScreenSwitchMidAnimationLeavesNothingBehind) {
    struct Case {
        int heroId, grade, afterFrames;
    };
    // The cuts fall in the middle of the evolution's one-second move, right at the start of the
    // awakening, and 40 frames into it.
    for (const auto& c : {Case{10001, 0, 10}, Case{10067, 5, 3}, Case{10067, 5, 40}}) {
        SCOPED_TRACE(std::to_string(c.heroId) + " after " + std::to_string(c.afterFrames));
        freshPlayer();
        setLevel(30);
        auto hero = own(c.heroId, 1, 0, c.grade, 50);
        // The player gets enough for either kind of step, so each case can press without a
        // purchase.
        souls(c.heroId, 30);
        items(kPill, 10);
        items(kStone, 200);
        items(kGodPill, 5);
        enterMenu();
        auto panel = enterEvo(hero);
        ASSERT_TRUE(panel);
        const std::size_t top = topCount();
        press(*panel);
        // The test drops its own pointer so that it does not keep the panel alive past the switch.
        panel.reset();
        frames(c.afterFrames);
        Q::setToMain();
        // Nearly seven seconds give any leftover tween or callback time to fire, so a late switch
        // to the hero details would be caught below.
        frames(200);
        EXPECT_EQ(topCount(), top);
        EXPECT_EQ(Q::curState(), Q::STATE_MAIN_MENU) << "the screen left for stays left";
    }
}

TEST_F(HeroEvo, Shots) {
    // Grade 4 with 170 of 180 souls and 460 of 500 pills, so the first picture shows both costs
    // short.
    auto hero = own(10001, 1, 0, 4, 60);
    souls(10001, 170);
    items(kPill, 460);
    enterMenu();
    enterHeroList(HeroListPanel::TAB_SOULS);
    ASSERT_TRUE(enterEvo(hero));
    vtest::savePanelShot(hs, "hero_evo_grade4");
    // Half way: the next card on its way left, the white cover half up.
    items(kPill, 40);
    souls(10001, 10);
    shown()->onEvoBtn();
    frames(15);
    vtest::savePanelShot(hs, "hero_evo_evolving");
    // Three seconds let the evolution finish before the screen is left and the second hero's
    // picture is set up.
    frames(90);
    Q::setToMain();
    hs.runtime().advance(150);

    auto awake = own(10067, 2, -1, 5, 100);
    items(kStone, 230);
    items(kGodPill, 5);
    auto panel = enterEvo(awake);
    ASSERT_TRUE(panel);
    vtest::savePanelShot(hs, "hero_evo_awaken_q5");
    press(*panel);
    const auto card = panel->nextCard();
    // Waits until the card leaves the panel, which marks the start of its growth, for at most 300
    // frames.
    for (int n = 0; card->parent() == panel.get() && n < 300; ++n) frames(1);
    // The growth takes about 15 frames, so 8 frames later the card is caught half grown.
    frames(8);
    vtest::savePanelShot(hs, "hero_evo_awaken_mid");
}
