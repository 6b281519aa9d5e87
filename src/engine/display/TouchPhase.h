#pragma once
// The phases of a touch. The mouse is one touch: hover while no button is down.
namespace engine {

struct TouchPhase {
    TouchPhase() = delete;
    static constexpr const char* HOVER = "hover";
    static constexpr const char* BEGAN = "began";
    static constexpr const char* MOVED = "moved";
    static constexpr const char* STATIONARY = "stationary";
    static constexpr const char* ENDED = "ended";
};

}  // namespace engine
