// Frames of the wall screens for looking at: the wall and crossbow screen at
// 960 and 1136 px with hero-set bonuses, its crossbow picture in the middle of
// the grade-change effect, the evolution popup with a level short, and the
// talent tree with a selection and grey icons. Saved in the build's
// screenshot folder.
#include <gtest/gtest.h>

#include "data/info/WallTalentInfo.h"
#include "panelModules/wallLevelUp/WallFixture.h"
#include "panelModules/wallTalent/WallTalentDetailView.h"
#include "ui/PanelShots.h"

using namespace varnholt;

namespace {

template <int Width>
class WallShotsOf : public WallFixtureOf<Width> {
public:
    using Base = WallFixtureOf<Width>;
    // A level-25 player with the three sworn brothers and two deputies' set.
    void richPlayer() {
        Base::setLevel(25);
        Base::own(10001, 1, 0, 2, 24);
        Base::own(10020, 2, 1, 1, 20);
        Base::own(10007, 3, 2, 0, 18);
        Base::my().setBowAtkLv(12);
        Base::my().setBowSpdLv(9);
        Base::my().setCurBowLevel(2);
        Base::my().setGold(54321);
        Base::my().setDiamond(300);
        auto talents = MyInfo::getDefautWallTalent();
        talents[0] = std::make_shared<WallTalentInfo>(1, 24);
        talents[1] = std::make_shared<WallTalentInfo>(2, 6);
        Base::my().setCurWallTalent(std::move(talents));
    }
};
using WallShots = WallShotsOf<960>;
using WallShotsWide = WallShotsOf<1136>;

}  // namespace

TEST_F(WallShots, Screen) {
    richPlayer();
    enterMenu();
    ASSERT_TRUE(enterWall());
    vtest::savePanelShot(hs, "wall_levelup_960");
}

TEST_F(WallShotsWide, ScreenWide) {
    richPlayer();
    enterMenu();
    ASSERT_TRUE(enterWall());
    vtest::savePanelShot(hs, "wall_levelup_1136");
}

TEST_F(WallShots, PictureMidEffect) {
    richPlayer();
    enterMenu();
    auto panel = enterWall();
    ASSERT_TRUE(panel);
    my().setCurBowLevel(3);
    frames(14);
    hs.frame();
    vtest::savePanelShot(hs, "wall_levelup_effect");
}

TEST_F(WallShots, EvolutionPopupWithAShortLevel) {
    richPlayer();
    my().setBowAtkLv(15);
    enterMenu();
    auto panel = enterWall();
    ASSERT_TRUE(panel);
    panel->onEvoBtn();
    vtest::savePanelShot(hs, "wall_bow_evolution");
}

TEST_F(WallShots, TalentTree) {
    richPlayer();
    enterMenu();
    enterWall();
    auto panel = enterTalents();
    ASSERT_TRUE(panel);
    panel->select(2);
    vtest::savePanelShot(hs, "wall_talents");
}
