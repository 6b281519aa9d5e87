#pragma once
// Plays one WAV effect of the application folder, once, at the player's own
// volume. Every player shares one cache of decoded samples by address: the
// first play of a file reads and decodes it, every later one plays a copy of
// the cached sample at once. A file that cannot be read or decoded plays
// nothing, is not cached, and leaves one trace line.
#include <memory>
#include <string>

#include "toolkit/ds/HashMap.h"

namespace engine {
class SoundChannel;
class SoundSample;
}  // namespace engine

namespace varnholt {

class MyWavePlayer : public std::enable_shared_from_this<MyWavePlayer> {
public:
    using Cache = HashMap<std::string, std::shared_ptr<engine::SoundSample>>;

    MyWavePlayer() = default;
    MyWavePlayer(const MyWavePlayer&) = delete;
    MyWavePlayer& operator=(const MyWavePlayer&) = delete;

    // The player stays alive until its file has loaded (if it must load it).
    void playSound(const std::string& url);

    // This player's play, once it has started.
    [[nodiscard]] const std::shared_ptr<engine::SoundChannel>& channel() const { return _channel; }

    [[nodiscard]] static const Cache& cache();
    // Drops every decoded sample (tests start each case from an empty cache).
    static void clearCache();

private:
    void play(const std::shared_ptr<engine::SoundSample>& sample);

    static Cache& cacheStore();

    std::shared_ptr<engine::SoundChannel> _channel;
};

}  // namespace varnholt
