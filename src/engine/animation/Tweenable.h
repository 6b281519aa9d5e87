#pragma once
// An object whose numeric properties a Tween can read and write by name
// ("x", "y", "alpha", "scaleX", "rotation", …). Display objects implement it;
// any other object with animated values can too.
#include <optional>
#include <string_view>

namespace engine {

class Tweenable {
public:
    virtual ~Tweenable() = default;
    // The property's value, or nothing when the object has no such property.
    [[nodiscard]] virtual std::optional<double> tweenGet(std::string_view property) const = 0;
    // Sets the property; false when the object has no such property.
    virtual bool tweenSet(std::string_view property, double value) = 0;
};

}  // namespace engine
