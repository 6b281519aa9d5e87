#pragma once
// A sound file that loads on a later turn of the Runtime and can be played at
// once, before its data is there: channels asked for while it loads wait and
// start together when the data arrives. That is how music starts "streaming"
// the moment it is requested, with its fades already running.
//
// Events: COMPLETE when the data is decoded, IO_ERROR when the file cannot be
// read or decoded (one trace line names the file; its channels stay silent).
// Made with std::make_shared: the load completes only while a shared owner
// holds the sound.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/storage/FileStorage.h"

namespace engine {

class SoundChannel;
class SoundSample;

class Sound : public EventDispatcher, public std::enable_shared_from_this<Sound> {
public:
    static constexpr const char* IO_ERROR = "ioError";

    Sound() = default;
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Starts loading the file (once; a second call is ignored).
    void load(Root root, std::string path);
    // Stops a load under way: the data is dropped when it arrives, and waiting
    // channels stay silent. Plays that already sound go on.
    void close();

    // A new play, `playCount` times (1 = once, SoundChannel::ENDLESS = without
    // end), each from `startMs`. Null only for a sound that failed or was closed
    // before its data arrived.
    std::shared_ptr<SoundChannel> play(double startMs = 0, int playCount = 1, double volume = 1);

    [[nodiscard]] const std::string& url() const { return _path; }
    [[nodiscard]] bool loaded() const { return _sample != nullptr; }
    [[nodiscard]] bool failed() const { return _failed; }
    [[nodiscard]] bool closed() const { return _closed; }
    [[nodiscard]] const std::shared_ptr<SoundSample>& sample() const { return _sample; }

private:
    struct Waiting {
        std::weak_ptr<SoundChannel> channel;
        int playCount;
        double startMs;
    };
    void arrived(Result<Bytes> data);

    std::string _path;
    bool _loading = false;
    bool _failed = false;
    bool _closed = false;
    std::shared_ptr<SoundSample> _sample;
    std::vector<Waiting> _waiting;
};

}  // namespace engine
