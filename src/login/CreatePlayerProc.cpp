/*
 * Plays an opening movie and then hands over to the creation of the player. All of it works on one
 * static MovieState, whose held loader means that a movie is playing. showSwfMovie fills that
 * state and binds the listeners, and last frame, skip and load error all lead to onMovieEnd, which
 * empties the state, takes the movie down and calls createPlayer. Offline, createPlayer also fills
 * MyInfo from the static tables and the configuration before the panel state changes.
 */
#include "login/CreatePlayerProc.h"

#include <memory>
#include <string>

#include "data/config/ConfigInfo.h"
#include "data/info/HeroInfo.h"
#include "data/info/HeroPool.h"
#include "data/info/ItemInfo.h"
#include "data/info/MonsterManual.h"
#include "data/info/ShopItemInfo.h"
#include "data/info/detail/RecordFields.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/ExpSDS.h"
#include "data/staticData/sds/ItemSDS.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "engine/native/MoviePlayer.h"
#include "app/GameMain.h"
#include "app/Qel.h"
#include "data/gameConst/GameConstData.h"
#include "net/UrlLoaderService.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/sound/GameSound.h"
#include "managers/QelPanelManager.h"
#include "toolkit/utils/Random.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {

// Works on a MyInfo that createPlayer has just initialised. With no server to give out record ids,
// the table id is passed for both ids of an item or a hero.
void seedOfflineTestData(MyInfo& me) {
    me.setExp(10000000);
    me.setPvpExp(100000);
    me.resetBase();
    for (const auto& [id, row] : StaticData::getMapByKey("item")) {
        auto item = std::static_pointer_cast<const ItemSDS>(row);
        // Items of type 0 are left out; the others get a random count.
        if (item->type() != 0) me.addItem(std::make_shared<ItemInfo>(id, id, Random::integer(11)), true);
    }
    for (const auto& [id, row] : StaticData::getMapByKey("shopItem"))
        me.addShopItem(std::make_shared<ShopItemInfo>(id, 1000), true);
    MonsterManual::init(StaticData::getAllHeroIDs(true));  // every role of the table
    me.curSceneId = 9;
    me.setCurSceneLevel(9011);
    // Hard levels count from 1,000,000: level 25 of hard chapter 6.
    me.curHSceneId = 6;
    me.setCurHSceneLevel(1006025);
    me.setCurEndlessLevel(1);
    me.setMaxEndlessLevel(1);
    // A finished run to floor 10, so that the automatic runs can be tried.
    me.setLastEndlessLevel(10);

    auto levelRow = StaticData::getHeroExp(CreatePlayerProc::OFFLINE_HERO_LEVEL);
    // A level without a row in the table gives the heroes 0 experience.
    const int exp = levelRow ? levelRow->value() : 0;
    int firstSid = 0;
    for (std::size_t i = 0; i < ConfigInfo::offlineHeros.size(); ++i) {
        const int heroId = detail::intOf(ConfigInfo::offlineHeros[i]);
        // An entry that gives 0 is traced and skipped, and the rest of the roster still loads.
        if (heroId == 0) {
            engine::trace("offline hero \"" + ConfigInfo::offlineHeros[i] + "\" is no hero id, skipped");
            continue;
        }
        auto hero = HeroPool::createNewHero(heroId, heroId);
        // Grades are matched by position in the configured list, skipped entries included. With
        // three heroes and two grades the third hero gets grade 0.
        hero->setGrade(i < ConfigInfo::offlineHeroGrade.size() ? detail::intOf(ConfigInfo::offlineHeroGrade[i]) : 0);
        hero->setExp(exp);
        me.addHero(hero);
        // The first entry that gave a hero becomes the main one, which need not be entry 0.
        if (firstSid == 0) firstSid = heroId;
    }
    if (firstSid != 0) me.setMainHero(firstSid);
}

}  // namespace

namespace {

// The loader is set exactly while a movie plays; step keeps its number after the end.
struct MovieState {
    std::shared_ptr<engine::MoviePlayer> loader;
    int step = 1;
    engine::ListenerHandle lastFrame, skip, loaded, failed;
};

MovieState& movieState() {
    static MovieState s;
    return s;
}

void showTile(bool visible) {
    if (auto root = GameMain::instance()) root->showTile(visible);
}

// The movie goes on the native stage, above the whole game display.
engine::DisplayObjectContainer* movieLayer() {
    if (Qel::STAGE) return Qel::STAGE;
    auto root = GameMain::instance();
    return root ? root->stage() : nullptr;
}

// Each handle is emptied after its removal, so none points at a listener that is gone.
void unbind(MovieState& s) {
    if (!s.loader) return;
    for (auto* handle : {&s.lastFrame, &s.skip, &s.loaded, &s.failed}) {
        s.loader->removeEventListener(*handle);
        *handle = {};
    }
}

}  // namespace

void CreatePlayerProc::showSwfMovie(int step) {
    auto& s = movieState();
    // Only one movie at a time: a second start would overwrite the loader and handles of the
    // first, which could then no longer be taken down.
    if (s.loader) {
        engine::trace("[opening movie] a movie is playing already; movie " + std::to_string(step) + " not started");
        return;
    }
    showTile(false);
    s.step = step;
    const bool first = step == 1;
    UrlLoaderService::setBeginStep(first ? 1 : 3);
    s.loader = std::make_shared<engine::MoviePlayer>();
    auto loader = s.loader;
    loader->setScaleX(Platform::scaleX);
    loader->setScaleY(Platform::scaleY);
    // Centres the movie and lets its sides hang over a narrower stage: at a width of 960 the
    // offset is (960 - 1138) / 2 = -89 design pixels, then scaled.
    loader->setPos((GameConstData::STAGE_WIDTH - MOVIE_WIDTH) / 2.0 * Platform::scaleX, 0);
    if (auto* layer = movieLayer()) layer->addChild(loader);
    GameSound::playBGM(MOVIE_MUSIC);

    // The listeners live on the loader itself, so a strong pointer in them would keep it alive for
    // ever. isCurrent also turns away an event of a movie that has ended already.
    std::weak_ptr<engine::MoviePlayer> weak = loader;
    auto isCurrent = [weak] { return !weak.expired() && weak.lock() == movieState().loader; };
    s.loaded = loader->addEventListener(engine::MoviePlayer::LOADED, [isCurrent, weak](engine::Event&) {
        if (!isCurrent()) return;
        auto& st = movieState();
        auto player = weak.lock();
        // The two end listeners are bound before play(), so that even a very early last frame is
        // heard.
        st.lastFrame = player->addEventListener(engine::MoviePlayer::LAST_FRAME, [isCurrent](engine::Event&) {
            if (isCurrent()) onMovieEnd();
        });
        st.skip = player->addEventListener(engine::MoviePlayer::SKIP, [isCurrent](engine::Event&) {
            if (isCurrent()) onMovieEnd();
        });
        player->play();
    });
    s.failed = loader->addEventListener(engine::MoviePlayer::IO_ERROR, [isCurrent, weak](engine::Event& e) {
        if (!isCurrent()) return;
        // The pointer form of any_cast gives null for data of another type, and the trace then
        // says "no reason".
        const auto* reason = std::any_cast<std::string>(&e.data());
        engine::trace("[opening movie] " + weak.lock()->folder() + " cannot be played (" +
                      (reason ? *reason : std::string("no reason")) + "); the player creation follows");
        onMovieEnd();
    });
    loader->load(first ? MOVIE_1 : MOVIE_2);
}

// The state is emptied before anything else is taken down, so an end reported again meanwhile
// stops at the first test. createPlayer comes last, when the tile is back and a new movie could
// start.
void CreatePlayerProc::onMovieEnd() {
    auto& s = movieState();
    if (!s.loader) return;  // ended already
    UrlLoaderService::setBeginStep(s.step == 1 ? 2 : 4);
    auto loader = std::move(s.loader);
    s.loader.reset();
    for (auto* handle : {&s.lastFrame, &s.skip, &s.loaded, &s.failed}) {
        loader->removeEventListener(*handle);
        *handle = {};
    }
    loader->removeFromParent();
    loader->unload();
    loader->dispose();
    // The end may come from inside the movie's own event: it goes on a later turn.
    if (engine::Runtime::exists()) engine::Runtime::instance().callLater([loader] {});
    showTile(true);
    createPlayer();
}

std::shared_ptr<engine::MoviePlayer> CreatePlayerProc::movie() { return movieState().loader; }

int CreatePlayerProc::step() { return movieState().step; }

// Unlike onMovieEnd this reports no step and creates no player; the state goes back to step 1.
void CreatePlayerProc::reset() {
    auto& s = movieState();
    if (s.loader) {
        unbind(s);
        s.loader->removeFromParent();
        s.loader->dispose();
    }
    s = MovieState{};
}

void CreatePlayerProc::createPlayer() {
    auto& me = GameUtils::myInfo();
    // The defaults go in first, because the offline data is laid over them.
    me.init();
    if (!ConfigInfo::ISNET) seedOfflineTestData(me);
    QelPanelManager::setPanelState(QelPanelManager::STATE_CREATE_PLAYER);
}

}  // namespace varnholt
