#pragma once
// The development builds' statistics display: the frames drawn in the last
// second and the draw calls of the last frame drawn, on one line in a small
// box (the shell puts it in the stage's bottom-right corner, where no screen
// has text to read). It looks once a frame (ENTER_FRAME) at the stage's
// renderer, which counts the frames it drew. The shell makes it the stage's
// overlay: drawn with the frames whose picture changed and never a reason to
// draw one, so a still screen draws nothing and the display keeps the figure
// of the last frame drawn. It takes no touches.
#include <cstdint>
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {

class Quad;
class Runtime;
class Stage;
class TextField;

class StatsDisplay : public Sprite {
public:
    static constexpr int WIDTH = 104, HEIGHT = 14;

    StatsDisplay();
    ~StatsDisplay() override;

    // Starts counting on the runtime; the stage's renderer gives the draw calls.
    void attach(Runtime& runtime, Stage& stage);
    void detach();

    [[nodiscard]] double fps() const { return _fps; }
    [[nodiscard]] int drawCalls() const { return _drawCalls; }
    [[nodiscard]] const std::shared_ptr<TextField>& label() const { return _label; }

private:
    void onFrame();

    std::shared_ptr<Quad> _back;
    std::shared_ptr<TextField> _label;
    Runtime* _runtime = nullptr;
    Stage* _stage = nullptr;
    ListenerHandle _frameListener;
    double _windowStartMs = 0;
    std::uint64_t _windowStartFrames = 0;
    double _fps = 0;
    int _drawCalls = 0;
};

}  // namespace engine
