#pragma once
// What the two button classes share about a press: where and when it began, and
// the long-press repeat. The repeat check runs on every displayed frame (the
// runtime's EnterFrame phase) from the start of a press to its reset: once the
// press is more than 500 ms old, every second frame dispatches TRIGGERED with
// ButtonTrigger{isHover = true} on the button.
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/display/Point.h"
#include "engine/display/Rectangle.h"

namespace engine {
class DisplayObject;
class Touch;
}  // namespace engine

namespace varnholt::detail {

class ButtonPress {
public:
    static constexpr double REPEAT_AFTER_MS = 500;
    static constexpr int FRAMES_PER_REPEAT = 2;

    ButtonPress() = default;
    ~ButtonPress() { stopRepeat(); }
    ButtonPress(const ButtonPress&) = delete;
    ButtonPress& operator=(const ButtonPress&) = delete;

    // A press begins at the touch's stage point; with long press on, the repeat check starts.
    void begin(const engine::Touch& touch, const std::shared_ptr<engine::DisplayObject>& button);
    void end();
    [[nodiscard]] bool isDown() const { return _down; }
    [[nodiscard]] engine::Point start() const { return _start; }
    [[nodiscard]] std::int64_t startTimeMs() const { return _startTime; }

    [[nodiscard]] bool longPress() const { return _longPress; }
    // Off also stops a repeat under way.
    void setLongPress(bool on);

    // Whether a stage point is more than `limit` from the start along x or y, or
    // outside the button's stage bounds grown by `limit`.
    [[nodiscard]] bool draggedTooFar(const engine::DisplayObject& button, double x, double y, double limit) const;
    [[nodiscard]] static bool insideGrown(const engine::DisplayObject& button, double x, double y, double limit);

private:
    void stopRepeat();

    bool _down = false;
    engine::Point _start;
    std::int64_t _startTime = 0;
    int _frames = 0;
    bool _longPress = false;
    engine::PhaseHandle _repeat;
    bool _repeating = false;
};

}  // namespace varnholt::detail
