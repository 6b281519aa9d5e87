#pragma once
// Toasts: a short text that floats up near the top of the screen and fades.
// Not drawn yet: each toast is written to the trace and kept in a short list of
// the latest texts; the UI toolkit adds the view and its timeline.
#include <string>
#include <vector>

namespace varnholt {

class TextAlert {
public:
    TextAlert() = delete;

    static void showTextTips(const std::string& text, int fontSize = 24);
    // Toasts end by themselves; nothing to clear.
    static void clear();
    // The texts of the latest toasts, oldest first.
    [[nodiscard]] static const std::vector<std::string>& recentTexts();
};

}  // namespace varnholt
