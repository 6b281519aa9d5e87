#pragma once
// The application shell: the first object of a run. It settles the platform,
// the version values, the channel and the pay type, installs the report of
// uncaught errors, installs the battles' view factory (the real views), lets
// the store platform prepare itself, puts the display root GameMain on the
// stage (after the splash on Android) and from then on handles the back key
// with its exit question and the moves to and from the background.
//
// One Qel per run; it holds the root and the splash, and its handlers (error
// hook, back key, activation) are removed with it. The static values are read
// by the whole program.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "toolkit/asset/BrokenPictures.h"

namespace engine {
class Runtime;
class Stage;
class StatsDisplay;
}  // namespace engine

namespace varnholt {

class GameMain;
class IBattleViewFactory;
class Splash;

// What the runtime reports of itself and of the application's descriptor.
struct QelEnvironment {
    // "IOS …" or "AND …" on the phones; anything else is the desktop player.
    std::string runtimeVersion = "LNX 1,0";
    // The application's version a.b.c as its descriptor declares it (phones).
    std::string descriptorVersion;
};

class Qel {
public:
    // The runtime's error code on which the application ends: our platform's
    // unrecoverable failure, running out of memory.
    static constexpr int ERROR_FATAL = 3669;
    static inline const std::string EXIT_QUESTION = "您确定要退出游戏吗？";
    static inline const std::string LABEL_CANCEL = "取消";
    static inline const std::string LABEL_CONFIRM = "确定";
    static constexpr std::int64_t DESKTOP_FRAME_RATE = 30;

    // The native stage; set once the shell is on it.
    static inline engine::Stage* STAGE = nullptr;
    static inline std::string VERSION = "602008002";
    static inline std::string VERSION_STR = "3.1.1";
    static inline const std::string GAME_NAME = "Varnholt";

    // Where the error report goes: the account server's "/Other/reportErr"
    // unless replaced (tests capture it here).
    using ErrorReporter = std::function<void(const std::string& text)>;
    static inline ErrorReporter errorReporter;

    // Runs the start-up sequence on the runtime and its stage.
    Qel(engine::Runtime& runtime, std::shared_ptr<engine::Stage> stage, QelEnvironment env = {});
    ~Qel();
    Qel(const Qel&) = delete;
    Qel& operator=(const Qel&) = delete;

    // Asks the store platform to end the application, then ends it (status 0).
    static void tryToExit();
    // The same with the status the process ends with (1: a start that cannot go on).
    static void tryToExitWithStatus(int status);
    // Ends the application at once (through the one exit hook).
    static void exit(int status = 0);

    // A start that cannot go on once the loop runs: the line "varnholt: cannot
    // start: <why>", the system's message box where a window system answers
    // (the end waits for its button), then the end with status 1.
    static void cannotStart(const std::string& why);
    // A picture the game cannot go on without that did not load: the start ends
    // as above, naming the file and the reason; true then. False (nothing
    // happens) for a picture that loaded.
    static bool endIfBroken(const std::optional<BrokenPictures::Broken>& broken);

    // The version values from the descriptor's a.b.c (phones) or the fixed
    // desktop values.
    static void initVersion(const std::string& descriptorVersion, bool mobile);
    // 600000000 + a × 1,000,000 + b × 1,000 + c; a part that is missing or not
    // a number counts as 0.
    [[nodiscard]] static std::string versionNumber(const std::string& version);
    // Channel and pay type: the defaults, then on the phones "channel.dat" and
    // "pay.dat" of the application folder when they exist.
    static void initByConfig(bool mobile);
    // Leading white space, then the digits up to the first other character;
    // 0 without leading digits.
    [[nodiscard]] static int parseLeadingInt(const std::string& text);

    // The report text: platform type, VERSION_STR, "_ID_", the code and the
    // innermost frame of the stack trace (the second piece cut at "at ").
    [[nodiscard]] static std::string errorReportText(int code, const std::string& stackTrace);
    // The platform's code of an escaped exception.
    [[nodiscard]] static int errorCodeOf(const std::exception_ptr& error);
    // An error no code caught: reported past the login screen; the fatal one
    // ends the application.
    void onUncaughtError(int code, const std::string& stackTrace);

    // The back key's handler (installed while no exit question is open).
    void onKeyDown();
    [[nodiscard]] bool backKeyInstalled() const;

    [[nodiscard]] const std::shared_ptr<GameMain>& root() const { return _root; }
    [[nodiscard]] const std::shared_ptr<Splash>& splash() const { return _splash; }
    // The statistics display of a development build; null in a release build.
    [[nodiscard]] const std::shared_ptr<engine::StatsDisplay>& stats() const { return _stats; }
    // The time the last absence lasted, ms (0 before the first return).
    [[nodiscard]] std::int64_t timeAwayMs() const { return _timeAway; }
    [[nodiscard]] bool rootCreated() const { return _rootCreated; }
    [[nodiscard]] bool splashComplete() const { return _splashComplete; }

private:
    void onAddedToStage();
    void initDisplay();
    void onRootCreated();
    void onSplashComplete();
    void installBackKey();
    void removeBackKey();
    void onDeactivate();
    void onActivate();

    engine::Runtime& _runtime;
    std::shared_ptr<engine::Stage> _stage;
    QelEnvironment _env;
    std::shared_ptr<GameMain> _root;
    std::shared_ptr<Splash> _splash;
    std::shared_ptr<engine::StatsDisplay> _stats;
    std::shared_ptr<IBattleViewFactory> _views;  // the battles' views, installed for the run
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    double _musicVolume = 0;
    double _effectVolume = 0;
    std::int64_t _deactivateTime = 0;
    std::int64_t _timeAway = 0;
    bool _rootCreated = false;
    bool _splashComplete = false;
    bool _rootStarted = false;
    std::uint64_t _backKey = 0;
    engine::ListenerHandle _onDeactivate, _onActivate;
};

}  // namespace varnholt
