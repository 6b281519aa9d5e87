/*
 * Keeps one tree of sprites: a root holding four layers, reached through static functions that go
 * through getInstance() and so create the layers when needed. Panel calls work on the base layer,
 * while popup work is passed to PopupManager, which is given the popup layer and the container
 * size. reset() empties the tree and undoes that link.
 */
#include "toolkit/slComponent/UIMananger.h"

#include <algorithm>
#include <array>

#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "toolkit/error/SingletonError.h"
#include "toolkit/slComponent/PopupManager.h"
#include "toolkit/utils/DisplayUtils.h"

namespace varnholt {

namespace {
// Set by the constructor, so it also points to an instance built directly; made() owns only the
// one from getInstance().
UIMananger* g_instance = nullptr;
// The instance getInstance() made.
std::unique_ptr<UIMananger>& made() {
    static std::unique_ptr<UIMananger> instance;
    return instance;
}
}

UIMananger::UIMananger()
    : _root(std::make_shared<engine::Sprite>()),
      _base(std::make_shared<engine::Sprite>()),
      _popup(std::make_shared<engine::Sprite>()),
      _top(std::make_shared<engine::Sprite>()),
      _guide(std::make_shared<engine::Sprite>()) {
    // Thrown before g_instance is assigned, so the first instance stays registered.
    if (g_instance) throw SingletonError();
    g_instance = this;
    for (auto* layer : {&_base, &_popup, &_top, &_guide}) _root->addChild(*layer);
    PopupManager::setContainer(_popup);
    _base->setVisible(false);
}

UIMananger::~UIMananger() {
    if (g_instance == this) g_instance = nullptr;
}

// The constructor sets g_instance itself, so the pointer is valid once make_unique returns.
UIMananger& UIMananger::getInstance() {
    // The instance made here lives until reset().
    if (!g_instance) made() = std::make_unique<UIMananger>();
    return *g_instance;
}

bool UIMananger::exists() { return g_instance != nullptr; }

void UIMananger::reset() {
    if (!g_instance) return;
    auto& self = *g_instance;
    // Popups go first, while PopupManager still has its container.
    PopupManager::removeAll(true);
    const std::array layers{self._base, self._popup, self._top, self._guide};
    // Runs backwards because each removal shifts the later children down. Only children of the
    // root that are not one of the four layers are disposed here.
    for (int i = self._root->numChildren() - 1; i >= 0; --i) {
        auto child = self._root->getChildAt(i);
        if (std::find(layers.begin(), layers.end(), child) != layers.end()) continue;
        self._root->removeChild(child.get());
        child->dispose();
    }
    for (const auto& layer : layers) {
        layer->removeChildren(0, -1, true);
        layer->setVisible(true);
        layer->setAlpha(1);
        layer->setPos(0, 0);
        layer->setScale(1);
    }
    self._base->setVisible(false);
    self._root->removeFromParent();
    self._root->setVisible(true);
    self._root->setAlpha(1);
    self._root->setPos(0, 0);
    self._root->setScale(1);
    self._width = self._height = 0;
    PopupManager::setContainerSize(0, 0);
    // As before the first use: no layers, and popups with nowhere to go.
    PopupManager::setContainer(nullptr);
    // Must stay last, as it destroys the object self refers to. An instance built directly is left
    // to its owner, emptied but still registered.
    if (made().get() == &self) made().reset();
}

void UIMananger::init(engine::DisplayObjectContainer& parent) {
    auto& root = getInstance()._root;
    root->removeFromParent();
    parent.addChild(root);
    // A parent that is not on a stage leaves the stored size unchanged.
    if (auto* stage = parent.stage()) setContainerSize(stage->stageWidth(), stage->stageHeight());
}

void UIMananger::setContainerSize(int width, int height) {
    auto& self = getInstance();
    self._width = width;
    self._height = height;
    PopupManager::setContainerSize(width, height);
}

int UIMananger::containerWidth() { return getInstance()._width; }
int UIMananger::containerHeight() { return getInstance()._height; }

void UIMananger::add(const std::shared_ptr<engine::DisplayObject>& object, int index) {
    auto& base = getInstance()._base;
    if (!object || base->contains(object.get())) return;
    // With 3 children, index 3 still goes to addChildAt(), while 4 or -1 appends.
    if (index < 0 || index > base->numChildren())
        base->addChild(object);
    else
        base->addChildAt(object, index);
}

void UIMananger::remove(const engine::DisplayObject* object, bool dispose) {
    auto& base = getInstance()._base;
    // Checks the direct parent, where add() uses contains(): a panel's inner parts must not be
    // pulled out of it.
    if (object && object->parent() == base.get()) base->removeChild(object, dispose);
}

void UIMananger::setChildIndex(const engine::DisplayObject* object, int index) {
    auto& base = getInstance()._base;
    if (object && object->parent() == base.get()) base->setChildIndex(object, index);
}

bool UIMananger::contains(const engine::DisplayObject* object) {
    // Null is answered before getInstance(), so it does not create the layers.
    return object && getInstance()._base->contains(object);
}

int UIMananger::getNumChildren() { return getInstance()._base->numChildren(); }

void UIMananger::removeAll(bool dispose) {
    getInstance()._base->removeChildren(0, -1, dispose);
    PopupManager::removeAll(dispose);
}

void UIMananger::setAllChildrenVisible(bool visible) {
    DisplayUtils::setAllChildrenVisible(visible, *getInstance()._base);
}

// Asks about popups only; the panel layer plays no part.
bool UIMananger::isOverlap() { return PopupManager::getInstance().isOverlap(); }

void UIMananger::addAtTop(const std::shared_ptr<engine::DisplayObject>& object) {
    auto& self = getInstance();
    if (!object || self._base->contains(object.get())) return;
    self._top->addChild(object);
}

void UIMananger::removeAtTop(const engine::DisplayObject* object) {
    auto& self = getInstance();
    if (object && object->parent() == self._top.get()) self._top->removeChild(object);
}

// These getters return references to members of the instance. After reset() destroys it they
// dangle, so copy the shared_ptr to keep a layer.
const std::shared_ptr<engine::Sprite>& UIMananger::getContainer() { return getInstance()._root; }
const std::shared_ptr<engine::Sprite>& UIMananger::getBaseContainer() { return getInstance()._base; }
const std::shared_ptr<engine::Sprite>& UIMananger::getPopupContainer() { return getInstance()._popup; }
const std::shared_ptr<engine::Sprite>& UIMananger::getTopContainer() { return getInstance()._top; }
const std::shared_ptr<engine::Sprite>& UIMananger::getGuideContainer() { return getInstance()._guide; }

}  // namespace varnholt
