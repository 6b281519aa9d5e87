#pragma once
// Toasts: a short text on the tip-area frame that appears at y 200 on the top
// layer, slides up to y 70 in 0.3 s, stays 2 s, fades out in 0.3 s and is taken
// away, on the display engine's shared clock. Toasts are not queued: several
// started close together run their own timelines over each other. Each toast is
// also written to the trace and kept in a short list of the latest texts, and
// counted: a count taken before an action marks the toasts that came of it.
#include <cstddef>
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
    // Takes every toast on the stage away and forgets the latest texts; the
    // count goes on.
    static void clear();
    // The texts of the latest toasts, oldest first.
    [[nodiscard]] static const std::vector<std::string>& recentTexts();
    // The toasts shown since the process started.
    [[nodiscard]] static std::size_t shownCount();
    // The texts of the toasts shown after the count was `mark`, oldest first
    // (of the latest ones kept).
    [[nodiscard]] static std::vector<std::string> textsSince(std::size_t mark);
};

}  // namespace varnholt
