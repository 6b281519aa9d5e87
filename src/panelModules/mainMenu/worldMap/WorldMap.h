#pragma once
// The world map under the main menu: the picture anchored to the stage's right
// edge, one city per chapter (WorldMapPiece), the five mode entrances with
// their level gates and the two raids' countdowns, and the ambience (waves,
// fish, snow and three drifting clouds). Everything except the clouds keeps its
// distance from the right edge of the 960-px design. A chosen chapter city
// raises MAP_GROUP_SELECTED with the chapter's scene id (an int) as event data.
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"
#include "panelModules/mainMenu/worldMap/WorldMapEvent.h"

namespace engine {
class DisplayObject;
class MovieClip;
class Image;
}  // namespace engine

namespace varnholt {

class GameBtn;
class GameLab;
class WorldMapPiece;

class WorldMap : public engine::Sprite {
public:
    static constexpr const char* MAP_GROUP_SELECTED = WorldMapEvent::MAP_GROUP_SELECTED;
    // The level gates of the entrances: first raid, timed instances, tower,
    // arena, second raid.
    static constexpr std::array<int, 5> levelReq{25, 15, 20, 30, 35};
    enum Entrance { RAID_DONG, RAID_SOUTH_MAN, INSTANCE, TOWER, ARENA, ENTRANCE_COUNT };
    static constexpr double CLOUD_SECONDS = 40;

    WorldMap();
    ~WorldMap() override;

    // The main menu was shown with the map on it.
    void onShown();
    void dispose() override;

    [[nodiscard]] static int gateOf(Entrance e);
    // A design x as it lies inside the map.
    [[nodiscard]] static double placeX(double designX);

    [[nodiscard]] const std::vector<std::shared_ptr<WorldMapPiece>>& pieces() const { return _pieces; }
    [[nodiscard]] std::shared_ptr<WorldMapPiece> piece(int sceneId) const;
    [[nodiscard]] const std::shared_ptr<GameBtn>& entrance(Entrance e) const { return _entrances[e]; }
    // The lock label under an entrance, null when it was open at build.
    [[nodiscard]] const std::shared_ptr<GameLab>& lockLab(Entrance e) const { return _lockLabs[e]; }
    [[nodiscard]] const std::shared_ptr<GameLab>& countdown(Entrance raid) const {
        return raid == RAID_DONG ? _dongLab : _southLab;
    }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::MovieClip>>& clips() const { return _clips; }
    [[nodiscard]] const std::vector<std::shared_ptr<engine::Image>>& clouds() const { return _clouds; }
    [[nodiscard]] bool running() const { return !_disposed; }

private:
    void buildPieces();
    void buildEntrances();
    void buildAmbience();
    void onEntrance(Entrance e);
    void updateCountdowns();
    void driftCloud(std::size_t i);

    std::shared_ptr<engine::Sprite> _cityLayer;
    std::shared_ptr<engine::Sprite> _entranceLayer;
    std::shared_ptr<engine::Sprite> _ambienceLayer;
    std::vector<std::shared_ptr<WorldMapPiece>> _pieces;
    std::array<std::shared_ptr<GameBtn>, ENTRANCE_COUNT> _entrances;
    std::array<std::shared_ptr<GameLab>, ENTRANCE_COUNT> _lockLabs;
    std::shared_ptr<GameLab> _dongLab;
    std::shared_ptr<GameLab> _southLab;
    std::vector<std::shared_ptr<engine::MovieClip>> _clips;
    std::vector<std::shared_ptr<engine::Image>> _clouds;
    std::vector<int> _cloudBase;
    std::mt19937 _random;
    engine::ListenerHandle _dongChange;
    engine::ListenerHandle _southChange;
    bool _disposed = false;
};

}  // namespace varnholt
