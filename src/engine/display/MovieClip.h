#pragma once
// An image that steps through frames at a frame rate when a clock advances it.
// It dispatches COMPLETE when it passes the end of its last frame (on every lap
// when it loops; a clip that does not loop then stops on its last frame).
//
// A clip is both a display object and an animatable: event calls without
// qualification go to its display side; removeFromJuggler() sends the signal on
// its animatable side that makes every clock holding it drop it.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/IAnimatable.h"
#include "engine/display/Image.h"

namespace engine {

class MovieClip : public Image, public IAnimatable {
public:
    // `atlasName` names the atlas the frames came from (kept, never read back).
    explicit MovieClip(std::vector<std::shared_ptr<Texture>> frames, double fps = 12, std::string atlasName = "");

    // The display side's event face (the animatable side is only for the clocks).
    ListenerHandle addEventListener(const std::string& type, Listener listener) {
        return display().addEventListener(type, std::move(listener));
    }
    ListenerHandle addEventListener(const std::string& type, std::weak_ptr<const void> owner, Listener listener) {
        return display().addEventListener(type, std::move(owner), std::move(listener));
    }
    template <class T>
    ListenerHandle addEventListener(const std::string& type, const std::shared_ptr<T>& owner, Listener listener) {
        return display().addEventListener(type, std::weak_ptr<const void>(owner), std::move(listener));
    }
    bool removeEventListener(const ListenerHandle& handle) { return display().removeEventListener(handle); }
    void removeEventListeners(const std::string& type) { display().removeEventListeners(type); }
    void removeEventListeners() { display().removeEventListeners(); }
    [[nodiscard]] bool hasEventListener(const std::string& type) const {
        return static_cast<const Image&>(*this).hasEventListener(type);
    }
    bool dispatchEvent(Event& event) { return display().dispatchEvent(event); }
    bool dispatchEvent(Event&& event) { return display().dispatchEvent(event); }
    bool dispatchEventWith(const std::string& type, bool bubbles = false, std::any data = {}) {
        return display().dispatchEventWith(type, bubbles, std::move(data));
    }
    // The dispatcher the clocks listen to.
    [[nodiscard]] IAnimatable& animatable() { return *this; }

    void addFrame(std::shared_ptr<Texture> texture);
    [[nodiscard]] int numFrames() const { return static_cast<int>(_frames.size()); }
    [[nodiscard]] int currentFrame() const { return _currentFrame; }
    void setCurrentFrame(int frame);
    // Jumps to a random frame.
    void randomFrame();

    [[nodiscard]] double fps() const { return _fps; }
    void setFps(double fps);
    [[nodiscard]] bool loop() const { return _loop; }
    void setLoop(bool loop) { _loop = loop; }
    [[nodiscard]] bool isPlaying() const { return _playing; }
    // At the end of a clip that does not loop.
    [[nodiscard]] bool isComplete() const;
    [[nodiscard]] double totalTime() const;

    void play();
    void pause();
    // Pauses and goes back to the first frame.
    void stop();

    // The frame-name prefix the clip was made from.
    [[nodiscard]] const std::string& preFix() const { return _preFix; }
    void setPreFix(std::string prefix) { _preFix = std::move(prefix); }
    [[nodiscard]] const std::string& atlasName() const { return _atlasName; }

    // Asks every clock holding the clip to drop it.
    void removeFromJuggler();

    void advanceTime(double seconds) override;
    void dispose() override;

private:
    [[nodiscard]] EventDispatcher& display() { return static_cast<DisplayObject&>(*this); }
    void showFrame();

    std::vector<std::shared_ptr<Texture>> _frames;
    double _fps;
    double _time = 0;
    int _currentFrame = 0;
    bool _loop = true;
    bool _playing = true;
    std::string _preFix;
    std::string _atlasName;
};

}  // namespace engine
