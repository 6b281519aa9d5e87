/*
 * Plays a battle by program: it seats a player, describes the battle in the global
 * GameSceneUtil::vo, and steps a BattleSim through it. start() tears down the previous battle,
 * calls describe(), installs the tally as battle observer and starts the simulator. frame() then
 * aims, taps skills, advances one step and derives the spawn log by comparing the monster pool
 * before and after. result() reads the outcome from the calls the HUD recorded, and resultJson()
 * is built on it. Several global settings changed on the way are kept in optionals, from which the
 * destructor restores them.
 */
#include "inGame/sim/BattleDriver.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "data/config/ConfigInfo.h"
#include "data/gameConst/LevelConst.h"
#include "data/info/HeroInfo.h"
#include "data/info/MyInGameDataInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/record/PreferenceInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/HeroSDS.h"
#include "data/staticData/sds/RaidMengSDS.h"
#include "data/staticData/sds/RaidSDS.h"
#include "data/vo/GameSceneVO.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/storage/FileStorage.h"
#include "inGame/GameFactory.h"
#include "inGame/GameScene.h"
#include "inGame/MonsterFactory.h"
#include "inGame/data/AntiHackData.h"
#include "inGame/data/MonsterPoolItemData.h"
#include "inGame/logic/NormalGameLogic.h"
#include "inGame/model/Bolt.h"
#include "inGame/model/role/monsters/Monster.h"
#include "inGame/model/role/monsters/RaidBoss.h"
#include "inGame/view/BattleViewFactory.h"
#include "managers/TextureManager.h"
#include "toolkit/asset/Asset.h"
#include "toolkit/asset/InGameObjPool.h"
#include "toolkit/utils/Random.h"
#include "toolkit/utils/StringUtils.h"
#include "tutorial/TutorialLogic.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

BattleSim::Options simOptions(const BattleDriver::Options& o) {
    BattleSim::Options s;
    s.seed = o.seed;
    s.gameType = o.gameType;
    s.levelID = o.levelID;
    s.loadMap = o.loadMap;
    s.render = false;
    s.hud = o.hud;
    s.onlineRules = o.onlineRules;
    s.productTiming = o.productTiming;
    // The driver loads no skill art for the simulator's views.
    s.skillArt = false;
    // The driver puts the player past the tutorial before the battle is described.
    s.pastTutorial = false;
    if (o.realViews) {
        // The map comes with the battle's own list.
        s.loadMap = false;
        s.makeViews = [] { return std::make_shared<BattleViewFactory>(); };
    }
    return s;
}

// The arena's opponents of the application folder's configuration
// ("testHeros" of res/data/config.xml).
std::vector<std::string> configuredOpponents() {
    // An unreadable file and a parse error both give an empty list. A missing element needs no
    // check, since pugixml hands out an empty node whose text is empty.
    auto text = engine::FileStorage::readText(engine::Root::Application, "res/data/config.xml");
    if (!text) return {};
    pugi::xml_document doc;
    if (!doc.load_buffer(text->data(), text->size())) return {};
    return StringUtils::split(doc.document_element().child("testHeros").text().as_string(), '$');
}

// The order of the tests matters. An endless win and the opening battle's end also set win, so
// their names must be tested before it; a raid end sets neither win nor draw and would otherwise
// fall through to the loss reasons.
std::string causeOf(const BattleDriver::Result& r) {
    if (!r.ended) return "";
    if (r.end == "showRaidEnd") return "raid end";
    if (r.end == "showEndlessWin") return "endless win";
    if (r.end == "tutorialSceneEnd") return "opening battle end";
    if (r.draw) return "draw";
    if (r.win) return "win";
    switch (r.reason) {
        case LevelConst::LOSE_REASON_WALL_HP_0:
            return "wall";
        case LevelConst::LOSE_REASON_NPC_DEAD:
            return "protected ally";
        case LevelConst::LOSE_REASON_WOOD_MAN_TIME_OVER:
            return "wood-man clock";
        case LevelConst::LOSE_REASON_WOOD_MAN_HEART_0:
            return "wood-man hearts";
        case LevelConst::LOSE_REASON_TIME_UP:
            return "time limit";
        default:
            return "loss " + std::to_string(r.reason);
    }
}

// The opening battle is absent here because it ends without a HUD call; result() recognises it by
// the scene's state.
bool isEnd(const std::string& name) {
    return name == "showGameResult" || name == "showGameDraw" || name == "showEndlessWin" || name == "showRaidEnd";
}

}  // namespace

// Returns an error text, or nullopt on success. All checks come before the first change to the
// player, so a refused line-up leaves the player as it was.
std::optional<std::string> BattleDriver::seatPlayer(const LineUp& lineUp) {
    constexpr int kMaxLineUp = 5;
    const auto count = static_cast<int>(lineUp.heroes.size());
    if (count < 1 || count > kMaxLineUp) return "a line-up seats 1 to 5 heroes";
    // Looked up among the table's ids first: an unknown id is the caller's error, not the table's.
    const auto ids = StaticData::getAllHeroIDs(true);
    for (auto it = lineUp.heroes.begin(); it != lineUp.heroes.end(); ++it) {
        if (std::find(ids.begin(), ids.end(), *it) == ids.end() || StaticData::getHero(*it)->classType() != 0)
            return "hero " + std::to_string(*it) + " is no hero of the tables";
        // Searches just the heroes before this one, so a repeated id is reported at its second
        // place.
        if (std::find(lineUp.heroes.begin(), it, *it) != it) return "hero " + std::to_string(*it) + " is given twice";
    }
    if (lineUp.exp < 0) return "the experience is below 0";
    // The experience fixes the level and the level fixes the seats, so a line-up within the limit
    // of five can still be too large for a low experience.
    const int seats = MyInfo::getMaxWorkingHeroCountByLevel(StaticData::getLvByTotalExp(lineUp.exp));
    if (count > seats)
        return "the player's level at experience " + std::to_string(lineUp.exp) + " seats " +
               std::to_string(seats) + " heroes, not " + std::to_string(count);
    auto& player = GameUtils::myInfo();
    player.setCurBowLevel(1);
    player.setBowAtkLv(1);
    player.setBowSpdLv(1);
    player.setExp(lineUp.exp);
    // Heroes get the sids 1 to count in line-up order, which the calls below rely on: sid 1
    // becomes the main hero and sid n takes working place n - 1.
    for (int sid = 1; sid <= count; ++sid)
        player.addHero(std::make_shared<HeroInfo>(lineUp.heroes[static_cast<std::size_t>(sid - 1)], sid), false);
    player.setMainHero(1);
    for (int other = 2; other <= count; ++other) player.setHeroWorking(other, true, false, other - 1);
    // Two rows apart around row 3 while they fit (rows 1, 3, 5 for three), five in rows 1 to 5.
    const int spacing = count < kMaxLineUp ? 2 : 1;
    for (int i = 0; i < count; ++i)
        if (auto hero = player.getHeroBySID(i + 1)) {
            hero->inGamePosX = 1;
            // Centres the heroes on row 3. For two heroes the shift is 2 * 1 / 2 = 1, which gives
            // rows 2 and 4; for three it is 2, which gives 1, 3 and 5.
            hero->inGamePosY = 3 + spacing * i - spacing * (count - 1) / 2;
        }
    return std::nullopt;
}

void BattleDriver::seatStarterPlayer() { (void)seatPlayer(LineUp{}); }

// The simulator's options are read from the member, because the parameter has already been moved
// from. This needs _options to be declared before _sim.
BattleDriver::BattleDriver(Options options)
    : _options(std::move(options)), _sim(std::make_unique<BattleSim>(simOptions(_options))) {}

BattleDriver::BattleDriver(engine::Runtime& runtime, engine::Stage& stage, Options options)
    : _options(std::move(options)), _sim(std::make_unique<BattleSim>(runtime, stage, simOptions(_options))) {}

BattleDriver::~BattleDriver() {
    // The battle goes down first, while the tally and the changed settings are still in place.
    _sim->teardown();
    // Removes the observer just when it is this driver's own; one installed since by someone else
    // stays.
    if (BattleObserver::installed() == &_tally) BattleObserver::install(nullptr);
    // Each optional below is filled only if the driver changed that setting, so an untouched
    // setting is not written.
    if (_testHerosWas) ConfigInfo::testHeros = *_testHerosWas;
    if (_tutorialWas) std::tie(TutorialLogic::curServerStep, TutorialLogic::curStep) = *_tutorialWas;
    if (_autoBattleWas) GameScene::setAutoBattleSwitch(*_autoBattleWas);
    for (const auto& key : _ownAtlases) TextureManager::disposeAtlas(key);
    if (_holdHintWas) GameUtils::preferenceInfo().setArrowInputCountTipForbidden(*_holdHintWas);
}

bool BattleDriver::describe() {
    // Seeded before anything is built, so draws from the battle stream made while describing
    // already follow from the seed.
    Random::battle().seed(_options.seed);
    auto vo = std::make_shared<GameSceneVO>();
    vo->type = _options.gameType;
    vo->levelID = _options.levelID;
    vo->groupID = _options.groupID;
    GameSceneUtil::vo = vo;
    // What the placement's begin request and the way back read, as the launcher sets them.
    GameSceneUtil::_groupID = _options.groupID;
    GameSceneUtil::_levelID = _options.levelID;
    const std::string& type = vo->type;
    // A given level wins over the battle type's own description, and a level text wins over a
    // level file.
    if (!_options.levelText.empty() || !_options.levelFile.empty()) {
        std::string text = _options.levelText;
        if (text.empty()) {
            auto read = engine::FileStorage::readText(engine::Root::Application, _options.levelFile);
            if (!read) {
                engine::trace("[battle driver] the level file " + _options.levelFile +
                              " does not read: " + read.error());
                return false;
            }
            text = std::move(*read);
        }
        auto& reader = NormalGameLogic::getInstance();
        if (!reader.getGameVoFromText(text, _options.levelFile) || !reader.curMapLevelData) return false;
        vo->updateByLevelData(*reader.curMapLevelData);
    } else if (type == LevelConst::TYPE_ENDLESS) {
        vo->updateByEndless();
    } else if (type == LevelConst::TYPE_TOWER) {
        vo->updateByTower();
    } else if (type == LevelConst::TYPE_WOODMAN) {
        vo->updateByWoodMan(_options.levelID);
    } else if (type == LevelConst::TYPE_RAID_BOSS) {
        vo->updateByRaid(_options.raidLv);
        // A fresh boss, as the raid's screen has it from the server.
        if (const auto row = StaticData::getRaid(_options.raidLv)) vo->raidBossHP = row->hp();
    } else if (type == LevelConst::TYPE_RAID_SOUTH_MAN_BOSS) {
        vo->updateByRaidSouthMan(_options.raidLv);
        if (const auto row = StaticData::getRaidMeng(_options.raidLv)) vo->raidBossHP = row->hp();
    } else if (type == LevelConst::TYPE_PVP) {
        // The configuration's opponents unless the options bring their own.
        if (_options.pvpBossList.empty() && ConfigInfo::testHeros.empty()) {
            // This branch runs just when the list is empty, so what the destructor puts back is an
            // empty list.
            _testHerosWas = ConfigInfo::testHeros;
            ConfigInfo::testHeros = configuredOpponents();
        }
        vo->updateByPvp(_options.pvpBossList.empty() ? GameSceneUtil::testPvpBossList() : _options.pvpBossList,
                        _options.pvpLevel, _options.userLevel, std::nullopt);
    } else {
        engine::trace("[battle driver] " + type + " needs a level file");
        return false;
    }
    // The caller's hook sees the finished description and runs before the player's battle data is
    // filled, so its changes are in place by then.
    if (_options.prepare) _options.prepare(*vo);
    if (type == LevelConst::TYPE_NORMAL || type == LevelConst::TYPE_HARD) {
        // As a level launch sets them (the bosses find their lines by them).
        GameSceneUtil::_groupID = _options.groupID;
        GameSceneUtil::_levelID = _options.levelID;
    }
    GameSceneUtil::fillMyInfoDatas();
    return true;
}

// Can be called again for another battle on the same driver. It returns false only when the battle
// cannot be described; art that fails to load is traced and the battle starts all the same.
bool BattleDriver::start() {
    _spawns.clear();
    _frames = 0;
    _timeMs = 0;
    _hudSeen = 0;
    _touching = false;
    // The previous battle ends before describe() replaces the global description it ran on.
    _sim->teardown();
    if (_options.pastTutorial && TutorialLogic::curServerStep == 0) {
        if (!_tutorialWas) _tutorialWas = std::pair{TutorialLogic::curServerStep, TutorialLogic::curStep};
        TutorialLogic::curServerStep = TutorialLogic::FINISHED_SERVER_STEP;
        TutorialLogic::curStep = 0;
    }
    if (!describe()) return false;
    // Installed after describe(), which fills the player data whose wall is watched, and before
    // the simulator starts, so the first events are counted.
    BattleObserver::install(&_tally);
    _tally.watchWall(GameSceneUtil::myInfoDatas);
    _sim->setDescription(GameSceneUtil::vo);
    if (_options.autoBattle) {
        // Read by each hero as it is made.
        if (!_autoBattleWas) _autoBattleWas = GameScene::isAutoBattle();
        GameScene::setAutoBattleSwitch(true);
    }
    if (!_holdHintWas) {
        // The crossbow's hand starts a new touch for each new target; the hint
        // to hold instead would stop the field for an answer it cannot give.
        auto& preferences = GameUtils::preferenceInfo();
        _holdHintWas = preferences.arrowInputCountTipForbidden();
        preferences.setArrowInputCountTipForbidden(true);
    }
    if (_options.realViews) {
        loadBattleArt();
    } else if (!InGameObjPool::atlas()) {
        // The arrows' pictures.
        auto loaded = std::make_shared<bool>(false);
        // The flag is shared with the callback, which may still run after the wait below has given
        // up and this scope is gone.
        InGameObjPool::init([loaded] { *loaded = true; });
        for (int i = 0; i < 100 && !*loaded; ++i) _sim->runtime().step();
        if (!*loaded) engine::trace("[battle driver] the arrows' atlas did not load");
    }
    _sim->start();
    // The placement confirms, then the first frame hides the loading views;
    // the battle's first update is logged like every later one.
    for (int i = 0; i < 10 && _sim->scene() && _sim->scene()->gameTime() == 0; ++i) frame();
    return true;
}

// Requests all the art at once and steps the runtime until a shared counter is back at 0. Atlases
// already loaded are skipped and not recorded, so the destructor releases only those requested
// here.
void BattleDriver::loadBattleArt() {
    // Shared: a load that completes after the wait below still has it.
    auto pending = std::make_shared<int>(0);
    const auto done = [pending] { --*pending; };
    // What the shell holds by the time a battle launches; the driver releases
    // those it brought.
    using TM = TextureManager;
    const std::pair<const std::string&, void (*)(TM::Done)> shell[] = {{TM::ATLAS_BASE_UI, &TM::initBaseUI},
                                                                       {TM::ATLAS_MAIN_UI, &TM::initMainUI},
                                                                       {TM::ATLAS_ICONS, &TM::initIcons},
                                                                       {TM::ATLAS_INGAME, &TM::initInGameUI}};
    for (const auto& [key, init] : shell) {
        if (Asset::getAtlas(key)) continue;
        // Counted before the request, so a callback that comes at once finds its own count to take
        // off.
        ++*pending;
        init(done);
        // After the request: it names the atlas by its path.
        _ownAtlases.push_back(key);
    }
    if (!InGameObjPool::atlas()) {
        ++*pending;
        InGameObjPool::init(done);
    }
    // The battle's own list, as the launcher loads it.
    auto& vo = *GameSceneUtil::vo;
    // The battle's own map, which the simulator would otherwise replace by its default.
    vo.mapRes = vo.getMapRes();
    vo.caluteResToDownload();
    for (const auto& item : vo.loadingDatas()) {
        ++*pending;
        GameSceneUtil::loadResource(item, done);
    }
    // The wait is bounded at 1000 steps, since a request that never completes would otherwise hang
    // the driver.
    for (int i = 0; i < 1000 && *pending > 0; ++i) _sim->runtime().step();
    if (*pending > 0)
        engine::trace("[battle driver] " + std::to_string(*pending) + " of the battle's art did not load");
}

// Numbers an entry by its place in the pool's copy, which still has the entries that have left the
// pool, so the number stays the same through the battle. Pointers are only compared, not followed;
// an entry that is not in the copy gives -1.
int BattleDriver::entryIndex(const MonsterPoolItemData* entry) const {
    const auto& copy = MonsterFactory::monsterPoolCopy;
    for (std::size_t i = 0; i < copy.size(); ++i)
        if (copy[i].get() == entry) return static_cast<int>(i);
    return -1;
}

// Plays the hand on the crossbow: it turns toward the nearest monster each frame but begins a
// touch only when none is held. With no monster left the touch is released once.
void BattleDriver::aim() {
    const auto& scene = _sim->scene();
    if (!scene || !scene->bolt()) return;
    const auto& bolt = scene->bolt();
    const auto nearest = GameFactory::getNearestMonsters(1);
    if (!nearest.empty()) {
        const double x = nearest.front()->x(), y = nearest.front()->y();
        bolt->updateBoltRot(x, y);
        // A pause of the field (a popup) lets go of the crossbow: touch again.
        if (!_touching || !bolt->isShotting()) bolt->touchBegin(x, y);
        _touching = true;
    } else if (_touching) {
        bolt->touchEnd(0, 0);
        _touching = false;
    }
}

// Does nothing while the scene or the field is paused or the battle is over, so a skill that is
// ready then waits for a later frame.
void BattleDriver::tapReadySkills() {
    const auto& scene = _sim->scene();
    if (!scene || scene->isPaused() || scene->isGameOver() || GameFactory::isObjPause()) return;
    for (const int sid : _sim->hud().readySkills())
        // A cast holds the field still: the next waits for it.
        if (_sim->hud().tapSkill(sid) && GameFactory::isObjPause()) break;
}

void BattleDriver::setAutoFire(bool on) {
    _options.autoFire = on;
    // A held touch has to be released here, because frame() no longer calls aim() once automatic
    // fire is off.
    if (on || !_touching) return;
    if (const auto& scene = _sim->scene(); scene && scene->bolt()) scene->bolt()->touchEnd(0, 0);
    _touching = false;
}

// Advances the battle by one step. The schedule reports no events itself, so they are found by
// comparison: a warning that drops to 0 is logged as "warn", and an entry that has left the pool
// as "enter".
void BattleDriver::frame() {
    // Keeps each entry's warning value from before the step, since the step changes the entries in
    // place.
    std::map<const MonsterPoolItemData*, int> before;
    for (const auto& entry : MonsterFactory::monsterPool) before[entry.get()] = entry->warning;
    // Held by value, so the comparisons after the step use the scene the step began with, even if
    // the step tears the battle down.
    const auto scene = _sim->scene();
    const int time = scene ? scene->gameTime() : 0;
    // The wall is brought up to date before the step, so HP changes made between frames are not
    // mixed with those of the step.
    _tally.syncWall();
    if (_options.autoFire) aim();
    if (_options.tapSkills) tapReadySkills();
    _sim->frames(1);
    ++_frames;
    if (!scene) return;
    // The scene's teardown (the opening battle's scripted end) zeroes its
    // clock: the battle's time is the last one it showed.
    if (GameFactory::gameScene == scene) _timeMs = scene->gameTime();
    const int now = scene->gameTime();
    if (now == time) return;  // paused: nothing happened to the schedule
    std::vector<const MonsterPoolItemData*> remaining;
    for (const auto& entry : MonsterFactory::monsterPool) {
        remaining.push_back(entry.get());
        const auto was = before.find(entry.get());
        if (was != before.end() && was->second != 0 && entry->warning == 0)
            _spawns.push_back({_frames, now, "warn", entryIndex(entry.get()), {}, {}});
    }
    std::vector<const MonsterPoolItemData*> gone;
    for (const auto& [entry, warning] : before)
        if (std::find(remaining.begin(), remaining.end(), entry) == remaining.end()) gone.push_back(entry);
    // Spawning takes at most one group a frame; more at once is the arena's
    // pool drop.
    if (gone.size() != 1) return;
    const auto index = entryIndex(gone.front());
    // An entry with index -1 is still logged, with empty lists. Otherwise ids and rows run in
    // parallel, one pair for each monster, with id 0 for a monster without a hero row.
    Spawn spawn{_frames, now, "enter", index, {}, {}};
    if (index >= 0)
        for (const auto& monster : MonsterFactory::monsterPoolCopy[static_cast<std::size_t>(index)]->monsters) {
            if (!monster) continue;
            spawn.ids.push_back(monster->heroSds() ? monster->heroSds()->id() : 0);
            spawn.rows.push_back(monster->vIndex());
        }
    _spawns.push_back(std::move(spawn));
}

BattleDriver::Result BattleDriver::run(int count) {
    // An explicit count wins over the frames of the options, and those win over maxFrames. run(60)
    // steps 60 frames even past the battle's end; with neither given the run stops at the end, or
    // at maxFrames if no end comes.
    const int limit = count > 0 ? count : _options.frames > 0 ? _options.frames : _options.maxFrames;
    const bool untilEnd = count <= 0 && _options.frames <= 0;
    for (int i = 0; i < limit; ++i) {
        frame();
        if (untilEnd && result().ended) break;
    }
    return result();
}

// Can be asked at any time. Before an end the result has ended false and an empty cause; without a
// scene it holds just the counters, the statistics and the tally.
BattleDriver::Result BattleDriver::result() const {
    Result r;
    r.frames = _frames;
    const auto& scene = _sim->scene();
    // Once the scene has been torn down its clock reads 0, so the last time noted by frame() is
    // used.
    r.timeMs = scene && GameFactory::gameScene == scene ? scene->gameTime() : _timeMs;
    r.statistics = AntiHackData::getServerData().dump();
    r.roles = _tally.entries();
    if (!scene) return r;
    // The first ending call in the HUD's record decides, and later ones are ignored.
    for (const auto& call : std::as_const(*_sim).hud().calls()) {
        if (!isEnd(call.name)) continue;
        r.ended = true;
        r.end = call.name;
        if (call.name == "showGameResult") {
            // The recorded arguments begin with the outcome word and the reason number. Arguments
            // of "lose 2" give reason 2 and no win, since any word but "win" counts as not won.
            std::istringstream args(call.args);
            std::string outcome;
            args >> outcome >> r.reason;
            r.win = outcome == "win";
        } else if (call.name == "showGameDraw") {
            r.draw = true;
            r.reason = LevelConst::LOSE_REASON_DRAW;
        } else if (call.name == "showEndlessWin") {
            r.win = true;
        }
        break;
    }
    // The opening battle ends by its script, not by the HUD: the scene is over.
    if (!r.ended && scene->isGameOver() && GameSceneUtil::vo && GameSceneUtil::vo->type == LevelConst::TYPE_TUTORIAL) {
        r.ended = r.win = true;
        r.end = "tutorialSceneEnd";
    }
    // Must come last, because it reads the flags, the end's name and the reason set above.
    r.cause = causeOf(r);
    return r;
}

// Writes one line per logged event, such as "frame 12 time 200 enter entry 3 ids 1006 1006 rows 2
// 2". A warning's line stops after the entry number.
std::string BattleDriver::spawnLogText() const {
    std::ostringstream out;
    for (const auto& s : _spawns) {
        out << "frame " << s.frame << " time " << s.timeMs << " " << s.what << " entry " << s.entry;
        if (s.what == "enter") {
            out << " ids";
            for (const int id : s.ids) out << " " << id;
            out << " rows";
            for (const int row : s.rows) out << " " << row;
        }
        out << "\n";
    }
    return out.str();
}

std::string BattleDriver::resultJson() const {
    const Result r = result();
    nlohmann::ordered_json j;
    j["ended"] = r.ended;
    j["win"] = r.win;
    j["draw"] = r.draw;
    j["reason"] = r.reason;
    j["end"] = r.end;
    j["cause"] = r.cause;
    j["frames"] = r.frames;
    j["timeMs"] = r.timeMs;
    // Counts the groups that entered; warnings share the same log and are left out.
    j["spawns"] = std::count_if(_spawns.begin(), _spawns.end(), [](const Spawn& s) { return s.what == "enter"; });
    // With exceptions turned off, text that does not parse gives a discarded value instead of
    // throwing.
    j["statistics"] = nlohmann::ordered_json::parse(r.statistics, nullptr, false);
    // A reference into j. An ordered_json keeps its keys in a vector, so adding another key may
    // move the array; it has to be filled before "raid" is added below.
    auto& roles = j["roles"] = nlohmann::ordered_json::array();
    for (const auto& role : r.roles) {
        nlohmann::ordered_json entry = {{"id", role.heroId}};
        if (role.crossbow) entry["crossbow"] = true;
        entry["side"] = role.playerSide ? "player" : "enemy";
        entry["attacks"] = role.attacks;
        entry["casts"] = role.casts;
        // Rounds to the nearest whole number, halves away from zero: 12.5 becomes 13.
        entry["dealt"] = std::llround(role.dealt);
        entry["taken"] = std::llround(role.taken);
        roles.push_back(std::move(entry));
    }
    const auto& vo = GameSceneUtil::vo;
    if (vo && (vo->type == LevelConst::TYPE_RAID_BOSS || vo->type == LevelConst::TYPE_RAID_SOUTH_MAN_BOSS)) {
        // The raid's score: the damage its boss counted, and each player-side
        // fighter's part of it.
        auto& raid = j["raid"] = {{"damage", std::llround(RaidBoss::totalDamage)}};
        auto& shares = raid["shares"] = nlohmann::ordered_json::array();
        for (const auto& role : r.roles) {
            // Enemies and fighters who dealt nothing get no share. Each share is rounded by
            // itself, so their sum can differ slightly from the rounded total.
            if (!role.playerSide || role.dealt <= 0) continue;
            nlohmann::ordered_json share = {{"id", role.heroId}};
            if (role.crossbow) share["crossbow"] = true;
            share["damage"] = std::llround(role.dealt);
            shares.push_back(std::move(share));
        }
    }
    return j.dump(2);
}

}  // namespace varnholt
