#pragma once
// Geometry of the screen layer. Its units are logical pixels of the 720 x 1280
// screen, with the origin at the centre of the screen and y up. Screen points
// (pointer positions) are the same pixels with the origin bottom-left; the
// render context draws with the origin top-left.
#include <array>
#include <cmath>

#include "platform/core/Math.h"

namespace engine {

constexpr float kUiWidth = 720;
constexpr float kUiHeight = 1280;

inline Vec2 screenToLayer(Vec2 screen) { return {screen.x - kUiWidth / 2, screen.y - kUiHeight / 2}; }
inline Vec2 layerToScreen(Vec2 layer) { return {layer.x + kUiWidth / 2, layer.y + kUiHeight / 2}; }
// Render-context pixels: origin top-left, y down.
inline Vec2 layerToPixel(Vec2 layer) { return {layer.x + kUiWidth / 2, kUiHeight / 2 - layer.y}; }

// An axis-aligned rectangle: lower-left corner and size.
struct UiRect {
    Vec2 min{};
    Vec2 size{};

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    // The point at fractions (0..1, 0..1) across the rectangle.
    Vec2 pointAt(Vec2 fraction) const { return {min.x + size.x * fraction.x, min.y + size.y * fraction.y}; }
    bool contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y; }
    bool operator==(const UiRect&) const = default;

    static UiRect screen() { return {{-kUiWidth / 2, -kUiHeight / 2}, {kUiWidth, kUiHeight}}; }
};

// A 2D affine map: p' = (a*x + c*y + tx, b*x + d*y + ty).
struct UiMatrix {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this * o: applies o first, then this.
    UiMatrix operator*(const UiMatrix& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float determinant() const { return a * d - b * c; }
    // False (and the identity) when the map squashes the plane, e.g. scale 0.
    bool inverse(UiMatrix& out) const {
        float det = determinant();
        if (std::fabs(det) < 1e-12f) { out = {}; return false; }
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        out = {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
        return true;
    }
    // Lengths of the mapped unit axes: how many pixels one local unit covers.
    Vec2 axisScale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
    bool isTranslationOnly() const { return a == 1 && b == 0 && c == 0 && d == 1; }

    static UiMatrix translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // Translate, then rotate (degrees, counter-clockwise) and scale about the origin.
    static UiMatrix trs(Vec2 t, float degrees, Vec2 s) {
        float r = degrees * kDegToRad, cs = std::cos(r), sn = std::sin(r);
        if (degrees == 0) { cs = 1; sn = 0; }
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
    }
};

}  // namespace engine
