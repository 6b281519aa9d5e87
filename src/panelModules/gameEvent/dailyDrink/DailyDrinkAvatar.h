#pragma once
// The drinking scene of the daily drink: a figure seated on a mat beside a wine
// jar and a cup. playDrink runs it once, a step per displayed frame: the jar
// rises, tips and pours into the cup, tips back and sinks, and after 26 frames
// everything is back at rest. The frame listener is held only while it plays.
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace varnholt {

class DailyDrinkAvatar : public engine::Sprite {
public:
    // Pixels the jar moves and degrees it turns a frame; FRAME_DX stretches the
    // scene's 25 frames.
    static constexpr double MOVE = 5;
    static constexpr double TURN = 11;
    static constexpr int FRAME_DX = 1;

    DailyDrinkAvatar();
    ~DailyDrinkAvatar() override;

    // Starts the scene, from frame 0 again when it is already playing.
    void playDrink();
    // Stops and puts everything back at rest.
    void stopDrink();
    // One frame of the scene (what the frame listener calls).
    void stepFrame();
    void dispose() override;

    [[nodiscard]] bool isPlay() const { return _isPlay; }
    [[nodiscard]] int playFrame() const { return _playFrame; }
    [[nodiscard]] bool listening() const { return _frameL.valid(); }
    [[nodiscard]] const std::shared_ptr<engine::Sprite>& jar() const { return _jarBox; }
    [[nodiscard]] double jarRestY() const { return _jarY; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& wine() const { return _wine; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& stream() const { return _stream; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& drumstick() const { return _drumstick; }
    [[nodiscard]] const std::shared_ptr<engine::Image>& grin() const { return _grin; }

private:
    void listen(bool on);

    std::shared_ptr<engine::Sprite> _jarBox;
    std::shared_ptr<engine::Image> _wine, _stream, _drumstick, _grin;
    double _jarY = 0;
    bool _isPlay = false;
    int _playFrame = 0;
    engine::ListenerHandle _frameL;
};

}  // namespace varnholt
