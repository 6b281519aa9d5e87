#pragma once
// A point or a vector in some coordinate space (local, parent or stage).
#include <cmath>

namespace engine {

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    constexpr Point(double px, double py) : x(px), y(py) {}

    [[nodiscard]] double length() const { return std::hypot(x, y); }
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr bool operator==(Point, Point) = default;
};

}  // namespace engine
