/*
 * Shows popups on one layer and keeps a shared mask under the highest one that wants it.
 * setContainer() must come first, because show() does nothing without a layer. show() and
 * hideOne() change the layer and the list, then call placeMask(), which works out the mask's place
 * afresh from the child indices. The manager's hide() never calls the popup's own hide(), so a
 * popup can call it from there without recursion.
 */
#include "toolkit/slComponent/PopupManager.h"

#include <algorithm>

#include "engine/animation/ValueTween.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Quad.h"
#include "toolkit/error/SingletonError.h"
#include "toolkit/slComponent/IPopupable.h"
#include "toolkit/utils/DisplayUtils.h"

namespace varnholt {

namespace {
PopupManager* g_instance = nullptr;
std::shared_ptr<engine::DisplayObjectContainer> g_container;

// Null for a null popup or one that is no display object; the callers then skip it.
std::shared_ptr<engine::DisplayObject> viewOf(const std::shared_ptr<IPopupable>& popup) {
    return std::dynamic_pointer_cast<engine::DisplayObject>(popup);
}
}  // namespace

PopupManager::PopupManager() {
    if (g_instance) throw SingletonError();
    g_instance = this;
}

PopupManager::~PopupManager() {
    if (g_instance == this) g_instance = nullptr;
}

PopupManager& PopupManager::getInstance() {
    // The instance made here lives to the end of the run.
    static std::unique_ptr<PopupManager> made;
    // An instance constructed elsewhere is used as it is; one is made here only when none is
    // registered.
    if (!g_instance) made = std::make_unique<PopupManager>();
    return *g_instance;
}

const std::shared_ptr<engine::DisplayObjectContainer>& PopupManager::CONTAINER() { return g_container; }

void PopupManager::setContainerSize(int width, int height) {
    auto& self = getInstance();
    self._width = width;
    self._height = height;
    if (self._mask) {
        // A side of 0 becomes 1, so the quad never gets an empty size. The true size stays stored
        // for centring.
        self._mask->setWidth(std::max(1, width));
        self._mask->setHeight(std::max(1, height));
    }
}

void PopupManager::setContainer(const std::shared_ptr<engine::DisplayObjectContainer>& container) {
    getInstance().reset(container);
}

void PopupManager::reset(const std::shared_ptr<engine::DisplayObjectContainer>& container) {
    // The front listeners come off because the popups may outlive the list. The popups themselves
    // are neither hidden nor taken off the old layer.
    for (auto& e : _list)
        if (auto v = viewOf(e.popup)) v->removeEventListener(e.frontListener);
    _list.clear();
    if (_mask) _mask->removeFromParent();
    g_container = container;
    _container = container;
    if (!container) {
        _mask.reset();
        return;
    }
    _mask = std::make_shared<engine::Quad>(std::max(1, _width), std::max(1, _height), 0x000000);
    // The stored alpha carries over to the mask of a new layer.
    _mask->setAlpha(_maskAlpha);
    _mask->setVisible(false);
    container->addChild(_mask);
}

void PopupManager::show(const std::shared_ptr<IPopupable>& popup, bool fadeIn, bool center, bool bringToFrontOnTouch,
                        bool atBottom) {
    auto& self = getInstance();
    auto view = viewOf(popup);
    if (!self._container || !view) return;
    if (popup->overlap()) {
        while (!self._list.empty()) {
            // This copy keeps the popup alive when its hide() erases the list entry.
            auto first = self._list.front().popup;
            first->hide();
            // A hide() that broke its contract must not keep us here for ever.
            if (!self._list.empty() && self._list.front().popup == first) self.hideOne(first, false);
        }
    }
    // A popup already on the layer is left alone, which keeps it from being listed twice.
    if (view->parent() == self._container.get()) return;
    if (center) DisplayUtils::center(*view, {0, 0, double(self._width), double(self._height)});
    if (atBottom)
        self._container->addChildAt(view, 0);
    else
        self._container->addChild(view);
    Entry entry{popup, {}};
    if (bringToFrontOnTouch) {
        std::weak_ptr<engine::DisplayObject> weak = view;
        entry.frontListener = view->addEventListener(engine::DisplayEvent::TOUCH, [weak](engine::Event&) {
            auto v = weak.lock();
            // The layer is looked up at each touch, so a popup left on a replaced layer is no
            // longer moved.
            auto& c = getInstance()._container;
            if (v && c && v->parent() == c.get()) c->moveToTop(v.get());
        });
    }
    self._list.push_back(entry);
    self.placeMask();
    if (fadeIn) {
        // The final position is read before the start state overwrites it. On an 800 × 600 layer,
        // a popup placed at (300, 250) starts at (400, 300) with scale 0 and moves back while it
        // grows.
        const double x = view->x(), y = view->y();
        view->setScale(0);
        view->setPos(self._width / 2.0, self._height / 2.0);
        engine::ValueTween::to(view, POPUP_TWEEN_DURATION, {{"x", x}, {"y", y}, {"scale", 1}});
    }
}

void PopupManager::hide(const std::shared_ptr<IPopupable>& popup, bool dispose) { getInstance().hideOne(popup, dispose); }

void PopupManager::hideOne(const std::shared_ptr<IPopupable>& popup, bool dispose) {
    // removeAll() passes a reference into _list, which the erase below makes unusable. After the
    // erase only view may be used, and it also keeps the object alive for dispose().
    auto view = viewOf(popup);
    if (!view) return;
    if (_container && view->parent() == _container.get()) _container->removeChild(view.get());
    auto it = std::find_if(_list.begin(), _list.end(), [&](const Entry& e) { return e.popup == popup; });
    if (it != _list.end()) {
        view->removeEventListener(it->frontListener);
        _list.erase(it);
        placeMask();
    }
    if (dispose) view->dispose();
}

void PopupManager::removeAll(bool dispose) {
    // The loop ends because show() lists only popups with a view, so hideOne() finds and erases
    // each front entry.
    auto& self = getInstance();
    while (!self._list.empty()) self.hideOne(self._list.front().popup, dispose);
}

bool PopupManager::contain(const std::shared_ptr<IPopupable>& popup) {
    auto& self = getInstance();
    auto view = viewOf(popup);
    return view && self._container && view->parent() == self._container.get();
}

void PopupManager::placeMask() {
    if (!_mask || !_container) return;
    int top = -1;
    for (auto& e : _list) {
        if (!e.popup->overlapMask()) continue;
        auto v = viewOf(e.popup);
        top = std::max(top, _container->getChildIndex(v.get()));
    }
    if (top < 0) {
        _mask->setVisible(false);
        return;
    }
    _mask->setVisible(true);
    // With children mask, A, B and both popups asking, top is 2 and the mask goes to index 1,
    // giving A, mask, B. From A, B, mask, top is 1 and the result is the same.
    const int maskIndex = _container->getChildIndex(_mask.get());
    if (maskIndex < 0) {
        _container->addChildAt(_mask, top);
        return;
    }
    // Taking the mask out first shifts the popups above it down by one.
    _container->setChildIndex(_mask.get(), maskIndex < top ? top - 1 : top);
}

// Reads the mask itself, since a popup may have changed its alpha directly.
double PopupManager::maskAlpha() const { return _mask ? _mask->alpha() : _maskAlpha; }

void PopupManager::setMaskAlpha(double alpha) {
    _maskAlpha = alpha;
    if (_mask) _mask->setAlpha(alpha);
}

bool PopupManager::isOverlap() const { return _mask && _mask->visible(); }

// Holds only until the next placeMask(), which sets the visibility from the list again.
void PopupManager::lock() {
    if (_mask) _mask->setVisible(true);
}

void PopupManager::unlock() {
    if (_mask) _mask->setVisible(false);
}

// Returns a copy, so a caller may hide popups while walking it.
std::vector<std::shared_ptr<IPopupable>> PopupManager::popups() const {
    std::vector<std::shared_ptr<IPopupable>> out;
    for (auto& e : _list) out.push_back(e.popup);
    return out;
}

}  // namespace varnholt
