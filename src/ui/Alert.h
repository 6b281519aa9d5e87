#pragma once
// The one shared message box with a single button, on the popup layer with the
// dim mask under it. A tap on the button (or, when the mask flag is set, on the
// dim mask) hides the box and runs the confirm callback once; a later show
// before the tap replaces the callback. The box is built on the first show and
// kept (hidden between shows) until clear().
//
// Its look: the tip-area frame at 590 × 190, the avatar "貂蝉" standing out over
// its top-left corner, the text in gold and the "确定" button. Pictures that are
// not loaded yet are left out (with a trace line); the box still works.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class DisplayObject;
}

namespace varnholt {

class Alert {
public:
    using Callback = std::function<void()>;
    class View;

    Alert() = delete;

    // `flag` is accepted and has no effect.
    static void show(const std::string& text, Callback onConfirm = {}, bool flag = false,
                     const std::string& confirmLabel = "确定", bool confirmWhenClickMask = true);
    // A dead end: no button, no touches, and a mask tap does nothing until the next show.
    static void lock();
    // Takes the box away and forgets it; the next show builds a new one.
    static void clear();
    // Takes the box off its layer without running the callback (screen switches).
    static void hide();

    [[nodiscard]] static bool isShown();
    [[nodiscard]] static const std::string& text();
    [[nodiscard]] static const std::string& confirmLabel();
    [[nodiscard]] static bool locked();
    // The box (null before the first show and after clear).
    [[nodiscard]] static std::shared_ptr<engine::DisplayObject> view();

    // What a tap on the button and on the dim mask do.
    static void tapConfirm();
    static void tapMask();
};

}  // namespace varnholt
