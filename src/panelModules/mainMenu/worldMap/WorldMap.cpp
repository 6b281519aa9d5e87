#include "panelModules/mainMenu/worldMap/WorldMap.h"

#include "data/gameConst/GameConstData.h"
#include "engine/display/Image.h"
#include "managers/TextureManager.h"

namespace varnholt {

WorldMap::WorldMap() {
    auto map = TextureManager::createImage(TextureManager::ATLAS_QEL02, "地图");
    // The picture is as wide as the widest stage; narrower stages show its middle.
    map->setX((GameConstData::STAGE_WIDTH - map->width()) / 2);
    addChild(map);
}

void WorldMap::onShown() {}

void WorldMap::dispose() { engine::Sprite::dispose(); }

}  // namespace varnholt
