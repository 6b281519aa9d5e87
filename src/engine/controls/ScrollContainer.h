#pragma once
// A scrolling area: its content (the view port) is clipped to width × height
// and moved by the scroll positions. The player drags it and throws it: on
// release with speed the content keeps moving, slows down and stops inside the
// bounds. Each axis has a policy (AUTO scrolls when the content is larger than
// the view, ON always, OFF never). Every change of a scroll position sends
// SCROLL; a throw or an animated scroll that ends sends SCROLL_COMPLETE.
//
// addChild and addQuickChild put objects into the content, not beside it.
// Motions run on the display engine's shared clock (Stage::juggler()), so tests
// drive them with the runtime's advance(ms); the speed of a throw is measured
// on the runtime's millisecond clock.
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"

namespace engine {

struct ScrollPolicy {
    ScrollPolicy() = delete;
    static constexpr const char* AUTO = "auto";
    static constexpr const char* ON = "on";
    static constexpr const char* OFF = "off";
};

class ScrollContainer : public DisplayObjectContainer {
public:
    static constexpr const char* SCROLL = "scroll";
    static constexpr const char* SCROLL_COMPLETE = "scrollComplete";
    // Pixels a touch must move before the content follows (taps on rows stay taps).
    static constexpr double MINIMUM_DRAG_DISTANCE = 4;
    // Fraction of its speed a throw keeps per millisecond.
    static constexpr double DECELERATION_RATE = 0.996;

    ScrollContainer();
    ~ScrollContainer() override;

    // The content; its children are what scrolls.
    [[nodiscard]] const std::shared_ptr<DisplayObjectContainer>& viewPort() const { return _viewPort; }
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child) override;
    void addQuickChild(std::shared_ptr<DisplayObject> child) override;

    // The visible area (sizes, never scales).
    void setWidth(double v) override;
    void setHeight(double v) override;
    void setSize(double width, double height);
    [[nodiscard]] double viewWidth() const { return _viewWidth; }
    [[nodiscard]] double viewHeight() const { return _viewHeight; }

    [[nodiscard]] const std::string& horizontalScrollPolicy() const { return _hPolicy; }
    void setHorizontalScrollPolicy(std::string policy);
    [[nodiscard]] const std::string& verticalScrollPolicy() const { return _vPolicy; }
    void setVerticalScrollPolicy(std::string policy);

    [[nodiscard]] double horizontalScrollPosition() const { return _hPos; }
    [[nodiscard]] double verticalScrollPosition() const { return _vPos; }
    // Set at once (a motion under way goes on from there); no clamping, as a
    // program may place the content anywhere.
    void setHorizontalScrollPosition(double v);
    void setVerticalScrollPosition(double v);
    // Content extent beyond the view (0 when it fits), measured now.
    [[nodiscard]] double maxHorizontalScrollPosition() const;
    [[nodiscard]] double maxVerticalScrollPosition() const;

    // Moves to the position in `seconds` (0: at once), clamped to the bounds.
    void scrollToPosition(double horizontal, double vertical, double seconds = 0);
    // Ends a throw, an animated scroll or a drag under way; the content stays where it is.
    void stopScrolling();
    [[nodiscard]] bool isScrolling() const { return _motion != Motion::None; }
    [[nodiscard]] bool isDragging() const { return _dragging; }

    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
    [[nodiscard]] DisplayObject* hitTest(Point local, bool forTouch = true) override;
    void dispose() override;

private:
    class Stepper;
    enum class Motion { None, Throw, Animate };
    [[nodiscard]] bool canScroll(bool horizontal) const;
    void onTouch(const class TouchEvent& event);
    void setPositions(double h, double v);
    void startMotion(Motion motion);
    void advanceMotion(double seconds);
    void endMotion(bool complete);
    void updateClip();

    std::shared_ptr<DisplayObjectContainer> _viewPort;
    double _viewWidth = 0, _viewHeight = 0;
    std::string _hPolicy = ScrollPolicy::AUTO, _vPolicy = ScrollPolicy::AUTO;
    double _hPos = 0, _vPos = 0;

    // Drag.
    int _touchId = -1;
    bool _dragging = false;
    double _startX = 0, _startY = 0, _startH = 0, _startV = 0;
    struct Sample {
        double ms, x, y;
    };
    std::vector<Sample> _samples;

    // Motion.
    Motion _motion = Motion::None;
    double _speedH = 0, _speedV = 0;  // px per ms
    double _fromH = 0, _fromV = 0, _toH = 0, _toV = 0, _animTime = 0, _animDuration = 0;
    std::shared_ptr<Stepper> _stepper;
};

}  // namespace engine
