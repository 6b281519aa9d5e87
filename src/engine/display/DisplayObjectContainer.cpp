/*
 * Holds an ordered list of children and carries tree changes, events, hit tests and drawing down
 * to them. Adding links the child before its events go out, while removing sends the events first,
 * so listeners see the child attached in both cases. Those listeners may change the tree, which is
 * why positions are checked again after a dispatch. When flattened, drawing replays batches
 * recorded in the container's own coordinates; changes to the child list mark that recording stale
 * directly, since setRequiresRedraw() only reaches containers above.
 */
#include "engine/display/DisplayObjectContainer.h"

#include <algorithm>

#include "engine/display/DisplayEvent.h"
#include "engine/display/Stage.h"

namespace engine {

namespace {
// How far ahead, and how much of each display object, the drawing loop prefetches.
constexpr std::size_t kPrefetchAhead = 4;
// Read in steps of 64 bytes, so 320 makes five prefetches per object.
constexpr std::size_t kPrefetchBytes = 320;

// The list grows while it is being walked, which gathers the subtree level by level, parents
// before children. Dispatch starts only when it is complete, so an object that a listener removes
// meanwhile still gets the event.
void broadcast(DisplayObject& object, const std::string& type) {
    // Listeners may change the tree: walk a copy and keep each object alive.
    std::vector<std::shared_ptr<DisplayObject>> keep;
    std::vector<DisplayObject*> all{&object};
    if (auto self = object.weak_from_this().lock()) keep.push_back(self);
    for (std::size_t i = 0; i < all.size(); ++i)
        if (auto* c = dynamic_cast<DisplayObjectContainer*>(all[i]))
            for (auto& child : c->children()) {
                all.push_back(child.get());
                keep.push_back(child);
            }
    for (auto* o : all) o->dispatchEventWith(type);
}
}  // namespace

DisplayObjectContainer::DisplayObjectContainer() = default;

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children held elsewhere outlive the container and would otherwise keep a dangling parent
    // pointer.
    for (auto& c : _children) c->setParent(nullptr);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

// Returns the child even when it was refused (null, this container itself or one of its
// ancestors), so the return value does not prove it was added. For a child already here this is
// only a reorder, without events.
std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child || child.get() == this) return child;
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get()); asContainer && asContainer->contains(this))
        return child;  // a container cannot hold its own ancestor
    index = std::clamp(index, 0, numChildren());
    if (child->parent() == this) {
        // The child already fills one of the places, so the last valid index is one less than for
        // an insertion.
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return child;
    }
    if (child->parent()) child->parent()->removeChild(child.get());
    // Listeners of the removal above may have shortened this list; an old index could then point
    // past its end.
    index = std::clamp(index, 0, numChildren());
    _children.insert(_children.begin() + index, child);
    child->setParent(this);
    // Must follow setParent(): the redraw notice climbs from the new parent.
    child->transformChanged();
    setRequiresRedraw();
    if (_flattened) _cacheDirty = true;
    child->dispatchEventWith(DisplayEvent::ADDED, true);
    // A listener of ADDED may have taken the child away again, and then the stage event would be
    // untrue.
    if (stage() && child->parent() == this) broadcast(*child, DisplayEvent::ADDED_TO_STAGE);
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(const DisplayObject* child, bool dispose) {
    int index = getChildIndex(child);
    if (index < 0) return nullptr;
    return removeChildAt(index, dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) return nullptr;
    // This reference keeps the child alive through the listeners and the erase below.
    std::shared_ptr<DisplayObject> child = _children[std::size_t(index)];
    child->dispatchEventWith(DisplayEvent::REMOVED, true);
    if (stage()) broadcast(*child, DisplayEvent::REMOVED_FROM_STAGE);
    // A listener may have moved it meanwhile.
    index = getChildIndex(child.get());
    if (index >= 0) {
        _children.erase(_children.begin() + index);
        child->setParent(nullptr);
        setRequiresRedraw();
        if (_flattened) _cacheDirty = true;
    }
    // Disposing comes last because it strips the listeners, which would otherwise miss the removal
    // events.
    if (dispose) child->dispose();
    return child;
}

void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    // Each removal moves the rest down, so the same index is used every time: 1 to 3 of five
    // children removes index 1 three times and leaves the first and the last.
    for (int i = begin; i <= end && begin < numChildren(); ++i) removeChildAt(begin, dispose);
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return _children[std::size_t(index)];
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
    for (auto& c : _children)
        if (c->name() == name) return c;
    return nullptr;
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    if (!child) return -1;
    for (std::size_t i = 0; i < _children.size(); ++i)
        if (_children[i].get() == child) return static_cast<int>(i);
    return -1;
}

void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    int old = getChildIndex(child);
    if (old < 0) return;
    // The index is the final position, counted after the child is taken out: moving A to 2 in A,
    // B, C gives B, C, A.
    index = std::clamp(index, 0, numChildren() - 1);
    if (old == index) return;
    auto keep = _children[std::size_t(old)];
    _children.erase(_children.begin() + old);
    _children.insert(_children.begin() + index, keep);
    setRequiresRedraw();
    if (_flattened) _cacheDirty = true;
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) return;
    std::swap(_children[std::size_t(ia)], _children[std::size_t(ib)]);
    setRequiresRedraw();
    if (_flattened) _cacheDirty = true;
}

void DisplayObjectContainer::moveToTop(const DisplayObject* child) { setChildIndex(child, numChildren() - 1); }

// Climbs from the object upwards, so the cost depends on its depth and not on the size of this
// subtree. Null gives false.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* o = object; o; o = o->parent())
        if (o == this) return true;
    return false;
}

void DisplayObjectContainer::addQuickChild(std::shared_ptr<DisplayObject> child) { addChild(std::move(child)); }

void DisplayObjectContainer::removeQuickChild(const DisplayObject* child) {
    if (child && child->parent() == this) removeChild(child, false);
}

void DisplayObjectContainer::clearChild(bool dispose) { removeChildren(0, -1, dispose); }

void DisplayObjectContainer::setClipRect(std::optional<Rectangle> rect) {
    _clipRect = rect;
    setRequiresRedraw();
    if (_flattened) _cacheDirty = true;
}

// Records nothing yet; the next render() does, unless it is itself part of an outer recording.
void DisplayObjectContainer::flatten() {
    _flattened = true;
    _cacheDirty = true;
}

void DisplayObjectContainer::unflatten() {
    _flattened = false;
    _cache.clear();
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    // An empty container counts as a point at its origin, so it still has a position in the union
    // its parent builds.
    if (_children.empty()) {
        Point p = getTransformationMatrix(targetSpace).transform(0, 0);
        return {p.x, p.y, 0, 0};
    }
    bool first = true;
    Rectangle out;
    for (auto& c : _children) {
        Rectangle b = c->getBounds(targetSpace);
        // The first child's box starts the union; an initial empty box would pull its own corner
        // into the result. Children at 10 to 30 and 50 to 60 give 10 to 60. Hidden children count,
        // and the clip rectangle does not.
        if (first) {
            out = b;
            first = false;
        } else {
            double l = std::min(out.x, b.x), t = std::min(out.y, b.y);
            double r = std::max(out.right(), b.right()), bt = std::max(out.bottom(), b.bottom());
            out = {l, t, r - l, bt - t};
        }
    }
    return out;
}

DisplayObject* DisplayObjectContainer::hitTest(Point local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    if (_clipRect && !_clipRect->contains(local)) return nullptr;
    // Goes backwards because the last child is drawn on top. The container never returns itself,
    // so a point between its children counts as a miss.
    for (auto it = _children.rbegin(); it != _children.rend(); ++it) {
        DisplayObject* child = it->get();
        const Matrix& m = child->transformationMatrix();
        // A child scaled to 0 has no inverse to bring the point into its space, and covers no area
        // to hit.
        if (!m.invertible()) continue;
        if (DisplayObject* hit = child->hitTest(m.inverted().transform(local), forTouch)) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::renderChildren(Renderer& renderer, const RenderState& state) const {
    const std::size_t n = _children.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Children live all over the heap: ask for the next ones early, so a big
        // layer of images does not wait on memory once per image.
        if (i + kPrefetchAhead < n) {
            const char* next = reinterpret_cast<const char*>(_children[i + kPrefetchAhead].get());
            // A prefetch is only a hint and does not fault, so running past the end of a smaller
            // object does no harm.
            for (std::size_t line = 0; line < kPrefetchBytes; line += 64) __builtin_prefetch(next + line);
        }
        const DisplayObject* c = _children[i].get();
        if (!c->drawable()) continue;
        c->renderAsChild(renderer, state);
    }
}

void DisplayObjectContainer::render(Renderer& renderer, const RenderState& state) const {
    if (_clipRect) renderer.pushClip(state.matrix.transformBounds(*_clipRect));
    // While an outer container records, the children are drawn straight into that recording and
    // the cache here stays as it is.
    if (!_flattened || renderer.recording()) {
        renderChildren(renderer, state);
    } else {
        if (_cacheDirty) {
            _cache.clear();
            renderer.beginRecording(&_cache);
            // Starts from the default matrix and alpha instead of those in state. Both are applied
            // at replay, so moving or fading this container needs no new recording.
            RenderState local;
            local.filters = state.filters;
            renderChildren(renderer, local);
            renderer.endRecording();
            _cacheDirty = false;
        }
        std::vector<Vertex> verts;
        for (auto& batch : _cache) {
            if (batch.clip) renderer.pushClip(state.matrix.transformBounds(*batch.clip));
            // Works on a copy: transforming the cached vertices in place would add the matrix
            // again on every frame. The vector is declared outside the loop so its storage can be
            // reused.
            verts = batch.vertices;
            for (auto& v : verts) {
                Point p = state.matrix.transform(v.x, v.y);
                v.x = static_cast<float>(p.x);
                v.y = static_cast<float>(p.y);
                // Adding 0.5 rounds to nearest: 255 at alpha 0.5 gives 127.5 + 0.5 = 128, and at
                // alpha 1 it stays 255.
                v.a = static_cast<std::uint8_t>(v.a * state.alpha + 0.5);
            }
            // An inherited mode replaces only batches recorded as Normal; a batch with another
            // mode keeps it.
            BlendMode blend = state.blend != BlendMode::Normal && batch.blend == BlendMode::Normal ? state.blend : batch.blend;
            renderer.addTriangles(verts.data(), static_cast<int>(verts.size()), batch.indices.data(),
                                  static_cast<int>(batch.indices.size()), batch.texture, blend);
            if (batch.clip) renderer.popClip();
        }
    }
    if (_clipRect) renderer.popClip();
    // Drawn after the clip is popped, so the container's own clip rectangle cannot cut its
    // outline.
    renderDebugArea(renderer);
}

void DisplayObjectContainer::dispose() {
    // The copy keeps the loop valid and the children alive if a dispose() changes the list.
    // Disposed children stay in the container.
    auto children = _children;
    for (auto& c : children) c->dispose();
    DisplayObject::dispose();
}

void DisplayObjectContainer::broadcastEvent(const std::string& type) { broadcast(*this, type); }

}  // namespace engine
