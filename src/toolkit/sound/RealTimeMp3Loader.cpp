#include "toolkit/sound/RealTimeMp3Loader.h"

#include <unordered_set>

#include "engine/media/Sound.h"
#include "engine/media/SoundChannel.h"
#include "toolkit/sound/SoundManager.h"

namespace varnholt {

namespace {
// Effects play on their own: this keeps each alive until it disposes itself.
std::unordered_set<std::shared_ptr<RealTimeMp3Loader>>& playingEffects() {
    static std::unordered_set<std::shared_ptr<RealTimeMp3Loader>> set;
    return set;
}
}  // namespace

std::shared_ptr<RealTimeMp3Loader> RealTimeMp3Loader::create(const std::string& url, bool loop, bool isFX) {
    auto loader = std::make_shared<RealTimeMp3Loader>(url, loop, isFX);
    loader->start();
    return loader;
}

RealTimeMp3Loader::RealTimeMp3Loader(std::string url, bool loop, bool isFX)
    : _url(std::move(url)), _loop(loop), _isFX(isFX), _sound(std::make_shared<engine::Sound>()) {}

// A loader being destroyed is no longer among the playing effects, or that
// set itself is going (an effect still playing at exit): it must not be
// walked then, only the sound is closed.
RealTimeMp3Loader::~RealTimeMp3Loader() {
    _isFX = false;
    dispose();
}

int RealTimeMp3Loader::livingEffects() { return static_cast<int>(playingEffects().size()); }

void RealTimeMp3Loader::start() {
    auto self = weak_from_this();
    _errorHandle = _sound->addEventListener(engine::Sound::IO_ERROR, self, [this](engine::Event&) { dispose(); });
    // Once the whole file is there, nothing more can go wrong with the load.
    _completeHandle = _sound->addEventListener(engine::Event::COMPLETE, self, [this](engine::Event&) {
        _sound->removeEventListener(_errorHandle);
        _sound->removeEventListener(_completeHandle);
    });
    _sound->load(engine::Root::Application, _url);
    if (!_isFX) return;
    playingEffects().insert(shared_from_this());
    _channel = SoundManager::playFX(_sound, _loop);
    if (_channel && !_loop)
        _channelHandle = _channel->addEventListener(engine::SoundChannel::SOUND_COMPLETE, self,
                                                    [this](engine::Event&) { dispose(); });
    if (!_channel) dispose();
}

void RealTimeMp3Loader::dispose() {
    if (_disposed) return;
    _disposed = true;
    _sound->removeEventListener(_errorHandle);
    _sound->removeEventListener(_completeHandle);
    _sound->close();
    if (_channel) {
        _channel->removeEventListener(_channelHandle);
        _channel->stop();
    }
    // Last: this may drop the final reference to the loader.
    if (_isFX) {
        auto& set = playingEffects();
        for (auto it = set.begin(); it != set.end(); ++it)
            if (it->get() == this) {
                auto keep = *it;  // outlives the erase, dies at the end of this scope
                set.erase(it);
                return;
            }
    }
}

}  // namespace varnholt
