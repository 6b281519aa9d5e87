#include "engine/media/SoundChannel.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/media/AudioMixer.h"
#include "engine/media/SoundSample.h"

namespace engine {

SoundChannel::SoundChannel(double volume) : _volume(std::clamp(volume, 0.0, 1.0)) {}

// The mixer holds a playing channel, so here the play has already ended.
SoundChannel::~SoundChannel() { release(); }

void SoundChannel::setVolume(double volume) {
    _volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0, 1.0);
    if (playing()) AudioMixer::setVolume(_slot, _volume);
}

void SoundChannel::stop() {
    if (_stopped) return;
    _stopped = true;
    if (_slot >= 0) AudioMixer::halt(_slot);
}

bool SoundChannel::begin(std::shared_ptr<const SoundSample> sample, int playCount, double startMs) {
    if (_begun || _stopped || !sample) return false;
    _begun = true;
    Mix_Chunk* chunk = sample->_chunk;
    // A start offset plays a view that begins there, on a whole sample frame.
    const std::size_t frameBytes = sizeof(std::int16_t) * AudioMixer::OUTPUT_CHANNELS;
    if (startMs > 0) {
        auto offset = static_cast<std::size_t>(startMs * AudioMixer::FREQUENCY / 1000.0) * frameBytes;
        if (offset >= chunk->alen) return false;  // starts past the end: nothing to hear
        _part = Mix_QuickLoad_RAW(chunk->abuf + offset, static_cast<Uint32>(chunk->alen - offset));
        if (!_part) return false;
        chunk = _part;
    }
    _sample = std::move(sample);
    const int loops = playCount >= ENDLESS ? -1 : std::max(playCount, 1) - 1;
    _slot = AudioMixer::start(shared_from_this(), chunk, loops, _volume);
    if (_slot < 0) {
        release();
        return false;
    }
    return true;
}

void SoundChannel::release() {
    if (_part) Mix_FreeChunk(_part);
    _part = nullptr;
    _sample.reset();
}

void SoundChannel::finished(bool natural) {
    // The device no longer reads the samples once it has reported the end.
    _slot = -1;
    release();
    const bool complete = natural && !_stopped;
    _stopped = true;
    if (complete) dispatchEventWith(SOUND_COMPLETE);
}

}  // namespace engine
