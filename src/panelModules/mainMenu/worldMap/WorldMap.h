#pragma once
// The world map under the main menu: the map picture of the menu's art set
// across the whole stage. A chosen chapter city raises MAP_GROUP_SELECTED
// with the chapter's scene id (an int) as event data. The cities and mode
// entrances join with the campaign screens.
#include "engine/display/Sprite.h"

namespace varnholt {

class WorldMap : public engine::Sprite {
public:
    static constexpr const char* MAP_GROUP_SELECTED = "MAP_GROUP_SELECTED";

    WorldMap();

    // The main menu was shown with the map on it.
    void onShown();
    void dispose() override;
};

}  // namespace varnholt
