#pragma once
// A glow around the shape: its alpha blurred, multiplied by the strength, filled
// with the glow colour and drawn below the original. Labels take it for their
// outline-like glow; buttons for a highlight.
#include <cstdint>

#include "engine/display/FragmentFilter.h"

namespace engine {

class GlowFilter : public FragmentFilter {
public:
    explicit GlowFilter(std::uint32_t color = 0xFF0000, double alpha = 1, double blurX = 6, double blurY = 6,
                        double strength = 2, int quality = 1);

    [[nodiscard]] std::uint32_t color() const { return _color; }
    [[nodiscard]] double alpha() const { return _alpha; }
    [[nodiscard]] double blurX() const { return _blurX; }
    [[nodiscard]] double blurY() const { return _blurY; }
    [[nodiscard]] double strength() const { return _strength; }
    [[nodiscard]] int quality() const { return _quality; }
    void setColor(std::uint32_t c);
    void setAlpha(double a);
    void setStrength(double s);

    [[nodiscard]] Pixels apply(const Pixels& source) const override;
    [[nodiscard]] int padding() const override;

private:
    std::uint32_t _color;
    double _alpha, _blurX, _blurY, _strength;
    int _quality;
};

}  // namespace engine
