// The main-hero skill screen: the state load (tutorial, offline, online), the
// redraw with its free draws, jade and quality-5 question, the learn with its
// checks and result, the hero picked through the picker and the way back, the
// offline answers and bad replies.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/staticData/sds/MSkillSDS.h"
#include "panelModules/heroInfo/HeroInfoFixture.h"
#include "panelModules/junji/JunjiPanel.h"
#include "panelModules/junji/MSkillContainer.h"
#include "panelModules/junji/MSkillDescContainer.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanel.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanelView.h"
#include "support/TraceCapture.h"
#include "toolkit/slComponent/GameBtn.h"
#include "ui/HeroCard.h"

using namespace varnholt;
using nlohmann::json;

namespace {

const std::string kInfoPath = "/Hero/getMSkillInfo";
const std::string kRefreshPath = "/Hero/refreshMSkill";
const std::string kLearnPath = "/Hero/learnMSkill";
constexpr int kQ3 = 10301, kOther = 10302, kQ5 = 10310, kQ5b = 10311;

class Junji : public HeroInfoFixture {
protected:
    Junji() { JunjiPanel::lastIndex = 0; }

    std::shared_ptr<JunjiPanel> enterJunji(int sid) {
        Q::setPanelState(Q::STATE_JUNJI, json{{"sid", sid}});
        settle();
        return shownJunji();
    }
    static std::shared_ptr<JunjiPanel> shownJunji() {
        if (!Q::hasPanel(Q::PANEL_JUNJI)) return nullptr;
        return std::dynamic_pointer_cast<JunjiPanel>(Q::getPanel(Q::PANEL_JUNJI));
    }
    void online(int mSkillId, int freeNum) {
        goOnline();
        answer(kInfoPath, json{{"mSkillId", mSkillId}, {"freeNum", freeNum}}.dump());
    }
    std::string lastField(const std::string& name) const {
        const auto requests = server.requests();
        return requests.empty() ? "" : requests.back().field(name);
    }
    static MSkillContainer& content(JunjiPanel& panel) { return *panel.mSkill(); }
};

}  // namespace

TEST_F(Junji, TheTutorialDrawsOnceForFreeAndTeachesTheOpeningHero) {
    auto hero = own(10001, 1, 0);
    hero->resetMSkillID(0);
    goOnline();
    TutorialLogic::curServerStep = 5;
    TutorialLogic::curStep = 1;
    auto panel = enterJunji(1);
    ASSERT_TRUE(panel);
    auto& c = content(*panel);
    EXPECT_TRUE(onScreen(&c)) << "shown at once";
    EXPECT_TRUE(onScreen(panel->helpBtn().get()));
    EXPECT_EQ(c.freeCount(), 1);
    EXPECT_EQ(c.targetMSkill()->mSkillID, 0);
    EXPECT_EQ(c.resetBtn()->lab()->text(), "重置(免费)");
    const double jade = my().diamond();
    hs.runtime().advance(250);
    c.onReset();
    EXPECT_EQ(c.targetMSkill()->mSkillID, kQ3);
    EXPECT_EQ(c.resetBtn()->lab()->text(), "重置(50勾玉)");
    EXPECT_DOUBLE_EQ(my().diamond(), jade);
    hs.runtime().advance(250);
    c.onLearn();
    EXPECT_EQ(hero->mSkillID(), kQ3);
    EXPECT_EQ(c.curMSkill()->mSkillID, kQ3);
    EXPECT_EQ(c.targetMSkill()->mSkillID, 0);
    EXPECT_EQ(sent(kInfoPath) + sent(kRefreshPath) + sent(kLearnPath), 0);
    TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
}

TEST_F(Junji, FreeDrawsNeverAskForJadeAndWithoutThemTheShortageIsAsked) {
    own(10001, 1, 0);
    online(0, 1);
    answer(kRefreshPath, json{{"mSkillId", kOther}}.dump());
    my().setDiamond(49);
    auto panel = enterJunji(1);
    auto& c = content(*panel);
    EXPECT_TRUE(onScreen(panel->helpBtn().get()));
    EXPECT_EQ(sent(kInfoPath), 1);
    tap(*c.resetBtn());
    settle();
    EXPECT_EQ(sent(kRefreshPath), 1);
    EXPECT_EQ(lastField("type"), "1");
    EXPECT_EQ(c.targetMSkill()->mSkillID, kOther);
    EXPECT_EQ(c.targetMSkill()->nameLab()->text(), StaticData::getMSkill(kOther)->name());
    EXPECT_EQ(c.freeCount(), 0);
    EXPECT_EQ(c.resetBtn()->lab()->text(), "重置(50勾玉)");
    EXPECT_DOUBLE_EQ(my().diamond(), 49);

    c.onReset();
    EXPECT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "主公，勾玉不够啦，要去购买吗？");
    settle();
    EXPECT_EQ(sent(kRefreshPath), 1) << "nothing sent";

    // Tapping the tab again asks the server again.
    ConfirmPanel::hide();
    tap(*panel->indexBtns()[0]);
    settle();
    EXPECT_EQ(sent(kInfoPath), 2);
}

TEST_F(Junji, AQualityFiveSkillIsRedrawnOnlyAfterTheQuestion) {
    ASSERT_EQ(StaticData::getMSkill(kQ5)->quality(), 5);
    own(10001, 1, 0);
    online(kQ5, 0);
    answer(kRefreshPath, json{{"mSkillId", kOther}}.dump());
    my().setDiamond(120);
    auto panel = enterJunji(1);
    auto& c = content(*panel);
    c.onReset();
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "主公，您已经刷新出最高级技能，确定要重置么？");
    EXPECT_EQ(ConfirmPanel::confirmLabel(), "继续重置");
    EXPECT_EQ(ConfirmPanel::cancelLabel(), "取消");
    ConfirmPanel::tapCancel();
    settle();
    EXPECT_EQ(sent(kRefreshPath), 0);
    EXPECT_EQ(c.targetMSkill()->mSkillID, kQ5) << "kept";
    hs.runtime().advance(250);
    c.onReset();
    ASSERT_TRUE(ConfirmPanel::isShown()) << "asked before each redraw";
    ConfirmPanel::tapConfirm();
    settle();
    EXPECT_EQ(sent(kRefreshPath), 1);
    EXPECT_EQ(lastField("type"), "2");
    EXPECT_DOUBLE_EQ(my().diamond(), 70);
    EXPECT_EQ(c.targetMSkill()->mSkillID, kOther);
}

TEST_F(Junji, LearningReplacesTheSkillAfterItsChecks) {
    auto main = own(10001, 1, 0);
    auto deputy = own(10002, 2, 1);
    main->resetMSkillID(kOther);
    deputy->resetMSkillID(kQ5b);
    my().updateMSkillMulityCount();
    const int count = my().mainHeroSkillMulityCount();
    online(kOther, 0);
    answer(kLearnPath, "{}");

    // No hero chosen.
    auto panel = enterJunji(0);
    content(*panel).onLearn();
    EXPECT_TRUE(Alert::isShown());
    EXPECT_EQ(Alert::text(), "请先选择一个武将");
    Alert::clear();

    // The deputy's quality-5 skill asks first; "取消" keeps it.
    Q::setPanelState(Q::STATE_MAIN_MENU);
    answerMenu();
    panel = enterJunji(2);
    auto& c = content(*panel);
    EXPECT_TRUE(c.card());
    EXPECT_EQ(c.card()->heroId(), 10002);
    EXPECT_EQ(c.curMSkill()->mSkillID, kQ5b);
    c.onLearn();
    ASSERT_TRUE(ConfirmPanel::isShown());
    EXPECT_EQ(ConfirmPanel::text(), "确定要覆盖原有最高级技能么？");
    ConfirmPanel::tapCancel();
    settle();
    EXPECT_EQ(sent(kLearnPath), 0);
    c.onLearn();
    ConfirmPanel::tapConfirm();
    settle();
    EXPECT_EQ(sent(kLearnPath), 1);
    EXPECT_EQ(lastField("heroSid"), "2");
    EXPECT_EQ(deputy->mSkillID(), kOther);
    EXPECT_EQ(c.curMSkill()->mSkillID, kOther);
    EXPECT_EQ(c.targetMSkill()->mSkillID, 0);
    EXPECT_EQ(my().mainHeroSkillMulityCount(), count + 1) << "the main hero's skill, once more";
    c.onLearn();
    EXPECT_EQ(Alert::text(), "没有可学习的技能");
}

TEST_F(Junji, AHeroWithoutASkillShowsAnEmptyFrameAndLearnsAtOnce) {
    auto hero = own(10001, 1, 0);
    hero->resetMSkillID(0);
    online(kQ5, 0);
    answer(kLearnPath, "{}");
    auto panel = enterJunji(1);
    auto& c = content(*panel);
    EXPECT_EQ(c.curMSkill()->mSkillID, 0);
    EXPECT_EQ(c.curMSkill()->nameLab()->text(), "");
    EXPECT_EQ(c.curMSkill()->descLab()->text(), "");
    c.onLearn();
    EXPECT_FALSE(ConfirmPanel::isShown());
    settle();
    EXPECT_EQ(hero->mSkillID(), kQ5);
}

TEST_F(Junji, APickedHeroComesBackAndBackShowsTheEarlierOneFirst) {
    own(10001, 1, 0);
    own(10002, 2, 1);
    enterMenu();
    enterHeroList(0);
    Q::setPanelState(Q::STATE_JUNJI, json{{"sid", 1}});
    auto panel = shownJunji();
    tap(*content(*panel).slot());
    hs.runtime().advance(150);
    ASSERT_EQ(Q::curState(), Q::STATE_SELECT_HERO_IN_LIST);
    auto picker = std::dynamic_pointer_cast<SelectHeroInListPanel>(Q::getPanel(Q::PANEL_SELECT_HERO_IN_LIST));
    ASSERT_TRUE(picker);
    for (const auto& row : picker->rows())
        if (row->info()->sid() == 2) {
            row->onShown();
            picker->onRowTap(row->info());
        }
    hs.runtime().advance(150);
    ASSERT_EQ(Q::curState(), Q::STATE_JUNJI);
    EXPECT_EQ(content(*shownJunji()).curHeroSID(), 2);
    shownJunji()->onBack();
    hs.runtime().advance(150);
    ASSERT_EQ(Q::curState(), Q::STATE_JUNJI);
    EXPECT_EQ(content(*shownJunji()).curHeroSID(), 1) << "the earlier entry";
    shownJunji()->onBack();
    hs.runtime().advance(150);
    EXPECT_EQ(Q::curState(), Q::STATE_HERO_LIST);
}

TEST_F(Junji, OfflineNothingIsDrawnOrLearnt) {
    own(10001, 1, 0);
    my().setDiamond(500);
    auto panel = enterJunji(1);
    auto& c = content(*panel);
    EXPECT_EQ(c.freeCount(), 0);
    EXPECT_EQ(c.targetMSkill()->mSkillID, 0);
    c.onReset();
    EXPECT_TRUE(toasted("离线模式无法连接服务器"));
    EXPECT_FALSE(LoadingSpinner::isShown());
    EXPECT_DOUBLE_EQ(my().diamond(), 500);
    c.onLearn();
    EXPECT_EQ(Alert::text(), "没有可学习的技能") << "its checks first";
    Alert::clear();
    TextAlert::clear();
    c.update(kOther, 0);
    c.onLearn();
    EXPECT_TRUE(toasted("离线模式无法连接服务器"));
    EXPECT_EQ(my().getHeroBySID(1)->mSkillID() == kOther, false);
}

TEST_F(Junji, AnUnknownSkillLeavesTheFrameEmptyAndAMissingFreeCountReadsNone) {
    own(10001, 1, 0);
    goOnline();
    // A skill id the table lacks, as text, past the int range, as a flag.
    for (const auto& [id, named] : {std::pair{json("99999"), "99999"}, std::pair{json(9.3e18), "2147483647"},
                                    std::pair{json(true), "skill 1,"}, std::pair{json(-7), "-7"}}) {
        SCOPED_TRACE(id.dump());
        Q::setToMain();
        answer(kInfoPath, json{{"mSkillId", id}}.dump());
        vtest::TraceCapture trace;
        auto panel = enterJunji(1);
        auto& c = content(*panel);
        EXPECT_EQ(c.targetMSkill()->mSkillID, 0);
        EXPECT_EQ(c.targetMSkill()->nameLab()->text(), "");
        EXPECT_EQ(c.freeCount(), 0);
        EXPECT_EQ(c.resetBtn()->lab()->text(), "重置(50勾玉)");
        int lines = 0;
        for (const auto& l : trace.lines())
            if (l.find(named) != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1);
        EXPECT_FALSE(trace.contains("not found")) << "the screen's own line, not the lookup's";
    }
}
