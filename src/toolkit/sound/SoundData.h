#pragma once
// A sound looped with a pause between its plays: one play at a time, each
// announced by this record's COMPLETE when it ends, until the record is disposed.
#include <memory>

#include "engine/core/EventDispatcher.h"

namespace engine {
class Sound;
class SoundChannel;
}  // namespace engine

namespace varnholt {

class SoundData : public engine::EventDispatcher {
public:
    SoundData(std::shared_ptr<engine::Sound> sound, double volume, bool loop, double startMs, int pauseS);
    ~SoundData() override;
    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;

    // Follows a new play: its end becomes this record's COMPLETE.
    void setChannel(std::shared_ptr<engine::SoundChannel> channel);
    void dispose();

    std::shared_ptr<engine::SoundChannel> channel;
    std::shared_ptr<engine::Sound> sound;
    double volume;
    bool loop;
    double startMs;
    int pauseS;

private:
    engine::ListenerHandle _completeHandle;
    bool _disposed = false;
};

}  // namespace varnholt
