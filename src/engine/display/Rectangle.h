#pragma once
// An axis-aligned rectangle: top-left corner and size.
#include <algorithm>

#include "engine/display/Point.h"

namespace engine {

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr Rectangle() = default;
    constexpr Rectangle(double px, double py, double w, double h) : x(px), y(py), width(w), height(h) {}

    [[nodiscard]] constexpr double left() const { return x; }
    [[nodiscard]] constexpr double top() const { return y; }
    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    // Points on the left and top edges are inside, those on the right and bottom edges are not.
    [[nodiscard]] constexpr bool contains(double px, double py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    [[nodiscard]] constexpr bool contains(Point p) const { return contains(p.x, p.y); }

    [[nodiscard]] constexpr Rectangle intersection(const Rectangle& o) const {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        if (r <= l || b <= t) return {};
        return {l, t, r - l, b - t};
    }
    // The smallest rectangle holding both; an empty operand does not count.
    [[nodiscard]] constexpr Rectangle unite(const Rectangle& o) const {
        if (isEmpty() && width == 0 && height == 0) return o;
        if (o.isEmpty() && o.width == 0 && o.height == 0) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    friend constexpr bool operator==(const Rectangle&, const Rectangle&) = default;
};

}  // namespace engine
