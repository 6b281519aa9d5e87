#pragma once
// What the victory, defeat and draw splashes share: the container at the
// middle of the 640-high field that grows from nothing, the tap or timeout
// that is armed once it has grown, and the continuation that runs once —
// through the add-friend offer when the battle's assisting player is not a
// friend yet (outside the tutorial), then on to the result screen.
//
// A splash lies on top of the panel layer (under every popup) and takes
// touches. Everything runs on the global juggler, which goes on while the
// battle is paused; dispose() cancels what is pending.
#include <functional>
#include <memory>

#include "engine/core/EventDispatcher.h"
#include "engine/display/Sprite.h"

namespace engine {
class DelayedCall;
}

namespace varnholt::detail {

class ResultSplash : public engine::Sprite {
public:
    ~ResultSplash() override;
    // Onto the panel layer, then the splash's own entrance.
    void show();
    // Stops listening, leaves the panel layer and is disposed.
    void hide();
    void dispose() override;

    [[nodiscard]] const std::shared_ptr<engine::Sprite>& container() const { return _container; }
    // The tap or timeout is armed (the entrance is over).
    [[nodiscard]] bool armed() const { return _armed; }
    // The continuation ran (the result screen, or the friend offer before it).
    [[nodiscard]] bool continued() const { return _shown; }

protected:
    ResultSplash();
    virtual void play() = 0;
    // Builds and shows the result screen.
    virtual void openResult() = 0;
    // From the next frame on a touch ending on the splash continues; after
    // timeoutSeconds it continues by itself.
    void arm(double timeoutSeconds);
    // The container grows from 0 to 1 with an elastic ease, then onGrown runs.
    void grow(double seconds, std::function<void()> onGrown);

    std::shared_ptr<engine::Sprite> _container;

private:
    void listenToStage();
    void stopListening();
    void continueOnce();
    void finish();

    std::shared_ptr<engine::DelayedCall> _timeout;
    bool _armed = false;
    bool _shown = false;
    std::weak_ptr<engine::DisplayObject> _touchStage;
    engine::ListenerHandle _stageTouch;
};

}  // namespace varnholt::detail
