// The worship against the loopback server: both progress forms, the numeral of
// the bubble, today's worship already done, a worship with and without a
// reward, the seeded night scene and its end at dispose, and offline.
#include <gtest/gtest.h>

#include <cmath>

#include "data/info/event/MyEvent.h"
#include "engine/animation/Juggler.h"
#include "engine/animation/Tween.h"
#include "engine/display/Stage.h"
#include "panelModules/gameEvent/DailyHub.h"
#include "panelModules/gameEvent/worShip/WorShipAnima.h"
#include "panelModules/gameEvent/worShip/WorShipPanel.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/slComponent/LabBtn.h"
#include "toolkit/utils/Random.h"
#include "ui/bonus/BonusPopup.h"

using namespace varnholt;
using nlohmann::json;

namespace {

class WorShip : public DailyHub {
protected:
    // Gives up the seed set by the night scene test, so later tests do not draw from its sequence.
    ~WorShip() override { Random::unseed(); }
    // The default reply is an empty object, enough for a test that opens the panel but never
    // worships.
    std::shared_ptr<WorShipPanel> open(const json& state, const std::string& reply = "{}") {
        goOnline();
        answer("/Activity/getWorshipInfo", state.dump());
        answer("/Activity/worship", reply);
        return openHub<WorShipPanel>(7);
    }
};

TEST_F(WorShip, TheInfoFormAWorshipAndTheRewardFormInOrder) {
    auto panel = open({{"worshipDays", 2}, {"needDays", 7}, {"isWorship", 0}},
                      R"({"worshipDays":3,"needDays":7,"reward":[{"type":1,"num":800}]})");
    ASSERT_TRUE(panel);
    // The info gives this form with a slash and spaces; after a worship the line changes to the
    // form with 天 checked further down.
    EXPECT_EQ(panel->procLab()->text(), "已祭拜 2 / 7");
    EXPECT_EQ(panel->labLeft()->text(), "武侯显灵，连续祭拜七天，有神秘奖励哦。");
    EXPECT_EQ(panel->btn()->lab()->text(), "祭  拜");
    ASSERT_TRUE(panel->btn()->touchable());
    engine::Stage::juggler().advanceTime(4);  // the first lanterns up in the sky
    vtest::savePanelShot(hs, "worship");

    auto& my = GameUtils::myInfo();
    const double gold = my.gold();
    int fired = 0;
    // Added after the panel is open, so just the events of the tap are counted, and removed soon
    // after because it refers to a local.
    auto heard = my.addEventListener(MyEvent::HAS_WORSHIP, [&](engine::Event&) { ++fired; });
    tap(*panel->btn());
    settle();
    my.removeEventListener(heard);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(panel->procLab()->text(), "已祭拜3天/7天");
    // The new text has another width, so the line must be placed again; comparing the middles
    // shows it is still centred on the button.
    const double centre = panel->btn()->x() + panel->btn()->width() / 2;
    EXPECT_NEAR(panel->procLab()->x() + panel->procLab()->width() / 2, centre, 1);
    EXPECT_EQ(panel->btn()->lab()->text(), "已祭拜");
    EXPECT_FALSE(panel->btn()->touchable());
    EXPECT_EQ(my.gold(), gold + 800);
    EXPECT_TRUE(shownPopup<BonusPopup>());
    EXPECT_EQ(panel->labLeft()->text(), "武侯显灵，连续祭拜七天，有神秘奖励哦。");
}

TEST_F(WorShip, NumeralsDoneTodayAndAWorshipWithoutReward) {
    // The bubble has numerals from zero to nine only: 12 is held at nine and -1 at zero. The
    // progress line below has no such limit and shows 12 / 12.
    EXPECT_EQ(WorShipPanel::leftText(12), "武侯显灵，连续祭拜九天，有神秘奖励哦。");
    EXPECT_EQ(WorShipPanel::leftText(-1), "武侯显灵，连续祭拜零天，有神秘奖励哦。");

    auto panel = open({{"worshipDays", 12}, {"needDays", 12}, {"isWorship", 1}});
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->procLab()->text(), "已祭拜 12 / 12");
    EXPECT_EQ(panel->btn()->lab()->text(), "已祭拜");
    EXPECT_FALSE(panel->btn()->touchable());

    // A second panel replaces the first, and its worship reply has no reward field. The event
    // still fires and the button still closes; only the bonus popup is left out.
    panel = open({{"worshipDays", 0}, {"needDays", 5}, {"isWorship", 0}}, R"({"worshipDays":1,"needDays":5})");
    ASSERT_TRUE(panel);
    int fired = 0;
    auto& my = GameUtils::myInfo();
    auto heard = my.addEventListener(MyEvent::HAS_WORSHIP, [&](engine::Event&) { ++fired; });
    tap(*panel->btn());
    settle();
    my.removeEventListener(heard);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(panel->btn()->touchable());
    EXPECT_FALSE(shownPopup<BonusPopup>());
}

TEST_F(WorShip, TheSeededNightSceneAndNothingLeftOnTheClockAfterDispose) {
    // The seed makes the drawn places, tilts and sizes the same on every run, which matters for
    // the check that the first lantern drifts left.
    Random::seed(11);
    auto scene = std::make_shared<WorShipAnima>();
    ASSERT_EQ(scene->stars().size(), std::size_t(WorShipAnima::STARS));
    // Ten stars in each fifth of the width, in the top 200 rows, scaled 0.4 to 1.
    const double band = (WorShipAnima::WW - scene->stars()[0]->width() / scene->stars()[0]->scaleX()) / 5;
    for (std::size_t i = 0; i < scene->stars().size(); ++i) {
        const auto& star = scene->stars()[i];
        // Stars are made band by band: 0 to 9 in the first fifth, and star 23 in band 2.
        const int b = int(i) / 10;
        // Places are whole numbers rounded down, so a star may lie a fraction left of its band's
        // exact start; hence the floor on this bound alone.
        EXPECT_GE(star->x(), std::floor(band * b));
        EXPECT_LT(star->x(), band * (b + 1));
        EXPECT_EQ(star->x(), std::floor(star->x())) << "a whole number";
        EXPECT_GE(star->y(), 0);
        EXPECT_LT(star->y(), 200);
        EXPECT_GE(star->scaleX(), 0.4);
        EXPECT_LT(star->scaleX(), 1);
    }
    ASSERT_EQ(scene->lanterns()->numChildren(), WorShipAnima::LANTERNS);
    EXPECT_TRUE(scene->clipRect().has_value());

    // A lantern ends where its tilt and size take it, after 8 s.
    const auto lantern = scene->lanterns()->getChildAt(0);
    // Start values are kept before the clock moves, since the end is worked out from them. At
    // scale 0.5 the lantern would rise floor(1200 × 0.5) = 600.
    const double tilt = lantern->rotation(), scale = lantern->scaleX();
    const double x0 = lantern->x(), y0 = lantern->y();
    const auto [endX, endY] = WorShipAnima::lanternEnd(x0, y0, tilt, scale);
    EXPECT_DOUBLE_EQ(endY, lantern->y() - std::floor(1200 * scale));
    EXPECT_LT(endX, lantern->x()) << "the tilt drifts it left";
    EXPECT_GE(lantern->y(), 400);
    EXPECT_LT(lantern->y(), 500);
    engine::Stage::juggler().advanceTime(4);
    EXPECT_NEAR(lantern->x(), (x0 + endX) / 2, 0.5) << "halfway, in a straight line";
    EXPECT_NEAR(lantern->y(), (y0 + endY) / 2, 0.5);
    // Slightly over the remaining 4 s, so that rounding can't leave the movement a hair short of
    // its end.
    engine::Stage::juggler().advanceTime(4.01);
    EXPECT_FALSE(lantern->parent()) << "gone at the end of its movement";
    EXPECT_EQ(scene->lanterns()->numChildren(), WorShipAnima::LANTERNS) << "the next wave is up";

    // A copy, because dispose() empties the scene's own list and each animation must still be
    // looked up afterwards.
    const auto running = scene->mcs();
    ASSERT_FALSE(running.empty());
    scene->dispose();
    for (const auto& animation : running) EXPECT_FALSE(engine::Stage::juggler().contains(animation.get()));
    // Twenty seconds are more than two waves of 8 s, so a wave still scheduled after dispose would
    // add animations again.
    engine::Stage::juggler().advanceTime(20);
    EXPECT_TRUE(scene->mcs().empty());
}

TEST_F(WorShip, ASceneDroppedWithoutDisposeLaunchesNoMoreWaves) {
    std::weak_ptr<WorShipAnima> gone;
    {
        // The only strong pointer of the test ends with this block, and dispose() is deliberately
        // not called.
        auto scene = std::make_shared<WorShipAnima>();
        gone = scene;
    }
    ASSERT_TRUE(gone.expired());
    // The next wave was due 8 s on; it must not run on the freed scene.
    engine::Stage::juggler().advanceTime(WorShipAnima::WAVE_SECONDS + 0.5);
    // A second stretch covers the wave that a first one would have scheduled in its turn.
    engine::Stage::juggler().advanceTime(WorShipAnima::WAVE_SECONDS + 0.5);
}

TEST_F(WorShip, OfflineTheSceneAlone) {
    // Offline the progress line and the button are not created at all, rather than hidden; the
    // scene needs no reply.
    auto panel = placeAlone<WorShipPanel>(7);
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->anima());
    EXPECT_FALSE(panel->btn());
    EXPECT_FALSE(panel->procLab());
    EXPECT_TRUE(server.requests().empty());
}

}  // namespace
