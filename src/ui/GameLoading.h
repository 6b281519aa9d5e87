#pragma once
// The full-screen view over the game while a battle is prepared: a running
// figure, the loading caption with moving dots and a tip of the game. One view,
// built on first show and kept until reset; it lies on top of the scene
// container, over the whole user interface, and hides the tiled background
// while it is up. Its clips run on the display engine's shared clock.
#include <memory>
#include <optional>
#include <string>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
class MovieClip;
class TextField;
}  // namespace engine

namespace varnholt {

class GameLoading : public engine::Sprite {
public:
    static constexpr double FIGURE_Y = 120;
    static constexpr int TIP_WIDTH = 580;
    static constexpr int TIP_HEIGHT = 110;
    static constexpr std::uint32_t TIP_COLOR = 0xFFC000;

    GameLoading();
    ~GameLoading() override;

    // Shows the view with the tip, or a random tip of the tips table.
    static void show(std::optional<std::string> text = std::nullopt);
    // Takes the view off, stops its clips and shows the tiled background again.
    static void hide();
    // Takes the view off, disposes and forgets it.
    static void reset();
    // The built view; null before the first show and after reset.
    [[nodiscard]] static std::shared_ptr<GameLoading> current();

    [[nodiscard]] const std::shared_ptr<engine::TextField>& tipLabel() const { return _tip; }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& figure() const { return _figure; }
    [[nodiscard]] bool clipsRunning() const;

private:
    void startClips();
    void stopClips();

    std::shared_ptr<engine::Sprite> _figure;
    std::shared_ptr<engine::MovieClip> _runner;
    std::shared_ptr<engine::Image> _caption;
    std::shared_ptr<engine::MovieClip> _dots;
    std::shared_ptr<engine::Image> _tipIcon;
    std::shared_ptr<engine::TextField> _tip;
};

}  // namespace varnholt
