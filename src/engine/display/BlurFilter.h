#pragma once
// A box blur of blurX × blurY pixels repeated `quality` times (each pass brings
// it closer to a Gaussian). Pixels beyond the shape get part of its colour.
#include "engine/display/FragmentFilter.h"

namespace engine {

class BlurFilter : public FragmentFilter {
public:
    explicit BlurFilter(double blurX = 4, double blurY = 4, int quality = 1);

    [[nodiscard]] double blurX() const { return _blurX; }
    [[nodiscard]] double blurY() const { return _blurY; }
    [[nodiscard]] int quality() const { return _quality; }
    void setBlurX(double v);
    void setBlurY(double v);
    void setQuality(int v);

    [[nodiscard]] Pixels apply(const Pixels& source) const override;
    [[nodiscard]] int padding() const override;

    // Box-blurs the channels of a premultiplied picture in place (helper of the glow).
    static void blurPremultiplied(Pixels& p, double blurX, double blurY, int quality);
    static void premultiply(Pixels& p);
    static void unpremultiply(Pixels& p);
    // Pixels a blur of that size reaches beyond the shape.
    [[nodiscard]] static int reach(double blur, int quality);

private:
    double _blurX, _blurY;
    int _quality;
};

}  // namespace engine
