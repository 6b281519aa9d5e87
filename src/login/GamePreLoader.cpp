/*
 * Runs the start-up loading as a chain in which each step starts the next from its own completion.
 * The configuration comes first, then atlases and effect sets, then the tables, which loadOneTable
 * takes one by one from the list in _urls, and finishFiles ends the chain. A broken picture or an
 * unusable configuration breaks the chain, so COMPLETE is never sent then. Callbacks of the chain
 * hold the loader weakly and do nothing once its owner has dropped it.
 */
#include "login/GamePreLoader.h"

#include <algorithm>

#include <pugixml.hpp>

#include "app/Qel.h"
#include "data/config/ConfigInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/StaticDataLoader.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/storage/FileStorage.h"
#include "managers/TextureManager.h"
#include "toolkit/asset/BrokenPictures.h"
#include "toolkit/asset/InGameObjPool.h"
#include "toolkit/asset/SkeletonLoader.h"
#include "toolkit/platform/Platform.h"
#include "ui/Alert.h"
#include "utils/GameUtils.h"

namespace varnholt {

namespace {
// Milliseconds of the runtime's timer; without a runtime it is 0 and the traced times come out as
// 0.
std::int64_t now() { return engine::Runtime::exists() ? engine::Runtime::instance().getTimer() : 0; }
}  // namespace

GamePreLoader::GamePreLoader() = default;
GamePreLoader::~GamePreLoader() = default;

const std::vector<std::string>& GamePreLoader::effects() {
    static const std::vector<std::string> names = {"gx", "jhxg", "sjxg", "xingxing"};
    return names;
}

// The loader has to be owned by a shared_ptr: otherwise weak_from_this() is empty, the lock in the
// callback fails and the chain stops without a word.
void GamePreLoader::setup() {
    if (_started) return;
    _started = true;
    _t = now();
    std::weak_ptr<GamePreLoader> self = weak_from_this();
    engine::FileStorage::readTextAsync(
        engine::Root::Application, StaticData::getConfigPath(), [self](engine::Result<std::string> text) {
            auto me = self.lock();
            if (!me) return;
            if (!text) {
                engine::trace("GamePreLoader: " + StaticData::getConfigPath() + " cannot be read: " + text.error());
                showReinstall();
                return;
            }
            me->onConfigLoaded(*text);
        });
}

void GamePreLoader::onConfigLoaded(const std::string& text) {
    pugi::xml_document doc;
    const auto parsed = doc.load_buffer(text.data(), text.size());
    // A text can parse and still have no root element, and ConfigInfo::init needs that element.
    if (!parsed || !doc.document_element()) {
        engine::trace("GamePreLoader: " + StaticData::getConfigPath() + " is no XML document (" +
                      parsed.description() + ")");
        showReinstall();
        return;
    }
    ConfigInfo::init(doc.document_element());
    progress(10);
    loadMainUI();
}

void GamePreLoader::showReinstall() {
    // The box's frame and button come from the menu atlas, which loads after
    // the configuration: it loads first here.
    TextureManager::initMainUI([] { Alert::show(StaticDataLoader::MSG_NOT_FOUND, &StaticDataLoader::exit); });
}

void GamePreLoader::atlasStep(void (*init)(std::function<void()>), const std::string& key, double percent,
                              void (GamePreLoader::*next)()) {
    std::weak_ptr<GamePreLoader> self = weak_from_this();
    // The key member holds the atlas's path once init has asked for it (see
    // the declaration).
    init([self, &key, percent, next] {
        // The broken check comes before the progress report, so the bar does not move on for an
        // atlas that did not load.
        auto me = self.lock();
        if (!me || Qel::endIfBroken(BrokenPictures::atlas(key))) return;
        me->progress(percent);
        ((*me).*next)();
    });
}

void GamePreLoader::loadMainUI() {
    _t = now();
    atlasStep(&TextureManager::initMainUI, TextureManager::ATLAS_MAIN_UI, 30, &GamePreLoader::loadEffects);
}

// The sets are requested together and may finish in any order. Each one counts itself, and the one
// that brings the count to effects().size() starts the icons, so the next step runs once.
void GamePreLoader::loadEffects() {
    _effectCount = 0;
    std::weak_ptr<GamePreLoader> self = weak_from_this();
    for (const auto& name : effects()) {
        SkeletonLoader("res/sheet/effect/" + name, name, [self, name] {
            auto me = self.lock();
            if (!me || me->_broken) return;
            // One message for the start, however many sets are broken.
            me->_broken = Qel::endIfBroken(BrokenPictures::skeleton(name));
            if (me->_broken) return;
            if (++me->_effectCount == effects().size()) me->loadIcons();
        }, false, true);
    }
}

void GamePreLoader::loadIcons() {
    atlasStep(&TextureManager::initIcons, TextureManager::ATLAS_ICONS, 35, &GamePreLoader::loadInGameUI);
}

void GamePreLoader::loadInGameUI() {
    atlasStep(&TextureManager::initInGameUI, TextureManager::ATLAS_INGAME, 40, &GamePreLoader::loadInGameObj);
}

void GamePreLoader::loadInGameObj() {
    std::weak_ptr<GamePreLoader> self = weak_from_this();
    TextureManager::initInGameObj([self] {
        auto me = self.lock();
        if (!me || Qel::endIfBroken(BrokenPictures::skeleton(InGameObjPool::SKELETON_NAME))) return;
        me->diagnostic("atlases and effects");
        // The tables start from a delayed call, outside the atlas's completion.
        GameUtils::addSimpleDelayCall([self] {
            if (auto me2 = self.lock()) me2->initTables();
        }, TABLE_DELAY);
    });
}

void GamePreLoader::initTables() {
    _t = now();
    _urls = StaticData::getAllMapNames();
    // The full count is kept as the divisor for the progress, since _urls shrinks. An empty list
    // goes straight to the end, as loadOneTable needs at least one name.
    _dataLen = static_cast<unsigned>(_urls.size());
    if (_urls.empty()) {
        finishFiles();
        return;
    }
    loadOneTable();
}

void GamePreLoader::loadOneTable() {
    // A copy, because pop_back destroys the string that back() refers to.
    const std::string name = _urls.back();
    _urls.pop_back();
    StaticDataLoader loader(StaticData::getDataPath(name));
    const bool mobile = Platform::type == Platform::TYPE_ANDROID || Platform::type == Platform::TYPE_IOS;
    // The desktop rebuilds every cache copy at each start; the phones only when
    // a copy is missing or of another version. Once a copy could not be
    // written (the storage folder is read-only or full) the rest are not
    // rebuilt either: their copies of this version are read as they are, so
    // that the copy message shows once and not again for every table.
    loader.run(!mobile && !_copyFailed);
    if (loader.copyFailed()) _copyFailed = true;
    // Takes out further entries with the name the loader reports, so a table listed twice is
    // loaded once.
    _urls.erase(std::remove(_urls.begin(), _urls.end(), loader.dataName()), _urls.end());
    // With 4 tables the figures are 70, 80, 90 and 100. The cast to double keeps the quotient from
    // being cut to 0.
    progress(60 + (1 - static_cast<double>(_urls.size()) / _dataLen) * 40);
    if (_urls.empty()) {
        diagnostic("tables");
        finishFiles();
    } else {
        scheduleTable();
    }
}

void GamePreLoader::scheduleTable() {
    std::weak_ptr<GamePreLoader> self = weak_from_this();
    GameUtils::addSimpleDelayCall([self] {
        if (auto me = self.lock()) me->loadOneTable();
    }, TABLE_DELAY);
}

// A retry repeats this step alone; the tables stay loaded.
void GamePreLoader::finishFiles() {
    if (!GameUtils::createFiles()) {
        std::weak_ptr<GamePreLoader> self = weak_from_this();
        Alert::show(MSG_COPY_FAILED, [self] {
            if (auto me = self.lock()) me->finishFiles();
        }, false, LABEL_RETRY);
        return;
    }
    if (!ConfigInfo::RELEASE) StaticData::check();
    // Set before the event, so that a listener asking completed() gets true.
    _completed = true;
    dispatchEventWith(COMPLETE);
}

void GamePreLoader::progress(double percent) {
    dispatchEventWith(PROGRESS, false, LoadProgress{percent, 100});
}

// Gives the time since the last mark and sets a new mark; loadMainUI and initTables set one too,
// so the pause before the tables is not counted.
void GamePreLoader::diagnostic(const std::string& what) {
    const auto t = now();
    engine::trace("GamePreLoader: " + what + " in " + std::to_string(t - _t) + " ms");
    _t = t;
}

}  // namespace varnholt
