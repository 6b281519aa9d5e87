// One battle frame as the player shows it: the update and the software render
// of a battle on the real role views with the real HUD, five heroes on the
// grid with their skill buttons, 300 crossbow arrows in flight and a field
// held at N live monsters (new ones enter at the right edge as others fall,
// as in battle_sim_bench). The frame is drawn by the headless stage's software
// renderer into its surface, on one core.
//
// BM_BattleRender/N for N = 50, 200 and 500 live monsters. The target: at 200
// the median frame is within 33 ms (a frame of the desktop player's 30 a
// second). Each runs 9 repetitions; read the min and median rows.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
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
        BattleSim::Options options;
        options.seed = 5;
        options.render = true;
        options.levelID = 1001;
        options.makeHud = [] { return std::make_shared<GameSceneUI>(); };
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
        ConfigInfo::ISNET = false;
        GameSceneUtil::_levelID = 1001;
        GameSceneUtil::myInfoDatas = std::make_shared<MyInGameDataInfo>();
        GameSceneUtil::myInfoDatas->initByMyInfo();
        sim.start();
        GameFactory::viewFactory = _views;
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
        _load.fill();
        for (int i = 0; i < 60; ++i) step();
    }
    ~Field() { sim.teardown(); }

    void step() {
        _load.fill();
        sim.frames(1);
    }

    [[nodiscard]] std::size_t liveMonsters() { return _load.liveMonsters(); }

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

    std::shared_ptr<BattleViewFactory> _views = std::make_shared<BattleViewFactory>();
    simbench::FieldLoad _load;
};

}  // namespace

static void BM_BattleRender(benchmark::State& state) {
    Field field(static_cast<int>(state.range(0)));
    for (auto _ : state) field.step();
    state.counters["monsters"] = static_cast<double>(field.liveMonsters());
    state.counters["objects"] = static_cast<double>(GameFactory::gameObjs.size());
}
BENCHMARK(BM_BattleRender)
    ->Arg(50)
    ->Arg(200)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    
    ->ComputeStatistics("min", minOf);

int main(int argc, char** argv) { return simbench::runBenchmarks(argc, argv); }
