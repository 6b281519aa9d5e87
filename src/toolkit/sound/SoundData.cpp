/*
 * Listens to the channel of the current play and passes its end on as COMPLETE; a later
 * setChannel() moves the listening to the next play.
 */
#include "toolkit/sound/SoundData.h"

#include "engine/media/Sound.h"
#include "engine/media/SoundChannel.h"

namespace varnholt {

SoundData::SoundData(std::shared_ptr<engine::Sound> sound, double volume, bool loop, double startMs, int pauseS)
    : sound(std::move(sound)), volume(volume), loop(loop), startMs(startMs), pauseS(pauseS) {}

SoundData::~SoundData() { dispose(); }

void SoundData::setChannel(std::shared_ptr<engine::SoundChannel> next) {
    // Detached first, so the former play's end isn't announced any more.
    if (channel) channel->removeEventListener(_completeHandle);
    channel = std::move(next);
    if (!channel || _disposed) return;
    _completeHandle = channel->addEventListener(engine::SoundChannel::SOUND_COMPLETE,
                                                [this](engine::Event&) { dispatchEventWith(engine::Event::COMPLETE); });
}

// Ends only the announcements: the channel isn't stopped here and may play on.
void SoundData::dispose() {
    if (_disposed) return;
    _disposed = true;
    if (channel) channel->removeEventListener(_completeHandle);
}

}  // namespace varnholt
