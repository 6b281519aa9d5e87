/*
 * Draws one chapter's city, derives its look from the player's current scene and turns a tap into
 * either a hint or a selection event. The constructor builds the fixed parts and subscribes to
 * CUR_MAP_LEVEL; create() then runs updateState(), and a later level change runs it again. That
 * method sets the markers, the filters and the visibility from scratch, so it can be repeated
 * freely. The lock state is not stored: isLocked() compares the account's scene with this one
 * whenever the drawing or a tap asks.
 */
#include "panelModules/mainMenu/worldMap/WorldMapPiece.h"

#include "data/config/ConfigInfo.h"
#include "data/info/event/MyEvent.h"
#include "data/info/myInfos/MyInfo.h"
#include "data/staticData/StaticData.h"
#include "data/staticData/sds/SceneSDS.h"
#include "engine/core/Trace.h"
#include "engine/display/DisplayEvent.h"
#include "engine/display/GlowFilter.h"
#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Stage.h"
#include "managers/TextureManager.h"
#include "panelModules/mainMenu/worldMap/WorldMapEvent.h"
#include "toolkit/slComponent/GameBtn.h"
#include "toolkit/slComponent/GameLab.h"
#include "toolkit/utils/DisplayUtils.h"
#include "toolkit/utils/EnableUtils.h"
#include "ui/TextAlert.h"
#include "utils/GameUtils.h"
#include "utils/SceneLevelUtil.h"

namespace varnholt {

namespace {
constexpr int kNameStrip = 22;  // the city name sits over the icon's lowest 22 px
constexpr int kPlateOverlap = 2;
constexpr double kMarkerFps = 24;
}  // namespace

WorldMapPiece::WorldMapPiece(int index, int sceneId) : _index(index), _sceneId(sceneId) {
    auto row = StaticData::getScene(sceneId);
    // A row whose id differs from the one asked for counts as missing. _row then stays null, icon
    // and name fall back to empty strings, and onTap() answers that the chapter is not open.
    if (row && row->id() == sceneId) _row = row;
    else engine::trace("[world map] chapter " + std::to_string(sceneId) + " has no scene row; its city is empty");

    const std::string icon = _row && _row->cityIcon() ? *_row->cityIcon() : "";
    auto texture = icon.empty() ? nullptr : TextureManager::getTexture(TextureManager::ATLAS_MAIN_UI, icon);
    if (!texture && !icon.empty()) engine::trace("[world map] city icon " + icon + " is not in the main UI atlas");
    // The button exists even without a texture, since the layout below and updateState() use it
    // unconditionally.
    _cityBtn = texture ? std::make_shared<GameBtn>(texture) : std::make_shared<GameBtn>(nullptr);
    _cityBtn->addEventListener(engine::DisplayEvent::TRIGGERED, [this](engine::Event&) { onTap(); });
    addChild(_cityBtn);
    const double w = _cityBtn->width();
    const double h = _cityBtn->height();

    // The label is 40 px wider than the icon and starts 20 px left of it, so a long name stays
    // centred: over a 100 px icon it runs from -20 to 120.
    auto name = std::make_shared<GameLab>(static_cast<int>(w) + 40, kNameStrip, _row && _row->cityName() ? *_row->cityName() : "",
                                          "Verdana", 16, 0xFFFFFF, true);
    name->setHAlign("center");
    name->setPos(-20, h - kNameStrip);
    name->setTouchable(false);
    addChild(name);

    auto plate = TextureManager::createImage(ConfigInfo::isNew ? TextureManager::ATLAS_QEL02 : TextureManager::ATLAS_MAIN_UI,
                                             "挑战章节底板");
    plate->setPos((w - plate->width()) / 2, h - kPlateOverlap);
    addChild(plate);
    auto chapter = std::make_shared<GameLab>(static_cast<int>(plate->width()), static_cast<int>(plate->height()),
                                             "第" + DisplayUtils::formatCNNum(sceneId) + "章", "Verdana", 16, 0xFFFFFF);
    chapter->setHAlign("center");
    chapter->setPos(plate->x(), plate->y());
    chapter->setTouchable(false);
    addChild(chapter);

    _levelChange = GameUtils::myInfo().addEventListener(MyEvent::CUR_MAP_LEVEL, [this](engine::Event&) { updateState(); });
}

std::shared_ptr<WorldMapPiece> WorldMapPiece::create(int index, int sceneId) {
    // updateState() calls shared_from_this(), which needs an owning shared_ptr; inside the
    // constructor there is none yet.
    auto piece = std::make_shared<WorldMapPiece>(index, sceneId);
    piece->updateState();
    return piece;
}

WorldMapPiece::~WorldMapPiece() { GameUtils::myInfo().removeEventListener(_levelChange); }

// With curSceneId 3, chapters 1 to 3 are open and chapter 4 is locked.
bool WorldMapPiece::isLocked() const { return GameUtils::myInfo().curSceneId < _sceneId; }

void WorldMapPiece::updateState() {
    const auto& my = GameUtils::myInfo();
    if (my.curSceneId == _sceneId) addMarkers();
    else removeMarkers();
    if (isLocked()) {
        EnableUtils::setOnlyEnableFilter(shared_from_this(), false);
        // Drops the glow the button may still carry from an open state.
        _cityBtn->setFilter(nullptr);
    } else {
        setFilter(nullptr);
        const bool complete = my.isScenceComplete(_sceneId);
        _cityBtn->setFilter(std::make_shared<engine::GlowFilter>(complete ? GLOW_COMPLETE : GLOW_OPEN, 2, 1, 1));
    }
    setVisible(_sceneId != SceneLevelUtil::LAST_SCENE_ID || my.curSceneId >= SceneLevelUtil::LAST_SCENE_ID);
}

void WorldMapPiece::addMarkers() {
    // A standing flag means the markers are up, so repeated level events do not stack a second
    // pair.
    if (_flag) return;
    const double w = _cityBtn->width();
    _circle = TextureManager::createMovieClip(TextureManager::ATLAS_MAIN_UI, "mapPieceCircle_view_", kMarkerFps);
    if (_circle) {
        _circle->setPos((w - _circle->width()) / 2, 40);
        // Index 0 puts the circle behind the button, while the flag goes on top.
        addChildAt(_circle, 0);
    }
    _flag = TextureManager::createMovieClip(TextureManager::ATLAS_MAIN_UI, "mapPieceFlag_view_", kMarkerFps);
    if (_flag) {
        _flag->setPos((w - _flag->width()) / 2 - 4, -20);
        addChild(_flag);
    }
}

void WorldMapPiece::removeMarkers() {
    // The loop takes the members by address, so reset() empties the members themselves and
    // addMarkers() can build them again.
    for (auto* clip : {&_flag, &_circle}) {
        if (!*clip) continue;
        engine::Stage::juggler().remove(clip->get());
        (*clip)->removeFromParent(true);
        clip->reset();
    }
}

void WorldMapPiece::onTap() {
    // This test comes before the lock: a chapter switched off in its row is reported as not open
    // even to a player who has reached it.
    if (!_row || !_row->enable()) {
        TextAlert::showTextTips("关卡暂未开启");
        return;
    }
    if (!isLocked()) {
        dispatchEvent(WorldMapEvent(WorldMapEvent::MAP_GROUP_SELECTED, true, _sceneId));
        return;
    }
    TextAlert::showTextTips("需通关第" + DisplayUtils::formatCNNum(_sceneId - 1) + "章");
}

void WorldMapPiece::dispose() {
    GameUtils::myInfo().removeEventListener(_levelChange);
    removeMarkers();
    engine::Sprite::dispose();
}

}  // namespace varnholt
