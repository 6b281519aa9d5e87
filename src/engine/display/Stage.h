#pragma once
// The root of the display list, sized in output pixels (the window, or the
// headless surface). Attached to a Runtime it draws itself in the Render step,
// reads the mouse in the Input step and advances the shared animation clock in
// the Clock step. A headless Runtime gets a software renderer into a surface of
// the stage's size, so tests can read pixels and save frames.
//
// The Stage must go before the Runtime it is attached to (the window's renderer
// belongs to the Runtime).
#include <filesystem>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Renderer.h"
#include "engine/display/TouchPhase.h"
#include "engine/display/TouchProcessor.h"

namespace engine {

class Juggler;

class Stage : public DisplayObjectContainer {
public:
    Stage(int width, int height, std::uint32_t color = 0x000000);
    ~Stage() override;

    [[nodiscard]] int stageWidth() const { return _width; }
    [[nodiscard]] int stageHeight() const { return _height; }
    void setStageSize(int width, int height);
    [[nodiscard]] std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t rgb) { _color = rgb; }

    // Draws, reads input and runs the shared clock on the runtime's frames. Every
    // frame runs the clocks and ENTER_FRAME; only the drawing of a frame equal to
    // the last one drawn is left out.
    void attach(Runtime& runtime);
    void detach();
    [[nodiscard]] Renderer* renderer() const { return _renderer.get(); }
    // Whether the runtime's Render step draws the stage (on by default). The
    // battle simulator and benchmarks turn it off; renderFrame still draws on
    // request.
    void setRendering(bool on) { _rendering = on; }
    [[nodiscard]] bool rendering() const { return _rendering; }

    // One frame into the renderer: clear, draw the tree, present. The runtime's
    // frames draw only when the picture changed (Renderer::Present::IfChanged);
    // a frame asked for here draws by default. Returns whether it drew.
    bool renderFrame(Renderer& renderer, Renderer::Present present = Renderer::Present::Always) const;
    // Draws a frame into the stage's own renderer and saves it as PNG.
    bool saveFrame(const std::filesystem::path& path);

    // Drawn above the display list with every frame the picture changed, and
    // never itself a reason to draw one (the statistics display): not a child,
    // never touched.
    void setOverlay(std::shared_ptr<DisplayObject> overlay) { _overlay = std::move(overlay); }
    [[nodiscard]] const std::shared_ptr<DisplayObject>& overlay() const { return _overlay; }

    [[nodiscard]] TouchProcessor& touchProcessor() { return _touch; }

    // The display engine's shared animation clock (menus, UI tweens, delayed
    // calls and UI clips), advanced in the Clock step of the runtime the stage is
    // attached to, before the second tween facility (ValueTween).
    [[nodiscard]] static Juggler& juggler();

    // A window event as the runtime's input hook hands it over: the left mouse
    // button and the pointer become touch 0 (hover while no button is down).
    void handleSdlEvent(const union SDL_Event& event);

    // Outside the stage: null; over no touchable object: the stage itself.
    [[nodiscard]] DisplayObject* hitTest(Point local, bool forTouch = true) override;
    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;

private:

    int _width, _height;
    std::uint32_t _color;
    TouchProcessor _touch{*this};
    std::unique_ptr<Renderer> _renderer;
    std::shared_ptr<DisplayObject> _overlay;
    Runtime* _runtime = nullptr;
    PhaseHandle _renderHandle, _inputHandle, _clockHandle, _sdlHandle;
    bool _mouseDown = false;
    bool _rendering = true;
};

}  // namespace engine
