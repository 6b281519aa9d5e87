#include "picture/Draw.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "engine/display/Image.h"
#include "engine/display/RenderState.h"
#include "engine/display/Renderer.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/display/Texture.h"

namespace assetgen {

namespace {

using engine::Color;
using engine::Pixels;

constexpr double kPi = std::numbers::pi;

struct Rgb {
    double r, g, b;
};

Rgb rgbOf(std::uint32_t c) { return {double((c >> 16) & 0xff), double((c >> 8) & 0xff), double(c & 0xff)}; }
Rgb mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb lighten(Rgb c, double t) { return mix(c, {255, 255, 255}, t); }
Rgb darken(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }
double luminance(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

// A picture being drawn: straight alpha, source-over compositing.
class Canvas {
public:
    Canvas(int w, int h) : px(w, h) {}

    // Fills where `inside` holds (4 × 4 samples a pixel) with the colour the
    // paint gives at the pixel's centre.
    void fill(const std::function<bool(double, double)>& inside, const std::function<Rgb(double, double)>& paint,
              double alpha = 1) {
        // Pixels whose four corners agree are taken as wholly in or out; only
        // the edges are sampled finely.
        std::vector<char> corner(std::size_t(px.width + 1) * (px.height + 1));
        for (int y = 0; y <= px.height; ++y)
            for (int x = 0; x <= px.width; ++x) corner[std::size_t(y) * (px.width + 1) + x] = inside(x, y);
        auto at = [&](int x, int y) { return corner[std::size_t(y) * (px.width + 1) + x]; };
        for (int y = 0; y < px.height; ++y)
            for (int x = 0; x < px.width; ++x) {
                const int corners = at(x, y) + at(x + 1, y) + at(x, y + 1) + at(x + 1, y + 1);
                int hits = corners == 4 ? 16 : 0;
                if (corners != 0 && corners != 4) {
                    for (int sy = 0; sy < 4; ++sy)
                        for (int sx = 0; sx < 4; ++sx)
                            if (inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)) ++hits;
                }
                if (hits) blend(x, y, paint(x + 0.5, y + 0.5), alpha * hits / 16.0);
            }
    }
    void fill(const std::function<bool(double, double)>& inside, Rgb color, double alpha = 1) {
        fill(inside, [color](double, double) { return color; }, alpha);
    }

    Pixels px;

private:
    void blend(int x, int y, Rgb c, double a) {
        std::uint8_t* p = px.at(x, y);
        const double da = p[3] / 255.0;
        const double oa = a + da * (1 - a);
        if (oa <= 0) return;
        auto channel = [&](double src, std::uint8_t dst) {
            return static_cast<std::uint8_t>(std::clamp(std::lround((src * a + dst * da * (1 - a)) / oa), 0L, 255L));
        };
        p[0] = channel(c.r, p[0]);
        p[1] = channel(c.g, p[1]);
        p[2] = channel(c.b, p[2]);
        p[3] = static_cast<std::uint8_t>(std::lround(oa * 255));
    }
};

// Point tests.
auto roundRect(double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    return [=](double px, double py) {
        if (px < x || py < y || px > x + w || py > y + h) return false;
        const double cx = std::clamp(px, x + r, x + w - r), cy = std::clamp(py, y + r, y + h - r);
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
    };
}
auto ellipse(double cx, double cy, double rx, double ry) {
    return [=](double px, double py) {
        if (rx <= 0 || ry <= 0) return false;
        const double dx = (px - cx) / rx, dy = (py - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
}
auto ring(double cx, double cy, double r0, double r1) {
    return [=](double px, double py) {
        const double d = std::hypot(px - cx, py - cy);
        return d >= r0 && d <= r1;
    };
}
// A bar of `thickness` from (x0, y0) to (x1, y1).
auto segment(double x0, double y0, double x1, double y1, double thickness) {
    return [=](double px, double py) {
        const double vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
        double t = len2 > 0 ? ((px - x0) * vx + (py - y0) * vy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        return std::hypot(px - (x0 + t * vx), py - (y0 + t * vy)) <= thickness / 2;
    };
}
auto triangle(double ax, double ay, double bx, double by, double cx, double cy) {
    return [=](double px, double py) {
        auto side = [&](double x0, double y0, double x1, double y1) { return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0); };
        const double d0 = side(ax, ay, bx, by), d1 = side(bx, by, cx, cy), d2 = side(cx, cy, ax, ay);
        return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
    };
}
// Top-to-bottom gradient between two colours over [y0, y1].
auto vertical(Rgb top, Rgb bottom, double y0, double y1) {
    return [=](double, double py) { return mix(top, bottom, std::clamp((py - y0) / std::max(1.0, y1 - y0), 0.0, 1.0)); };
}

// A framed, shaded rounded rectangle: the body of panels, buttons, icons and cards.
void body(Canvas& c, double x, double y, double w, double h, double r, Rgb color, double border, double shade) {
    c.fill(roundRect(x, y, w, h, r), darken(color, 0.55));
    c.fill(roundRect(x + border, y + border, w - 2 * border, h - 2 * border, std::max(0.0, r - border)),
           vertical(lighten(color, shade), darken(color, shade), y, y + h));
}

bool isFigureMotion(const std::string& motion) {
    return motion == "walk" || motion == "attack" || motion == "dead" || motion == "rest" || motion == "skill" ||
           motion == "born" || motion == "disp";
}

// A fighter of the frame-clip roles, one pose of one action per frame, its
// feet at the foot point (default: the bottom centre), facing right unless
// mirrored: legs, a coloured tunic, a head and a weapon. It rises out of the
// ground in "born" and sinks away fading in "disp".
void drawFigure(Canvas& c, const Look& k, Rgb col) {
    const double w = k.width, h = k.height;
    const double t = k.frames > 0 ? double(k.frame) / k.frames : 0;  // 0 … 1, a cycle
    const double u = k.frames > 1 ? double(k.frame) / (k.frames - 1) : 1;  // 0 … 1, to the end
    const double fx = k.footX >= 0 ? std::min(k.footX, w) : w / 2;
    const double fy = k.footY >= 0 ? std::min(k.footY, h) : h - 2;
    const double dir = k.mirror ? -1 : 1;
    // Tall enough to fill the frame, short enough to fall inside it: the fall
    // goes to the roomier side.
    const double room = std::max(fx, w - fx);
    const double fallDir = (w - fx >= fx ? 1.0 : -1.0) * dir;
    const double full = std::max(8.0, std::min(std::min(fy, h) * 0.9, room * 0.95));
    const double grow = k.motion == "born" ? 0.25 + 0.75 * u : k.motion == "disp" ? 1 - 0.75 * u : 1;
    const double a = k.motion == "born" ? 0.35 + 0.65 * u : k.motion == "disp" ? 1 - 0.8 * u : 1;
    const double H = std::max(4.0, full * grow);
    double bob = 0, stride = 0, swing = -0.6, fall = 0, glow = 0;
    if (k.motion == "walk") {
        stride = std::sin(2 * kPi * t);
        bob = std::abs(std::sin(2 * kPi * t)) * H * 0.03;
    } else if (k.motion == "rest") {
        bob = std::sin(2 * kPi * t) * H * 0.015;
    } else if (k.motion == "attack") {
        swing = -1.2 + 2.6 * std::sin(kPi * std::min(1.0, u * 1.3) / 2);
    } else if (k.motion == "skill") {
        swing = -1.6 + 3.0 * u;
        glow = std::sin(kPi * u);
    } else if (k.motion == "dead") {
        fall = u * kPi / 2 * fallDir;
    }
    // Poses are drawn upright and turned about the feet for the fall.
    const auto at = [&](auto shape) {
        return [=](double px, double py) {
            double dx = (px - fx) * dir, dy = py - fy;
            const double ca = std::cos(fall), sa = std::sin(fall);
            return shape(fx + dx * ca + dy * sa, fy - dx * sa + dy * ca);
        };
    };
    const double hipY = fy - H * 0.45 - bob, lw = std::max(2.0, H * 0.08);
    if (glow > 0) c.fill(ring(fx, fy - H * 0.5, H * 0.42, H * 0.5), lighten(col, 0.5), glow * 0.8 * a);
    c.fill(ellipse(fx, fy, H * 0.22, H * 0.05), {0, 0, 0}, 0.3 * a * (1 - u * (k.motion == "dead")));
    const Rgb legs = darken(col, 0.45);
    c.fill(at(segment(fx, hipY, fx + stride * H * 0.16, fy - 1, lw)), legs, a);
    c.fill(at(segment(fx, hipY, fx - stride * H * 0.16, fy - 1, lw)), darken(legs, 0.2), a);
    c.fill(at(ellipse(fx, fy - H * 0.62 - bob, H * 0.15, H * 0.2)),
           vertical(lighten(col, 0.25), darken(col, 0.25), fy - H * 0.82, fy - H * 0.42), a);
    c.fill(at(ellipse(fx, fy - H * 0.9 - bob, H * 0.1, H * 0.1)), {236, 200, 160}, a);
    c.fill(at(ellipse(fx + H * 0.03, fy - H * 0.96 - bob, H * 0.11, H * 0.05)), darken(col, 0.5), a);
    const double sx = fx + H * 0.1, sy = fy - H * 0.68 - bob;
    const double ex = sx + std::cos(swing) * H * 0.5, ey = sy + std::sin(swing) * H * 0.5;
    c.fill(at(segment(sx, sy, ex, ey, std::max(2.0, H * 0.05))), {210, 214, 224}, a);
    c.fill(at(segment(sx - H * 0.06, sy + H * 0.02, sx + H * 0.02, sy, lw)), darken(col, 0.1), a);
}

// A block of the grid (stone, iron) standing on the foot point: a shaded cube
// with a lighter top and a glint moving across it ("block"), or breaking into
// four pieces that drift apart, sink and fade ("crumble").
void drawBlock(Canvas& c, const Look& k, Rgb col) {
    const double w = k.width, h = k.height;
    const double u = k.frames > 1 ? double(k.frame) / (k.frames - 1) : 1;
    const double fx = k.footX >= 0 ? std::min(k.footX, w) : w / 2;
    const double fy = k.footY >= 0 ? std::min(k.footY, h) : h - 2;
    const double side = std::max(8.0, std::min({fy * 0.8, fx * 1.3, (w - fx) * 1.3, 64.0}));
    const double top = side * 0.28;
    const bool crumble = k.motion == "crumble";
    c.fill(ellipse(fx, fy, side * 0.62, side * 0.12), {0, 0, 0}, 0.3 * (crumble ? 1 - u : 1));
    for (int piece = 0; piece < (crumble ? 4 : 1); ++piece) {
        // Quarter pieces when breaking: left/right, upper/lower.
        const double px = crumble ? (piece % 2 ? 0.5 : 0.0) : 0, py = crumble ? (piece / 2 ? 0.5 : 0.0) : 0;
        const double pw = crumble ? 0.5 : 1, ph = crumble ? 0.5 : 1;
        const double dx = crumble ? (piece % 2 ? 1 : -1) * u * side * 0.18 : 0;
        const double dy = crumble ? u * u * side * (piece / 2 ? 0.1 : 0.45) : 0;
        const double a = crumble ? 1 - 0.85 * u : 1;
        const double x0 = fx - side / 2 + px * side + dx, y0 = fy - side + py * side + dy;
        const double bw = side * pw - (crumble ? 1 : 0), bh = side * ph - (crumble ? 1 : 0);
        c.fill(roundRect(x0, y0, bw, bh, std::max(1.0, side * 0.06)), darken(col, 0.5), a);
        c.fill(roundRect(x0 + 2, y0 + 2, bw - 4, bh - 4, std::max(1.0, side * 0.04)),
               vertical(lighten(col, 0.15), darken(col, 0.3), y0, y0 + bh), a);
        if (py == 0) c.fill(roundRect(x0 + 2, y0 + 2, bw - 4, std::min(top, bh - 4), 2), lighten(col, 0.35), a);
    }
    if (!crumble) {
        // The glint sweeps once across the face per cycle.
        const double t = k.frames > 0 ? double(k.frame) / k.frames : 0;
        const double gx = fx - side / 2 + 4 + t * (side - 8);
        c.fill(segment(gx, fy - side + 4, gx - side * 0.15, fy - 4, std::max(1.5, side * 0.05)), {255, 255, 255}, 0.35);
    }
}

// A crossbow seen from above, loaded and pointing right, centred in the
// picture (the game turns it about its centre to aim): a wooden stock, a
// prod of the grade's colour bent back towards the butt, its string drawn to
// the nut, the bolt in its groove and the stirrup at the front. Each part is
// laid on a dark outline so it reads on any ground.
void drawCrossbow(Canvas& c, double w, double h, Rgb col) {
    const double cy = h / 2, m = std::min(w, h);
    const double line = std::max(1.0, m * 0.012);
    const Rgb outline = darken(col, 0.7);
    const Rgb wood{132, 86, 46};
    const auto outlined = [&](const std::function<bool(double, double)>& wide,
                              const std::function<bool(double, double)>& inner, const std::function<Rgb(double, double)>& paint) {
        c.fill(wide, outline);
        c.fill(inner, paint);
    };
    // The prod: a thick arc about a centre behind it, its ends swept back.
    const double pcx = w * 0.34, pr = w * 0.36, pt = m * 0.05;
    const double tipX = w * 0.58;
    const double tipDy = std::sqrt(std::max(0.0, pr * pr - (tipX - pcx) * (tipX - pcx)));
    const auto prod = [&](double grow) {
        return [=](double x, double y) {
            const double d = std::hypot(x - pcx, y - cy);
            return x >= tipX - grow && d >= pr - pt / 2 - grow && d <= pr + pt / 2 + grow;
        };
    };
    // The string, from both tips to the nut.
    const double nutX = w * 0.40;
    for (double side : {-1.0, 1.0}) {
        c.fill(segment(tipX, cy + side * tipDy, nutX, cy, line * 2.2), outline);
        c.fill(segment(tipX, cy + side * tipDy, nutX, cy, line), {236, 226, 200});
    }
    // The stock with its butt.
    const double stockT = m * 0.10;
    outlined(roundRect(w * 0.08 - line, cy - stockT / 2 - line, w * 0.74 + 2 * line, stockT + 2 * line, stockT / 2),
             roundRect(w * 0.08, cy - stockT / 2, w * 0.74, stockT, stockT / 2 - line),
             vertical(lighten(wood, 0.25), darken(wood, 0.3), cy - stockT / 2, cy + stockT / 2));
    outlined(roundRect(w * 0.06 - line, cy - stockT - line, w * 0.09 + 2 * line, 2 * stockT + 2 * line, stockT * 0.4),
             roundRect(w * 0.06, cy - stockT, w * 0.09, 2 * stockT, stockT * 0.4),
             vertical(lighten(wood, 0.1), darken(wood, 0.45), cy - stockT, cy + stockT));
    // The prod over the stock, shaded from its inner to its outer edge.
    outlined(prod(line), prod(0), [&](double x, double y) {
        const double d = std::hypot(x - pcx, y - cy);
        return mix(lighten(col, 0.35), darken(col, 0.25), std::clamp((d - (pr - pt / 2)) / pt, 0.0, 1.0));
    });
    // The bolt in its groove, its steel head past the front.
    const double boltT = std::max(2.0, m * 0.022);
    c.fill(segment(nutX, cy, w * 0.86, cy, boltT + 2 * line), outline);
    c.fill(segment(nutX, cy, w * 0.86, cy, boltT), {214, 180, 120});
    c.fill(triangle(w * 0.84, cy - m * 0.04 - line, w * 0.97 + line, cy, w * 0.84, cy + m * 0.04 + line), outline);
    c.fill(triangle(w * 0.85, cy - m * 0.04, w * 0.97, cy, w * 0.85, cy + m * 0.04), {210, 214, 222});
    for (double side : {-1.0, 1.0})
        c.fill(triangle(nutX, cy, nutX + m * 0.07, cy, nutX - m * 0.01, cy + side * m * 0.045), lighten(col, 0.2));
    // The stirrup at the front of the stock.
    c.fill(ring(w * 0.84, cy, m * 0.035, m * 0.035 + line * 3), outline);
    c.fill(ring(w * 0.84, cy, m * 0.035 + line, m * 0.035 + line * 2), {170, 172, 178});
}

struct LabelBox {
    double x, y, w, h;
    Rgb background;  // decides light or dark text
    bool rimmed = false;  // the text in the look's colour on a dark rim, as large as the box allows
};

void drawShape(Canvas& c, const Look& k, std::vector<LabelBox>& labels) {
    const double w = k.width, h = k.height, m = std::min(w, h);
    const Rgb col = rgbOf(k.color);
    const double border = m >= 24 ? 2 : 1;
    if (k.shape == "panel") {
        body(c, 0, 0, w, h, std::max(2.0, m * 0.12), col, border, 0.18);
        labels.push_back({0, 0, w, h, col});
    } else if (k.shape == "outline") {
        // A frame around a clear middle: highlights that must not hide what they mark.
        const double t = k.border > 0 ? k.border : std::max(2.0, std::round(m * 0.2));
        auto outer = roundRect(0, 0, w, h, t);
        auto inner = roundRect(t, t, w - 2 * t, h - 2 * t, 0);
        c.fill([outer, inner](double x, double y) { return outer(x, y) && !inner(x, y); }, col);
    } else if (k.shape == "button") {
        body(c, 0, 0, w, h, m * 0.35, col, border, 0.3);
        c.fill(roundRect(border + m * 0.12, border + 1, w - 2 * border - m * 0.24, h * 0.4, m * 0.2), {255, 255, 255},
               0.28);
        labels.push_back({0, 0, w, h, col});
    } else if (k.shape == "bar") {
        const Rgb trough = k.color2 ? rgbOf(k.color2) : Rgb{32, 28, 24};
        const double r = std::min(h / 2, 3.0);
        c.fill(roundRect(0, 0, w, h, r), trough);
        const double in = h >= 6 ? 1 : 0;
        c.fill(roundRect(in, in, w - 2 * in, h - 2 * in, std::max(0.0, r - in)),
               vertical(lighten(col, 0.35), darken(col, 0.2), 0, h));
        if (h >= 16) labels.push_back({0, 0, w, h, col});
    } else if (k.shape == "portrait" && k.cutout) {
        // A bust in the left part of a clear picture, as the large portraits of
        // dialogues and skill banners are: text may stand right of it.
        const double cx = w * 0.24, rim = std::max(2.0, m * 0.01);
        const Rgb edge = darken(col, 0.55);
        c.fill(ellipse(cx, h * 0.88, w * 0.22 + rim, h * 0.42 + rim), edge);
        c.fill(ellipse(cx, h * 0.88, w * 0.22, h * 0.42), vertical(lighten(col, 0.3), darken(col, 0.25), h * 0.46, h));
        c.fill(ellipse(cx, h * 0.3, w * 0.11 + rim, h * 0.13 + rim), edge);
        c.fill(ellipse(cx, h * 0.3, w * 0.11, h * 0.13), {236, 200, 160});
        c.fill(ellipse(cx, h * 0.2, w * 0.115, h * 0.06), darken(col, 0.5));
        labels.push_back({cx - w * 0.2, h * 0.62, w * 0.4, h * 0.12, col});
    } else if (k.shape == "portrait") {
        body(c, 0, 0, w, h, m * 0.06, col, std::max(2.0, m * 0.02), 0.22);
        const double in = std::max(2.0, m * 0.02) + 1;
        auto card = roundRect(in, in, w - 2 * in, h - 2 * in, m * 0.05);
        const Rgb shadow = darken(col, 0.5);
        c.fill([&](double x, double y) { return card(x, y) && ellipse(w / 2, h * 0.86, w * 0.36, h * 0.3)(x, y); }, shadow);
        c.fill(ellipse(w / 2, h * 0.4, m * 0.2, m * 0.23), shadow);
        const double band = std::max(12.0, h * 0.22);
        c.fill([&](double x, double y) { return card(x, y) && y >= h - band - in; }, {0, 0, 0}, 0.55);
        labels.push_back({in, h - band - in, w - 2 * in, band, {0, 0, 0}});
    } else if (k.shape == "icon") {
        body(c, 0, 0, w, h, m * 0.18, col, border, 0.25);
        c.fill(ellipse(w / 2, h / 2, m * 0.3, m * 0.3), lighten(col, 0.35), 0.8);
        // The writing keeps a tenth of the side clear of each edge, where a
        // quality frame or a slot's rim lies over the icon.
        labels.push_back({m * 0.1, 0, w - m * 0.2, h, lighten(col, 0.35)});
    } else if (k.shape == "circle") {
        c.fill(ellipse(w / 2, h / 2, w / 2, h / 2), darken(col, 0.55));
        c.fill(ellipse(w / 2, h / 2, w / 2 - border, h / 2 - border), vertical(lighten(col, 0.3), darken(col, 0.2), 0, h));
        labels.push_back({0, 0, w, h, col});
    } else if (k.shape == "glyph") {
        // A character on a soft plate (digits of damage numbers); without the
        // plate the label is drawn rimmed by draw(), so that glyphs set side by
        // side read as one number.
        if (k.plate) {
            c.fill(roundRect(0, 0, w, h, m * 0.3), darken(col, 0.5), 0.55);
            labels.push_back({0, 0, w, h, darken(col, 0.6)});
        }
    } else if (k.shape == "corner") {
        // A banner across the top-right corner of a clear picture (a tile's
        // corner mark): a triangle whose sides run `reach` px along the top
        // and the right edge, the label in its wide part at the corner.
        const double reach = m * 0.72;
        const auto in = [&](double more) {
            return [&, more](double x, double y) { return (w - x) + y <= reach + more; };
        };
        c.fill(in(2), darken(col, 0.45));
        c.fill(in(0), vertical(lighten(col, 0.25), darken(col, 0.15), 0, reach));
        labels.push_back({w - reach * 0.7, 0, reach * 0.7, reach * 0.28, col});
    } else if (k.shape == "crossbow") {
        drawCrossbow(c, w, h, col);
    } else if (k.shape == "arrow") {
        const double t = std::max(2.0, h * 0.18);
        c.fill(segment(w * 0.04, h / 2, w * 0.72, h / 2, t), col);
        c.fill(triangle(w * 0.66, h * 0.12, w, h / 2, w * 0.66, h * 0.88), lighten(col, 0.3));
        c.fill(triangle(0, h * 0.15, w * 0.18, h / 2, 0, h * 0.85), darken(col, 0.3));
    } else if (k.shape == "tile") {
        // Laid side by side every (w - overlap) px and one above the other every
        // h px, the tiles must join without a seam: the stripes repeat with exactly
        // those periods, an even number of bands (about 24 px wide) per period.
        const Rgb other = k.color2 ? rgbOf(k.color2) : darken(col, 0.15);
        const double periodX = w - k.overlap, periodY = h;
        const double bands = 2 * std::max(1.0, std::round(std::min(periodX, periodY) / 48));
        c.fill([](double, double) { return true; }, [&](double x, double y) {
            const double phase = bands * (std::fmod(x, periodX) / periodX + y / periodY);
            const auto band = static_cast<long>(std::floor(phase));
            return (band % 2 == 0) ? col : other;
        });
        if (!k.label.empty()) labels.push_back({0, 0, w, h, col});
    } else if (k.shape == "frames") {
        const double t = k.frames > 1 ? double(k.frame) / (k.frames - 1) : 0;
        const double cx = w / 2, cy = h / 2, R = m / 2;
        if (k.motion == "burst") {
            const double r = (0.15 + 0.8 * t) * R;
            c.fill(ring(cx, cy, r * 0.82, r), lighten(col, 0.2), 1 - 0.75 * t);
            for (int i = 0; i < 8; ++i) {
                const double a = i * kPi / 4 + t * kPi / 4;
                c.fill(segment(cx + std::cos(a) * r * 0.3, cy + std::sin(a) * r * 0.3, cx + std::cos(a) * r * 0.75,
                               cy + std::sin(a) * r * 0.75, std::max(1.5, R * 0.08)),
                       col, 1 - 0.6 * t);
            }
            c.fill(ellipse(cx, cy, R * 0.3 * (1 - t) + 0.5, R * 0.3 * (1 - t) + 0.5), {255, 255, 230}, 1 - t * 0.5);
        } else if (k.motion == "spin") {
            const double turn = k.frames > 0 ? double(k.frame) / k.frames : 0;
            for (int i = 0; i < 3; ++i) {
                const double a = turn * 2 * kPi + i * 2 * kPi / 3;
                c.fill(segment(cx, cy, cx + std::cos(a) * R * 0.9, cy + std::sin(a) * R * 0.9, std::max(2.0, R * 0.25)),
                       i == 0 ? lighten(col, 0.4) : col);
            }
            c.fill(ellipse(cx, cy, R * 0.2, R * 0.2), darken(col, 0.4));
        } else if (k.motion == "slide") {
            const double x = w * (0.15 + 0.7 * t);
            c.fill(segment(w * 0.1, cy, x, cy, std::max(1.0, m * 0.08)), col, 0.4);
            c.fill(ellipse(x, cy, m * 0.22, m * 0.22), vertical(lighten(col, 0.4), darken(col, 0.2), cy - m * 0.22, cy + m * 0.22));
        } else if (isFigureMotion(k.motion)) {
            drawFigure(c, k, col);
        } else if (k.motion == "block" || k.motion == "crumble") {
            drawBlock(c, k, col);
        } else if (k.motion == "caption") {
            // A hint over the battle field: a dark see-through band whose rim
            // glows in and out, the label large and light on it.
            const double glow = std::sin(kPi * t);
            const double r = std::min(h * 0.45, 24.0);
            c.fill(roundRect(0, 0, w, h, r), lighten(col, 0.3), 0.35 + 0.45 * glow);
            c.fill(roundRect(3, 3, w - 6, h - 6, std::max(0.0, r - 3)), darken(col, 0.85), 0.62);
            labels.push_back({6, 0, w - 12, h, col, true});
            return;
        } else {  // pulse
            const double r = (0.35 + 0.6 * std::sin(kPi * t)) * R;
            c.fill(ellipse(cx, cy, r, r), vertical(lighten(col, 0.4), darken(col, 0.1), cy - r, cy + r), 0.9);
        }
        if (!k.label.empty()) labels.push_back({0, 0, w, h * 0.3, col});
    }
}

// Estimated width of the text at size 1: CJK characters are square, others narrower.
double textWidth(const std::string& text) {
    double units = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        units += len >= 3 ? 1.0 : 0.58;
        i += len;
    }
    return units;
}

}  // namespace

Pixels draw(const Look& look) {
    if (look.width <= 0 || look.height <= 0) throw std::runtime_error("a picture needs a positive size");
    Canvas canvas(look.width, look.height);
    std::vector<LabelBox> labels;
    drawShape(canvas, look, labels);

    auto root = std::make_shared<engine::Sprite>();
    root->addChild(std::make_shared<engine::Image>(engine::Texture::fromPixels(std::move(canvas.px))));
    // The label in the look's colour on a dark rim, filling the box (a
    // digit is narrower than a unit).
    const auto rimmed = [&](const LabelBox& box, double fill) {
        const double units = std::max(0.3, textWidth(look.label));
        const double size = std::clamp(std::min(box.h * fill, (box.w - 4) * 0.92 / units), 7.0, 64.0);
        const Rgb rim = darken(rgbOf(look.color), 0.7);
        const auto rgb = [](Rgb c) {
            return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | std::uint32_t(c.b);
        };
        const double step = std::max(1.0, size / 14);
        for (int i = 0; i <= 8; ++i) {
            const double a = i * kPi / 4;
            auto text = std::make_shared<engine::TextField>(static_cast<int>(box.w), static_cast<int>(box.h),
                                                            look.label, "simHei", std::round(size),
                                                            i < 8 ? rgb(rim) : look.color, true);
            text->setPos(box.x + (i < 8 ? std::round(std::cos(a) * step) : 0),
                         box.y + (i < 8 ? std::round(std::sin(a) * step) : 0));
            root->addChild(text);
        }
    };
    if (!look.label.empty() && look.shape == "glyph" && !look.plate) {
        rimmed({0, 0, double(look.width), double(look.height), {}}, 0.8);
    } else if (!look.label.empty()) {
        for (const auto& box : labels) {
            if (box.rimmed) {
                rimmed(box, 0.5);
                continue;
            }
            const double units = std::max(1.0, textWidth(look.label));
            const double size = std::clamp(std::min(box.h * 0.5, (box.w - 6) * 0.92 / units), 7.0, 64.0);
            auto text = std::make_shared<engine::TextField>(static_cast<int>(box.w), static_cast<int>(box.h), look.label,
                                                            "simHei", std::round(size),
                                                            luminance(box.background) > 150 ? 0x201810 : 0xFFFFFF, true);
            text->setX(box.x);
            text->setY(box.y);
            root->addChild(text);
        }
    }
    auto renderer = engine::Renderer::createHeadless(look.width, look.height);
    if (!renderer) throw std::runtime_error("cannot create the headless renderer");
    renderer->begin(Color(0, 0, 0, 0));
    root->renderAsChild(*renderer, engine::RenderState{});
    renderer->end();
    Pixels out = renderer->readPixels();
    root->dispose();
    // The renderer blends onto a transparent surface, which leaves the colours
    // multiplied by their coverage; pictures are stored with straight alpha.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            std::uint8_t* p = out.at(x, y);
            if (p[3] == 0 || p[3] == 255) continue;
            for (int i = 0; i < 3; ++i) p[i] = static_cast<std::uint8_t>(std::min(255, p[i] * 255 / p[3]));
        }
    if (look.opacity < 1)
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x) {
                std::uint8_t* p = out.at(x, y);
                p[3] = static_cast<std::uint8_t>(std::lround(p[3] * look.opacity));
            }
    return out;
}

}  // namespace assetgen
