#pragma once
// A button drawn from one texture per state: the up look, and an optional down
// look shown while pressed (centred on the up texture unless forcePos). A press
// triggers on release wherever the finger is lifted, unless it was dragged more
// than MAX_DRAG_DIST screen pixels from its start along x or y, or out of the
// button's stage bounds grown by that much; a cancelled press stays cancelled.
// Leaving the stage resets the button, so a button removed mid-press never
// triggers later. Selected: down look and untouchable. Disabled: faded and
// untouchable. On the desktop the cursor becomes a hand over it.
#include <functional>
#include <memory>

#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IButton.h"
#include "toolkit/slComponent/detail/ButtonPress.h"

namespace engine {
class Image;
class Texture;
class TouchEvent;
}  // namespace engine

namespace varnholt {

class GameBtn : public engine::Sprite, public IButton {
public:
    // The click sound of every GameBtn (installed by GameSound::initSound).
    static inline std::function<void()> playSoundFunc;
    static constexpr double MAX_DRAG_DIST = 100;

    // Throws std::invalid_argument("Texture cannot be null") for a null up texture.
    explicit GameBtn(std::shared_ptr<engine::Texture> up, std::shared_ptr<engine::Texture> down = nullptr,
                     bool forcePos = false, bool playFx = true, bool longPress = false);
    ~GameBtn() override;

    engine::EventDispatcher& events() override { return *this; }

    // Long-press repeat on or off (off stops a repeat under way).
    void setMNeedTriggerWhenHover(bool on);
    void reset() { resetContents(); }

    [[nodiscard]] bool selected() const { return _selected; }
    // Applied on every set.
    void setSelected(bool selected);
    [[nodiscard]] bool enabled() const { return mEnabled; }
    void setEnabled(bool enabled);

    [[nodiscard]] const std::shared_ptr<engine::Texture>& upState() const { return mUpState; }
    void setUpState(std::shared_ptr<engine::Texture> texture);
    [[nodiscard]] const std::shared_ptr<engine::Texture>& downState() const { return mDownState; }
    void setDownState(std::shared_ptr<engine::Texture> texture);
    [[nodiscard]] double scaleWhenDown() const { return mScaleWhenDown; }
    void setScaleWhenDown(double v) { mScaleWhenDown = v; }
    [[nodiscard]] double alphaWhenDisabled() const { return mAlphaWhenDisabled; }
    void setAlphaWhenDisabled(double v) { mAlphaWhenDisabled = v; }
    [[nodiscard]] bool useHandCursor() const { return mUseHandCursor; }
    void setUseHandCursor(bool v) { mUseHandCursor = v; }

    [[nodiscard]] bool isDown() const { return _press.isDown(); }
    [[nodiscard]] const std::shared_ptr<engine::Image>& background() const { return mBackground; }

    void dispose() override;

protected:
    virtual void onTouch(const engine::TouchEvent& event);
    virtual void onDown();
    virtual void resetContents();

    std::shared_ptr<engine::Texture> mUpState;
    std::shared_ptr<engine::Texture> mDownState;
    std::shared_ptr<engine::Image> mBackground;
    double mScaleWhenDown = 1;
    double mAlphaWhenDisabled = 0.5;
    bool mEnabled = true;
    bool mUseHandCursor = true;
    bool _selected = false;

private:
    bool _forcePos;
    bool _playFx;
    bool _showingDown = false;
    detail::ButtonPress _press;
};

}  // namespace varnholt
