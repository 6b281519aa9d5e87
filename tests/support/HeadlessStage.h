#pragma once
// The headless renderer fixture: a headless Runtime with a Stage attached to it,
// drawn by SDL's software renderer into a surface. Tests build a tiny scene,
// call frame() and read pixels; time moves only through runtime.advance(ms).
// Set VARNHOLT_FRAME_DIR to keep every saved frame as a PNG for looking at.
#include <memory>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/display/Color.h"
#include "engine/display/Pixels.h"
#include "engine/display/Stage.h"

namespace vtest {

class HeadlessStage {
public:
    explicit HeadlessStage(int width = 64, int height = 64, std::uint32_t color = 0x000000);
    ~HeadlessStage();

    engine::Runtime& runtime() { return *_runtime; }
    engine::Stage& stage() { return *_stage; }
    [[nodiscard]] const std::shared_ptr<engine::Stage>& stagePtr() const { return _stage; }

    // Draws a frame now and returns its pixels.
    engine::Pixels frame();
    // Draws a frame now and returns one pixel.
    engine::Color pixel(int x, int y);
    // Saves the last drawn frame as <name>.png under VARNHOLT_FRAME_DIR (nothing when unset).
    void keep(const std::string& name);

private:
    std::unique_ptr<engine::Runtime> _runtime;
    std::shared_ptr<engine::Stage> _stage;
};

}  // namespace vtest
