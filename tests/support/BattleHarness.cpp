/*
 * Sets up and takes down battles on a headless stage, either around the simulator alone or around
 * the driver that owns one. Both harnesses share clearBattleState(), because the battle's state
 * lives in statics that would otherwise carry over from one test to the next. The log checks print
 * the whole log on a mismatch.
 */
#include "support/BattleHarness.h"

#include <sstream>

#include "inGame/GameScene.h"
#include "inGame/data/AntiHackData.h"
#include "utils/GameSceneUtil.h"

namespace vtest {

BattleHarness::BattleHarness(varnholt::BattleSim::Options options)
    : _sim(_stage.runtime(), _stage.stage(), std::move(options)) {
    clearBattleState();
}

BattleHarness::~BattleHarness() {
    // The battle is torn down while the stage and runtime still live, and only then are the
    // statics it used cleared.
    _sim.teardown();
    clearBattleState();
}

void BattleHarness::clearBattleState() {
    using namespace varnholt;
    GameSceneUtil::vo = nullptr;
    GameSceneUtil::myInfoDatas = nullptr;
    GameSceneUtil::_gameScene = nullptr;
    // The launched level and chapter (the bosses find their lines by them).
    GameSceneUtil::_groupID = GameSceneUtil::_levelID = 0;
    GameScene::killCount = GameScene::supportUseCount = GameScene::woodKillCount = 0;
    // Hearts go back to 3, not to zero like the counters above.
    GameScene::heartCount = 3;
    GameScene::setHeroReviveCount(0);
    GameScene::setAutoBattleSwitch(false);
    AntiHackData::init();
}

varnholt::GameScene& BattleHarness::scene() {
    // There is no scene before start(), so a clear error replaces a null dereference.
    if (!_sim.scene()) throw std::logic_error("BattleHarness: start() the battle first");
    return *_sim.scene();
}

void BattleHarness::expectHudCalled(const std::string& name, int count) const {
    // The simulator's hud() is not const; the cast lets this const check read the log.
    auto& hud = const_cast<varnholt::BattleSim&>(_sim).hud();
    std::ostringstream calls;
    for (const auto& c : hud.calls()) calls << "\n  " << c.timeMs << " " << c.name << " " << c.args;
    EXPECT_EQ(hud.count(name), count) << "HUD call " << name << "; the log:" << calls.str();
}

void BattleHarness::expectViewLogged(const varnholt::SimRoleView& view, const std::string& what, int count) {
    std::ostringstream log;
    for (const auto& e : view.log()) log << "\n  " << e.timeMs << " " << e.what;
    EXPECT_EQ(view.count(what), count) << "view " << view.heroId() << " " << what << "; the log:" << log.str();
}

varnholt::BattleDriver::Options driverOptions(const BattleCase& battle, std::uint64_t seed) {
    varnholt::BattleDriver::Options o;
    // Only these fields come from the case and the seed; the other options keep their defaults.
    o.levelFile = battle.levelFile;
    o.gameType = battle.gameType;
    o.levelID = battle.levelID;
    o.groupID = battle.groupID;
    o.seed = seed;
    return o;
}

DriverHarness::DriverHarness(varnholt::BattleDriver::Options options)
    : _driver(_stage.runtime(), _stage.stage(), std::move(options)) {
    BattleHarness::clearBattleState();
}

DriverHarness::~DriverHarness() {
    // Same order as in BattleHarness: the driver's simulator goes down first, then the statics.
    _driver.sim().teardown();
    BattleHarness::clearBattleState();
}

varnholt::GameScene& DriverHarness::scene() {
    if (!_driver.sim().scene()) throw std::logic_error("DriverHarness: start() the battle first");
    return *_driver.sim().scene();
}

}  // namespace vtest
