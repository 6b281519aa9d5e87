#pragma once
// The one shared box with a confirm and a cancel button (or the confirm button
// alone). Each button hides the box and runs its own callback once, dropping
// the other; a tap on the dim mask does nothing. A show while the box is up
// replaces its content and drops the earlier callbacks uncalled.
//
// Not drawn yet: state and button logic only; the UI toolkit adds the view.
#include <functional>
#include <string>

namespace varnholt {

class ConfirmPanel {
public:
    using Callback = std::function<void()>;

    ConfirmPanel() = delete;

    static void show(const std::string& text, Callback onConfirm = {}, const std::string& confirmLabel = "确定",
                     const std::string& cancelLabel = "取消", bool showCancel = true, Callback onCancel = {});
    static void hide();

    [[nodiscard]] static bool isShown();
    [[nodiscard]] static const std::string& text();
    [[nodiscard]] static const std::string& confirmLabel();
    [[nodiscard]] static const std::string& cancelLabel();
    [[nodiscard]] static bool cancelShown();

    static void tapConfirm();
    static void tapCancel();
};

}  // namespace varnholt
