#include "platform/ui/FillShape.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// Top-left first, clockwise on screen: the order in which SDL's software
// renderer recognises a quad and blits it instead of rasterising triangles.
void addBox(FillMesh& out, Vec2 lo, Vec2 hi) {
    out.points = {{lo.x, hi.y}, hi, {hi.x, lo.y}, lo};
    out.indices = {0, 1, 2, 0, 2, 3};
}

// Where a ray from the centre at `angle` leaves the unit square.
Vec2 edgePoint(float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    float t = 0.5f / std::max(std::fabs(c), std::fabs(s));
    return {0.5f + c * t, 0.5f + s * t};
}

// A sweep around the centre: the fan's edge points are the start, the square's
// corners passed on the way (the edge is straight between them), and the end.
void addSweep(FillMesh& out, int origin, bool clockwise, float amount) {
    static const float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    float start = kStart[std::clamp(origin, 0, 3)];
    float direction = clockwise ? -1.f : 1.f;
    float sweep = amount * 2 * kPi;

    std::vector<float> steps{0};
    for (int k = 0; k < 4; ++k) {
        float corner = kPi / 4 + k * kPi / 2;
        float along = std::fmod(direction * (corner - start) + 4 * kPi, 2 * kPi);
        if (along > 0 && along < sweep) steps.push_back(along);
    }
    std::sort(steps.begin(), steps.end());
    steps.push_back(sweep);

    out.points = {{0.5f, 0.5f}};
    for (float step : steps) out.points.push_back(edgePoint(start + direction * step));
    for (int i = 1; i + 1 < static_cast<int>(out.points.size()); ++i) out.indices.insert(out.indices.end(), {0, i, i + 1});
}

}  // namespace

void fillMesh(FillMethod method, int origin, bool clockwise, float amount, FillMesh& out) {
    amount = clamp01(amount);
    out.points.clear();
    out.indices.clear();
    if (amount <= 0) return;
    if (amount >= 1) {
        addBox(out, {0, 0}, {1, 1});
        return;
    }
    switch (method) {
        case FillMethod::Horizontal:
            if (origin == 1) addBox(out, {1 - amount, 0}, {1, 1});
            else addBox(out, {0, 0}, {amount, 1});
            break;
        case FillMethod::Vertical:
            if (origin == 1) addBox(out, {0, 1 - amount}, {1, 1});
            else addBox(out, {0, 0}, {1, amount});
            break;
        case FillMethod::Radial360:
            addSweep(out, origin, clockwise, amount);
            break;
    }
}

}  // namespace engine
