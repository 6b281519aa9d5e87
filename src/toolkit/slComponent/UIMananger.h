#pragma once
// The four layers of the user interface, bottom to top: screen panels, popups
// (handed to PopupManager), top objects (busy spinner, toasts) and the guide
// layer. Single instance (getInstance(); a second construction throws
// SingletonError), created on first use; the operations are static.
//
// The panel layer starts hidden; the display root shows it once the layers are
// in place.
#include <memory>

namespace engine {
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
}  // namespace engine

namespace varnholt {

class UIMananger {
public:
    UIMananger();
    ~UIMananger();
    UIMananger(const UIMananger&) = delete;
    UIMananger& operator=(const UIMananger&) = delete;
    [[nodiscard]] static UIMananger& getInstance();
    // Whether the layers have been made (the shell makes them at start-up).
    [[nodiscard]] static bool exists();

    // Back to before the first use: every layer emptied (what was on them, and
    // on the root, disposed), the root off the stage, PopupManager without a
    // layer, and the instance getInstance() made gone (the next use makes a
    // fresh one). Nothing when there is no instance.
    static void reset();

    // Moves the root container to the parent.
    static void init(engine::DisplayObjectContainer& parent);
    // Stores the size and hands it to PopupManager (before it gets its layer).
    static void setContainerSize(int width, int height);
    [[nodiscard]] static int containerWidth();
    [[nodiscard]] static int containerHeight();

    // The panel layer: add at the index (-1: on top); nothing for null or an
    // object that lies anywhere inside the panel layer already.
    static void add(const std::shared_ptr<engine::DisplayObject>& object, int index = -1);
    // Removes a direct child of the panel layer (an object deeper inside stays).
    static void remove(const engine::DisplayObject* object, bool dispose = false);
    static void setChildIndex(const engine::DisplayObject* object, int index);
    // Whether the object lies anywhere inside the panel layer (or is it).
    [[nodiscard]] static bool contains(const engine::DisplayObject* object);
    [[nodiscard]] static int getNumChildren();
    // Every panel, then every popup (PopupManager::removeAll with the flag).
    static void removeAll(bool dispose = false);
    static void setAllChildrenVisible(bool visible);
    [[nodiscard]] static bool isOverlap();
    static void addDebugView(const std::shared_ptr<engine::DisplayObject>&) {}

    // On top of the top layer (an object already there moves to its top);
    // nothing for null or an object inside the panel layer.
    static void addAtTop(const std::shared_ptr<engine::DisplayObject>& object);
    static void removeAtTop(const engine::DisplayObject* object);

    [[nodiscard]] static const std::shared_ptr<engine::Sprite>& getContainer();
    [[nodiscard]] static const std::shared_ptr<engine::Sprite>& getBaseContainer();
    [[nodiscard]] static const std::shared_ptr<engine::Sprite>& getPopupContainer();
    [[nodiscard]] static const std::shared_ptr<engine::Sprite>& getTopContainer();
    [[nodiscard]] static const std::shared_ptr<engine::Sprite>& getGuideContainer();

private:
    std::shared_ptr<engine::Sprite> _root, _base, _popup, _top, _guide;
    int _width = 0, _height = 0;
};

}  // namespace varnholt
