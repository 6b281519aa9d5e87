#pragma once
// The display root. When it joins the stage it fits the 960 × 640 design into
// the stage: one scene container, scaled uniformly, placed and clipped by the
// stage's shape, holding the battle scene under the UI layer with the four
// layers of UIMananger; behind it, in stage pixels, the tiled background. The
// design values (GameConstData::STAGE_WIDTH / STAGE_HEIGHT, the Platform
// transform, the UI container size) are computed then, once.
//
// start loads the base atlases, restores the local record and enters the login
// state. One root per run (instance()); the shell owns it through the stage.
#include <memory>

#include "engine/display/Sprite.h"

namespace engine {
class TiledImage;
class Texture;
}  // namespace engine

namespace varnholt {

// The fit of the design to a stage of w × h pixels.
struct DesignFit {
    double scaleX = 1, scaleY = 1;
    double sceneX = 0, sceneY = 0;
    int stageWidth = 960, stageHeight = 640;
    // The scene container's clip: the new design width, the old design height.
    double clipWidth = 960, clipHeight = 640;
    int containerWidth = 960, containerHeight = 640;
};

class GameMain : public engine::Sprite {
public:
    static constexpr const char* BG_PICTURE = "res/bg.jpg";
    // The tiled background starts this far left of the stage.
    static constexpr double TILE_OFFSET_X = -100;

    GameMain();
    ~GameMain() override;

    // The root of the run; null when none lives.
    [[nodiscard]] static std::shared_ptr<GameMain> instance();

    [[nodiscard]] static DesignFit fitDesign(int stageWidth, int stageHeight);

    // Clean start of the menus (once per run, by the shell or by the root).
    void start(bool autoStart = false);
    // The scene container: the battle at index 0, the loading view on top (-1).
    void addToScene(const std::shared_ptr<engine::DisplayObject>& object, int index = -1);
    void removeFromScene(const engine::DisplayObject* object, bool dispose = false);
    // Nothing before the picture has loaded.
    void showTile(bool visible);

    [[nodiscard]] bool autoStart() const { return _autoStart; }
    [[nodiscard]] bool baseLoadComplete() const { return _baseLoadComplete; }
    [[nodiscard]] bool designFitted() const { return _fitted; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& sceneContainer() const { return _sceneContainer; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& uiLayer() const { return _uiLayer; }
    // Null until the picture has loaded (and for good when it cannot be).
    [[nodiscard]] const std::shared_ptr<engine::TiledImage>& tile() const { return _tile; }

private:
    void onAddedToStage();
    void loadBackground();
    void onBackgroundLoaded(std::shared_ptr<engine::Texture> texture);
    void onBaseUILoaded();

    bool _autoStart = false;
    bool _baseLoadComplete = false;
    bool _fitted = false;
    bool _tileVisible = false;
    int _stageWidth = 0, _stageHeight = 0;
    std::shared_ptr<engine::Sprite> _sceneContainer;
    std::shared_ptr<engine::Sprite> _uiLayer;
    std::shared_ptr<engine::TiledImage> _tile;
};

}  // namespace varnholt
