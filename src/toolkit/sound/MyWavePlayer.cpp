/*
 * Looks a sample up in the shared cache and plays it, or loads, decodes and caches it first. A
 * cached sound starts within playSound(); otherwise the load callback starts it, so channel() of a
 * new player is null until then.
 */
#include "toolkit/sound/MyWavePlayer.h"

#include "engine/core/Trace.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/SoundChannel.h"
#include "engine/media/SoundSample.h"
#include "toolkit/sound/WavUrlLoader.h"

namespace varnholt {

MyWavePlayer::Cache& MyWavePlayer::cacheStore() {
    static Cache cache(false);
    return cache;
}

const MyWavePlayer::Cache& MyWavePlayer::cache() { return cacheStore(); }

void MyWavePlayer::clearCache() { cacheStore().clear(); }

void MyWavePlayer::playSound(const std::string& url) {
    if (auto cached = cacheStore().getValue(url)) {
        play(cached);
        return;
    }
    // The callback's copy keeps the player alive during the load. shared_from_this() throws
    // std::bad_weak_ptr unless a shared_ptr owns the player, hence make_shared at the callers.
    auto self = shared_from_this();
    WavUrlLoader(url).load([self](const std::string& res, engine::Result<engine::Bytes> data) {
        if (!data) {
            engine::trace("Sound: cannot read " + res + ": " + data.error());
            return;
        }
        auto sample = engine::SoundSample::decode(*data);
        if (!sample) {
            // Without a device every sound fails alike; the mixer said so once.
            if (engine::AudioMixer::open()) engine::trace("Sound: cannot decode " + res + ": " + sample.error());
            return;
        }
        // Two players that loaded the same file at once keep the first sample.
        auto& cache = cacheStore();
        if (!cache.containsKey(res)) cache.add(res, *sample);
        self->play(cache.getValue(res));
    });
}

// 1.0 is passed whatever the effect volume is; GameSound checks that volume for 0 beforehand.
void MyWavePlayer::play(const std::shared_ptr<engine::SoundSample>& sample) { _channel = sample->play(1.0); }

}  // namespace varnholt
