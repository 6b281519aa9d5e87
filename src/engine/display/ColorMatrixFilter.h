#pragma once
// A 4 × 5 colour matrix applied to every pixel (straight alpha, 0…255 offsets):
// r' = m0·r + m1·g + m2·b + m3·a + m4, and likewise for g (m5…m9), b, a.
// Greying is adjustSaturation(-1): no colour left, alpha kept.
#include <array>

#include "engine/display/Color.h"
#include "engine/display/FragmentFilter.h"

namespace engine {

class ColorMatrixFilter : public FragmentFilter {
public:
    using Matrix = std::array<double, 20>;
    static constexpr Matrix IDENTITY = {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    explicit ColorMatrixFilter(const Matrix& matrix = IDENTITY) : _matrix(matrix) {}

    [[nodiscard]] const Matrix& matrix() const { return _matrix; }
    void setMatrix(const Matrix& matrix);
    void reset() { setMatrix(IDENTITY); }
    // -1 takes all colour away, 0 changes nothing, above 0 adds colour.
    void adjustSaturation(double saturation);
    // Adds the value (-255…255) to red, green and blue.
    void adjustBrightness(double value);
    // Multiplies this matrix by another (the other one applies after this one).
    void concat(const Matrix& other);

    [[nodiscard]] Color applyTo(Color c) const;
    [[nodiscard]] Pixels apply(const Pixels& source) const override;

private:
    Matrix _matrix;
};

}  // namespace engine
