#include "engine/display/Stage.h"

#include <SDL.h>

#include "engine/animation/Juggler.h"
#include "engine/animation/ValueTween.h"
#include "engine/core/Trace.h"
#include "engine/display/Color.h"
#include "engine/display/Renderer.h"
#include "engine/display/TouchPhase.h"
#include "engine/native/BackKey.h"

namespace engine {

Stage::Stage(int width, int height, std::uint32_t color) : _width(width), _height(height), _color(color) {}

Stage::~Stage() { detach(); }

Juggler& Stage::juggler() {
    static Juggler shared;
    return shared;
}

void Stage::setStageSize(int width, int height) {
    _width = width;
    _height = height;
}

void Stage::attach(Runtime& runtime) {
    detach();
    _runtime = &runtime;
    if (runtime.renderer()) {
        _renderer = std::make_unique<Renderer>(runtime.renderer());
        _width = _renderer->width();
        _height = _renderer->height();
        // The stage keeps the size it started with: a resized window scales the
        // whole frame (letterboxed) instead of cropping or stretching it.
        _renderer->fixOutputSize(_width, _height);
    } else if (runtime.window()) {
        // Drawn in software, shown through the window's surface; its size is the window's at the start.
        _renderer = Renderer::createForWindow(runtime.window());
        if (_renderer) {
            _width = _renderer->width();
            _height = _renderer->height();
        }
    }
    if (!_renderer) _renderer = Renderer::createHeadless(_width, _height);
    _clockHandle = runtime.addPhaseHandler(FramePhase::Clock, [](double elapsedMs) {
        juggler().advanceTime(elapsedMs / 1000);
        ValueTween::advance(elapsedMs / 1000);
    });
    _inputHandle = runtime.addPhaseHandler(FramePhase::Input, [this](double) { _touch.process(_runtime->nowMs()); });
    _sdlHandle = runtime.addSdlEventHook([this](const SDL_Event& e) { handleSdlEvent(e); });
    _renderHandle = runtime.addPhaseHandler(FramePhase::Render, [this](double) {
        if (_renderer && _rendering) renderFrame(*_renderer, Renderer::Present::IfChanged);
    });
}

void Stage::detach() {
    if (!_runtime) return;
    if (Runtime::exists() && &Runtime::instance() == _runtime) {
        _runtime->removePhaseHandler(_inputHandle);
        _runtime->removePhaseHandler(_renderHandle);
        _runtime->removePhaseHandler(_clockHandle);
        _runtime->removeSdlEventHook(_sdlHandle);
    }
    _renderer.reset();
    _runtime = nullptr;
    // What the shared clock holds belongs to this stage's run.
    juggler().purge();
}

bool Stage::renderFrame(Renderer& renderer, Renderer::Present present) const {
    renderer.begin(Color::rgb(_color));
    RenderState state;
    for (auto& c : children()) {
        if (!c->visible() || c->alpha() <= 0) continue;
        c->renderAsChild(renderer, state);
    }
    if (_overlay && _overlay->visible() && _overlay->alpha() > 0) {
        renderer.beginOverlay();
        _overlay->renderAsChild(renderer, state);
    }
    return renderer.end(present);
}

bool Stage::saveFrame(const std::filesystem::path& path) {
    if (!_renderer) _renderer = Renderer::createHeadless(_width, _height);
    if (!_renderer) return false;
    renderFrame(*_renderer);
    return _renderer->savePng(path);
}

DisplayObject* Stage::hitTest(Point local, bool forTouch) {
    if (local.x < 0 || local.y < 0 || local.x >= _width || local.y >= _height) return nullptr;
    DisplayObject* hit = DisplayObjectContainer::hitTest(local, forTouch);
    return hit ? hit : this;
}

Rectangle Stage::getBounds(const DisplayObject* targetSpace) const {
    if (targetSpace == this || targetSpace == nullptr) return {0, 0, double(_width), double(_height)};
    return getTransformationMatrix(targetSpace).transformBounds({0, 0, double(_width), double(_height)});
}

void Stage::handleSdlEvent(const SDL_Event& e) {
    // The window's picture may be gone (exposed, resized, shown again) or the
    // device lost its textures: the next frame draws even if nothing moved.
    if (_renderer && (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_TARGETS_RESET ||
                      e.type == SDL_RENDER_DEVICE_RESET))
        _renderer->invalidate();
    // A game that stands still (frame rate 0) draws no frame: a window
    // uncovered meanwhile shows the last one again at once, drawn from the
    // display list as it stands, with no clock advanced.
    if (_renderer && _rendering && _runtime && _runtime->frameRate() <= 0 && e.type == SDL_WINDOWEVENT &&
        e.window.event == SDL_WINDOWEVENT_EXPOSED)
        renderFrame(*_renderer, Renderer::Present::IfChanged);
    // Window points to output pixels (they differ on high-density screens).
    auto toStage = [&](int wx, int wy, double& sx, double& sy) {
        sx = wx;
        sy = wy;
        if (_renderer && _renderer->windowPointToOutput(wx, wy, sx, sy)) return;
        // With a fixed output size the window's positions arrive in stage pixels.
        if (!_runtime || !_runtime->window() || !_renderer || _renderer->outputSizeFixed()) return;
        int ww = 0, wh = 0;
        SDL_GetWindowSize(_runtime->window(), &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = wx * double(_renderer->width()) / ww;
            sy = wy * double(_renderer->height()) / wh;
        }
    };
    double x = 0, y = 0;
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            toStage(e.button.x, e.button.y, x, y);
            _mouseDown = true;
            _touch.enqueue(0, TouchPhase::BEGAN, x, y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !_mouseDown) break;
            toStage(e.button.x, e.button.y, x, y);
            _mouseDown = false;
            _touch.enqueue(0, TouchPhase::ENDED, x, y);
            // The mouse stays over the stage: it hovers again.
            _touch.enqueue(0, TouchPhase::HOVER, x, y);
            break;
        case SDL_MOUSEMOTION:
            toStage(e.motion.x, e.motion.y, x, y);
            _touch.enqueue(0, _mouseDown ? TouchPhase::MOVED : TouchPhase::HOVER, x, y);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_LEAVE && !_mouseDown) _touch.enqueue(0, TouchPhase::HOVER, -1, -1);
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && _renderer && !_renderer->outputSizeFixed()) {
                _width = _renderer->width();
                _height = _renderer->height();
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && _mouseDown) {
                _mouseDown = false;
                _touch.cancelTouches();
            }
            break;
        case SDL_KEYDOWN:
            // Escape on the desktop is the phones' back key.
            if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && e.key.repeat == 0)
                BackKey::press();
            else if (e.key.repeat == 0 && e.key.keysym.sym > 0 && e.key.keysym.sym < 128)
                dispatchEventWith(Event::KEY_DOWN, false, static_cast<int>(e.key.keysym.sym));
            break;
        default:
            break;
    }
}

}  // namespace engine
