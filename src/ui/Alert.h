#pragma once
// The one shared message box with a single button. A tap on the button (or,
// when the mask flag is set, on the dim mask) hides the box and runs the
// confirm callback once; a later show before the tap replaces the callback.
//
// The box is not drawn yet: this keeps its state and its button logic so that
// the request layer and the data loader can use it; the UI toolkit adds the view.
#include <functional>
#include <string>

namespace varnholt {

class Alert {
public:
    using Callback = std::function<void()>;

    Alert() = delete;

    // `flag` is accepted and has no effect.
    static void show(const std::string& text, Callback onConfirm = {}, bool flag = false,
                     const std::string& confirmLabel = "确定", bool confirmWhenClickMask = true);
    // A dead end: no button, no touches, a mask tap does nothing more than close.
    static void lock();
    // Takes the box away and forgets it; the next show builds a new one.
    static void clear();
    // Takes the box off its layer without running the callback (screen switches).
    static void hide();

    [[nodiscard]] static bool isShown();
    [[nodiscard]] static const std::string& text();
    [[nodiscard]] static const std::string& confirmLabel();
    [[nodiscard]] static bool locked();

    // What a tap on the button and on the dim mask do.
    static void tapConfirm();
    static void tapMask();
};

}  // namespace varnholt
