/*
 * Switches, fades and loops music, and starts effects at the scaled effect volume. The static
 * calls forward to the one instance; streamed music goes from _playRealTimeBGM(), which makes the
 * loader, to _playBGM(), which swaps the current channel, and on to _playSound() and _fade(). The
 * list of fade timers holds outgoing channels after the current one has been replaced. A paused
 * loop runs through a SoundData record, whose COMPLETE starts the timer for the next play.
 */
#include "toolkit/sound/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Timer.h"
#include "engine/media/Sound.h"
#include "engine/media/SoundChannel.h"
#include "toolkit/error/SingletonError.h"
#include "toolkit/sound/RealTimeMp3Loader.h"
#include "toolkit/sound/SoundData.h"
#include "toolkit/sound/SoundFadeTimer.h"

namespace varnholt {

namespace {
// Doesn't own the instance: set by the constructor, cleared by the destructor.
SoundManager* g_instance = nullptr;

// The instance getInstance() made itself; it lives to the end of the run.
std::unique_ptr<SoundManager>& madeOnDemand() {
    static std::unique_ptr<SoundManager> instance;
    return instance;
}
}  // namespace

SoundManager::SoundManager() {
    if (g_instance) throw SingletonError();
    g_instance = this;
}

SoundManager::~SoundManager() {
    _cancelReplay();
    // A replaced channel is held here only by its fade, so it is stopped before the list is
    // dropped; the current channel follows separately.
    for (auto& f : _fades)
        if (f->channel && f->mode == SoundFadeTimer::FADE_MODE_OUT) f->channel->stop();
    _fades.clear();
    if (_loaderBGM) _loaderBGM->dispose();
    if (_channelBGM) _channelBGM->stop();
    if (g_instance == this) g_instance = nullptr;
}

SoundManager& SoundManager::getInstance() {
    if (!g_instance) madeOnDemand() = std::make_unique<SoundManager>();
    return *g_instance;
}

void SoundManager::playRealTimeBGM(const std::string& url, bool loop) {
    getInstance()._playRealTimeBGM(url, false, loop);
}

void SoundManager::stopBGM() { getInstance()._stopBGM(); }

void SoundManager::playRealTimeFX(const std::string& url, bool loop) {
    if (getInstance()._volumeFX == 0) return;
    (void)RealTimeMp3Loader::create(url, loop, true);  // keeps itself alive while it plays
}

std::shared_ptr<engine::SoundChannel> SoundManager::playFX(const std::shared_ptr<engine::Sound>& sound, bool loop,
                                                           double startMs, int pauseS) {
    auto& self = getInstance();
    // At the default effect volume this is 0.5 × 1.4 = 0.7.
    return self._playSound(sound, self._volumeFX * FX_SOUND_VOLUME_K, loop, startMs, pauseS);
}

void SoundManager::playBGM(const std::shared_ptr<engine::Sound>& sound, bool loop) { getInstance()._playBGM(sound, loop); }

void SoundManager::setVolumeBGM(double volume) { getInstance()._setVolumeBGM(volume); }

void SoundManager::setVolumeFX(double volume) { getInstance()._volumeFX = volume; }

std::shared_ptr<engine::SoundChannel> SoundManager::_playSound(const std::shared_ptr<engine::Sound>& sound,
                                                               double volume, bool loop, double startMs, int pauseS) {
    if (!sound) return nullptr;
    if (!loop) return sound->play(startMs, 1, volume);
    if (pauseS <= 0) return sound->play(startMs, engine::SoundChannel::ENDLESS, volume);
    // Looped with a pause: one play at a time, the next one after the pause.
    auto channel = sound->play(startMs, 1, volume);
    if (!channel) return nullptr;
    // Only one paused loop is followed at a time; a former one isn't replayed once its play ends.
    if (_loopData) _loopData->dispose();
    _loopData = std::make_shared<SoundData>(sound, volume, loop, startMs, pauseS);
    _loopData->setChannel(channel);
    // Weak, because the listener is stored in the record itself and a shared pointer there would
    // keep the record alive.
    std::weak_ptr<SoundData> data = _loopData;
    _loopData->addEventListener(engine::Event::COMPLETE, [this, data](engine::Event&) {
        auto d = data.lock();
        if (!d || d != _loopData) return;
        if (_replay) _replay->stop();
        _replay = std::make_unique<engine::Timer>(d->pauseS * 1000.0, 1);
        _replay->addEventListener(engine::Timer::TIMER_COMPLETE, [this](engine::Event&) { _replayAfterPause(); });
        _replay->start();
    });
    return channel;
}

// The replay uses the music volume and becomes the music channel, so later fades and volume
// changes reach it.
void SoundManager::_replayAfterPause() {
    if (!_loopData) return;
    auto d = _loopData;
    auto channel = d->sound->play(d->startMs, 1, _volumeBGM);
    d->setChannel(channel);
    _channelBGM = channel;
}

void SoundManager::_cancelReplay() {
    // The timer may be the one whose event runs now: stop it, drop it later.
    if (_replay) _replay->stop();
    // And the looped sound asks for no further replay when its play ends.
    if (_loopData) _loopData->dispose();
    _loopData = nullptr;
}

void SoundManager::_playBGM(const std::shared_ptr<engine::Sound>& sound, bool loop) {
    // The current sound isn't restarted. A null sound, when another is current, fades the old
    // music out and leaves no channel.
    if (sound == _soundBGM) return;
    _cancelReplay();
    _soundBGM = sound;
    if (_channelBGM) _fade(_channelBGM, SoundFadeTimer::FADE_MODE_OUT);
    // Starts silent; the fade-in raises the volume from its first tick.
    _channelBGM = _playSound(sound, 0, loop, 0, 0);
    if (_channelBGM) _fade(_channelBGM, SoundFadeTimer::FADE_MODE_IN);
}

void SoundManager::_playRealTimeBGM(const std::string& url, bool forced, bool loop) {
    if (url == _urlBGM && !forced) return;
    // Remembered before the volume check, so that a later _setVolumeBGM() can start a track
    // requested during silence.
    _urlBGM = url;
    if (_volumeBGM == 0) return;
    auto loader = RealTimeMp3Loader::create(url, loop, false);
    if (_loaderBGM) _loaderBGM->dispose();
    _loaderBGM = loader;
    // Each loader has its own Sound, so a forced restart of the same address passes the equality
    // check in _playBGM().
    _playBGM(loader->sound(), loop);
}

void SoundManager::_stopBGM() {
    _cancelReplay();
    if (_channelBGM) _fade(_channelBGM, SoundFadeTimer::FADE_MODE_OUT);
    if (_loaderBGM) _loaderBGM->dispose();
    _loaderBGM = nullptr;
    // Forgetting sound and address lets the same track be requested again and keeps a volume
    // change from restarting it.
    _soundBGM = nullptr;
    _urlBGM.clear();
}

void SoundManager::_setVolumeBGM(double volume) {
    // std::clamp would let NaN through, as comparisons with it are false.
    if (std::isnan(volume)) volume = 0;
    volume = std::clamp(volume, 0.0, 1.0);
    if (volume == _volumeBGM) return;
    // Stored first, since the restart below returns early while _volumeBGM is 0.
    _volumeBGM = volume;
    if (!_urlBGM.empty()) {
        if (volume > 0) {
            _playRealTimeBGM(_urlBGM, true, true);
        } else if (_loaderBGM) {
            _loaderBGM->dispose();
            _loaderBGM = nullptr;
        }
    }
    if (_channelBGM) _channelBGM->setVolume(volume);
}

void SoundManager::_fade(const std::shared_ptr<engine::SoundChannel>& channel, const std::string& mode) {
    // Ended fades are dropped here, never inside their own events.
    std::erase_if(_fades, [](const auto& f) { return !f->running(); });
    if (mode == SoundFadeTimer::FADE_MODE_OUT) {
        // A fade-in still under way on this channel would pull the volume back
        // up between the fade-out's steps; the fade-out takes over.
        for (auto& f : _fades)
            if (f->channel == channel && f->mode == SoundFadeTimer::FADE_MODE_IN) f->stop();
    }
    auto timer = std::make_unique<SoundFadeTimer>(FADE_TICK_MS, FADE_TICKS, channel, mode);
    SoundFadeTimer* fade = timer.get();
    fade->addEventListener(engine::Timer::TIMER, [this, fade](engine::Event&) {
        if (!fade->channel) return;
        // With music volume 0.2, tick 5 gives k = 0.25: 0.05 fading in, 0.15 fading out; tick 20
        // ends at 0.2 and 0.
        const double k = static_cast<double>(fade->currentCount()) / FADE_TICKS;
        const bool in = fade->mode == SoundFadeTimer::FADE_MODE_IN;
        fade->channel->setVolume(_volumeBGM * (in ? k : 1 - k));
    });
    fade->addEventListener(engine::Timer::TIMER_COMPLETE, [fade](engine::Event&) {
        if (fade->mode != SoundFadeTimer::FADE_MODE_OUT || !fade->channel) return;
        fade->channel->stop();
        // The ended timer stays listed until the next fade; clearing the pointer gives up its
        // channel now.
        fade->channel = nullptr;
    });
    fade->start();
    _fades.push_back(std::move(timer));
}

}  // namespace varnholt
