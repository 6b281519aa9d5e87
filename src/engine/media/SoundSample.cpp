/*
 * Decodes a whole sound file in memory into a mixer chunk, which the sample owns and any number of
 * channels can play. The device has to be open before decoding, since SDL_mixer converts to its
 * output format.
 */
#include "engine/media/SoundSample.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/media/AudioMixer.h"
#include "engine/media/SoundChannel.h"

namespace engine {

Result<std::shared_ptr<SoundSample>> SoundSample::decode(const Bytes& data) {
    if (data.empty()) return Error{"the file is empty"};
    if (!AudioMixer::open()) return Error{"there is no audio device"};
    // The reader does not copy the bytes, so data must outlive the load call below.
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
    if (!rw) return Error{SDL_GetError()};
    // The format is told by the content (freesrc = 1 closes the reader).
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk) return Error{Mix_GetError()};
    if (chunk->alen == 0) {
        Mix_FreeChunk(chunk);
        return Error{"the file holds no samples"};
    }
    return std::shared_ptr<SoundSample>(new SoundSample(chunk));
}

SoundSample::~SoundSample() { Mix_FreeChunk(_chunk); }

std::size_t SoundSample::byteLength() const { return _chunk->alen; }

double SoundSample::lengthMs() const {
    const double frameBytes = sizeof(std::int16_t) * AudioMixer::OUTPUT_CHANNELS;
    // For example, 176400 bytes at 4 bytes a frame are 44100 frames, so 1000 ms.
    return _chunk->alen / frameBytes * 1000.0 / AudioMixer::FREQUENCY;
}

std::shared_ptr<SoundChannel> SoundSample::play(double volume, int playCount, double startMs) const {
    auto channel = std::make_shared<SoundChannel>(volume);
    // The channel shares ownership of this sample while it plays, so the chunk outlasts the play.
    if (!channel->begin(shared_from_this(), playCount, startMs)) return nullptr;
    return channel;
}

}  // namespace engine
