/*
 * Both probes plug into the engine's animation interfaces and keep their state public, so a test
 * can preset it, advance a clock and read the result back directly.
 */
#pragma once
// Tiny stand-ins for the clock tests: an object with named values to tween and
// an animatable that counts its advances.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/IAnimatable.h"
#include "engine/animation/Tweenable.h"

namespace vtest {

class Values : public engine::Tweenable {
public:
    // The transparent comparator lets find take a string_view without building a string. The three
    // names are the whole property set, and tweenSet refuses others instead of adding them.
    std::map<std::string, double, std::less<>> values{{"x", 0}, {"y", 0}, {"alpha", 1}};

    [[nodiscard]] std::optional<double> tweenGet(std::string_view property) const override {
        auto it = values.find(property);
        if (it == values.end()) return std::nullopt;
        return it->second;
    }
    bool tweenSet(std::string_view property, double value) override {
        auto it = values.find(property);
        if (it == values.end()) return false;
        it->second = value;
        return true;
    }
    // Throws std::out_of_range for an unknown name, so a misspelt property in a test cannot read
    // as 0.
    [[nodiscard]] double operator[](const std::string& name) const { return values.at(name); }
};

class Counter : public engine::IAnimatable {
public:
    int advances = 0;
    double seconds = 0;
    std::function<void()> onAdvance;

    void advanceTime(double s) override {
        ++advances;
        seconds += s;
        // Runs after the totals are updated, so the callback already sees this advance counted.
        if (onAdvance) onAdvance();
    }
};

}  // namespace vtest
