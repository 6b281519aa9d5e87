#pragma once
// The base of everything on the display list: a transform (position, scale,
// rotation and pivot), alpha, visibility, touchability, a filter and bounds.
//
// Ownership: objects are held by std::shared_ptr; a container owns its children
// and a child's link to its parent is non-owning, cleared on removal. Deferred
// work aimed at an object (listeners with an owner, tweens, delayed calls) holds
// it weakly; dispose() removes its listeners, its filter and its own tweens.
//
// Transform order: the pivot is moved to the origin, then the object is scaled,
// rotated about it and placed at (x, y) in its parent.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/Tweenable.h"
#include "engine/core/EventDispatcher.h"
#include "engine/display/BlendMode.h"
#include "engine/display/Matrix.h"
#include "engine/display/Point.h"
#include "engine/display/Rectangle.h"
#include "engine/display/RenderState.h"

namespace engine {

class DisplayObjectContainer;
class FragmentFilter;
class Renderer;
class Stage;

class DisplayObject : public EventDispatcher, public Tweenable, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    // Transform.
    [[nodiscard]] double x() const { return _x; }
    [[nodiscard]] double y() const { return _y; }
    [[nodiscard]] double pivotX() const { return _pivotX; }
    [[nodiscard]] double pivotY() const { return _pivotY; }
    [[nodiscard]] double scaleX() const { return _scaleX; }
    [[nodiscard]] double scaleY() const { return _scaleY; }
    // Radians, kept within (-π, π].
    [[nodiscard]] double rotation() const { return _rotation; }
    void setX(double v);
    void setY(double v);
    void setPos(double x, double y);
    void setPivotX(double v);
    void setPivotY(double v);
    void setScaleX(double v);
    void setScaleY(double v);
    // Both factors at once: -1 mirrors, 0 hides before a scale-in.
    void setScale(double v);
    [[nodiscard]] double scale() const { return _scaleX; }
    void setRotation(double radians);

    // Size in the parent's space; setting it scales the object.
    [[nodiscard]] double width() const;
    [[nodiscard]] double height() const;
    virtual void setWidth(double v);
    virtual void setHeight(double v);

    [[nodiscard]] double alpha() const { return _alpha; }
    void setAlpha(double v);
    [[nodiscard]] bool visible() const { return _visible; }
    // Whether drawing it could put a pixel on screen (shown, not transparent,
    // not squashed to nothing); a parent skips a child that is not.
    [[nodiscard]] bool drawable() const { return _visible && _alpha > 0 && _scaleX != 0 && _scaleY != 0; }
    void setVisible(bool v);
    [[nodiscard]] bool touchable() const { return _touchable; }
    void setTouchable(bool v);
    [[nodiscard]] BlendMode blendMode() const { return _blendMode; }
    void setBlendMode(BlendMode b);
    [[nodiscard]] const std::string& name() const { return _name; }
    void setName(std::string n) { _name = std::move(n); }

    // The filter drawn with this object and everything below it (null for none).
    [[nodiscard]] const std::shared_ptr<FragmentFilter>& filter() const { return _filter; }
    void setFilter(std::shared_ptr<FragmentFilter> filter);

    // Tree.
    [[nodiscard]] DisplayObjectContainer* parent() const { return _parent; }
    [[nodiscard]] const DisplayObject* root() const;
    // The stage this object is on, or null.
    [[nodiscard]] Stage* stage() const;
    void removeFromParent(bool dispose = false);

    // Matrices and bounds.
    [[nodiscard]] const Matrix& transformationMatrix() const;
    // From this object's space into the target's (null: the stage or root space).
    [[nodiscard]] Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // Bounds in the target's space (this for its own, parent() for the parent's, null for stage space).
    [[nodiscard]] virtual Rectangle getBounds(const DisplayObject* targetSpace) const = 0;
    [[nodiscard]] Point localToGlobal(Point local) const;
    [[nodiscard]] Point globalToLocal(Point global) const;

    // The topmost touchable object under a point in this object's space, or null.
    [[nodiscard]] virtual DisplayObject* hitTest(Point local, bool forTouch = true);

    // Centring and placement helpers.
    // Pivot to the middle of the unscaled bounds.
    void centerPivot();
    // Centres this object's box on the target's: a sibling's position counts; for
    // sibling = false the target is this object's own container (its box starts at 0, 0).
    void centerPosTo(const DisplayObject& target, bool sibling = true);
    void refPosTo(const DisplayObject& target, double dx = 0, double dy = 0);
    // An endless spin about the pivot on the shared clock, one turn per
    // `secondsPerTurn` (kept within 0.2 … 4); it ends only with dispose().
    void playRotationTween(double secondsPerTurn = 2);
    // An endless pulse about the pivot on the shared clock (to 1.1 times the
    // scale and back, each way in 0.5 s); a second call while pulsing adds nothing.
    void playScaleTween();
    // Ends the pulse and puts the scale back to what it was before.
    void stopScaleTween();
    [[nodiscard]] bool isPulsing() const;
    // A relative slide by (dx, dy) over `seconds` on the shared clock. A slide
    // started while one runs goes on from where that one would have ended, so
    // quick slides add up and none is cut short.
    void slideBy(double dx, double dy, double seconds);
    // Outlines the object's bounds when drawn (debug aid).
    void drawDebugArea(bool on = true);
    [[nodiscard]] bool debugArea() const { return _debugArea; }

    // Removes listeners, the filter, and the tweens and delayed calls aimed at the
    // object on every clock. Containers dispose their children.
    virtual void dispose();

    // Draws the object into the renderer. `state` holds what the parent composed.
    virtual void render(Renderer& renderer, const RenderState& state) const = 0;
    // Draws the object as a child: composes its transform, alpha, blend mode and
    // filter with what the parent handed down, then render().
    void renderAsChild(Renderer& renderer, const RenderState& parentState) const;

    // Tweenable: x, y, scaleX, scaleY, scale, rotation, alpha, pivotX, pivotY, width, height.
    [[nodiscard]] std::optional<double> tweenGet(std::string_view property) const override;
    bool tweenSet(std::string_view property, double value) override;

    // Something that changes the drawing happened (flattened containers above must redraw).
    void setRequiresRedraw();

protected:
    [[nodiscard]] EventDispatcher* bubbleParent() const override;
    // Draws the debug outline of `bounds` (stage space) when it is on.
    void renderDebugArea(Renderer& renderer) const;

private:
    friend class DisplayObjectContainer;
    void setParent(DisplayObjectContainer* parent) { _parent = parent; }
    void transformChanged();

    double _x = 0, _y = 0, _pivotX = 0, _pivotY = 0, _scaleX = 1, _scaleY = 1, _rotation = 0;
    double _alpha = 1;
    bool _visible = true;
    bool _touchable = true;
    bool _debugArea = false;
    BlendMode _blendMode = BlendMode::Auto;
    std::string _name;
    std::shared_ptr<FragmentFilter> _filter;
    DisplayObjectContainer* _parent = nullptr;
    mutable Matrix _matrix;
    mutable bool _matrixDirty = true;

    struct Tweens;
    std::unique_ptr<Tweens> _tweens;
};

}  // namespace engine
