#include "engine/core/Runtime.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

#include "engine/core/QuitSignals.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/core/detail/LoadedLibraries.h"
#include "engine/core/detail/VideoDrivers.h"

namespace engine {

namespace {
Runtime* g_current = nullptr;
// A turn at one instant that keeps queueing work for the same instant is a bug;
// headless advance gives up on that instant after this many turns.
constexpr int kMaxTurnsPerInstant = 100000;
// While transfers are in flight the desktop loop wakes at least this often to poll them.
constexpr double kMaxIdleWaitMs = 20;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// How often a waiting desktop loop looks for window events.
constexpr Uint32 kEventLookMs = 10;

// Waits until an event is queued or the time is up, on this thread alone.
// SDL's own wait is not used: while it blocks, an event pushed by another
// thread (the sound device's, the system's audio hot-plug) makes SDL send our
// window a wake-up message over a second connection to the X server, which
// may reach the server after the main thread destroyed the window; Xlib's
// default handler then ends the process over the BadWindow it gets back.
// Looking every few milliseconds names no window at all.
void waitForEvent(Uint32 ms) {
    const Uint64 end = SDL_GetTicks64() + ms;
    for (;;) {
        SDL_PumpEvents();
        if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) || QuitSignals::asked()) return;
        const Uint64 now = SDL_GetTicks64();
        if (now >= end) return;
        SDL_Delay(static_cast<Uint32>(std::min<Uint64>(end - now, kEventLookMs)));
    }
}

// Raises the window and gives it the input focus; drivers without the call
// (no window system) have no focus to give.
void takeFocus(SDL_Window* window) {
    SDL_RaiseWindow(window);
    (void)SDL_SetWindowInputFocus(window);
}

// SDL's renderer for the window: an accelerated one, else its software one.
SDL_Renderer* windowRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}
}  // namespace

void detail::leaveOutUnreachableWayland() {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (asked && *asked) return;
    const char* runtimeDir = SDL_getenv("XDG_RUNTIME_DIR");
    const char* display = SDL_getenv("WAYLAND_DISPLAY");
    const char* socket = SDL_getenv("WAYLAND_SOCKET");
    if ((runtimeDir && *runtimeDir) || (display && display[0] == '/') || (socket && *socket)) return;
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "wayland") continue;
        drivers += (drivers.empty() ? "" : ",") + name;
    }
    if (!drivers.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

bool Runtime::softwareRasteriser(const std::string& glRenderer) {
    std::string name;
    for (char c : glRenderer) name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Mesa's rasterisers, the system fall-backs of Windows and macOS.
    for (const char* software : {"llvmpipe", "softpipe", "software rasterizer", "swr (", "gdi generic",
                                 "apple software renderer"})
        if (name.find(software) != std::string::npos) return true;
    return false;
}

void Runtime::chooseWindowDrawing() {
    if (!_options.windowSurfaceWhenSoftware) {
        _renderer = windowRenderer(_window);
        return;
    }
    _renderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // A software OpenGL driver copies the whole window to show every frame; a
    // software renderer of our own shows only what changed.
    bool software = !_renderer;
    SDL_RendererInfo info;
    if (_renderer && SDL_GetRendererInfo(_renderer, &info) == 0 && info.name &&
        std::string(info.name).rfind("opengl", 0) == 0 && SDL_GL_GetCurrentContext()) {
        using GetString = const unsigned char* (*)(unsigned);
        constexpr unsigned kGlRenderer = 0x1F01;
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
        software = name && softwareRasteriser(reinterpret_cast<const char*>(name));
    }
    if (!software) return;
    // Its GL driver is unloaded with it.
    detail::keepLibrariesLoaded();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    _renderer = nullptr;
    // The window system's own buffer, not one more renderer behind the surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_GetWindowSurface(_window)) {
        _windowSurface = true;
        return;
    }
    trace(std::string("the window has no surface to draw on (") + SDL_GetError() + "); drawing through its renderer");
    _renderer = windowRenderer(_window);
}

Runtime::Runtime(RuntimeOptions options) : _options(std::move(options)), _frameRate(0) {
    if (g_current) throw std::logic_error("a Runtime already exists");
    if (!_options.headless) {
        detail::leaveOutUnreachableWayland();
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0)
            throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
        _sdlStarted = true;
        // With no window system SDL settles on a driver that shows nothing: a
        // player that cannot be seen says so, unless that was asked for.
        const char* driver = SDL_GetCurrentVideoDriver();
        const char* asked = SDL_getenv("SDL_VIDEODRIVER");
        const std::string chosen = driver ? driver : "";
        if ((chosen == "offscreen" || chosen == "dummy") && !(asked && *asked)) {
            SDL_Quit();
            _sdlStarted = false;
            throw std::runtime_error(
                "cannot open a window: no display was found (to run without one, set SDL_VIDEODRIVER=offscreen)");
        }
        _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   _options.windowWidth, _options.windowHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!_window) {
            std::string err = SDL_GetError();
            SDL_Quit();
            throw std::runtime_error("cannot open a window: " + err);
        }
        chooseWindowDrawing();
        if (!_renderer && !_windowSurface) {
            std::string err = SDL_GetError();
            SDL_DestroyWindow(_window);
            SDL_Quit();
            throw std::runtime_error("cannot create a renderer: " + err);
        }
        _startTicks = SDL_GetTicks64();
    }
    g_current = this;
    setFrameRate(_options.frameRate);
}

Runtime::~Runtime() {
    for (auto& [id, timer] : _timers) {
        timer->_running = false;
        timer->_order = 0;
    }
    _timers.clear();
    // What the renderer and the window system opened stays loaded.
    detail::keepLibrariesLoaded();
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_window) SDL_DestroyWindow(_window);
    if (_sdlStarted) SDL_Quit();
    g_current = nullptr;
}

bool Runtime::exists() { return g_current != nullptr; }

Runtime& Runtime::instance() {
    if (!g_current) throw std::logic_error("no Runtime is running");
    return *g_current;
}

void Runtime::setFrameRate(double fps) {
    if (!(fps > 0) || !std::isfinite(fps)) fps = 0;
    bool wasStopped = _frameRate <= 0;
    _frameRate = fps;
    if (fps <= 0) {
        _nextFrameMs = kInfinity;
        return;
    }
    // Resuming does not hand the clocks the time spent without frames.
    if (wasStopped) _lastFrameMs = _nowMs;
    _nextFrameMs = _lastFrameMs + 1000.0 / fps;
    if (_nextFrameMs < _nowMs) _nextFrameMs = _nowMs;
}

void Runtime::callLater(std::function<void()> fn) { _later.push_back(Later{std::move(fn), {}, false}); }

void Runtime::callLater(std::weak_ptr<const void> owner, std::function<void()> fn) {
    _later.push_back(Later{std::move(fn), std::move(owner), true});
}

PhaseHandle Runtime::addPhaseHandler(FramePhase phase, PhaseHandler handler) {
    auto id = ++_nextHandlerId;
    _phases[phase].push_back(Handler{id, std::move(handler)});
    return PhaseHandle{id};
}

void Runtime::removePhaseHandler(PhaseHandle handle) {
    for (auto& [phase, list] : _phases)
        for (auto& h : list)
            if (h.id == handle.id) h.fn = nullptr;  // swept after the pass
}

PhaseHandle Runtime::addSdlEventHook(SdlEventHook hook) {
    auto id = ++_nextHandlerId;
    _sdlHooks.emplace_back(id, std::move(hook));
    return PhaseHandle{id};
}

void Runtime::removeSdlEventHook(PhaseHandle handle) {
    for (auto& [id, hook] : _sdlHooks)
        if (id == handle.id) hook = nullptr;
}

void Runtime::setActive(bool active) {
    if (_active == active) return;
    _active = active;
    guard(active ? "activate" : "deactivate",
          [&] { dispatchEventWith(active ? Event::ACTIVATE : Event::DEACTIVATE); });
}

void Runtime::quit(int code) {
    _quit = true;
    _exitCode = code;
}

double Runtime::wallMs() const { return static_cast<double>(SDL_GetTicks64() - _startTicks); }

void Runtime::guard(const std::string& where, const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        reportError(where, e.what());
    } catch (...) {
        reportError(where, "unknown exception");
    }
}

void Runtime::reportError(const std::string& where, const std::string& what) {
    trace("Uncaught error in " + where + ": " + what);
    if (!_errorHook) return;
    try {
        _errorHook(where, what);
    } catch (...) {
        trace("The error report itself failed");
    }
}

void Runtime::pollWindowEvents() {
    if (!_sdlStarted) return;
    if (QuitSignals::asked()) quit(0);
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                quit(0);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_KEYDOWN:
                // Without a window manager no one gives a window the focus
                // back, and a game without it stands still for good: a click
                // (or key) in ours takes it. With one, this is what it does.
                if (!_active && _window && (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) == 0) takeFocus(_window);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                setActive(false);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                setActive(true);
                break;
            case SDL_WINDOWEVENT:
                switch (ev.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                    case SDL_WINDOWEVENT_MINIMIZED:
                        setActive(false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_RESTORED:
                        setActive(true);
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
        for (std::size_t i = 0; i < _sdlHooks.size(); ++i) {
            auto hook = _sdlHooks[i].second;
            if (hook) guard("input", [&] { hook(ev); });
        }
    }
    std::erase_if(_sdlHooks, [](const auto& h) { return !h.second; });
}

void Runtime::runPhase(FramePhase phase, double elapsedMs) {
    auto it = _phases.find(phase);
    if (it == _phases.end()) return;
    // Handlers added during the pass first run on the next one.
    const std::size_t count = it->second.size();
    for (std::size_t i = 0; i < count; ++i) {
        auto fn = _phases[phase][i].fn;
        if (fn) guard("frame phase", [&] { fn(elapsedMs); });
    }
    std::erase_if(_phases[phase], [](const Handler& h) { return !h.fn; });
}

void Runtime::runLater() {
    if (_later.empty()) return;
    auto batch = std::move(_later);
    _later.clear();
    for (auto& item : batch) {
        if (item.hasOwner) {
            auto owner = item.owner.lock();
            if (!owner) continue;
            guard("later call", item.fn);
        } else {
            guard("later call", item.fn);
        }
    }
}

void Runtime::runTimers() {
    std::vector<std::pair<double, std::uint64_t>> due;  // (due time, id) — ids rise in start order
    for (auto& [id, timer] : _timers)
        if (timer->_dueMs <= _nowMs) due.emplace_back(timer->_dueMs, id);
    std::sort(due.begin(), due.end());
    for (auto& [dueMs, id] : due) {
        auto it = _timers.find(id);
        if (it == _timers.end()) continue;  // stopped or destroyed by an earlier one
        Timer* timer = it->second;
        if (timer->_dueMs > _nowMs) continue;
        guard("timer", [&] { timer->tick(); });
    }
}

void Runtime::runFrameIfDue() {
    if (_frameRate <= 0 || _nowMs < _nextFrameMs) return;
    const double interval = 1000.0 / _frameRate;
    const double elapsed = _nowMs - _lastFrameMs;
    _lastFrameMs = _nowMs;
    _nextFrameMs += interval;
    // A loop that fell behind drops the frames it missed instead of racing.
    if (_nextFrameMs <= _nowMs) _nextFrameMs = _nowMs + interval;
    ++_frameCount;
    runPhase(FramePhase::Clock, elapsed);
    guard("enter frame", [&] { dispatchEventWith(Event::ENTER_FRAME, false, elapsed); });
    runPhase(FramePhase::EnterFrame, elapsed);
    runPhase(FramePhase::DeferredRemovals, elapsed);
    if (_phases[FramePhase::Render].empty())
        presentBlank();
    else
        runPhase(FramePhase::Render, elapsed);
}

void Runtime::presentBlank() {
    if (_windowSurface) {
        if (SDL_Surface* out = SDL_GetWindowSurface(_window)) {
            SDL_FillRect(out, nullptr, SDL_MapRGB(out->format, 0, 0, 0));
            SDL_UpdateWindowSurface(_window);
        }
        return;
    }
    if (!_renderer) return;
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    SDL_RenderPresent(_renderer);
}

void Runtime::turn() {
    pollWindowEvents();
    runPhase(FramePhase::Input, 0);
    runPhase(FramePhase::Network, 0);
    runLater();
    runTimers();
    runFrameIfDue();
}

void Runtime::step() { turn(); }

double Runtime::nextDueMs() const {
    if (!_later.empty()) return _nowMs;
    double next = _nextFrameMs;
    for (auto& [id, timer] : _timers) next = std::min(next, timer->_dueMs);
    return next;
}

void Runtime::advance(double ms) {
    const double target = _nowMs + std::max(0.0, ms);
    int turnsHere = 0;
    double lastInstant = -1;
    while (!_quit) {
        double next = nextDueMs();
        if (next > target) break;
        next = std::max(next, _nowMs);
        if (next == lastInstant) {
            if (++turnsHere > kMaxTurnsPerInstant) {
                trace("Runtime: work keeps being queued at one instant; moving on");
                break;
            }
        } else {
            lastInstant = next;
            turnsHere = 0;
        }
        _nowMs = next;
        turn();
    }
    _nowMs = target;
}

int Runtime::run() {
    while (!_quit) {
        if (!_options.headless) _nowMs = wallMs();
        turn();
        if (_quit) break;
        double wait = nextDueMs() - (_options.headless ? _nowMs : wallMs());
        if (_networkBusy && _networkBusy()) wait = std::min(wait, kMaxIdleWaitMs);
        // Nothing due at all (frame rate 0, no timer): a window event ends the wait.
        if (!std::isfinite(wait)) wait = _sdlStarted ? 1000 : kMaxIdleWaitMs;
        // The clock counts whole milliseconds: a wait is rounded up, so the loop
        // sleeps until the next thing is due instead of spinning on the last
        // fraction of a millisecond.
        if (wait > 0) {
            const int waitMs = static_cast<int>(std::ceil(wait));
            if (_sdlStarted)
                waitForEvent(static_cast<Uint32>(waitMs));
            else
                SDL_Delay(static_cast<Uint32>(waitMs));
        }
        if (_options.headless) _nowMs += std::max(wait, 0.0);
    }
    return _exitCode;
}

std::uint64_t Runtime::registerTimer(Timer* timer) {
    auto id = ++_nextTimerId;
    _timers[id] = timer;
    return id;
}

void Runtime::unregisterTimer(std::uint64_t id) { _timers.erase(id); }

}  // namespace engine
