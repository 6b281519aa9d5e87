#pragma once
// A tab of the tabbed screens' left column: a label button whose red reminder
// dot ("提示红点") can follow events of the player state. The dot is made the
// first time it is shown; one event name may be bound to show it and one to
// hide it, a second binding of a kind replacing the first. The bindings last as
// long as the button (dispose ends them).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/EventDispatcher.h"
#include "toolkit/slComponent/LabBtn.h"

namespace engine {
class Image;
}

namespace varnholt {

class LeftIndexLabBtn : public LabBtn {
public:
    LeftIndexLabBtn(std::string font, std::string text, int size, std::uint32_t colour, int width, int height,
                    std::shared_ptr<engine::Scale9Textures> upTextures,
                    std::shared_ptr<engine::Scale9Textures> downTextures, bool glow = true, int downWidth = 0,
                    int downHeight = 0, std::uint32_t glowColour = 0, int offsetY = 0, int offsetX = 0,
                    bool flag = false);
    ~LeftIndexLabBtn() override;

    // The normal and chosen looks, which the tab bases switch between.
    [[nodiscard]] const std::shared_ptr<engine::Scale9Textures>& upTextures() const { return _upTextures; }
    [[nodiscard]] const std::shared_ptr<engine::Scale9Textures>& downTextures() const { return _downTextures; }

    // Shows or hides the dot; hiding a dot never shown makes none.
    virtual void showTip(bool show);
    void bindShowEvent(const std::string& eventName);
    void bindHideEvent(const std::string& eventName);
    void onEventHideTip();
    void onEventShowTip();

    [[nodiscard]] const std::shared_ptr<engine::Image>& tip() const { return _tip; }
    [[nodiscard]] const std::optional<std::string>& showTipEventName() const { return _showTipEventName; }
    [[nodiscard]] const std::optional<std::string>& hideTipEventName() const { return _hideTipEventName; }

    void dispose() override;

protected:
    // Makes the dot at (x, y) on its first showing, then sets its visibility.
    void showTipAt(bool show, double x, double y);

private:
    void bind(engine::ListenerHandle& handle, std::optional<std::string>& name, const std::string& eventName,
              bool show);
    static void unbind(engine::ListenerHandle& handle, std::optional<std::string>& name);

    std::shared_ptr<engine::Scale9Textures> _upTextures, _downTextures;
    std::shared_ptr<engine::Image> _tip;
    std::optional<std::string> _showTipEventName, _hideTipEventName;
    engine::ListenerHandle _showListener, _hideListener;
    // The player state's listeners run only while this lives.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace varnholt
