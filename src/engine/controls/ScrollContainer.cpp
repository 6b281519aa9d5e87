/*
 * Scrolls clipped content by moving an inner container opposite to the scroll positions. Drags,
 * throws, animated scrolls and the position setters all meet in setPositions, which moves the
 * content and reports the change. A touch is followed by its id from BEGAN to ENDED, and its
 * recent samples give the speed of a throw. Throws and animated scrolls share one Stepper on the
 * juggler, which calls advanceMotion until endMotion takes it off.
 */
#include "engine/controls/ScrollContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/IAnimatable.h"
#include "engine/animation/Juggler.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchPhase.h"

namespace engine {

namespace {
// Speed below which a throw has ended (px per ms).
constexpr double kStopSpeed = 0.01;
// Only the last part of a drag counts for the speed of its throw.
constexpr double kSampleWindowMs = 100;

// Without a runtime the time is 0, so all samples of a drag then carry the same time.
double nowMs() { return Runtime::exists() ? Runtime::instance().nowMs() : 0; }
}  // namespace

// The container's hold on the shared clock while a motion runs (held weakly,
// so a container that dies mid-throw simply stops).
class ScrollContainer::Stepper : public IAnimatable {
public:
    // A strong pointer here would form a cycle, as the container owns its stepper.
    explicit Stepper(std::weak_ptr<ScrollContainer> owner) : _owner(std::move(owner)) {}
    void advanceTime(double seconds) override {
        // The locked pointer keeps the container alive for the whole step, even if a SCROLL
        // listener drops the last other reference.
        if (auto o = _owner.lock())
            o->advanceMotion(seconds);
        else
            dispatchEventWith(REMOVE_FROM_JUGGLER);
    }
    void leave() { dispatchEventWith(REMOVE_FROM_JUGGLER); }

private:
    std::weak_ptr<ScrollContainer> _owner;
};

ScrollContainer::ScrollContainer() : _viewPort(std::make_shared<DisplayObjectContainer>()) {
    // The base version is called on purpose: this class's own addChild would put the view port
    // into itself.
    DisplayObjectContainer::addChild(_viewPort);
    addEventListener(DisplayEvent::TOUCH, [this](Event& e) { onTouch(static_cast<const TouchEvent&>(e)); });
    updateClip();
}

ScrollContainer::~ScrollContainer() {
    if (_stepper) _stepper->leave();
}

std::shared_ptr<DisplayObject> ScrollContainer::addChild(std::shared_ptr<DisplayObject> child) {
    return _viewPort->addChild(std::move(child));
}

void ScrollContainer::addQuickChild(std::shared_ptr<DisplayObject> child) { _viewPort->addQuickChild(std::move(child)); }

void ScrollContainer::setWidth(double v) { setSize(v, _viewHeight); }
void ScrollContainer::setHeight(double v) { setSize(_viewWidth, v); }

// Negative sizes become 0. The scroll positions are not clamped again here, even when a larger
// view lowers their maximum.
void ScrollContainer::setSize(double width, double height) {
    _viewWidth = std::max(0.0, width);
    _viewHeight = std::max(0.0, height);
    updateClip();
}

void ScrollContainer::updateClip() { setClipRect(Rectangle{0, 0, _viewWidth, _viewHeight}); }

void ScrollContainer::setHorizontalScrollPolicy(std::string policy) { _hPolicy = std::move(policy); }
void ScrollContainer::setVerticalScrollPolicy(std::string policy) { _vPolicy = std::move(policy); }

void ScrollContainer::setHorizontalScrollPosition(double v) { setPositions(v, _vPos); }
void ScrollContainer::setVerticalScrollPosition(double v) { setPositions(_hPos, v); }

// The bounds are taken in the view port's own space, so the current scroll offset does not affect
// them. Content whose right edge is at 500 in a view 300 wide gives 200.
double ScrollContainer::maxHorizontalScrollPosition() const {
    const Rectangle b = _viewPort->getBounds(_viewPort.get());
    return std::max(0.0, b.x + b.width - _viewWidth);
}

double ScrollContainer::maxVerticalScrollPosition() const {
    const Rectangle b = _viewPort->getBounds(_viewPort.get());
    return std::max(0.0, b.y + b.height - _viewHeight);
}

bool ScrollContainer::canScroll(bool horizontal) const {
    const std::string& p = horizontal ? _hPolicy : _vPolicy;
    if (p == ScrollPolicy::OFF) return false;
    // ON lets a drag start even when the content fits, though the drag's clamping then holds the
    // position at 0.
    if (p == ScrollPolicy::ON) return true;
    return (horizontal ? maxHorizontalScrollPosition() : maxVerticalScrollPosition()) > 0;
}

void ScrollContainer::setPositions(double h, double v) {
    // Setting the same positions again sends no SCROLL.
    if (h == _hPos && v == _vPos) return;
    _hPos = h;
    _vPos = v;
    // The content moves before the event goes out, so listeners already see the new place. A
    // position of 50 puts the view port at -50.
    _viewPort->setPos(-h, -v);
    dispatchEventWith(SCROLL);
}

void ScrollContainer::scrollToPosition(double horizontal, double vertical, double seconds) {
    stopScrolling();
    const double h = std::clamp(horizontal, 0.0, maxHorizontalScrollPosition());
    const double v = std::clamp(vertical, 0.0, maxVerticalScrollPosition());
    // A jump sends SCROLL if the position changes but no SCROLL_COMPLETE. Leaving here also keeps
    // a zero duration out of the division in advanceMotion.
    if (seconds <= 0) {
        setPositions(h, v);
        return;
    }
    _fromH = _hPos, _fromV = _vPos, _toH = h, _toV = v;
    _animTime = 0;
    _animDuration = seconds;
    startMotion(Motion::Animate);
}

void ScrollContainer::stopScrolling() {
    _dragging = false;
    // Forgetting the id means that the rest of a touch still held down is ignored until a new one
    // begins.
    _touchId = -1;
    _samples.clear();
    endMotion(false);
}

void ScrollContainer::startMotion(Motion motion) {
    _motion = motion;
    if (!_stepper) {
        // shared_from_this needs the container to be owned by a shared_ptr before its first motion
        // starts.
        _stepper = std::make_shared<Stepper>(std::static_pointer_cast<ScrollContainer>(shared_from_this()));
        Stage::juggler().add(_stepper);
    }
}

void ScrollContainer::endMotion(bool complete) {
    const bool wasMoving = _motion != Motion::None;
    _motion = Motion::None;
    _speedH = _speedV = 0;
    if (_stepper) {
        // The member is emptied before the event is sent, so a motion started from a listener gets
        // a stepper of its own, while the local pointer keeps the old one alive during the
        // dispatch.
        auto s = std::move(_stepper);
        s->leave();
    }
    // An interrupted motion passes false and stays silent. If a SCROLL listener has already
    // stopped the motion, wasMoving is false and no SCROLL_COMPLETE follows.
    if (wasMoving && complete) dispatchEventWith(SCROLL_COMPLETE);
}

void ScrollContainer::advanceMotion(double seconds) {
    const double ms = seconds * 1000;
    if (_motion == Motion::Animate) {
        _animTime += seconds;
        const double t = std::min(1.0, _animTime / _animDuration);
        // Fast at first, slow at the end: half of the time covers three quarters of the way.
        const double k = 1 - (1 - t) * (1 - t);  // ease out
        setPositions(_fromH + (_toH - _fromH) * k, _fromV + (_toV - _fromV) * k);
        if (t >= 1) endMotion(true);
        return;
    }
    if (_motion != Motion::Throw) return;
    // The distance covered while the speed decays exponentially over this step.
    const double decay = std::pow(DECELERATION_RATE, ms);
    // This is the integral of the decaying speed, so the path does not depend on how time is split
    // into steps. For 16 ms, decay is about 0.938 and travel about 15.5, so a speed of 1 px per ms
    // moves 15.5 px. A rate of 1 has logarithm 0 and would divide by zero, hence the plain ms.
    const double travel = std::log(DECELERATION_RATE) != 0 ? (decay - 1) / std::log(DECELERATION_RATE) : ms;
    double h = _hPos + _speedH * travel, v = _vPos + _speedV * travel;
    _speedH *= decay;
    _speedV *= decay;
    const double maxH = maxHorizontalScrollPosition(), maxV = maxVerticalScrollPosition();
    // Edges stop the motion along their axis.
    if (h < 0 || h > maxH) h = std::clamp(h, 0.0, maxH), _speedH = 0;
    if (v < 0 || v > maxV) v = std::clamp(v, 0.0, maxV), _speedV = 0;
    setPositions(h, v);
    // Exponential decay never reaches 0, so a threshold ends the throw; from 1 px per ms that
    // takes about 1150 ms. Both axes must be slow, so one stopped at its edge does not end the
    // other.
    if (std::abs(_speedH) < kStopSpeed && std::abs(_speedV) < kStopSpeed) endMotion(true);
}

void ScrollContainer::onTouch(const TouchEvent& event) {
    std::shared_ptr<Touch> touch;
    if (_touchId >= 0) {
        for (auto& t : event.touches())
            if (t->id() == _touchId) touch = t;
        // Events that do not carry the followed touch are ignored, so a second finger cannot
        // disturb the drag.
        if (!touch) return;
    } else {
        touch = event.getTouch(this, TouchPhase::BEGAN);
        if (!touch) return;
        // A touch on the content ends a motion under way and may start a drag.
        endMotion(false);
        _touchId = touch->id();
        const Point p = touch->getLocation(this);
        _startX = p.x, _startY = p.y, _startH = _hPos, _startV = _vPos;
        _dragging = false;
        _samples.assign(1, Sample{nowMs(), p.x, p.y});
        return;
    }
    const Point p = touch->getLocation(this);
    const std::string& phase = touch->phase();
    if (phase == TouchPhase::MOVED || phase == TouchPhase::ENDED) {
        const bool h = canScroll(true), v = canScroll(false);
        const double dx = p.x - _startX, dy = p.y - _startY;
        // Only movement along an axis that can scroll counts, so a sideways swipe on a purely
        // vertical list starts no drag.
        if (!_dragging && ((h && std::abs(dx) >= MINIMUM_DRAG_DISTANCE) || (v && std::abs(dy) >= MINIMUM_DRAG_DISTANCE)))
            _dragging = true;
        if (_dragging) {
            // Positions derive from the start of the touch, not from the previous event, so
            // clamping at an edge adds up no error. Moving the finger 30 px left raises the
            // position by 30.
            const double nh = h ? std::clamp(_startH - dx, 0.0, maxHorizontalScrollPosition()) : _hPos;
            const double nv = v ? std::clamp(_startV - dy, 0.0, maxVerticalScrollPosition()) : _vPos;
            setPositions(nh, nv);
        }
        const double now = nowMs();
        // Samples are also taken before the drag threshold is reached, so a short flick has some
        // to measure. The newest one always survives the pruning.
        _samples.push_back({now, p.x, p.y});
        std::erase_if(_samples, [&](const Sample& s) { return now - s.ms > kSampleWindowMs; });
    }
    if (phase != TouchPhase::ENDED) return;
    const bool dragged = _dragging;
    _touchId = -1;
    _dragging = false;
    // A single sample is left when the finger rested for longer than the window before release,
    // and then nothing is thrown.
    if (!dragged || _samples.size() < 2) return;
    const Sample& a = _samples.front();
    const Sample& b = _samples.back();
    _samples.clear();
    const double dt = b.ms - a.ms;
    if (dt <= 0) return;
    _speedH = canScroll(true) ? -(b.x - a.x) / dt : 0;
    _speedV = canScroll(false) ? -(b.y - a.y) / dt : 0;
    if (std::abs(_speedH) >= kStopSpeed || std::abs(_speedV) >= kStopSpeed) startMotion(Motion::Throw);
}

// Only the view counts, however far the content reaches beyond it.
Rectangle ScrollContainer::getBounds(const DisplayObject* targetSpace) const {
    const Rectangle own{0, 0, _viewWidth, _viewHeight};
    if (targetSpace == this) return own;
    return getTransformationMatrix(targetSpace).transformBounds(own);
}

DisplayObject* ScrollContainer::hitTest(Point local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    if (local.x < 0 || local.y < 0 || local.x >= _viewWidth || local.y >= _viewHeight) return nullptr;
    if (DisplayObject* hit = DisplayObjectContainer::hitTest(local, forTouch)) return hit;
    // Empty places between children still hit the container, so a drag can begin there.
    return this;
}

void ScrollContainer::dispose() {
    stopScrolling();
    DisplayObjectContainer::dispose();
}

}  // namespace engine
