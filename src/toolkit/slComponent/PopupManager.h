#pragma once
// The popup layer's keeper: the list of shown popups (in the order shown, each
// once) and one shared dim mask (black, alpha 0.5, touchable) that stands
// directly below the highest shown popup asking for it. The mask covers the
// layer's area, so nothing below it takes touches while it is visible.
//
// Single instance (getInstance(); a second construction throws SingletonError);
// the operations on popups are static. Nothing happens before setContainer.
#include <memory>
#include <vector>

#include "engine/core/EventDispatcher.h"

namespace engine {
class DisplayObject;
class DisplayObjectContainer;
class Quad;
}  // namespace engine

namespace varnholt {

class IPopupable;

class PopupManager {
public:
    // Duration of the optional scale-in, seconds.
    static inline double POPUP_TWEEN_DURATION = 0.3;
    static constexpr double DEFAULT_MASK_ALPHA = 0.5;

    PopupManager();
    ~PopupManager();
    PopupManager(const PopupManager&) = delete;
    PopupManager& operator=(const PopupManager&) = delete;
    [[nodiscard]] static PopupManager& getInstance();

    // The popup layer; null until setContainer.
    [[nodiscard]] static const std::shared_ptr<engine::DisplayObjectContainer>& CONTAINER();
    // The size used for the mask, for centring and for the scale-in origin.
    static void setContainerSize(int width, int height);
    // Stores the layer, makes the mask at the stored size and adds it to the layer.
    // A new layer replaces the old one (the popups listed so far are forgotten).
    static void setContainer(const std::shared_ptr<engine::DisplayObjectContainer>& container);

    static void show(const std::shared_ptr<IPopupable>& popup, bool fadeIn = false, bool center = true,
                     bool bringToFrontOnTouch = true, bool atBottom = false);
    static void hide(const std::shared_ptr<IPopupable>& popup, bool dispose = false);
    // Takes every listed popup off without calling their hide().
    static void removeAll(bool dispose = false);
    // Whether the popup is on the layer.
    [[nodiscard]] static bool contain(const std::shared_ptr<IPopupable>& popup);

    // The shared mask (null before setContainer); popups listen to its touches.
    [[nodiscard]] const std::shared_ptr<engine::Quad>& overlapMask() const { return _mask; }
    [[nodiscard]] double maskAlpha() const;
    void setMaskAlpha(double alpha);
    [[nodiscard]] bool isOverlap() const;
    [[nodiscard]] bool isMasked() const { return isOverlap(); }
    // The mask visible or hidden at once, without moving it or looking at the list.
    void lock();
    void unlock();

    // The listed popups, oldest first.
    [[nodiscard]] std::vector<std::shared_ptr<IPopupable>> popups() const;

private:
    struct Entry {
        std::shared_ptr<IPopupable> popup;
        engine::ListenerHandle frontListener;
    };
    void placeMask();
    void reset(const std::shared_ptr<engine::DisplayObjectContainer>& container);
    void hideOne(const std::shared_ptr<IPopupable>& popup, bool dispose);

    std::shared_ptr<engine::DisplayObjectContainer> _container;
    int _width = 0, _height = 0;
    std::shared_ptr<engine::Quad> _mask;
    double _maskAlpha = DEFAULT_MASK_ALPHA;
    std::vector<Entry> _list;
};

}  // namespace varnholt
