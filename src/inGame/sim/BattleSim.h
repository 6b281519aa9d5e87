#pragma once
// The headless battle simulator: one battle on a headless Runtime with a
// Stage attached (its own 960 × 640 pair, or a given one), with the
// simulator's views (SimViewFactory) and HUD (SimHud), a seeded battle
// stream, and time stepped by hand at 1/30 s: advance(FRAME_MS) is one frame,
// and the battle clock gains int(FRAME_MS) = 33 ms a frame.
//
// start() sets the battle up as the launcher does: the description in
// GameSceneUtil::vo (game type, level, map), the view factory, the scene with
// its HUD on the stage, initData. The HUD confirms the placement on the next
// turn, the first frame after that only hides the loading views, and from the
// second frame on the battle runs. Unless asked otherwise the battle plays
// by the online rules, for a player past the tutorial. A battle without a given description is
// open-ended: its pool holds one entry that never enters (time −1), so the
// end rules never find the field cleared; tests end such a battle themselves. Tests (tests/support BattleHarness),
// benchmarks and tools build on it.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "inGame/sim/SimHud.h"

namespace engine {
class Runtime;
class Stage;
}  // namespace engine

namespace varnholt {

class GameScene;
class GameSceneVO;
class IBattleViewFactory;
class SimViewFactory;

class BattleSim {
public:
    static constexpr double FRAME_MS = 1000.0 / 30;

    struct Options {
        std::uint64_t seed = 7;
        std::string gameType = "TYPE_NORMAL";
        int levelID = 0;
        bool isSeaBattle = false;
        // The map atlas "res/sheet/inGameScenes/" + mapRes + ".atf", loaded
        // from the application folder unless loadMap is off (then the scene
        // has no background, wall or foreground pictures).
        std::string mapRes = "scene1";
        bool loadMap = true;
        // How the HUD answers (placement, dialogues, popups).
        SimHud::Script hud;
        // Another HUD for the scene (the product's, in its tests); the
        // simulator's HUD is then made but not called.
        std::function<std::shared_ptr<IBattleHud>()> makeHud;
        // Other role views for the scene (the product's); the simulator's
        // factory is then made but not installed.
        std::function<std::shared_ptr<IBattleViewFactory>()> makeViews;
        // Whether the stage draws each frame; off, a frame costs only the
        // battle (a test can still draw one on request).
        bool render = false;
        // The simulator's views time every role as the product's views do
        // (SimViewFactory::setProductTiming), the skeletal ones by the
        // described battle's skeleton sets, which start() loads; off, by the
        // fixture script (tests whose trimmed tables describe no art).
        bool productTiming = true;
        // The skill graphics the product's views draw (special skill
        // animations, cast clips on the grid cells), from the skill art the
        // battle has; off, the simulator's views draw none and so ask for no
        // skill sheet (the battle driver's battles, which load none).
        bool skillArt = true;
        // The battle as the online game plays it: arrows at their damage and a
        // wall that can fall (BattleRules::onlineWithoutNet); off, the
        // offline rules (every arrow fells, the wall stops at 1 HP).
        bool onlineRules = true;
        // A fresh player (server step 0) is past the tutorial for the battle
        // (its server step finished); a tutorial step the caller set stands,
        // and off, the tutorial state stays as it is.
        bool pastTutorial = true;
        // A battle description set up beforehand (a level file's schedule, a
        // generated mode); used as it is instead of one made from gameType,
        // levelID and isSeaBattle. Its mapRes, when empty, takes mapRes.
        std::shared_ptr<GameSceneVO> description;
    };

    // A headless Runtime and a 960 × 640 Stage of its own.
    explicit BattleSim(Options options);
    BattleSim() : BattleSim(Options{}) {}
    // On a given pair, which must outlive the simulator.
    BattleSim(engine::Runtime& runtime, engine::Stage& stage, Options options);
    ~BattleSim();
    BattleSim(const BattleSim&) = delete;
    BattleSim& operator=(const BattleSim&) = delete;

    // Sets the battle up (see above); a second call tears the first down.
    void start();
    // Moves the Runtime's time; frames run at their instants.
    void advance(double ms);
    void frames(int count);
    // Runs frames until the placement is confirmed and the battle's first
    // update has run (the battle clock then stands at 33).
    void runUntilFighting();
    // Loads the skeleton sets of the described battle's skeletal roles (from
    // the launcher's list), which the simulator's views time their armatures
    // by; the frame-clip roles need only their atlas descriptions. start()
    // calls it for a given description under productTiming with the
    // simulator's views.
    void loadSkeletonSets(GameSceneVO& vo);
    // The registry's teardown (GameFactory::dispose); nothing when not started.
    void teardown();

    [[nodiscard]] engine::Runtime& runtime() { return *_runtime; }
    [[nodiscard]] engine::Stage& stage() { return *_stage; }
    [[nodiscard]] const std::shared_ptr<GameScene>& scene() const { return _scene; }
    [[nodiscard]] SimHud& hud() { return *_hud; }
    [[nodiscard]] const SimHud& hud() const { return *_hud; }
    // The HUD the scene calls (the simulator's unless Options::makeHud).
    [[nodiscard]] const std::shared_ptr<IBattleHud>& battleHud() const { return _battleHud; }
    [[nodiscard]] SimViewFactory& views() { return *_views; }
    [[nodiscard]] const Options& options() const { return _options; }
    // The description the next start() uses (see Options::description).
    void setDescription(std::shared_ptr<GameSceneVO> description) { _options.description = std::move(description); }

private:
    void loadMap();

    Options _options;
    std::unique_ptr<engine::Runtime> _ownRuntime;
    std::shared_ptr<engine::Stage> _ownStage;
    engine::Runtime* _runtime;
    engine::Stage* _stage;
    std::shared_ptr<GameScene> _scene;
    std::shared_ptr<SimHud> _hud;
    std::shared_ptr<IBattleHud> _battleHud;
    std::shared_ptr<SimViewFactory> _views;
    std::shared_ptr<IBattleViewFactory> _installedViews;  // _views unless Options::makeViews
    std::shared_ptr<IBattleViewFactory> _previousViews;   // put back at teardown
    bool _mapLoaded = false;
    // The simulator's special skill animations are in (the table's come back at teardown).
    bool _ownSpecAnimas = false;
    // What start() changed, put back at teardown.
    struct Saved {
        bool onlineRules;
        bool seated;
        int serverStep;
        int step;
    };
    std::optional<Saved> _saved;
};

}  // namespace varnholt
