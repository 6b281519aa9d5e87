#pragma once
// The desktop mouse cursor: the arrow, or the hand over buttons.
#include <string>
#include <string_view>

namespace engine {

class Mouse {
public:
    static constexpr const char* AUTO = "auto";
    static constexpr const char* ARROW = "arrow";
    static constexpr const char* BUTTON = "button";

    Mouse() = delete;
    // Unknown names count as AUTO. Without a window only the choice is kept.
    static void setCursor(std::string_view cursor);
    [[nodiscard]] static const std::string& cursor();
};

}  // namespace engine
