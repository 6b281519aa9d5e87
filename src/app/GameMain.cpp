/*
 * Joining the stage scales, places and clips the scene container, publishes the fit to
 * GameConstData, Platform and UIMananger, and adds the UI layer. start() then loads two atlases
 * one after the other through callbacks and ends in onBaseUILoaded, which resets the managers and
 * opens the login state. The background loads separately and may arrive before or after that, so
 * its visibility is kept in flags until the tile exists.
 */
#include "app/GameMain.h"

#include <cmath>
#include <utility>

#include "app/Qel.h"
#include "data/gameConst/GameConstData.h"
#include "data/record/RecordInfo.h"
#include "engine/controls/TiledImage.h"
#include "engine/core/Runtime.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/storage/FileStorage.h"
#include "managers/QelPanelManager.h"
#include "managers/TextureManager.h"
#include "toolkit/platform/IOSlOG.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/slComponent/UIMananger.h"
#include "ui/Alert.h"
#include "ui/GameLoading.h"
#include "ui/TextAlert.h"

namespace varnholt {

namespace {
// Weak, so this global does not keep the root alive: instance() gives null once the last owner
// lets go.
std::weak_ptr<GameMain> g_root;
constexpr double kDesignWidth = 960, kDesignHeight = 640;
}  // namespace

GameMain::GameMain()
    : _sceneContainer(std::make_shared<engine::Sprite>()), _uiLayer(std::make_shared<engine::Sprite>()) {
    addEventListener(engine::DisplayEvent::ADDED_TO_STAGE, [this](engine::Event& e) {
        // Reacts only when the root itself is the event's target, not another object whose event
        // reaches this listener.
        if (e.target() == static_cast<engine::EventDispatcher*>(this)) onAddedToStage();
    });
}

GameMain::~GameMain() = default;

std::shared_ptr<GameMain> GameMain::instance() { return g_root.lock(); }

DesignFit GameMain::fitDesign(int stageWidth, int stageHeight) {
    DesignFit fit;
    const double w = stageWidth, h = stageHeight;
    if (w <= 0 || h <= 0) return fit;  // nothing to fit: the design stays as it is
    const double q = h / w, R = GameConstData::ASPECT_RATIO, M = GameConstData::MIN_RATIO;
    // The fitted box of the design's shape.
    int boxW = 0, boxH = 0, boxX = 0, boxY = 0;
    // The box is the largest one of ratio R inside the stage, cut to whole pixels, so scaleX and
    // scaleY can differ slightly. With R = 2/3, a 1024 x 768 stage gives a box of 1024 x 682 and
    // scales of about 1.0667 and 1.0656.
    if (q < R) {
        boxH = stageHeight;
        boxW = static_cast<int>(h / R);
        boxX = static_cast<int>((w - boxW) / 2);
    } else {
        boxW = stageWidth;
        boxH = static_cast<int>(w * R);
        boxY = static_cast<int>((h - boxH) / 2);
    }
    fit.scaleX = boxW / kDesignWidth;
    fit.scaleY = boxH / kDesignHeight;
    if (q < M) {
        // Wider than 16 : 9: a 16 : 9 area in the middle.
        fit.sceneX = (w - h / M) / 2;
        fit.sceneY = 0;
        // With M = 9/16 and R = 2/3, a 1280 x 640 stage has scale 1, sceneX of about 71.1 and a
        // design width of ceil(1137.8) = 1138.
        fit.stageWidth = static_cast<int>(std::ceil(h / M / fit.scaleX));
    } else if (q < R) {
        // From 16 : 9 to 3 : 2: wider than 960, from the left.
        fit.sceneX = 0;
        fit.sceneY = 0;
        // A 1056 x 640 stage has scale 1 here, so the design simply widens to 1056.
        fit.stageWidth = static_cast<int>(std::ceil(w / fit.scaleX));
    } else {
        // 3 : 2 or taller: centred vertically.
        fit.sceneX = boxX;
        fit.sceneY = boxY;
        fit.stageWidth = static_cast<int>(std::ceil(w / fit.scaleX));
    }
    fit.clipWidth = fit.stageWidth;
    fit.clipHeight = kDesignHeight;
    fit.stageHeight = static_cast<int>(std::ceil(h / fit.scaleY));
    fit.containerWidth = fit.stageWidth;
    // Takes the bands above and below back off, in design units. A 960 x 800 stage has scale 1 and
    // sceneY 80, so stageHeight is 800 but the container is 800 - 160 = 640 high.
    fit.containerHeight = static_cast<int>(fit.stageHeight - 2 * fit.sceneY / fit.scaleY);
    return fit;
}

void GameMain::onAddedToStage() {
    if (_fitted) return;  // the design values are computed once
    _fitted = true;
    // shared_from_this() needs an owning shared_ptr, which does not exist yet in the constructor,
    // so the root is registered here.
    g_root = std::static_pointer_cast<GameMain>(shared_from_this());
    engine::Stage* st = stage();
    _stageWidth = st->stageWidth();
    _stageHeight = st->stageHeight();
    // 1. Layers first: the background picture starts loading, the scene joins.
    loadBackground();
    addChild(_sceneContainer);
    // 2–7. The fit.
    const DesignFit fit = fitDesign(_stageWidth, _stageHeight);
    _sceneContainer->setScaleX(fit.scaleX);
    _sceneContainer->setScaleY(fit.scaleY);
    _sceneContainer->setPos(fit.sceneX, fit.sceneY);
    // The clip is in the container's own design units, before scaling, hence no stage pixels here.
    _sceneContainer->setClipRect(engine::Rectangle{0, 0, fit.clipWidth, fit.clipHeight});
    GameConstData::STAGE_WIDTH = fit.stageWidth;
    GameConstData::STAGE_HEIGHT = fit.stageHeight;
    Platform::sceneX = fit.sceneX;
    Platform::sceneY = fit.sceneY;
    Platform::scaleX = fit.scaleX;
    Platform::scaleY = fit.scaleY;
    // 8. The UI layer with the four layers.
    _sceneContainer->addChild(_uiLayer);
    UIMananger::init(*_uiLayer);
    UIMananger::setContainerSize(fit.containerWidth, fit.containerHeight);
    (void)UIMananger::getInstance();
    UIMananger::getBaseContainer()->setVisible(true);
    IOSlOG::addText("GameMain: design " + std::to_string(fit.stageWidth) + "x" + std::to_string(fit.stageHeight));
    // 9. Android waits for the splash; the shell starts the root then.
    if (Platform::type != Platform::TYPE_ANDROID) start(false);
}

void GameMain::loadBackground() {
    auto path = engine::FileStorage::resolve(engine::Root::Application, BG_PICTURE);
    if (!path || !engine::Runtime::exists()) return;
    // A weak reference, so the pending load does not prolong the root's life.
    std::weak_ptr<engine::DisplayObject> self = weak_from_this();
    // The picture decodes on a following turn, like any image load.
    engine::Runtime::instance().callLater(self, [this, file = *path] {
        // With an error code, the file test reports a failure as false instead of throwing.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) return;  // no background, no message
        onBackgroundLoaded(engine::Texture::fromFile(file));
    });
}

void GameMain::onBackgroundLoaded(std::shared_ptr<engine::Texture> texture) {
    if (!texture) return;
    // The offset is negative, so subtracting it widens the tile: on a 1136-pixel stage it is 1236
    // wide from x = -100 and still reaches the right edge.
    _tile = std::make_shared<engine::TiledImage>(std::move(texture), _stageWidth - TILE_OFFSET_X, _stageHeight);
    _tile->setPos(TILE_OFFSET_X, 0);
    _tile->setTouchable(false);
    // Applies a showTile() request made before the picture arrived.
    _tile->setVisible(_baseLoadComplete && _tileVisible);
    // Index 0 puts it behind the scene container, which was added earlier.
    addChildAt(_tile, 0);
}

void GameMain::showTile(bool visible) {
    _tileVisible = visible;
    if (_tile) _tile->setVisible(visible);
}

void GameMain::start(bool autoStart) {
    _autoStart = autoStart;
    // Views go before the textures, so none is left showing a disposed one.
    UIMananger::removeAll(true);
    TextureManager::disposeAll();
    // "res" first, then the base atlas (the newer art edition is always on).
    std::weak_ptr<engine::DisplayObject> self = weak_from_this();
    // The login screen cannot be drawn without either: one that did not load
    // ends the start, naming it.
    TextureManager::initQEL02([this, self] {
        // The expiry test must come first: this is a bare pointer, and the short circuit keeps a
        // dead root from reporting a broken atlas.
        if (self.expired() || Qel::endIfBroken(BrokenPictures::atlas(TextureManager::ATLAS_QEL02))) return;
        TextureManager::initBaseUI([this, self] {
            if (self.expired() || Qel::endIfBroken(BrokenPictures::atlas(TextureManager::ATLAS_BASE_UI))) return;
            onBaseUILoaded();
        });
    });
}

void GameMain::onBaseUILoaded() {
    RecordInfo::initRecordData();
    GameLoading::reset();
    QelPanelManager::reset();
    TextAlert::clear();
    Alert::clear();
    // Set before showTile(), so that a background arriving later sees both flags true.
    _baseLoadComplete = true;
    QelPanelManager::setPanelState(QelPanelManager::STATE_LOGIN, _autoStart);
    showTile(true);
}

void GameMain::addToScene(const std::shared_ptr<engine::DisplayObject>& object, int index) {
    if (!object) return;
    // A negative or too large index appends on top; an index equal to the child count is still
    // accepted by addChildAt's branch.
    if (index < 0 || index > _sceneContainer->numChildren())
        _sceneContainer->addChild(object);
    else
        _sceneContainer->addChildAt(object, index);
}

void GameMain::removeFromScene(const engine::DisplayObject* object, bool dispose) {
    // The parent test makes this a no-op for null and for objects that sit elsewhere, which are
    // then not disposed either.
    if (object && object->parent() == _sceneContainer.get()) _sceneContainer->removeChild(object, dispose);
}

}  // namespace varnholt
