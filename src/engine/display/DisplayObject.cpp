/*
 * Keeps an object's placement and look, and turns them into matrices, bounds tests and render
 * state. Setters that affect drawing end in setRequiresRedraw(), which climbs the parents so that
 * flattened ones record again; the transform setters also mark the local matrix stale. That matrix
 * is rebuilt on the next read, and conversions between spaces multiply such matrices along the
 * parent chain. The animation helpers put tweens on the shared juggler, which reach the properties
 * by name through tweenGet() and tweenSet().
 */
#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/Juggler.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/FragmentFilter.h"
#include "engine/display/Renderer.h"
#include "engine/display/Stage.h"

namespace engine {

namespace {
// Folds an angle into (-π, π]. fmod keeps the sign and leaves a value strictly between -2π and 2π,
// so one correction is enough: 1.5π becomes -0.5π, and -1.5π becomes 0.5π. NaN and infinity give
// 0.
double normalizeAngle(double a) {
    constexpr double twoPi = 2 * std::numbers::pi;
    if (!std::isfinite(a)) return 0;
    a = std::fmod(a, twoPi);
    if (a <= -std::numbers::pi) a += twoPi;
    if (a > std::numbers::pi) a -= twoPi;
    return a;
}
}  // namespace

// Pulse of playScaleTween: to this factor of the scale and back, each way in that time.
constexpr double kPulseFactor = 1.1;
constexpr double kPulseSeconds = 0.5;

// What the pulse and slide helpers must remember between calls: the scale to restore when the
// pulse stops, and the end point that a later slide adds to. A pointer here can outlast its
// tween's time on the juggler, so being set does not mean running.
struct DisplayObject::Tweens {
    std::shared_ptr<Tween> pulse;
    double pulseScaleX = 1, pulseScaleY = 1;
    std::shared_ptr<Tween> slide;
    double slideToX = 0, slideToY = 0;
};

// Constructor and destructor are defined here because the unique_ptr member can delete Tweens only
// where that type is complete.
DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;

// Only this object's matrix goes stale: descendants cache just their own local matrix, so moving a
// parent needs no walk down the tree.
void DisplayObject::transformChanged() {
    _matrixDirty = true;
    setRequiresRedraw();
}

void DisplayObject::setX(double v) {
    if (_x == v) return;
    _x = v;
    transformChanged();
}
void DisplayObject::setY(double v) {
    if (_y == v) return;
    _y = v;
    transformChanged();
}
void DisplayObject::setPos(double x, double y) {
    _x = x;
    _y = y;
    transformChanged();
}
void DisplayObject::setPivotX(double v) {
    _pivotX = v;
    transformChanged();
}
void DisplayObject::setPivotY(double v) {
    _pivotY = v;
    transformChanged();
}
void DisplayObject::setScaleX(double v) {
    _scaleX = v;
    transformChanged();
}
void DisplayObject::setScaleY(double v) {
    _scaleY = v;
    transformChanged();
}
void DisplayObject::setScale(double v) {
    _scaleX = _scaleY = v;
    transformChanged();
}
void DisplayObject::setRotation(double radians) {
    _rotation = normalizeAngle(radians);
    transformChanged();
}

// Without a parent the target is null, the space above the root, so this object's own scale still
// counts in the result.
double DisplayObject::width() const { return getBounds(_parent).width; }
double DisplayObject::height() const { return getBounds(_parent).height; }

void DisplayObject::setWidth(double v) {
    // From a scale of 0 the unscaled size is unknown: measure at scale 1 first.
    if (_scaleX == 0) setScaleX(1);
    double w = width();
    // Scales by the ratio of wanted to measured size: at scale 2 and width 100, asking for 50
    // gives 2 * 50 / 100 = 1. An object with no width keeps its scale, as the ratio would divide
    // by zero.
    if (w != 0) setScaleX(_scaleX * v / w);
}

void DisplayObject::setHeight(double v) {
    if (_scaleY == 0) setScaleY(1);
    double h = height();
    if (h != 0) setScaleY(_scaleY * v / h);
}

void DisplayObject::setAlpha(double v) {
    _alpha = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 1.0;
    setRequiresRedraw();
}
void DisplayObject::setVisible(bool v) {
    _visible = v;
    setRequiresRedraw();
}
void DisplayObject::setTouchable(bool v) { _touchable = v; }
void DisplayObject::setBlendMode(BlendMode b) {
    _blendMode = b;
    setRequiresRedraw();
}

void DisplayObject::setFilter(std::shared_ptr<FragmentFilter> filter) {
    _filter = std::move(filter);
    setRequiresRedraw();
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->_parent) o = o->_parent;
    return o;
}

Stage* DisplayObject::stage() const {
    return const_cast<Stage*>(dynamic_cast<const Stage*>(root()));
}

// The reference that removeChild() returns is dropped at once. If the parent held the last one,
// the object no longer exists when this call returns.
void DisplayObject::removeFromParent(bool dispose) {
    if (_parent)
        _parent->removeChild(this, dispose);
    else if (dispose)
        this->dispose();
}

const Matrix& DisplayObject::transformationMatrix() const {
    if (_matrixDirty) {
        double cs = 1, sn = 0;
        if (_rotation != 0) {
            cs = std::cos(_rotation);
            sn = std::sin(_rotation);
        }
        double a = cs * _scaleX, b = sn * _scaleX, c = -sn * _scaleY, d = cs * _scaleY;
        // The translation is chosen so that the pivot lands exactly on (x, y). With x = 100,
        // pivotX = 10, scale 2 and no rotation it is 100 - 20 = 80, and local x 10 maps to 2 * 10
        // + 80 = 100.
        _matrix = Matrix(a, b, c, d, _x - (a * _pivotX + c * _pivotY), _y - (b * _pivotX + d * _pivotY));
        _matrixDirty = false;
    }
    return _matrix;
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    // To the root, then from the root into the target.
    Matrix toRoot;
    for (const DisplayObject* o = this; o->_parent; o = o->_parent) {
        // An ancestor as target ends the climb early, which needs no inverse.
        if (o->_parent == targetSpace) return o->transformationMatrix() * toRoot;
        toRoot = o->transformationMatrix() * toRoot;
    }
    // Null means the root's parent space: the root's own transform counts too.
    if (!targetSpace) return root()->transformationMatrix() * toRoot;
    if (targetSpace == root()) return toRoot;
    // The target is on another branch. Both matrices stop below the root's own transform, so it
    // cancels out; both objects must share that root. With this at x = 10 and the target at x = 4
    // under the root, the result shifts by 6.
    Matrix targetToRoot;
    for (const DisplayObject* o = targetSpace; o->_parent; o = o->_parent)
        targetToRoot = o->transformationMatrix() * targetToRoot;
    return targetToRoot.inverted() * toRoot;
}

Point DisplayObject::localToGlobal(Point local) const { return getTransformationMatrix(nullptr).transform(local); }
Point DisplayObject::globalToLocal(Point global) const {
    return getTransformationMatrix(nullptr).inverted().transform(global);
}

DisplayObject* DisplayObject::hitTest(Point local, bool forTouch) {
    if (forTouch && (!_visible || !_touchable)) return nullptr;
    return getBounds(this).contains(local) ? this : nullptr;
}

// The position is left alone, so the middle of the object moves to (x, y) on screen.
void DisplayObject::centerPivot() {
    Rectangle b = getBounds(this);
    _pivotX = b.x + b.width / 2;
    _pivotY = b.y + b.height / 2;
    transformChanged();
}

void DisplayObject::centerPosTo(const DisplayObject& target, bool sibling) {
    double ox = sibling ? target.x() : 0, oy = sibling ? target.y() : 0;
    // Treats each box as starting at its object's position; pivots do not enter the sum. A sibling
    // at x = 10, 100 wide, puts a 40 wide object at 10 + 30 = 40.
    setPos(ox + (target.width() - width()) / 2, oy + (target.height() - height()) / 2);
}

void DisplayObject::refPosTo(const DisplayObject& target, double dx, double dy) {
    setPos(target.x() + dx, target.y() + dy);
}

void DisplayObject::playRotationTween(double secondsPerTurn) {
    secondsPerTurn = std::isfinite(secondsPerTurn) ? std::clamp(secondsPerTurn, 0.2, 4.0) : 2.0;
    TweenSpec spec;
    // The goal lies a full turn ahead and may exceed π; setRotation() folds the values written on
    // the way.
    spec.properties = {{"rotation", _rotation + 2 * std::numbers::pi}};
    spec.repeatCount = 0;
    // The lock fails when no shared_ptr owns the object, as inside a constructor, and then no
    // tween starts.
    if (auto self = weak_from_this().lock()) Stage::juggler().tween(self, secondsPerTurn, std::move(spec));
}

void DisplayObject::playScaleTween() {
    auto self = weak_from_this().lock();
    if (!self || isPulsing()) return;  // tweens hold their target by shared ownership's weak side
    if (!_tweens) _tweens = std::make_unique<Tweens>();
    // Saved only when no pulse runs. Saving during one would take a half-grown scale as the one to
    // restore.
    _tweens->pulseScaleX = _scaleX;
    _tweens->pulseScaleY = _scaleY;
    TweenSpec spec;
    spec.properties = {{"scaleX", _scaleX * kPulseFactor}, {"scaleY", _scaleY * kPulseFactor}};
    spec.transition = Transitions::EASE_IN_OUT;
    spec.repeatCount = 0;
    spec.reverse = true;
    _tweens->pulse = Stage::juggler().tween(self, kPulseSeconds, std::move(spec));
}

void DisplayObject::stopScaleTween() {
    if (!isPulsing()) return;
    Stage::juggler().remove(_tweens->pulse);
    _tweens->pulse.reset();
    _scaleX = _tweens->pulseScaleX;
    _scaleY = _tweens->pulseScaleY;
    transformChanged();
}

bool DisplayObject::isPulsing() const {
    // The juggler is asked too, since the tween can leave it while the pointer here stays set.
    return _tweens && _tweens->pulse && Stage::juggler().contains(_tweens->pulse);
}

void DisplayObject::slideBy(double dx, double dy, double seconds) {
    auto self = weak_from_this().lock();
    if (!self) return;
    if (!_tweens) _tweens = std::make_unique<Tweens>();
    const bool sliding = _tweens->slide && Stage::juggler().contains(_tweens->slide);
    // Adds to the running slide's goal, not to the current position: a slide from 0 to 100, met at
    // 40 by another of 50, ends at 150 and not at 90.
    const double toX = (sliding ? _tweens->slideToX : _x) + dx;
    const double toY = (sliding ? _tweens->slideToY : _y) + dy;
    // The old tween goes first, or two tweens would write x and y at once.
    if (sliding) Stage::juggler().remove(_tweens->slide);
    _tweens->slideToX = toX;
    _tweens->slideToY = toY;
    if (seconds <= 0) {
        _tweens->slide.reset();
        setX(toX);
        setY(toY);
        return;
    }
    TweenSpec spec;
    spec.properties = {{"x", toX}, {"y", toY}};
    _tweens->slide = Stage::juggler().tween(self, seconds, std::move(spec));
}

void DisplayObject::drawDebugArea(bool on) {
    _debugArea = on;
    setRequiresRedraw();
}

// Leaves the object in its parent; detaching is up to removeFromParent() or the parent's own
// remove calls.
void DisplayObject::dispose() {
    removeEventListeners();
    Juggler::removeByTargetFromAll(this);
    _tweens.reset();
    _filter.reset();
}

void DisplayObject::renderAsChild(Renderer& renderer, const RenderState& parentState) const {
    RenderState s;
    s.matrix = parentState.matrix * transformationMatrix();
    s.alpha = parentState.alpha * _alpha;
    s.blend = _blendMode != BlendMode::Auto ? _blendMode : parentState.blend;
    // The link lives on this stack frame, so the filter chain is valid only while render() runs. A
    // disposed filter is left out and the parent's chain passes through unchanged.
    FilterLink own{_filter.get(), parentState.filters.head};
    s.filters.head = _filter && !_filter->disposed() ? &own : parentState.filters.head;
    render(renderer, s);
}

void DisplayObject::renderDebugArea(Renderer& renderer) const {
    if (!_debugArea) return;
    Rectangle b = getBounds(nullptr);
    auto line = [&](double x, double y, double w, double h) {
        Vertex v[4];
        float xs[4] = {float(x), float(x + w), float(x), float(x + w)};
        float ys[4] = {float(y), float(y), float(y + h), float(y + h)};
        for (int i = 0; i < 4; ++i) {
            v[i].x = xs[i];
            v[i].y = ys[i];
            v[i].r = 255;
            v[i].g = 0;
            v[i].b = 255;
            v[i].a = 255;
        }
        renderer.addQuad(v, nullptr, BlendMode::Normal);
    };
    // Four filled strips, one unit thick; the bottom and right ones are pulled in by 1 to stay
    // inside the bounds.
    line(b.x, b.y, b.width, 1);
    line(b.x, b.bottom() - 1, b.width, 1);
    line(b.x, b.y, 1, b.height);
    line(b.right() - 1, b.y, 1, b.height);
}

std::optional<double> DisplayObject::tweenGet(std::string_view p) const {
    if (p == "x") return _x;
    if (p == "y") return _y;
    // Reading "scale" gives the horizontal factor alone, while writing it sets both.
    if (p == "scaleX" || p == "scale") return _scaleX;
    if (p == "scaleY") return _scaleY;
    if (p == "rotation") return _rotation;
    if (p == "alpha") return _alpha;
    if (p == "pivotX") return _pivotX;
    if (p == "pivotY") return _pivotY;
    if (p == "width") return width();
    if (p == "height") return height();
    return std::nullopt;
}

bool DisplayObject::tweenSet(std::string_view p, double v) {
    if (p == "x") setX(v);
    else if (p == "y") setY(v);
    else if (p == "scaleX") setScaleX(v);
    else if (p == "scaleY") setScaleY(v);
    else if (p == "scale") setScale(v);
    else if (p == "rotation") setRotation(v);
    else if (p == "alpha") setAlpha(v);
    else if (p == "pivotX") setPivotX(v);
    else if (p == "pivotY") setPivotY(v);
    else if (p == "width") setWidth(v);
    else if (p == "height") setHeight(v);
    else return false;
    return true;
}

// Starts at the parent, so a flattened container's own recording is not marked by its own move.
// The climb goes on to the root because several ancestors may each hold a recording.
void DisplayObject::setRequiresRedraw() {
    for (DisplayObjectContainer* p = _parent; p; p = p->parent()) p->childChanged();
}

EventDispatcher* DisplayObject::bubbleParent() const { return _parent; }

}  // namespace engine
