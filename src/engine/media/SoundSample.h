#pragma once
// Decoded audio in the mixer's output format, immutable and shared: every play
// is a new SoundChannel over the same samples, so one decoded effect can sound
// many times at once.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Result.h"
#include "engine/storage/FileStorage.h"

struct Mix_Chunk;

namespace engine {

class SoundChannel;

class SoundSample : public std::enable_shared_from_this<SoundSample> {
public:
    // Decodes a sound file's bytes (WAV, OGG or MP3, recognised by content,
    // not by name). Opens the mixer if needed; fails when it cannot open.
    [[nodiscard]] static Result<std::shared_ptr<SoundSample>> decode(const Bytes& data);

    ~SoundSample();
    SoundSample(const SoundSample&) = delete;
    SoundSample& operator=(const SoundSample&) = delete;

    [[nodiscard]] double lengthMs() const;
    [[nodiscard]] std::size_t byteLength() const;

    // A new play of a copy: see SoundChannel::begin. Null when the mixer
    // refused it (no free channel, no device).
    std::shared_ptr<SoundChannel> play(double volume, int playCount = 1, double startMs = 0) const;

private:
    friend class SoundChannel;
    explicit SoundSample(Mix_Chunk* chunk) : _chunk(chunk) {}

    Mix_Chunk* _chunk;
};

}  // namespace engine
