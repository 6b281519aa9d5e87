#pragma once
// A button drawn with a nine-slice image that stretches to any size: the up set
// at width × height, and while pressed the down set at the down size and
// offsets. Touch rules as GameBtn's with a drag limit of 50; a release triggers
// (with ButtonTrigger{isHover = false}) only inside the stage bounds grown by
// 50; moving while selected is ignored; hover shows the up look. It has no
// disabled state: callers grey and lock it with EnableUtils.
#include <functional>
#include <memory>

#include "engine/display/Sprite.h"
#include "toolkit/slComponent/IButton.h"
#include "toolkit/slComponent/detail/ButtonPress.h"

namespace engine {
class Scale9Image;
class Scale9Textures;
class TouchEvent;
}  // namespace engine

namespace varnholt {

class Scale9ImageBtn : public engine::Sprite, public IButton {
public:
    static inline std::function<void()> playSoundFunc;
    static constexpr double MAX_DRAG_DIST = 50;
    // Kept for the screens that name it; nothing reads it.
    static constexpr double CANCEL_CLICK_DRAG_DIST = 5;

    // Down null takes the up set; a down size of 0 takes the size.
    Scale9ImageBtn(int width, int height, std::shared_ptr<engine::Scale9Textures> upTextures,
                   std::shared_ptr<engine::Scale9Textures> downTextures = nullptr, int downWidth = 0,
                   int downHeight = 0, int downOffsetX = 0, int downOffsetY = 0, bool playFx = true);
    ~Scale9ImageBtn() override;

    engine::EventDispatcher& events() override { return *this; }

    void setMNeedTriggerWhenHover(bool on);
    [[nodiscard]] bool selected() const { return _selected; }
    // Nothing when the value does not change.
    void setSelected(bool selected);

    // The down look and the up look.
    void onDown();
    void resetContents();

    [[nodiscard]] bool isDown() const { return _press.isDown(); }
    [[nodiscard]] const std::shared_ptr<engine::Scale9Image>& image() const { return _image; }
    [[nodiscard]] int btnWidth() const { return _width; }
    [[nodiscard]] int btnHeight() const { return _height; }

    void dispose() override;

protected:
    virtual void onTouch(const engine::TouchEvent& event);

    bool _selected = false;

private:
    std::shared_ptr<engine::Scale9Image> _image;
    std::shared_ptr<engine::Scale9Textures> _up, _down;
    int _width, _height, _downWidth, _downHeight, _downOffsetX, _downOffsetY;
    bool _playFx;
    detail::ButtonPress _press;
};

}  // namespace varnholt
