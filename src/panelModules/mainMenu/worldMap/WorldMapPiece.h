#pragma once
// One chapter's city on the world map: the city button with its name, the
// chapter plate, and the flag and circle of the current chapter. A chapter
// beyond the player's progress is greyed but stays tappable (it toasts what is
// missing); an open one glows green when every normal level has a star, red
// otherwise. The last chapter stays hidden until it is reached.
#include <memory>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace engine {
class MovieClip;
class TextField;
}  // namespace engine

namespace varnholt {

class GameBtn;
class SceneSDS;

class WorldMapPiece : public engine::Sprite {
public:
    static constexpr std::uint32_t GLOW_COMPLETE = 0x00FF2A;
    static constexpr std::uint32_t GLOW_OPEN = 0xFF0000;

    // Built through create(), which evaluates the piece once it is owned.
    WorldMapPiece(int index, int sceneId);
    [[nodiscard]] static std::shared_ptr<WorldMapPiece> create(int index, int sceneId);
    ~WorldMapPiece() override;

    // Markers, grey or glow, visibility from the player's progress.
    void updateState();
    void dispose() override;

    [[nodiscard]] int sceneId() const { return _sceneId; }
    [[nodiscard]] bool isLocked() const;
    [[nodiscard]] const std::shared_ptr<GameBtn>& cityBtn() const { return _cityBtn; }
    [[nodiscard]] const std::shared_ptr<engine::MovieClip>& flag() const { return _flag; }
    [[nodiscard]] const std::shared_ptr<engine::MovieClip>& circle() const { return _circle; }

private:
    void onTap();
    void addMarkers();
    void removeMarkers();

    int _index = 0;
    int _sceneId = 0;
    std::shared_ptr<const SceneSDS> _row;
    std::shared_ptr<GameBtn> _cityBtn;
    std::shared_ptr<engine::MovieClip> _flag;
    std::shared_ptr<engine::MovieClip> _circle;
    engine::ListenerHandle _levelChange;
};

}  // namespace varnholt
