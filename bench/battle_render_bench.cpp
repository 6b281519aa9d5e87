// One crowded battle frame as the player shows it: the update and the
// software render of a battle on the product's role views with the product's
// HUD, five heroes on the grid with their skill buttons, 300 crossbow arrows
// in flight and a field held at N live monsters walking the visible rows and
// striking the wall (simbench::FieldLoad, as in battle_sim_bench), the roles
// timed as the product's views time them and the online rules, set here. The
// frame is drawn by the headless stage's software renderer into its surface,
// on one core.
//
// BM_BattleRender/N for N = 50, 200 and 500 live monsters. The target: at 200
// the median frame is within 33 ms (a frame of the desktop player's 30 a
// second). Each reports what was on the field while it timed (means over the
// timed frames): `monsters` alive inside the visible field, `fewest` the
// smallest count of a frame, `at_wall` those within reach of the wall,
// `arrows` in flight and `heroes`. Repetitions come from the command line
// (scripts/bench passes 9); read the median and min rows. `own_copies` counts
// the quads a frame copied through the renderer's own loops;
// BM_BattleRenderSdlCopies/200 times the same frames drawn all by SDL.
//
// `battle_render_bench --save_frame=FILE.png` draws the 200-monster scene of
// a fixed seed for a fixed number of frames and saves the last frame instead
// of timing: two builds that draw the same bytes draw the same battle. With
// --sdl_copies every quad of it is drawn by SDL's software renderer.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/GameConstData.h"
#include "data/gameConst/HeroConst.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Sprite.h"
#include "inGame/ui/AvatarDialog.h"
#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "engine/display/Image.h"
#include "inGame/model/Bolt.h"
#include "inGame/model/bullet/Arrow.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/sim/BattleSim.h"
#include "inGame/ui/GameSceneUI.h"
#include "inGame/ui/SettingGamePanel.h"
#include "inGame/view/BattleViewFactory.h"
#include "managers/TextureManager.h"
#include "toolkit/asset/Asset.h"
#include "toolkit/asset/InGameObjPool.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/slComponent/UIMananger.h"
#include "toolkit/utils/Random.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"
#include "SimBench.h"

using namespace varnholt;
using simbench::minOf;
using simbench::simHolder;

namespace {

constexpr int kHeroes[] = {10001, 10002, 10003, 10020, 10021};
constexpr int kArrows = 300;

// The crossbow's own arrow picture (its level's row).
const std::string& arrowPicture() {
    static std::string name;
    if (name.empty() && GameFactory::gameScene && GameFactory::gameScene->bolt())
        name = GameFactory::gameScene->bolt()->arrowRes();
    return name;
}

void fail(const std::string& why) {
    std::fprintf(stderr, "battle_render_bench: %s\n", why.c_str());
    // Without the statics' teardown: the battle may be half set up.
    std::_Exit(1);
}

// Turns the loop until `pending` has come down to 0.
void settle(BattleSim& sim, const int& pending) {
    for (int i = 0; i < 200 && pending > 0; ++i) sim.runtime().step();
    if (pending > 0) fail("the battle's art did not load");
}

// The art a battle of these kinds and heroes loads: the UI atlases, the
// in-battle object atlas, the roles' sheets and the heroes' portraits.
void loadArt(BattleSim& sim) {
    int pending = 4;
    const auto done = [&pending] { --pending; };
    TextureManager::initMainUI(done);
    TextureManager::initIcons(done);
    TextureManager::initInGameUI(done);
    InGameObjPool::init(done);
    for (int kind : simbench::FieldLoad::KINDS) {
        const auto row = StaticData::getHero(kind);
        if (!row || !row->res() || row->useBones()) continue;
        ++pending;
        TextureManager::initCharacterTexture(*row->res(), done);
    }
    for (int id : kHeroes) {
        const auto row = StaticData::getHero(id);
        if (row && row->res() && !row->useBones()) {
            ++pending;
            TextureManager::initCharacterTexture(*row->res(), done);
        }
        ++pending;
        TextureManager::initCharacterAvatarTexture(id, done);
    }
    settle(sim, pending);
}

BattleSim& sharedSim() {
    auto& sim = simHolder();
    if (!sim) {
        simbench::loadShippedTables(VARNHOLT_BENCH_APP_DIR, "battle_render_bench");
        auto options = simbench::productOptions(5);
        options.render = true;
        options.levelID = 1001;
        options.makeHud = [] { return std::make_shared<GameSceneUI>(); };
        options.makeViews = [] { return std::make_shared<BattleViewFactory>(); };
        sim = std::make_unique<BattleSim>(options);
        UIMananger::init(sim->stage());
        UIMananger::setContainerSize(960, 640);
        UIMananger::getBaseContainer()->setVisible(true);
        PopupManager::setContainer(UIMananger::getPopupContainer());
        TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
        loadArt(*sim);
        // The player: five heroes in the line-up, a crossbow that shoots.
        auto& my = GameUtils::myInfo();
        my.setExp(100000000);
        my.setCurBowLevel(1);
        int sid = 101;
        for (int id : kHeroes) {
            auto info = std::make_shared<HeroInfo>(id, sid);
            my.addHero(info, false);
            my.setHeroWorking(sid, true, false, sid - 101);
            if (sid == 101) my.setMainHero(sid);
            info->inGamePosX = sid - 101;
            info->inGamePosY = (sid - 101) + 1;
            ++sid;
        }
    }
    return *sim;
}

class Field {
public:
    explicit Field(int monsters) : _load(monsters, kArrows, arrowView) {
        GameSceneUtil::_levelID = 1001;
        GameSceneUtil::myInfoDatas = std::make_shared<MyInGameDataInfo>();
        GameSceneUtil::myInfoDatas->initByMyInfo();
        sim.start();
        // The HUD opened the placement: start the fight from it (offline, at
        // once), or as its confirmation does.
        bool started = false;
        for (const auto& popup : PopupManager::getInstance().popups())
            if (auto placement = std::dynamic_pointer_cast<SettingGamePanel>(popup)) {
                placement->playTheGame();
                started = true;
            }
        if (!started && GameFactory::gameScene) {
            GameFactory::gameScene->visibeInGameScene(true);
            GameFactory::gameScene->startTheGame();
        }
        // The story's lines of a first attempt hold the field: tapped through.
        const auto ui = GameFactory::gameScene ? std::dynamic_pointer_cast<GameSceneUI>(GameFactory::gameScene->ui())
                                               : nullptr;
        for (int i = 0; i < 20 && ui && ui->avatarDialog(); ++i) {
            sim.frames(10);
            if (ui->avatarDialog()) ui->avatarDialog()->dispatchEventWith(engine::DisplayEvent::TRIGGERED);
        }
        sim.frames(2);
        if (!GameFactory::gameScene || GameFactory::heros.size() != std::size(kHeroes))
            fail("the fight did not start: " + std::to_string(GameFactory::heros.size()) + " heroes, " +
                 std::to_string(PopupManager::getInstance().popups().size()) + " popups, " +
                 std::to_string(GameSceneUtil::myInfoDatas->workingHeroList().size()) + " in the line-up, scene " +
                 (GameFactory::gameScene ? "on" : "off"));
        simbench::FieldLoad::strengthenWall();
        _load.fill();
        // Let the first ones reach the wall before timing.
        for (int i = 0; i < 300; ++i) step();
    }
    ~Field() { sim.teardown(); }

    // Tops the field up, then runs and draws one frame; returns its wall time.
    double step() {
        const auto begin = std::chrono::steady_clock::now();
        _load.fill();
        sim.frames(1);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }

    BattleSim& sim = sharedSim();

private:
    // One arrow of the crossbow's picture, turned to its flight.
    static std::shared_ptr<engine::DisplayObject> arrowView(double angle) {
        auto image = InGameObjPool::createImage(arrowPicture());
        if (!image) fail("no arrow picture " + arrowPicture());
        image->setPivotX(image->width() / 2);
        image->setPivotY(image->height() / 2);
        image->setRotation(angle);
        GameFactory::topLayer->addChild(image);
        return image;
    }

    simbench::FieldLoad _load;
};

}  // namespace

namespace {

void renderFrames(benchmark::State& state, bool sdlCopies) {
    Field field(static_cast<int>(state.range(0)));
    auto* renderer = field.sim.stage().renderer();
    if (renderer) renderer->drawCopiesOwn(!sdlCopies);
    simbench::FieldTally tally;
    double ownCopies = 0;
    for (auto _ : state) {
        state.SetIterationTime(field.step());
        tally.add(simbench::FieldCount::now());
        if (renderer) ownCopies += renderer->ownCopiesDrawn();
    }
    if (renderer) renderer->drawCopiesOwn(true);
    tally.report(state);
    state.counters["heroes"] = static_cast<double>(GameFactory::heros.size());
    state.counters["own_copies"] = state.iterations() ? ownCopies / double(state.iterations()) : 0;
}

}  // namespace

static void BM_BattleRender(benchmark::State& state) { renderFrames(state, false); }
BENCHMARK(BM_BattleRender)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->ComputeStatistics("min", minOf);

// The same frames with every quad drawn by SDL's software renderer, the
// renderer's own copies off: what the frame cost before them.
static void BM_BattleRenderSdlCopies(benchmark::State& state) { renderFrames(state, true); }
BENCHMARK(BM_BattleRenderSdlCopies)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->ComputeStatistics("min", minOf);

namespace {

// The scene of BM_BattleRender/200 after a fixed run, saved as PNG.
int saveFrame(const std::string& path, bool sdlCopies) {
    constexpr int kFrames = 120;
    Random::seed(11);
    int status = 1;
    {
        Field field(200);
        if (auto* renderer = field.sim.stage().renderer()) renderer->drawCopiesOwn(!sdlCopies);
        for (int i = 0; i < kFrames; ++i) field.step();
        const auto count = simbench::FieldCount::now();
        auto* renderer = field.sim.stage().renderer();
        if (renderer && renderer->savePng(path)) {
            std::printf("saved %s: %d monsters on the field, %d at the wall, %d arrows, %zu heroes\n", path.c_str(),
                        count.monsters, count.atWall, count.arrows, GameFactory::heros.size());
            status = 0;
        } else {
            std::fprintf(stderr, "battle_render_bench: could not save %s\n", path.c_str());
        }
    }
    simHolder().reset();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr std::string_view kSave = "--save_frame=";
    bool sdlCopies = false;
    for (int i = 1; i < argc; ++i) sdlCopies = sdlCopies || std::string_view(argv[i]) == "--sdl_copies";
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).starts_with(kSave))
            return saveFrame(std::string(argv[i] + kSave.size()), sdlCopies);
    return simbench::runBenchmarks(argc, argv);
}
