/*
 * Builds a glow by growing the source, blurring a copy of its alpha and laying the original over
 * the result in the glow colour. The constructor and setters clamp what they store, so apply()
 * works on values in range. Setters also call changed(), because copies cached under the old
 * version no longer match.
 */
#include "engine/display/GlowFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/display/BlurFilter.h"

namespace engine {

GlowFilter::GlowFilter(std::uint32_t color, double alpha, double blurX, double blurY, double strength, int quality)
    : _color(color & 0xFFFFFF), _alpha(std::clamp(alpha, 0.0, 1.0)), _blurX(std::clamp(blurX, 0.0, 255.0)),
      _blurY(std::clamp(blurY, 0.0, 255.0)), _strength(std::clamp(strength, 0.0, 255.0)),
      _quality(std::clamp(quality, 1, 15)) {}

void GlowFilter::setColor(std::uint32_t c) {
    _color = c & 0xFFFFFF;
    changed();
}
void GlowFilter::setAlpha(double a) {
    _alpha = std::clamp(a, 0.0, 1.0);
    changed();
}
void GlowFilter::setStrength(double s) {
    _strength = std::clamp(s, 0.0, 255.0);
    changed();
}

// One margin serves both axes, so the larger reach wins and neither blur is cut off.
int GlowFilter::padding() const {
    return std::max(BlurFilter::reach(_blurX, _quality), BlurFilter::reach(_blurY, _quality));
}

Pixels GlowFilter::apply(const Pixels& source) const {
    const int pad = padding();
    Pixels out = source.crop(-pad, -pad, source.width + 2 * pad, source.height + 2 * pad);
    // The glow: the blurred alpha of the shape, scaled by strength and alpha.
    Pixels glow(out.width, out.height);
    // Only alpha is copied, since the glow's own colour bytes are never read back.
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) glow.rgba[i + 3] = out.rgba[i + 3];
    BlurFilter::blurPremultiplied(glow, _blurX, _blurY, _quality);
    const Color gc = Color::rgb(_color);
    for (std::size_t i = 0; i < out.rgba.size(); i += 4) {
        // Strength is capped at full before alpha scales it: a blurred 64 with strength 2 and
        // alpha 0.5 gives about 0.25.
        double ga = std::min(1.0, glow.rgba[i + 3] / 255.0 * _strength) * _alpha;
        double sa = out.rgba[i + 3] / 255.0;
        // The original over the glow.
        double oa = sa + ga * (1 - sa);
        // A fully transparent result has no colour, and the division by oa below would fail.
        if (oa <= 0) {
            out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = out.rgba[i + 3] = 0;
            continue;
        }
        const double g[3] = {double(gc.r), double(gc.g), double(gc.b)};
        for (int c = 0; c < 3; ++c) {
            // Straight colours are weighted by coverage: with sa and ga both 0.5, oa is 0.75, so
            // the source counts two thirds and the glow one third.
            double v = (out.rgba[i + c] * sa + g[c] * ga * (1 - sa)) / oa;
            out.rgba[i + c] = static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L));
        }
        out.rgba[i + 3] = static_cast<std::uint8_t>(std::clamp(std::lround(oa * 255), 0L, 255L));
    }
    return out;
}

}  // namespace engine
