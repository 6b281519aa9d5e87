#include "engine/media/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include <algorithm>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Timer.h"
#include "engine/core/Trace.h"
#include "engine/core/detail/LoadedLibraries.h"
#include "engine/media/SoundChannel.h"

namespace engine {

namespace {

// How often the main thread looks for finished plays while any is under way.
constexpr double kPumpIntervalMs = 20;

struct MixerState;
std::vector<std::shared_ptr<SoundChannel>> closeState(MixerState& s);

#if defined(__linux__)
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

// ALSA writes its own lines to stderr for every device it fails to open (a
// machine without a sound card gets a screenful before SDL gives up); our one
// line says what matters. SDL loads the library itself, so its error handler is
// set through the same library, when it is there at all.
void quietSoundLibraries() {
#if defined(__linux__)
    static const bool done = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!alsa) return true;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        using SetHandler = int (*)(Handler);
        if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) set(&ignoreAlsaError);
        return true;  // the library stays loaded: the handler lives in it
    }();
    (void)done;
#endif
}

struct MixerState {
    bool open = false;
    bool failed = false;  // tried and failed: stay silent, trace only once
    std::vector<std::shared_ptr<SoundChannel>> slots;
    // Per slot: the play ends by itself (an endless one ends only when halted).
    std::vector<char> endsAlone;
    std::vector<std::shared_ptr<SoundChannel>> toNotify;
    std::unique_ptr<Timer> pump;
    std::uint64_t plays = 0;

    ~MixerState();
};

// Set once the state is gone at the end of the run: sound objects that die
// later (the manager, cached samples) then find the device closed.
bool g_stateGone = false;

MixerState& state() {
    static MixerState s;
    return s;
}

// Written by the device's thread, read by the main thread.
std::mutex g_reportLock;
std::vector<int> g_reports;

void onChannelFinished(int slot) {
    std::lock_guard<std::mutex> lock(g_reportLock);
    g_reports.push_back(slot);
}

// Closes the device; returns the plays that were under way.
std::vector<std::shared_ptr<SoundChannel>> closeState(MixerState& s) {
    s.pump.reset();
    if (s.open) {
        Mix_ChannelFinished(nullptr);
        Mix_HaltChannel(-1);
        detail::keepLibrariesLoaded();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    {
        std::lock_guard<std::mutex> lock(g_reportLock);
        g_reports.clear();
    }
    auto slots = std::move(s.toNotify);
    for (auto& channel : s.slots)
        if (channel) slots.push_back(std::move(channel));
    s.slots.clear();
    s.endsAlone.clear();
    s.toNotify.clear();
    s.open = false;
    s.failed = false;
    return slots;
}

MixerState::~MixerState() {
    closeState(*this);
    g_stateGone = true;
}

}  // namespace

bool AudioMixer::open() {
    if (g_stateGone) return false;
    auto& s = state();
    if (s.open) return true;
    if (s.failed) return false;
    quietSoundLibraries();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        trace(std::string("Sound: no audio (") + SDL_GetError() + "); the game stays silent");
        s.failed = true;
        return false;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    // No format changes allowed: SDL converts to the device, and every decoded
    // sample of the run keeps one format even if the device is reopened.
    if (Mix_OpenAudioDevice(FREQUENCY, AUDIO_S16SYS, OUTPUT_CHANNELS, BUFFER_FRAMES, nullptr, 0) != 0) {
        trace(std::string("Sound: cannot open the audio device (") + Mix_GetError() + "); the game stays silent");
        detail::keepLibrariesLoaded();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        s.failed = true;
        return false;
    }
    Mix_AllocateChannels(MIXING_CHANNELS);
    Mix_ChannelFinished(&onChannelFinished);
    s.slots.assign(MIXING_CHANNELS, nullptr);
    s.endsAlone.assign(MIXING_CHANNELS, 0);
    s.open = true;
    return true;
}

void AudioMixer::close() {
    if (g_stateGone) return;
    // The plays end with the device; their listeners hear the end as usual.
    for (auto& channel : closeState(state())) channel->finished(true);
}

bool AudioMixer::isOpen() { return !g_stateGone && state().open; }

int AudioMixer::activeChannels() {
    if (g_stateGone) return 0;
    takeReports();
    const auto& slots = state().slots;
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const auto& c) { return c != nullptr; }));
}

std::uint64_t AudioMixer::playsStarted() { return g_stateGone ? 0 : state().plays; }

void AudioMixer::takeReports() {
    if (g_stateGone) return;
    std::vector<int> reports;
    {
        std::lock_guard<std::mutex> lock(g_reportLock);
        reports.swap(g_reports);
    }
    auto& s = state();
    for (int slot : reports) {
        if (slot < 0 || slot >= static_cast<int>(s.slots.size()) || !s.slots[slot]) continue;
        s.toNotify.push_back(std::move(s.slots[slot]));
        s.slots[slot] = nullptr;
    }
}

void AudioMixer::pump() {
    if (g_stateGone) return;
    takeReports();
    auto& s = state();
    auto done = std::move(s.toNotify);
    s.toNotify.clear();
    for (auto& channel : done) channel->finished(true);
    // Only a play that ends by itself can report without the main thread
    // asking: endless ones (the music) end by a halt, which restarts the pump.
    bool waiting = false;
    for (std::size_t i = 0; i < s.slots.size() && !waiting; ++i) waiting = s.slots[i] && s.endsAlone[i];
    if (!waiting && s.toNotify.empty() && s.pump) s.pump->stop();
}

void AudioMixer::startPump() {
    auto& s = state();
    if (!Runtime::exists()) return;
    if (!s.pump) {
        s.pump = std::make_unique<Timer>(kPumpIntervalMs);
        s.pump->addEventListener(Timer::TIMER, [](Event&) { pump(); });
    }
    // A timer whose Runtime ended is stopped; this starts it on the new one.
    if (!s.pump->running()) s.pump->start();
}

int AudioMixer::start(const std::shared_ptr<SoundChannel>& channel, Mix_Chunk* chunk, int loops, double volume) {
    if (!open()) return -1;
    takeReports();
    auto& s = state();
    auto free = std::find(s.slots.begin(), s.slots.end(), nullptr);
    if (free == s.slots.end()) {
        trace("Sound: every mixing channel is busy; a sound is dropped");
        return -1;
    }
    const int slot = static_cast<int>(free - s.slots.begin());
    setVolume(slot, volume);
    if (Mix_PlayChannel(slot, chunk, loops) < 0) {
        trace(std::string("Sound: cannot play (") + Mix_GetError() + ")");
        return -1;
    }
    *free = channel;
    s.endsAlone[std::size_t(slot)] = loops >= 0;
    ++s.plays;
    if (loops >= 0) startPump();
    return slot;
}

void AudioMixer::halt(int slot) {
    if (!isOpen()) return;
    Mix_HaltChannel(slot);  // reports the slot at once, through the queue
    startPump();
}

void AudioMixer::setVolume(int slot, double volume) {
    if (!isOpen()) return;
    Mix_Volume(slot, static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

}  // namespace engine
