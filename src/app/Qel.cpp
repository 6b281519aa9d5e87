#include "app/Qel.h"

#include <any>
#include <charconv>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

#include "app/GameMain.h"
#include "data/config/ConfigInfo.h"
#include "data/info/myInfos/MyInfo.h"
#include "engine/core/ExitHook.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "engine/display/StatsDisplay.h"
#include "engine/native/BackKey.h"
#include "engine/native/NativeAlert.h"
#include "engine/native/StartErrorWindow.h"
#include "engine/storage/FileStorage.h"
#include "inGame/GameFactory.h"
#include "inGame/ui/GameSceneUI.h"
#include "inGame/view/BattleViewFactory.h"
#include "managers/QelPanelManager.h"
#include "net/UrlLoaderService.h"
#include "panelModules/shop/SeekHeroUtil.h"
#include "platform/PlatformManager.h"
#include "toolkit/platform/Mobile.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/slComponent/Splash.h"
#include "toolkit/sound/SoundManager.h"
#include "ui/ConfirmPanel.h"
#include "utils/GameSceneUtil.h"
#include "utils/GameUtils.h"

#ifndef VARNHOLT_RELEASE
#define VARNHOLT_RELEASE 0
#endif

namespace varnholt {

namespace {

constexpr const char* kDesktopVersion = "602008002";
constexpr const char* kDesktopVersionStr = "3.1.1";
constexpr const char* kSplashImage = "logo.jpg";
constexpr double kSplashDurationMs = 2000;

bool isMobile() { return Platform::type == Platform::TYPE_IOS || Platform::type == Platform::TYPE_ANDROID; }

// A version part: its decimal digits, else 0.
std::int64_t versionPart(std::string_view part) {
    if (part.empty() || part.size() > 9) return 0;
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
    if (ec != std::errc() || end != part.data() + part.size() || v < 0) return 0;
    return v;
}

// "channel.dat" and "pay.dat": the number in the file, or the default when it
// is missing or unreadable.
int readCodeFile(const char* name, int fallback) {
    if (!engine::FileStorage::exists(engine::Root::Application, name)) return fallback;
    auto text = engine::FileStorage::readText(engine::Root::Application, name);
    if (!text) {
        engine::trace(std::string("cannot read ") + name + ", the build's default stays");
        return fallback;
    }
    return Qel::parseLeadingInt(*text);
}

}  // namespace

// ---- static values ----

void Qel::tryToExit() { tryToExitWithStatus(0); }

void Qel::tryToExitWithStatus(int status) { PlatformManager::onExit([status] { exit(status); }); }

void Qel::exit(int status) { engine::ExitHook::exit(status); }

void Qel::cannotStart(const std::string& why) {
    const std::string text = "cannot start: " + why;
    engine::trace("varnholt: " + text);
    engine::NativeAlert::show(GAME_NAME, text, {LABEL_CONFIRM}, [text](int pressed) {
        // The system cannot show its box in the game's window: the player's
        // own window says it before the end.
        if (pressed == engine::NativeAlert::NOT_SHOWN && engine::Runtime::exists() &&
            engine::Runtime::instance().window())
            (void)engine::StartErrorWindow::show(GAME_NAME, text);
        exit(1);
    });
}

bool Qel::endIfBroken(const std::optional<BrokenPictures::Broken>& broken) {
    if (!broken) return false;
    cannotStart("the game's files are broken: " + broken->file + " in " +
                engine::FileStorage::rootDir(engine::Root::Application).string() + " cannot be used (" +
                broken->reason + ")");
    return true;
}

std::string Qel::versionNumber(const std::string& version) {
    std::int64_t parts[3] = {0, 0, 0};
    std::size_t start = 0;
    for (int i = 0; i < 3 && start <= version.size(); ++i) {
        auto dot = version.find('.', start);
        auto piece = std::string_view(version).substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        parts[i] = versionPart(piece);
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return std::to_string(600000000 + parts[0] * 1000000 + parts[1] * 1000 + parts[2]);
}

void Qel::initVersion(const std::string& descriptorVersion, bool mobile) {
    if (!mobile) {
        VERSION = kDesktopVersion;
        VERSION_STR = kDesktopVersionStr;
        return;
    }
    VERSION_STR = descriptorVersion;
    VERSION = versionNumber(descriptorVersion);
}

int Qel::parseLeadingInt(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    std::int64_t v = 0;
    bool any = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        any = true;
        v = v * 10 + (text[i] - '0');
        if (v > std::numeric_limits<int>::max()) {
            engine::trace("the code \"" + text.substr(0, 16) + "\" is too large, 0 is used");
            return 0;
        }
    }
    return any ? static_cast<int>(v) : 0;
}

void Qel::initByConfig(bool mobile) {
    PlatformManager::CHANNEL = PlatformManager::CHANNEL_LORBE;
    PlatformManager::PAY_TYPE = PlatformManager::PAY_TYPE_IAPPPAY;
    if (!mobile) return;
    PlatformManager::CHANNEL = readCodeFile("channel.dat", PlatformManager::CHANNEL);
    PlatformManager::PAY_TYPE = readCodeFile("pay.dat", PlatformManager::PAY_TYPE);
}

std::string Qel::errorReportText(int code, const std::string& stackTrace) {
    std::string text = Platform::type + VERSION_STR + "_ID_" + std::to_string(code);
    // The innermost frame: the second piece when the trace is cut at every "at ".
    std::size_t first = stackTrace.find("at ");
    if (first != std::string::npos) {
        std::size_t begin = first + 3;
        std::size_t next = stackTrace.find("at ", begin);
        text += stackTrace.substr(begin, next == std::string::npos ? std::string::npos : next - begin);
    }
    return text;
}

int Qel::errorCodeOf(const std::exception_ptr& error) {
    if (!error) return 0;
    try {
        std::rethrow_exception(error);
    } catch (const std::bad_alloc&) {
        return ERROR_FATAL;
    } catch (const std::bad_weak_ptr&) {
        return 1009;  // a reference to an object that is gone
    } catch (const std::bad_any_cast&) {
        return 1034;  // a value of the wrong type
    } catch (const std::out_of_range&) {
        return 1125;  // an index out of range
    } catch (const std::invalid_argument&) {
        return 2007;  // an argument that must not be empty or null
    } catch (const std::exception&) {
        return 1000;
    } catch (...) {
        return 0;
    }
}

// ---- the run ----

Qel::Qel(engine::Runtime& runtime, std::shared_ptr<engine::Stage> stage, QelEnvironment env)
    : _runtime(runtime), _stage(std::move(stage)), _env(std::move(env)) {
    // 1. The build decides the release flag; the newer art edition is always on.
    ConfigInfo::RELEASE = VARNHOLT_RELEASE != 0;
    ConfigInfo::isNew = true;
    ConfigInfo::applyAddressSettings();
    // 2. Platform.
    Mobile::init(_env.runtimeVersion, _stage->stageWidth(), _stage->stageHeight());
    Mobile::initPlayerType();
    Platform::type = Mobile::isIOS()       ? Platform::TYPE_IOS
                     : Mobile::isAndroid() ? Platform::TYPE_ANDROID
                                           : Platform::TYPE_NORMAL;
    // 3, 4. Versions, channel and pay type.
    initVersion(_env.descriptorVersion, isMobile());
    initByConfig(isMobile());
    // 5. The report of uncaught errors. The hook runs inside the loop's catch,
    // where the escaped exception is still current.
    _runtime.setErrorHook([this, alive = std::weak_ptr<bool>(_alive)](const std::string& where,
                                                                       const std::string& what) {
        if (alive.expired()) return;
        const int code = errorCodeOf(std::current_exception());
        onUncaughtError(code, "Error #" + std::to_string(code) + ": " + what + "\n\tat " + where + "\n");
    });
    // 6. (iOS: the silent switch; no such switch here.)
    // 7. The device token of the phones.
    if (isMobile()) GameUtils::initDeviceToken();
    // The battles of the run draw the real role, trap and effect views.
    _views = std::make_shared<BattleViewFactory>();
    GameFactory::viewFactory = _views;
    // … and the battle HUD.
    GameSceneUtil::hudFactory = [] { return std::make_shared<GameSceneUI>(); };
    // 8, 9. The shell is on the stage from the start.
    onAddedToStage();
}

Qel::~Qel() {
    *_alive = false;
    _runtime.setErrorHook({});
    removeBackKey();
    _runtime.removeEventListener(_onDeactivate);
    _runtime.removeEventListener(_onActivate);
    if (_splash) _splash->removeFromParent(true);
    if (_stats) {
        if (_stage->overlay() == _stats) _stage->setOverlay(nullptr);
        _stats->dispose();
    }
    if (_root) _root->removeFromParent();
    if (STAGE == _stage.get()) STAGE = nullptr;
    if (GameFactory::viewFactory == _views) GameFactory::viewFactory = nullptr;
    GameSceneUtil::hudFactory = nullptr;
}

void Qel::onAddedToStage() {
    // 10. The store platform first; the rest when it is ready.
    PlatformManager::preInit([this, alive = std::weak_ptr<bool>(_alive)] {
        if (!alive.expired()) initDisplay();
    });
    STAGE = _stage.get();
}

void Qel::initDisplay() {
    // 11. Back key, display engine, activation handlers, splash.
    installBackKey();
    _runtime.setFrameRate(DESKTOP_FRAME_RATE);
    _onDeactivate = _runtime.addEventListener(engine::Event::DEACTIVATE, [this](engine::Event&) { onDeactivate(); });
    _onActivate = _runtime.addEventListener(engine::Event::ACTIVATE, [this](engine::Event&) { onActivate(); });
    const bool android = Platform::type == Platform::TYPE_ANDROID;
    if (!ConfigInfo::RELEASE) {
        _stats = std::make_shared<engine::StatsDisplay>();
        _stats->attach(_runtime, *_stage);
        // The bottom-right corner: over no avatar, timer or label of any screen.
        _stats->setX(_stage->stageWidth() - engine::StatsDisplay::WIDTH);
        _stats->setY(_stage->stageHeight() - engine::StatsDisplay::HEIGHT);
        // Above every screen, drawn only with the frames it counts.
        _stage->setOverlay(_stats);
    }
    if (android) {
        std::weak_ptr<bool> alive = _alive;
        _splash = std::make_shared<Splash>(
            kSplashImage,
            [this, alive] {
                if (!alive.expired()) onSplashComplete();
            },
            kSplashDurationMs, Splash::SCALE_MODE_NONE, PlatformManager::getPlatformSplashBGColor(), 640.0 / 960.0,
            _stage->stageWidth(), _stage->stageHeight());
        _stage->addChild(_splash);
    }
    // 12. The root comes once the engine reports its rendering context, on a
    // following turn.
    _runtime.callLater(std::weak_ptr<const void>(_alive), [this] {
        _root = std::make_shared<GameMain>();
        // On Android nothing of the engine shows until the splash has ended.
        _root->setVisible(Platform::type != Platform::TYPE_ANDROID || _splashComplete);
        _stage->addChildAt(_root, 0);  // the root scales the design and builds its layers
        onRootCreated();
    });
}

void Qel::onRootCreated() {
    // iOS and the desktop: the root has started itself.
    if (Platform::type != Platform::TYPE_ANDROID) return;
    _rootCreated = true;
    if (_splashComplete && !_rootStarted) {
        _rootStarted = true;
        _root->start(false);
    }
}

void Qel::onSplashComplete() {
    if (_root) _root->setVisible(true);  // the engine starts
    _splashComplete = true;
    if (_rootCreated && !_rootStarted) {
        _rootStarted = true;
        _root->start(false);
    }
}

void Qel::onUncaughtError(int code, const std::string& stackTrace) {
    auto state = QelPanelManager::curState();
    if (state && *state != QelPanelManager::STATE_LOGIN) {
        const std::string text = errorReportText(code, stackTrace);
        if (errorReporter)
            errorReporter(text);
        else
            UrlLoaderService::reportErr(text, [](const nlohmann::json&) {});
    }
    if (code == ERROR_FATAL) tryToExit();
}

// ---- back key ----

void Qel::installBackKey() {
    if (_backKey) return;
    _backKey = engine::BackKey::add([this] { onKeyDown(); });
}

void Qel::removeBackKey() {
    if (!_backKey) return;
    engine::BackKey::remove(_backKey);
    _backKey = 0;
}

bool Qel::backKeyInstalled() const { return _backKey != 0; }

void Qel::onKeyDown() {
    if (GameUtils::isLoading) return;
    if (PlatformManager::PAY_TYPE == PlatformManager::PAY_TYPE_UC) {
        tryToExit();  // the store SDK asks its own question
        return;
    }
    removeBackKey();
    std::weak_ptr<bool> alive = _alive;
    auto onCancel = [this, alive] {
        if (alive.expired()) return;
        installBackKey();
        GameFactory::play();
    };
    // The game's own confirmation box: on the desktop always, on a phone when
    // its system cannot show the dialog.
    auto askInGame = [onCancel] {
        ConfirmPanel::show(EXIT_QUESTION, [] { tryToExit(); }, LABEL_CONFIRM, LABEL_CANCEL, true, onCancel);
    };
    if (isMobile()) {
        engine::NativeAlert::show(GAME_NAME, EXIT_QUESTION, {LABEL_CANCEL, LABEL_CONFIRM},
                                  [onCancel, askInGame](int button) {
                                      if (button == engine::NativeAlert::NOT_SHOWN)
                                          askInGame();
                                      else if (button == 0)
                                          onCancel();
                                      else
                                          tryToExit();
                                  });
    } else {
        askInGame();
    }
    GameFactory::pause();
}

// ---- background and foreground ----

void Qel::onDeactivate() {
    const bool silence = Platform::type == Platform::TYPE_ANDROID || Platform::type == Platform::TYPE_NORMAL;
    if (silence) {
        auto& sound = SoundManager::getInstance();
        _musicVolume = sound.volumeBGM();
        _effectVolume = sound.volumeFX();
        SoundManager::setVolumeBGM(0);
        SoundManager::setVolumeFX(0);
    }
    _deactivateTime = _runtime.getTimer();
    _runtime.setFrameRate(0);  // no rendering; the engine's clocks stand still
    PlatformManager::onDeactivate();
}

void Qel::onActivate() {
    const bool silence = Platform::type == Platform::TYPE_ANDROID || Platform::type == Platform::TYPE_NORMAL;
    if (silence) {
        SoundManager::setVolumeBGM(_musicVolume);
        SoundManager::setVolumeFX(_effectVolume);
    }
    _timeAway = _runtime.getTimer() - _deactivateTime;
    // A phone suspends the whole program in the background, so the one-second
    // clocks of the tavern and of the player state missed that time.
    if (Platform::type == Platform::TYPE_ANDROID || Platform::type == Platform::TYPE_IOS) {
        SeekHeroUtil::handleDetaT(_timeAway);
        GameUtils::myInfo().handleDetaT(_timeAway);
    }
    _runtime.setFrameRate(DESKTOP_FRAME_RATE);
    PlatformManager::onActivate();
}

}  // namespace varnholt
