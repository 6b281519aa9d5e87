#pragma once
// Easing curves of the tweens, by name. A transition maps the elapsed share of
// a tween (0 → 1) to the share of the way its values have moved; back and
// elastic curves leave 0 … 1 on the way and end exactly at 1.
#include <string_view>

namespace engine {

class Transitions {
public:
    using Function = double (*)(double ratio);

    static constexpr const char* LINEAR = "linear";
    static constexpr const char* EASE_IN = "easeIn";
    static constexpr const char* EASE_OUT = "easeOut";
    static constexpr const char* EASE_IN_OUT = "easeInOut";
    static constexpr const char* EASE_OUT_IN = "easeOutIn";
    static constexpr const char* EASE_IN_BACK = "easeInBack";
    static constexpr const char* EASE_OUT_BACK = "easeOutBack";
    static constexpr const char* EASE_IN_OUT_BACK = "easeInOutBack";
    static constexpr const char* EASE_IN_ELASTIC = "easeInElastic";
    static constexpr const char* EASE_OUT_ELASTIC = "easeOutElastic";
    static constexpr const char* EASE_IN_OUT_ELASTIC = "easeInOutElastic";
    static constexpr const char* EASE_IN_BOUNCE = "easeInBounce";
    static constexpr const char* EASE_OUT_BOUNCE = "easeOutBounce";
    static constexpr const char* EASE_IN_OUT_BOUNCE = "easeInOutBounce";

    Transitions() = delete;

    // The curve registered under the name; an unknown name writes a trace line
    // and gives the linear curve, so a mistyped name never stops an animation.
    [[nodiscard]] static Function getTransition(std::string_view name);
};

}  // namespace engine
