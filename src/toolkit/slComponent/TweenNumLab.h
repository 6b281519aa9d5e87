#pragma once
// A label that counts a number up to a target in 20 steps, one step every second
// displayed frame it receives while on the stage (the battle result screens'
// gains). A fresh label counts from 0; a second count goes on from the current
// value and drops the first one's callback.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/display/TextField.h"

namespace varnholt {

class TweenNumLab : public engine::TextField {
public:
    static constexpr int STEPS = 20;

    TweenNumLab(int width, int height, std::string text, std::string font = "Verdana", double size = 12,
                std::uint32_t color = 0x000000, bool bold = false);
    ~TweenNumLab() override;

    // Target 0 shows prefix + "0" and calls onEnd at once.
    void tweenNum(double target, std::string prefix = "", std::function<void()> onEnd = {}, bool forceZero = false);
    // The same count written as a gain: "+" and the figure, or the figure's own
    // "-" below 0 (StringUtils::gainText).
    void tweenGain(double target, std::function<void()> onEnd = {});
    [[nodiscard]] double currentValue() const { return _current; }

    void dispose() override;

private:
    void onFrame();
    void step();
    void listenToFrames(bool on);
    using Format = std::string (*)(const std::string& prefix, long long value);
    void count(double target, Format format, std::string prefix, std::function<void()> onEnd, bool forceZero);
    [[nodiscard]] std::string shown(long long value) const;

    double _target = 0, _step = 0, _current = 0;
    int _stepCount = 0;
    int _frameCounter = 0;
    Format _format = nullptr;
    std::string _prefix;
    std::function<void()> _onEnd;
    bool _forceZero = false;
    engine::PhaseHandle _frames;
    bool _listening = false;
    bool _disposed = false;
};

}  // namespace varnholt
