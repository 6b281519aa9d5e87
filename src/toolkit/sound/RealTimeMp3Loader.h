#pragma once
// One streamed sound file of the application folder. Its sound exists at once
// and can be played while the file loads. A loader made for music only
// streams (the sound manager plays it on the music channel); one made for an
// effect also plays itself through the manager's effect call, keeps itself
// alive meanwhile, and disposes itself when a single play ends or the file
// cannot be loaded.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"

namespace engine {
class Sound;
class SoundChannel;
}  // namespace engine

namespace varnholt {

class RealTimeMp3Loader : public std::enable_shared_from_this<RealTimeMp3Loader> {
public:
    // `isFX`: an effect that plays itself; otherwise music, which only streams.
    [[nodiscard]] static std::shared_ptr<RealTimeMp3Loader> create(const std::string& url, bool loop = true,
                                                                   bool isFX = false);
    ~RealTimeMp3Loader();
    RealTimeMp3Loader(const RealTimeMp3Loader&) = delete;
    RealTimeMp3Loader& operator=(const RealTimeMp3Loader&) = delete;

    [[nodiscard]] const std::string& url() const { return _url; }
    [[nodiscard]] bool loop() const { return _loop; }
    [[nodiscard]] const std::shared_ptr<engine::Sound>& sound() const { return _sound; }
    // The effect's own play (null for music).
    [[nodiscard]] const std::shared_ptr<engine::SoundChannel>& channel() const { return _channel; }
    [[nodiscard]] bool disposed() const { return _disposed; }

    // Closes the stream and stops the loader's own play; at most once.
    void dispose();

    // Effect loaders that are still playing.
    [[nodiscard]] static int livingEffects();

    // Made through create().
    RealTimeMp3Loader(std::string url, bool loop, bool isFX);

private:
    void start();

    std::string _url;
    bool _loop;
    bool _isFX;
    bool _disposed = false;
    std::shared_ptr<engine::Sound> _sound;
    std::shared_ptr<engine::SoundChannel> _channel;
    engine::ListenerHandle _errorHandle;
    engine::ListenerHandle _completeHandle;
    engine::ListenerHandle _channelHandle;
};

}  // namespace varnholt
