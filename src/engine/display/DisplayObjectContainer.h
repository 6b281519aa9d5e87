#pragma once
// A display object with children, drawn in child order (the last on top).
// Children join with ADDED (and ADDED_TO_STAGE over the whole subtree when the
// container is on the stage) and leave with REMOVED (REMOVED_FROM_STAGE).
//
// A clip rectangle (own coordinates) cuts drawing and touches to its area. A
// flattened container draws its subtree from a recording, remade only after
// something below it changed.
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/display/Renderer.h"

namespace engine {

class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer();
    ~DisplayObjectContainer() override;

    // Adds on top; a child of another container moves here. Returns the child.
    virtual std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Removes the child (nothing for a non-child or null); returns it.
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject* child, bool dispose = false);
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child, bool dispose = false) {
        return removeChild(child.get(), dispose);
    }
    std::shared_ptr<DisplayObject> removeChildAt(int index, bool dispose = false);
    // Children from `begin` to `end` inclusive (-1: the last).
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    [[nodiscard]] int numChildren() const { return static_cast<int>(_children.size()); }
    [[nodiscard]] std::shared_ptr<DisplayObject> getChildAt(int index) const;
    [[nodiscard]] std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    // -1 for a non-child.
    [[nodiscard]] int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    // Moves a child to the top.
    void moveToTop(const DisplayObject* child);
    // Whether the object is this container or lies anywhere below it.
    [[nodiscard]] bool contains(const DisplayObject* object) const;
    [[nodiscard]] const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    // Appends on top with the same events as addChild; a container that redirects
    // its ordinary add redirects this too.
    virtual void addQuickChild(std::shared_ptr<DisplayObject> child);
    // Removes it when it is a child; nothing for null or a non-child; never disposes.
    void removeQuickChild(const DisplayObject* child);
    void removeQuickChild(const std::shared_ptr<DisplayObject>& child) { removeQuickChild(child.get()); }
    // Removes every child, disposing them when asked.
    void clearChild(bool dispose = true);

    [[nodiscard]] const std::optional<Rectangle>& clipRect() const { return _clipRect; }
    void setClipRect(std::optional<Rectangle> rect);

    // Draw from a recording until something below changes.
    void flatten();
    void unflatten();
    [[nodiscard]] bool isFlattened() const { return _flattened; }

    [[nodiscard]] Rectangle getBounds(const DisplayObject* targetSpace) const override;
    [[nodiscard]] DisplayObject* hitTest(Point local, bool forTouch = true) override;
    void render(Renderer& renderer, const RenderState& state) const override;
    void dispose() override;

    // Sends an event to every object of the subtree, this one first.
    void broadcastEvent(const std::string& type);

private:
    friend class DisplayObject;
    void childChanged() {
        if (_flattened) _cacheDirty = true;
    }
    void renderChildren(Renderer& renderer, const RenderState& state) const;

    std::vector<std::shared_ptr<DisplayObject>> _children;
    std::optional<Rectangle> _clipRect;
    bool _flattened = false;
    mutable bool _cacheDirty = true;
    mutable std::vector<RecordedBatch> _cache;
};

}  // namespace engine
