#include "inGame/sim/BattleSim.h"

#include <utility>

#include "data/gameConst/SkillConst.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/vo/GameSceneVO.h"
#include "data/vo/PreGameLoadingData.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "inGame/BattleRules.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/data/MonsterPoolItemData.h"
#include "inGame/sim/SimHud.h"
#include "inGame/sim/SimViewFactory.h"
#include "inGame/view/skillAnima/SpecSkillAnimaTable.h"
#include "managers/TextureManager.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "toolkit/utils/Random.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameSceneUtil.h"

namespace varnholt {

namespace {
// Turns given to the map atlas to arrive (file reads complete on later turns).
constexpr int kLoadTurns = 100;

// A special skill animation of the simulator's views: it draws nothing, as the
// simulator draws nothing, and so asks for no skill sheet. What such a cast
// does to the battle is the model's (SpecSkillLogic), with any view.
class SilentSpecSkillAnima final : public ISpecSkillAnima {
public:
    void call(int, double, double, double, int) override {}
    void dispose() override {}
    [[nodiscard]] bool finished() const override { return true; }
};
}  // namespace

BattleSim::BattleSim(Options options)
    : _options(std::move(options)),
      _ownRuntime(std::make_unique<engine::Runtime>()),
      _ownStage(std::make_shared<engine::Stage>(960, 640)),
      _runtime(_ownRuntime.get()),
      _stage(_ownStage.get()) {
    _ownStage->attach(*_ownRuntime);
}

BattleSim::BattleSim(engine::Runtime& runtime, engine::Stage& stage, Options options)
    : _options(std::move(options)), _runtime(&runtime), _stage(&stage) {}

BattleSim::~BattleSim() {
    teardown();
    if (_mapLoaded) TextureManager::disposeSceneTexture(_options.mapRes);
    if (_ownStage) {
        _ownStage->detach();
        _ownStage.reset();
    }
    _ownRuntime.reset();
}

void BattleSim::loadMap() {
    if (_mapLoaded || !_options.loadMap || _options.mapRes.empty()) return;
    bool done = false;
    TextureManager::initSceneTexture(_options.mapRes, [&done] { done = true; });
    for (int i = 0; i < kLoadTurns && !done; ++i) _runtime->step();
    if (!done) engine::trace("[battle sim] the map " + _options.mapRes + " did not load");
    _mapLoaded = done;
}

void BattleSim::loadSkeletonSets(GameSceneVO& vo) {
    // The skeleton sets of the battle's skeletal roles, from the launcher's
    // list (the frame-clip roles need only their atlas descriptions, which
    // SimRoleView reads itself).
    vo.caluteResToDownload();
    auto pending = std::make_shared<int>(0);
    for (const auto& item : vo.loadingDatas()) {
        if (item.type != PreGameLoadingData::TYPE_CHAR) continue;
        const auto hero = StaticData::getHero(item.id);
        if (!hero || !hero->useBones() || hero->isBaseMonster()) continue;
        ++*pending;
        SkeletonLoader(StaticData::getSheetPath("character/" + item.res), item.res, [pending] { --*pending; });
    }
    for (int i = 0; i < kLoadTurns && *pending > 0; ++i) _runtime->step();
    if (*pending > 0) engine::trace("[battle sim] " + std::to_string(*pending) + " skeleton sets did not load");
}

void BattleSim::start() {
    teardown();
    const bool seat = _options.pastTutorial && TutorialLogic::curServerStep == 0;
    _saved = Saved{BattleRules::onlineWithoutNet, seat, TutorialLogic::curServerStep, TutorialLogic::curStep};
    BattleRules::onlineWithoutNet = _options.onlineRules;
    if (seat) {
        TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
        TutorialLogic::curStep = 0;
    }
    _stage->setRendering(_options.render);
    Random::battle().seed(_options.seed);
    auto vo = _options.description;
    if (!vo) {
        vo = std::make_shared<GameSceneVO>();
        vo->type = _options.gameType;
        vo->levelID = _options.levelID;
        vo->isSeaBattle = _options.isSeaBattle;
    }
    if (vo->mapRes.empty()) vo->mapRes = _options.mapRes;
    GameSceneUtil::vo = vo;
    loadMap();
    // The product's timing builds the described battle's skeletal roles'
    // armatures from their sets (a bare battle lists none).
    if (_options.productTiming && !_options.makeViews && _options.description) loadSkeletonSets(*vo);
    _views = std::make_shared<SimViewFactory>();
    _views->setProductTiming(_options.productTiming);
    _previousViews = GameFactory::viewFactory;
    _installedViews = _options.makeViews ? _options.makeViews() : nullptr;
    if (!_installedViews) _installedViews = _views;
    GameFactory::viewFactory = _installedViews;
    _views->setSkillArt(_options.skillArt);
    // A test that records the casts' animations keeps its own source.
    if (_installedViews == _views && !_options.skillArt && !SkillConst::hasSpecSkillAnimaSource()) {
        SkillConst::setSpecSkillAnimaSource(
            [](const std::string& name) -> SpecSkillAnimaPtr {
                // Only where the table has one: a name without plays the cast type's visuals.
                if (!SpecSkillAnimaTable::create(name)) return nullptr;
                return std::make_shared<SilentSpecSkillAnima>();
            });
        _ownSpecAnimas = true;
    }
    _hud = std::make_shared<SimHud>(_options.hud);
    _battleHud = _options.makeHud ? _options.makeHud() : nullptr;
    if (!_battleHud) _battleHud = _hud;
    _scene = std::make_shared<GameScene>(_battleHud);
    GameSceneUtil::_gameScene = _scene;
    _stage->addChildAt(_scene, 0);
    _scene->initData();
    // A bare battle (no description) is open-ended: one entry that never
    // enters keeps the pool, so the battle is never won by a cleared field.
    if (!_options.description)
        MonsterFactory::monsterPool.push_back(
            std::make_shared<MonsterPoolItemData>(-1, std::vector<std::shared_ptr<Monster>>{}, 0, 0, false));
}

void BattleSim::advance(double ms) { _runtime->advance(ms); }

void BattleSim::frames(int count) {
    for (int i = 0; i < count; ++i) _runtime->advance(FRAME_MS);
}

void BattleSim::runUntilFighting() {
    for (int i = 0; i < 10 && _scene && _scene->gameTime() == 0; ++i) frames(1);
}

void BattleSim::teardown() {
    if (auto saved = std::exchange(_saved, std::nullopt)) {
        BattleRules::onlineWithoutNet = saved->onlineRules;
        if (saved->seated) {
            TutorialLogic::curServerStep = saved->serverStep;
            TutorialLogic::curStep = saved->step;
        }
    }
    if (std::exchange(_ownSpecAnimas, false)) SkillConst::setSpecSkillAnimaSource(nullptr);
    if (!_scene) return;
    if (GameFactory::gameScene == _scene || GameSceneUtil::_gameScene == _scene) GameFactory::dispose();
    _scene.reset();
    // The factory installed before (the product's) comes back.
    if (GameFactory::viewFactory == _installedViews) GameFactory::viewFactory = std::exchange(_previousViews, nullptr);
    _installedViews.reset();
}

}  // namespace varnholt
