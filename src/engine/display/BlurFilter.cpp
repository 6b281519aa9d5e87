/*
 * Blurs a picture by sliding a box along its rows and then its columns, once per quality step.
 * apply() first widens the picture by padding(), then premultiplies, blurs and converts back to
 * straight alpha. Averaging premultiplied values keeps the colour of transparent pixels from
 * bleeding into visible ones.
 */
#include "engine/display/BlurFilter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
constexpr int kMaxQuality = 15;
constexpr double kMaxBlur = 255;

// One box pass of radius r over one row or column of `n` premultiplied pixels.
void boxPass(std::uint8_t* base, int n, std::ptrdiff_t stride, int r, std::vector<int>& tmp) {
    if (r <= 0 || n <= 0) return;
    // Sums are collected here first, because the window still needs source pixels that writing in
    // place would overwrite.
    tmp.assign(std::size_t(n) * 4, 0);
    const int window = 2 * r + 1;
    int sum[4] = {0, 0, 0, 0};
    auto px = [&](int i) -> const std::uint8_t* { return base + stride * i; };
    // The window around pixel 0. Places outside the line count as transparent black, so the edges
    // fade.
    for (int i = -r; i <= r; ++i)
        if (i >= 0 && i < n)
            for (int c = 0; c < 4; ++c) sum[c] += px(i)[c];
    for (int i = 0; i < n; ++i) {
        for (int c = 0; c < 4; ++c) tmp[std::size_t(i) * 4 + c] = sum[c];
        // Moving on by one pixel drops the leftmost and adds the next on the right, so the cost
        // per pixel does not grow with the radius.
        int out = i - r, in = i + r + 1;
        if (out >= 0)
            for (int c = 0; c < 4; ++c) sum[c] -= px(out)[c];
        if (in < n)
            for (int c = 0; c < 4; ++c) sum[c] += px(in)[c];
    }
    // Dividing by the full window, rounded to nearest: with r = 1, a lone 255 becomes (255 + 1) /
    // 3 = 85 on three pixels.
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 4; ++c)
            base[stride * i + c] = static_cast<std::uint8_t>((tmp[std::size_t(i) * 4 + c] + window / 2) / window);
}
}  // namespace

BlurFilter::BlurFilter(double blurX, double blurY, int quality)
    : _blurX(std::clamp(blurX, 0.0, kMaxBlur)), _blurY(std::clamp(blurY, 0.0, kMaxBlur)),
      _quality(std::clamp(quality, 1, kMaxQuality)) {}

void BlurFilter::setBlurX(double v) {
    _blurX = std::clamp(v, 0.0, kMaxBlur);
    changed();
}
void BlurFilter::setBlurY(double v) {
    _blurY = std::clamp(v, 0.0, kMaxBlur);
    changed();
}
void BlurFilter::setQuality(int v) {
    _quality = std::clamp(v, 1, kMaxQuality);
    changed();
}

// Each pass spreads by the radius, so a blur of 5 at quality 3 reaches 3 × 3 = 9 pixels.
int BlurFilter::reach(double blur, int quality) {
    return static_cast<int>(std::ceil(blur / 2)) * std::max(1, quality);
}

int BlurFilter::padding() const { return std::max(reach(_blurX, _quality), reach(_blurY, _quality)); }

void BlurFilter::premultiply(Pixels& p) {
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
        int a = p.rgba[i + 3];
        for (int c = 0; c < 3; ++c) p.rgba[i + c] = static_cast<std::uint8_t>((p.rgba[i + c] * a + 127) / 255);
    }
}

void BlurFilter::unpremultiply(Pixels& p) {
    for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
        int a = p.rgba[i + 3];
        // Full transparency holds no colour to recover, and dividing by it would fail.
        if (a == 0) continue;
        for (int c = 0; c < 3; ++c)
            p.rgba[i + c] = static_cast<std::uint8_t>(std::min(255, (p.rgba[i + c] * 255 + a / 2) / a));
    }
}

void BlurFilter::blurPremultiplied(Pixels& p, double blurX, double blurY, int quality) {
    const int rx = static_cast<int>(std::ceil(blurX / 2)), ry = static_cast<int>(std::ceil(blurY / 2));
    std::vector<int> tmp;
    for (int q = 0; q < quality; ++q) {
        // A radius of 0 leaves that axis untouched.
        if (rx > 0)
            for (int y = 0; y < p.height; ++y) boxPass(p.at(0, y), p.width, 4, rx, tmp);
        if (ry > 0)
            for (int x = 0; x < p.width; ++x) boxPass(p.at(x, 0), p.height, std::ptrdiff_t(p.width) * 4, ry, tmp);
    }
}

Pixels BlurFilter::apply(const Pixels& source) const {
    const int pad = padding();
    // The larger reach of the two axes is added on all four sides, so the result is 2 · pad wider
    // and higher than the source.
    Pixels out = source.crop(-pad, -pad, source.width + 2 * pad, source.height + 2 * pad);
    premultiply(out);
    blurPremultiplied(out, _blurX, _blurY, _quality);
    unpremultiply(out);
    return out;
}

}  // namespace engine
