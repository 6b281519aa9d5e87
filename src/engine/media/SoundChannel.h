#pragma once
// One play of a sample on the mixer: its volume, its stop, and SOUND_COMPLETE
// when the play reaches its end by itself (never after stop()).
//
// A channel may exist before its sound has data (a sound still loading): it
// then waits silently, keeps the volume it is given, and starts when the data
// arrives, unless it was stopped meanwhile. The mixer keeps a playing channel
// alive, so a play that nobody holds still runs to its end.
#include <cstdint>
#include <memory>

#include "engine/core/EventDispatcher.h"

struct Mix_Chunk;

namespace engine {

class SoundSample;

class SoundChannel : public EventDispatcher, public std::enable_shared_from_this<SoundChannel> {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";
    // A play count of at least this repeats without end.
    static constexpr int ENDLESS = 0x7fffffff;

    // A channel that waits for its data; Sound and SoundSample start it.
    explicit SoundChannel(double volume);
    ~SoundChannel() override;
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    // 0 … 1; values outside are clamped.
    [[nodiscard]] double volume() const { return _volume; }
    void setVolume(double volume);

    // Ends the play (or the wait) for good, without SOUND_COMPLETE.
    void stop();

    // Sounding now: started on the mixer and neither finished nor stopped.
    [[nodiscard]] bool playing() const { return _slot >= 0 && !_stopped; }
    // Waiting for the data of a sound that is still loading.
    [[nodiscard]] bool waiting() const { return !_begun && !_stopped; }
    [[nodiscard]] bool stopped() const { return _stopped; }

    // Starts the play of `sample`: `playCount` times in a row (1 = once,
    // ENDLESS = without end), each from `startMs`. Once only; later calls and
    // calls after stop() do nothing. Returns whether the mixer took it.
    bool begin(std::shared_ptr<const SoundSample> sample, int playCount = 1, double startMs = 0);

private:
    friend class AudioMixer;
    // The mixer reports the end of the play; `natural` is false after stop().
    void finished(bool natural);
    void release();

    double _volume;
    int _slot = -1;
    bool _begun = false;
    bool _stopped = false;
    std::shared_ptr<const SoundSample> _sample;
    // A view into the sample from the start offset; owns no samples itself.
    Mix_Chunk* _part = nullptr;
};

}  // namespace engine
