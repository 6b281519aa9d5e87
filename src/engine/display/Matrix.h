#pragma once
// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
#include <cmath>

#include "engine/display/Point.h"
#include "engine/display/Rectangle.h"

namespace engine {

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Matrix() = default;
    constexpr Matrix(double pa, double pb, double pc, double pd, double ptx, double pty)
        : a(pa), b(pb), c(pc), d(pd), tx(ptx), ty(pty) {}

    [[nodiscard]] constexpr Point transform(Point p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    [[nodiscard]] constexpr Point transform(double x, double y) const { return transform(Point{x, y}); }

    // This transform applied after `inner`: (this ∘ inner)(p) = this(inner(p)).
    [[nodiscard]] constexpr Matrix operator*(const Matrix& inner) const {
        return {a * inner.a + c * inner.b,   b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,   b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    // The inverse; a degenerate transform (a scale of 0) maps everything to the origin.
    [[nodiscard]] constexpr Matrix inverted() const {
        double det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    [[nodiscard]] constexpr bool invertible() const { return a * d - b * c != 0; }

    // The axis-aligned bounds of a transformed rectangle.
    [[nodiscard]] Rectangle transformBounds(const Rectangle& r) const {
        Point p[4] = {transform(r.x, r.y), transform(r.right(), r.y), transform(r.x, r.bottom()),
                      transform(r.right(), r.bottom())};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) {
            l = std::fmin(l, q.x);
            t = std::fmin(t, q.y);
            rr = std::fmax(rr, q.x);
            bb = std::fmax(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
};

}  // namespace engine
