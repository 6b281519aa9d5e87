#pragma once
// The timer of one music fade: it carries the channel it fades and whether it
// fades in or out. The sound manager sets the volume at each tick.
#include <memory>
#include <string>

#include "engine/core/Timer.h"

namespace engine {
class SoundChannel;
}

namespace varnholt {

class SoundFadeTimer : public engine::Timer {
public:
    static inline const std::string FADE_MODE_IN = "FADE_MODE_IN";
    static inline const std::string FADE_MODE_OUT = "FADE_MODE_OUT";

    SoundFadeTimer(double delayMs, int repeatCount, std::shared_ptr<engine::SoundChannel> channel, std::string mode)
        : engine::Timer(delayMs, repeatCount), channel(std::move(channel)), mode(std::move(mode)) {}

    // Cleared when a fade-out has ended and stopped it.
    std::shared_ptr<engine::SoundChannel> channel;
    std::string mode;
};

}  // namespace varnholt
