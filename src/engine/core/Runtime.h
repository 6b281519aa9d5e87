#pragma once
// The one-thread main loop. One Runtime exists at a time; every asynchronous
// completion, timer and frame of the program runs inside one of its turns.
//
// A turn, in this order:
//   1. Input: window events (quit, focus, minimise), then the Input handlers
//   2. Network: the Network handlers (HTTP replies are polled here)
//   3. Later: the callbacks queued before this turn began (queued now → next turn)
//   4. Timers: every timer due by now, by due time, ties in start order
//   5. Frame, when one is due (never at frame rate 0):
//      Clock handlers (the shared animation clock), the ENTER_FRAME event,
//      EnterFrame handlers, DeferredRemovals handlers, Render handlers.
// Every callback runs under the loop's guard: an exception is logged with what
// ran, handed to the error hook, and the loop goes on.
//
// Headless runtimes (tests, tools) have no window and no wall clock: time moves
// only through advance(ms), which runs a turn at each instant something is due.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Timer;

struct RuntimeOptions {
    bool headless = true;
    std::string title = "Varnholt";
    int windowWidth = 960;
    int windowHeight = 640;
    double frameRate = 30;
    // A window whose renderer would rasterise in software (a software OpenGL
    // driver, or no accelerated renderer at all) gets none: the stage draws
    // with SDL's software renderer and shows its frames through the window's
    // surface (renderer() is then null). False keeps SDL's window renderer
    // whatever it is (the tests of that path).
    bool windowSurfaceWhenSoftware = true;
};

enum class FramePhase { Input, Network, Clock, EnterFrame, DeferredRemovals, Render };

struct PhaseHandle {
    std::uint64_t id = 0;
};

class Runtime : public EventDispatcher {
public:
    using PhaseHandler = std::function<void(double elapsedMs)>;
    using SdlEventHook = std::function<void(const SDL_Event&)>;
    using ErrorHook = std::function<void(const std::string& where, const std::string& what)>;

    explicit Runtime(RuntimeOptions options = {});
    ~Runtime() override;
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    [[nodiscard]] static bool exists();
    // The running Runtime; throws std::logic_error when there is none.
    [[nodiscard]] static Runtime& instance();

    [[nodiscard]] bool headless() const { return _options.headless; }

    // Frames per second; 0 stops frames (timers, input and the later queue go on).
    void setFrameRate(double fps);
    [[nodiscard]] double frameRate() const { return _frameRate; }

    // Milliseconds since the Runtime started (whole, like the platform's clock),
    // and the same with its fraction.
    [[nodiscard]] std::int64_t getTimer() const { return static_cast<std::int64_t>(_nowMs); }
    [[nodiscard]] double nowMs() const { return _nowMs; }

    // Runs the callback on a following turn, never inside the calling one.
    void callLater(std::function<void()> fn);
    // The same, skipped when the owner no longer exists by then.
    void callLater(std::weak_ptr<const void> owner, std::function<void()> fn);
    // Callbacks queued by callLater that have not run yet.
    [[nodiscard]] std::size_t laterQueued() const { return _later.size(); }

    PhaseHandle addPhaseHandler(FramePhase phase, PhaseHandler handler);
    void removePhaseHandler(PhaseHandle handle);
    // Raw window events for the input layer (touch, keys), in the Input step.
    PhaseHandle addSdlEventHook(SdlEventHook hook);
    void removeSdlEventHook(PhaseHandle handle);

    // While `busy` says so (transfers in flight), the desktop loop wakes at
    // least every 20 ms for the Network step; otherwise it sleeps until a
    // window event comes or a frame, a timer or a later call is due.
    void setNetworkBusy(std::function<bool()> busy) { _networkBusy = std::move(busy); }

    // Active means in the foreground; a change dispatches ACTIVATE or DEACTIVATE.
    [[nodiscard]] bool active() const { return _active; }
    void setActive(bool active);

    // Runs the loop until quit (desktop); returns the exit code.
    int run();
    void quit(int code = 0);
    [[nodiscard]] bool quitRequested() const { return _quit; }
    [[nodiscard]] int exitCode() const { return _exitCode; }

    // Headless: moves time forward, running a turn at every instant something is due.
    void advance(double ms);
    // One turn at the present time.
    void step();

    // Runs fn under the loop's guard.
    void guard(const std::string& where, const std::function<void()>& fn);
    void setErrorHook(ErrorHook hook) { _errorHook = std::move(hook); }

    [[nodiscard]] SDL_Window* window() const { return _window; }
    // The window's SDL renderer; null without a window, and on a window whose
    // frames go through its surface.
    [[nodiscard]] SDL_Renderer* renderer() const { return _renderer; }

    // Whether an OpenGL renderer's name (GL_RENDERER) is that of a driver
    // that rasterises in software.
    [[nodiscard]] static bool softwareRasteriser(const std::string& glRenderer);

    // Number of frames run so far.
    [[nodiscard]] std::uint64_t frameCount() const { return _frameCount; }

private:
    friend class Timer;
    struct Later {
        std::function<void()> fn;
        std::weak_ptr<const void> owner;
        bool hasOwner;
    };
    struct Handler {
        std::uint64_t id;
        PhaseHandler fn;
    };

    void turn();
    void pollWindowEvents();
    void runPhase(FramePhase phase, double elapsedMs);
    void runLater();
    void runTimers();
    void runFrameIfDue();
    void presentBlank();
    // The window's renderer, or none where frames go through the window's surface.
    void chooseWindowDrawing();
    [[nodiscard]] double nextDueMs() const;
    [[nodiscard]] double wallMs() const;
    void reportError(const std::string& where, const std::string& what);

    std::uint64_t registerTimer(Timer* timer);
    void unregisterTimer(std::uint64_t id);

    RuntimeOptions _options;
    double _frameRate;
    double _nowMs = 0;
    double _lastFrameMs = 0;
    double _nextFrameMs = std::numeric_limits<double>::infinity();
    std::uint64_t _frameCount = 0;
    bool _active = true;
    bool _quit = false;
    int _exitCode = 0;
    bool _sdlStarted = false;
    std::uint64_t _startTicks = 0;

    std::vector<Later> _later;
    std::map<std::uint64_t, Timer*> _timers;
    std::uint64_t _nextTimerId = 0;
    std::map<FramePhase, std::vector<Handler>> _phases;
    std::vector<std::pair<std::uint64_t, SdlEventHook>> _sdlHooks;
    std::uint64_t _nextHandlerId = 0;
    ErrorHook _errorHook;
    std::function<bool()> _networkBusy;

    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    bool _windowSurface = false;  // frames go through the window's surface
};

}  // namespace engine
