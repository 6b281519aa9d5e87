#pragma once
// The base of every battle object: something on the field that changes from
// frame to frame (roles, arrows, projectiles, traps, boulders, obstacles, the
// crossbow). It owns one display object, its view, keeps its own position in
// field pixels (960 × 640, x to the right, y downwards) and copies every change
// of it onto the view, gets one update(dt) per frame while it is not paused, and
// joins and leaves the battle registry (GameFactory) through queues that the
// registry flushes at the end of each frame.
//
// Making one: GameObject::create<T>(args…) constructs the object and then runs
// its init(), the overridable set-up that C++ cannot dispatch from a base
// constructor; init() of this class queues the object in the registry when it
// was made with joinRegistry (roles and obstacles pass false and join later
// through addToScene). Every object joins exactly once: an object queued twice
// is filed, and updated, twice.
//
// Ownership: the registry owns every queued and filed object; the object owns
// its view. dispose() queues the removal and releases the view at once; the
// object stays filed (and may still be updated) until the next flush, so every
// update tolerates a missing view and a second dispose is harmless.
#include <memory>
#include <utility>

namespace engine {
class DisplayObject;
}

namespace varnholt {

class GameObject : public std::enable_shared_from_this<GameObject> {
public:
    using ViewPtr = std::shared_ptr<engine::DisplayObject>;

    // Use create(); a bare construction joins nothing.
    explicit GameObject(ViewPtr view, bool joinRegistry = true);
    virtual ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    template <class T, class... Args>
    [[nodiscard]] static std::shared_ptr<T> create(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        // Through the base: a subclass may keep its override protected.
        static_cast<GameObject&>(*object).init();
        return object;
    }

    // Writes x, then y.
    virtual void setPos(double x, double y);
    // dt: milliseconds since the last frame (a real number). Nothing here.
    virtual void update(double dt);
    [[nodiscard]] double x() const { return _x; }
    [[nodiscard]] double y() const { return _y; }
    // Stores the coordinate and writes it to the view when there is one.
    virtual void setX(double value);
    virtual void setY(double value);
    // Queues the removal, then takes the view off its parent and disposes it.
    virtual void dispose();
    virtual void setPause(bool paused);

    [[nodiscard]] const ViewPtr& view() const { return _view; }
    // True while the frame loop leaves the object out.
    bool isPause = false;

protected:
    // The set-up after construction; overrides call this first.
    virtual void init();

    ViewPtr _view;
    double _x = 0;
    double _y = 0;

private:
    friend class GameFactory;
    bool _joinRegistry;
    // The registry's kind of this object, found once when it is first filed.
    int _registryKind = -1;
    // Removals of this object waiting in the flush now running.
    int _pendingRemovals = 0;
};

}  // namespace varnholt
