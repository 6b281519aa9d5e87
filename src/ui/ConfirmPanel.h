#pragma once
// The one shared box with a confirm and a cancel button (or the confirm button
// alone), on the popup layer with the dim mask under it. Each button hides the
// box and runs its own callback once, dropping the other; a tap on the dim mask
// does nothing. A show while the box is up hides it and shows it again with the
// new content; the earlier callbacks are dropped uncalled.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class DisplayObject;
}

namespace varnholt {

class ConfirmPanel {
public:
    using Callback = std::function<void()>;
    class View;

    ConfirmPanel() = delete;

    static void show(const std::string& text, Callback onConfirm = {}, const std::string& confirmLabel = "确定",
                     const std::string& cancelLabel = "取消", bool showCancel = true, Callback onCancel = {});
    static void hide();

    [[nodiscard]] static bool isShown();
    [[nodiscard]] static const std::string& text();
    [[nodiscard]] static const std::string& confirmLabel();
    [[nodiscard]] static const std::string& cancelLabel();
    [[nodiscard]] static bool cancelShown();
    // The box (null before the first show).
    [[nodiscard]] static std::shared_ptr<engine::DisplayObject> view();

    static void tapConfirm();
    static void tapCancel();
};

}  // namespace varnholt
