#pragma once
// Toasts: a short text on the tip-area frame that appears at y 200 on the top
// layer, slides up to y 70 in 0.3 s, stays 2 s, fades out in 0.3 s and is taken
// away, on the display engine's shared clock. Toasts are not queued: several
// started close together run their own timelines over each other. Each toast is
// also written to the trace and kept in a short list of the latest texts.
#include <string>
#include <vector>

namespace varnholt {

class TextAlert {
public:
    TextAlert() = delete;

    static constexpr double START_Y = 200;
    static constexpr double END_Y = 70;
    static constexpr double SLIDE_SECONDS = 0.3;
    static constexpr double STAY_SECONDS = 2;
    static constexpr double FADE_SECONDS = 0.3;

    static void showTextTips(const std::string& text, int fontSize = 24);
    // Toasts end by themselves; nothing to clear.
    static void clear();
    // The texts of the latest toasts, oldest first.
    [[nodiscard]] static const std::vector<std::string>& recentTexts();
};

}  // namespace varnholt
