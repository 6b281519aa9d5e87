// The line-up view: deputy slots open or locked by the player level, deputies
// in slot order without gaps, the hint badges, the main-hero skill with its
// sharers and the hero-set band.
#include <gtest/gtest.h>

#include "data/staticData/sds/MSkillSDS.h"
#include "panelModules/heroList/HeroCards.h"
#include "panelModules/heroList/HeroInfosContainer.h"
#include "panelModules/heroList/HeroListFixture.h"
#include "panelModules/heroList/WorkingHeroListContainer.h"
#include "panelModules/selectHeroInList/SelectHeroInListPanel.h"
#include "toolkit/slComponent/AlphaGameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/slComponent/VBox.h"

using namespace varnholt;
using Q = QelPanelManager;

namespace {

using HeroListLineup = HeroListFixture;

// Per slot: the text it shows, or "hero" for a card with a hero.
std::vector<std::string> slots(const WorkingHeroListContainer& view) {
    // Whether the card has a hero is asked first, and the slot text is read just for cards without
    // one.
    std::vector<std::string> out;
    for (const auto& card : view.fuCards()) out.push_back(card->info() ? "hero" : card->slotLab()->text());
    return out;
}

}  // namespace

// The four deputy slots open at levels 3, 10, 20 and 30. The cases take a level just below the
// first step, one exactly on it, one between two steps with deputies at work, and the last step.
TEST_F(HeroListLineup, SlotsOpenAtTheLevelsTheLineUpGrows) {
    struct Case {
        int level;
        int deputies;
        std::vector<std::string> shown;
    };
    // At level 25 three slots are open. Two deputies fill the first two, the third offers to add a
    // hero and the fourth names the level it waits for.
    const Case cases[] = {
        {2, 0, {"3级解锁", "10级解锁", "20级解锁", "30级解锁"}},
        {3, 0, {"添加上阵武将", "10级解锁", "20级解锁", "30级解锁"}},
        {25, 2, {"hero", "hero", "添加上阵武将", "30级解锁"}},
        {30, 0, {"添加上阵武将", "添加上阵武将", "添加上阵武将", "添加上阵武将"}},
    };
    for (const auto& c : cases) {
        // Each case needs a player of its own: the heroes of the case before would otherwise still
        // be at work, and server id 1 would be used again.
        freshPlayer();
        setLevel(c.level);
        own(10001, 1, 0);
        // Deputies start at slot 1, since slot 0 makes a hero the main one. For i = 0 this is hero
        // 10002 with server id 2 in slot 1.
        for (int i = 0; i < c.deputies; ++i) own(10002 + i, 2 + i, i + 1);
        WorkingHeroListContainer view;
        EXPECT_EQ(slots(view), c.shown) << "level " << c.level;
        for (const auto& card : view.fuCards())
            EXPECT_EQ(card->tapArea() != nullptr, !card->locked()) << "a locked slot takes no taps";
    }
}

// Slots 1 and 3 are taken and slot 2 is free, yet the cards show the two deputies side by side.
// The one for slot 3 is put to work first, so order of joining would give the wrong result.
TEST_F(HeroListLineup, DeputiesFillTheFirstSlotsInSlotOrder) {
    setLevel(30);
    own(10001, 1, 0);
    auto third = own(10003, 3, 3);
    auto first = own(10002, 2, 1);
    WorkingHeroListContainer view;
    EXPECT_EQ(view.mainCard()->info()->sid(), 1);
    EXPECT_EQ(view.fuCards()[0]->info(), first);
    EXPECT_EQ(view.fuCards()[1]->info(), third);
    EXPECT_FALSE(view.fuCards()[2]->info());
    EXPECT_TRUE(view.mainCard()->mainFlag());
    EXPECT_DOUBLE_EQ(view.fuCards()[0]->y() + FuHeroCard::HH, view.mainCard()->y() + MainHeroCard::HH);
    EXPECT_EQ(WorkingHeroListContainer::rowWidth(), 796);
}

TEST_F(HeroListLineup, CardValuesAndBadges) {
    setLevel(30);
    auto main = own(10001, 1, 0, 0, 20);
    auto graded = own(10002, 2, 1, 3);
    souls(10001, 30);  // grade 0 needs 30: it can evolve
    WorkingHeroListContainer view;
    const auto& card = *view.mainCard();
    // The values on a card run level, maximum HP, attack, defence. HeroInfosContainer has its own
    // order, with attack at index 0, so an index cannot be carried from one to the other.
    EXPECT_EQ(card.valueLab(0)->text(), "20");
    EXPECT_EQ(card.valueLab(1)->text(), std::to_string(main->getMaxHPByEquip()));
    EXPECT_EQ(card.valueLab(2)->text(), std::to_string(main->getAtkByEquip()));
    EXPECT_EQ(card.valueLab(3)->text(), std::to_string(main->getDefByEquip()));
    EXPECT_TRUE(card.improveBadge()->visible());
    EXPECT_FALSE(card.gradeBadge()) << "grade 0 has no badge";
    EXPECT_TRUE(view.fuCards()[0]->gradeBadge());
    // "可装备" lies over "可进阶" in the same place.
    EXPECT_GT(card.getChildIndex(card.equipBadge().get()), card.getChildIndex(card.improveBadge().get()));
    // The right edges are compared rather than x, because the two badges may differ in width.
    EXPECT_DOUBLE_EQ(card.equipBadge()->x() + card.equipBadge()->width(),
                     card.improveBadge()->x() + card.improveBadge()->width());
}

TEST_F(HeroListLineup, TheSkillBandCountsTheSharersAndLearningSendsTheMainHero) {
    setLevel(30);
    auto main = own(10001, 1, 0);
    for (int sid : {2, 3}) {
        // Server ids 2 and 3 go to slots 1 and 2, and each hero then takes over the main hero's
        // skill id.
        auto hero = own(sid == 2 ? 10020 : 10021, sid, sid - 1);
        hero->resetMSkillID(main->mSkillID());
    }
    // The skill ids change after the heroes are put to work, so the sharers are counted again
    // before the view reads the number.
    my().updateMSkillMulityCount();
    WorkingHeroListContainer view;
    ASSERT_TRUE(view.mSkillDescLab());
    const auto desc = view.mSkillDescLab()->text();
    // Two deputies share the skill and the main hero is not counted. Cutting off the last two
    // bytes is fine in UTF-8 text because "+2" is plain ASCII.
    EXPECT_EQ(desc.substr(desc.size() - 2), "+2");
    EXPECT_EQ(view.mSkillNameLab()->text(), my().mSkillSDS()->name());

    // The event is sent straight to the button, because this view is a local object that was never
    // put on the stage.
    view.learnBtn()->dispatchEvent(engine::Event(engine::DisplayEvent::TRIGGERED));
    EXPECT_EQ(Q::curState(), Q::STATE_JUNJI);
    EXPECT_EQ(std::any_cast<nlohmann::json>(Q::curData()), (nlohmann::json{{"sid", 1}}));
}

// No main hero leaves the card without tap area and the band without a name label, but the learn
// button stays and sends 0 as the server id.
TEST_F(HeroListLineup, WithoutAMainHeroAnEmptyFrameAndLearningSendsZero) {
    setLevel(3);
    WorkingHeroListContainer view;
    EXPECT_FALSE(view.mainCard()->info());
    EXPECT_FALSE(view.mainCard()->tapArea());
    EXPECT_FALSE(view.mSkillNameLab());
    view.learnBtn()->dispatchEvent(engine::Event(engine::DisplayEvent::TRIGGERED));
    EXPECT_EQ(std::any_cast<nlohmann::json>(Q::curData()), (nlohmann::json{{"sid", 0}}));
}

TEST_F(HeroListLineup, CardsOpenTheDetailsAndAnOpenSlotThePicker) {
    setLevel(10);
    own(10001, 1, 0);
    auto deputy = own(10002, 2, 1);
    WorkingHeroListContainer view;
    view.fuCards()[0]->tapArea()->dispatchEvent(engine::Event(engine::DisplayEvent::TRIGGERED));
    ASSERT_EQ(Q::curState(), Q::STATE_HERO_INFO);
    const auto details = std::any_cast<HeroInfoStateData>(Q::curData());
    EXPECT_EQ(details.info, deputy);
    // The details get the ids of the whole line-up along with the tapped hero.
    EXPECT_EQ(details.allList, my().workingHeroIDList());
    EXPECT_TRUE(details.enableEquip);
    EXPECT_TRUE(details.isSelf);

    view.fuCards()[1]->tapArea()->dispatchEvent(engine::Event(engine::DisplayEvent::TRIGGERED));
    hs.runtime().advance(150);
    ASSERT_EQ(Q::curState(), Q::STATE_SELECT_HERO_IN_LIST);
    // The count is of open slots, not free ones: level 10 opens two, and it stays 2 although one
    // already holds a deputy.
    EXPECT_EQ(std::any_cast<nlohmann::json>(Q::curData()),
              (nlohmann::json{{"count", 2}, {"flag", SelectHeroInListPanel::FU_HERO}}));
}

TEST_F(HeroListLineup, TheSetBandListsTheActiveSetsOrShowsItsTip) {
    setLevel(30);
    own(10001, 1, 0);
    {
        // This view lives in its own block and is gone before the deputies join. The band is
        // checked again on a view built after the set is complete.
        WorkingHeroListContainer view;
        ASSERT_TRUE(my().heroSetIDList().empty());
        ASSERT_TRUE(view.setTip());
        EXPECT_EQ(view.setTip()->text(), "合理搭配上阵武将，能获得额外的技能哦~");
        EXPECT_FALSE(view.setList());
    }
    // 桃园结义, completed by its three heroes.
    own(10020, 2, 1);
    own(10007, 3, 2);
    ASSERT_FALSE(my().heroSetIDList().empty());
    WorkingHeroListContainer view;
    ASSERT_TRUE(view.setList());
    // Measured against the player's own list instead of a fixed 1, since these heroes might
    // complete further sets in the table.
    EXPECT_EQ(view.setList()->numChildren(), int(my().heroSetIDList().size()));
}

TEST_F(HeroListLineup, TheHeroBlockInMainHeroSkillModeShowsTheSkillAndTheLevel) {
    auto hero = own(10001, 1, 0, 0, 12);
    // The second argument turns on the skill mode. In it updateAtkHP must leave the value labels
    // hidden, while the level is still shown and updated.
    HeroInfosContainer skillMode(hero, true);
    skillMode.updateName();
    skillMode.updateLv();
    skillMode.updateAtkHP();
    EXPECT_EQ(skillMode.mSkillLab()->text(), StaticData::getMSkill(hero->mSkillID())->name());
    EXPECT_TRUE(skillMode.mSkillLab()->visible());
    for (const auto& lab : skillMode.valueLabs()) EXPECT_FALSE(lab->visible());
    EXPECT_TRUE(skillMode.lvLab()->visible());
    EXPECT_EQ(skillMode.lvLab()->text(), "Lv: 12");

    HeroInfosContainer values(hero);
    values.updateAtkHP();
    EXPECT_FALSE(values.mSkillLab()->visible());
    EXPECT_EQ(values.valueLabs()[0]->text(), std::to_string(hero->getAtkByEquip()));
    // The order matters: the updates come after the hiding, to show that a later refresh does not
    // bring the labels back.
    values.hideAtkHPLv();
    values.updateLv();
    values.updateAtkHP();
    EXPECT_FALSE(values.lvLab()->visible()) << "hidden for good";
    EXPECT_FALSE(values.valueLabs()[2]->visible());
}
