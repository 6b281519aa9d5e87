/*
 * Loads a file's bytes asynchronously, decodes them into one shared sample and starts plays from
 * it. Plays requested earlier queue up until arrived() either starts them or drops them on
 * failure, and only then sends the event.
 */
#include "engine/media/Sound.h"

#include "engine/core/Trace.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/SoundChannel.h"
#include "engine/media/SoundSample.h"

namespace engine {

void Sound::load(Root root, std::string path) {
    if (_loading || _sample || _failed || _closed) return;
    _loading = true;
    _path = path;
    // A weak reference keeps the pending read from holding the sound alive; if its owners let go,
    // the result is ignored.
    std::weak_ptr<Sound> weak = weak_from_this();
    FileStorage::readBytesAsync(root, std::move(path), [weak](Result<Bytes> data) {
        if (auto self = weak.lock()) self->arrived(std::move(data));
    });
}

void Sound::arrived(Result<Bytes> data) {
    _loading = false;
    if (_closed) return;
    std::string problem;
    bool quiet = false;
    if (!data) {
        problem = "cannot read " + _path + ": " + data.error();
    } else if (auto sample = SoundSample::decode(*data)) {
        _sample = std::move(*sample);
    } else {
        problem = "cannot decode " + _path + ": " + sample.error();
        // Without a device every sound fails to decode; the mixer said so once.
        quiet = !AudioMixer::open();
    }
    // The list is emptied before any event goes out, so listeners never see old entries.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    if (!_sample) {
        if (!quiet) trace("Sound: " + problem);
        _failed = true;
        dispatchEventWith(IO_ERROR, false, problem);
        return;
    }
    for (auto& w : waiting)
        if (auto channel = w.channel.lock()) channel->begin(_sample, w.playCount, w.startMs);
    dispatchEventWith(Event::COMPLETE);
}

// A sample that is already decoded is kept, so play() still works after closing.
void Sound::close() {
    _closed = true;
    _waiting.clear();
}

std::shared_ptr<SoundChannel> Sound::play(double startMs, int playCount, double volume) {
    if (_sample) {
        auto channel = std::make_shared<SoundChannel>(volume);
        // The result is not checked: the caller gets a channel even when the mixer refuses the
        // play.
        channel->begin(_sample, playCount, startMs);
        return channel;
    }
    if (_failed || _closed) return nullptr;
    auto channel = std::make_shared<SoundChannel>(volume);
    // Only a weak reference is queued, so a waiting channel that its caller drops never starts.
    _waiting.push_back(Waiting{channel, playCount, startMs});
    return channel;
}

}  // namespace engine
