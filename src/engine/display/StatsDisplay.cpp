/*
 * Shows a frame rate and a draw-call count in a small box and refreshes the text about once a
 * second. attach() notes the starting time and frame count and registers a listener; each
 * ENTER_FRAME then compares them with the present values. The runtime and stage are held as plain
 * pointers, which detach() clears, and the destructor calls it.
 */
#include "engine/display/StatsDisplay.h"

#include <cstdio>

#include "engine/core/Runtime.h"
#include "engine/display/Quad.h"
#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

namespace engine {

StatsDisplay::StatsDisplay()
    : _back(std::make_shared<Quad>(WIDTH, HEIGHT, 0x000000)),
      _label(std::make_shared<TextField>(WIDTH - 4, HEIGHT, "", "simHei", 11, 0xFFFFFF)) {
    _back->setAlpha(0.6);
    _label->setHAlign(HAlign::LEFT);
    _label->setX(4);
    addChild(_back);
    addChild(_label);
    setTouchable(false);
}

StatsDisplay::~StatsDisplay() { detach(); }

void StatsDisplay::attach(Runtime& runtime, Stage& stage) {
    detach();
    _runtime = &runtime;
    _stage = &stage;
    _windowStartMs = runtime.nowMs();
    _windowStartFrames = stage.renderer() ? stage.renderer()->framesDrawn() : 0;
    _frameListener = runtime.addEventListener(Event::ENTER_FRAME, [this](Event&) { onFrame(); });
}

void StatsDisplay::detach() {
    // The runtime may already be gone, so the stored pointer is used only while it is still the
    // live instance.
    if (_runtime && Runtime::exists() && &Runtime::instance() == _runtime) _runtime->removeEventListener(_frameListener);
    _runtime = nullptr;
    _stage = nullptr;
}

void StatsDisplay::onFrame() {
    const Renderer* renderer = _stage ? _stage->renderer() : nullptr;
    const std::uint64_t drawn = renderer ? renderer->framesDrawn() : 0;
    if (renderer) _drawCalls = renderer->drawCalls();  // of the last frame drawn before this one
    const double now = _runtime->nowMs();
    if (now - _windowStartMs < 1000) return;
    // Divides by the real span, not by 1000: 63 frames in 1050 ms give 60.0.
    _fps = double(drawn - _windowStartFrames) * 1000.0 / (now - _windowStartMs);
    _windowStartFrames = drawn;
    _windowStartMs = now;
    char text[64];
    std::snprintf(text, sizeof text, "FPS: %.1f  DRW: %d", _fps, _drawCalls);
    _label->setText(text);
}

}  // namespace engine
