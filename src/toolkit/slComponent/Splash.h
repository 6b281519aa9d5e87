#pragma once
// The start image shown on Android before the game's own screens draw: one
// opaque picture of the screen's size, the background colour with the image
// stretched into a box of the given shape (height per width) in its middle.
// It fades in over 1 s once the image has loaded, stays `duration` ms, fades
// out over 1 s and completes: onComplete runs once, then the splash takes
// itself off its parent and releases its picture. An image that cannot be
// loaded completes it at once (on the turn the load ends).
//
// The fades and the wait run on the second tween facility and a runtime timer,
// not on the display engine's clock. The picture is drawn once, on the CPU.
#include <functional>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace engine {
class Image;
class Timer;
}  // namespace engine

namespace varnholt {

class Splash : public engine::Sprite {
public:
    static inline const std::string SCALE_MODE_NONE = "none";
    static inline const std::string SCALE_MODE_ZOOM = "zoom";
    static inline const std::string SCALE_MODE_LETTERBOX = "letterbox";
    static inline const std::string SCALE_MODE_STRETCH = "stretch";
    static constexpr double FADE_SECONDS = 1;

    // `imageURL` is relative to the application folder; the screen is
    // screenWidth × screenHeight pixels. Loading starts at once.
    Splash(std::string imageURL, std::function<void()> onComplete, double duration = 1000, std::string scaleMode = "",
           std::uint32_t bgColor = 0xFFFFFF, double ratio = 1, int screenWidth = 960, int screenHeight = 640);
    ~Splash() override;

    [[nodiscard]] const std::string& scaleMode() const { return _scaleMode; }
    [[nodiscard]] bool completed() const { return _completed; }
    // The drawn picture while shown; null before the load and after completion.
    [[nodiscard]] const std::shared_ptr<engine::Image>& bitmap() const { return _bitmap; }

private:
    void startLoad();
    void onLoaded(const std::string& path);
    void onFadeInEnd();
    void onTimer();
    void complete();

    std::function<void()> _onComplete;
    double _duration;
    std::string _imageURL;
    std::string _scaleMode;
    std::uint32_t _bgColor;
    double _ratio;
    int _screenWidth, _screenHeight;
    std::shared_ptr<engine::Image> _bitmap;
    std::unique_ptr<engine::Timer> _timer;
    bool _completed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace varnholt
