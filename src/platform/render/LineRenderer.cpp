#include "platform/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace engine {

namespace {
Vec2 perpendicular(Vec2 d) { return {-d.y, d.x}; }
// Joins are mitred, but a sharp bounce would make the mitre spike far out:
// past this the join is cut to keep the line within a few widths of its path.
constexpr float kMinMitreCos = 0.35f;

// The software renderer fills a triangle by testing every pixel of its
// bounding box, so a long diagonal segment costs its whole box. Cut into short
// pieces, the boxes hug the line.
constexpr float kMaxPiece = 48;  // pixels
std::vector<Vec2> subdivide(const std::vector<Vec2>& path) {
    std::vector<Vec2> out{path.front()};
    for (size_t i = 1; i < path.size(); ++i) {
        Vec2 from = path[i - 1], to = path[i];
        int pieces = std::max(1, static_cast<int>(std::ceil(Vec2::distance(from, to) / kMaxPiece)));
        for (int k = 1; k <= pieces; ++k) out.push_back(from + (to - from) * (static_cast<float>(k) / pieces));
    }
    return out;
}
}  // namespace

void LineRenderer::setPosition(int index, Vec3 p) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::getPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[static_cast<size_t>(index)] : Vec3{};
}

void LineRenderer::draw(RenderContext& context, const Camera& camera) {
    if (positions.size() < 2 || (startWidth <= 0 && endWidth <= 0)) return;
    Color tint = material ? material->color : Color::white();

    // The path in drawing pixels, without repeated points.
    std::vector<Vec2> path;
    path.reserve(positions.size());
    const Transform& t = transform();
    for (const Vec3& p : positions) {
        Vec2 px = camera.worldToDrawPoint(useWorldSpace ? p : t.transformPoint(p));
        if (path.empty() || (px - path.back()).sqrMagnitude() > 1e-6f) path.push_back(px);
    }
    if (path.size() < 2) return;
    path = subdivide(path);

    std::vector<float> along(path.size(), 0.f);
    for (size_t i = 1; i < path.size(); ++i) along[i] = along[i - 1] + Vec2::distance(path[i - 1], path[i]);
    float total = along.back();

    float ppu = camera.pixelsPerUnit();
    vertices_.clear();
    indices_.clear();
    for (size_t i = 0; i < path.size(); ++i) {
        Vec2 before = i > 0 ? perpendicular((path[i] - path[i - 1]).normalized()) : Vec2{};
        Vec2 after = i + 1 < path.size() ? perpendicular((path[i + 1] - path[i]).normalized()) : Vec2{};
        Vec2 normal = i == 0 ? after : (i + 1 == path.size() ? before : (before + after).normalized());
        float stretch = 1;
        if (i > 0 && i + 1 < path.size()) {
            if (normal.sqrMagnitude() == 0) normal = before;  // the line doubles back on itself
            stretch = 1.f / std::max(kMinMitreCos, Vec2::dot(normal, before));
        }
        float f = total > 0 ? along[i] / total : 0;
        float halfWidth = (startWidth + (endWidth - startWidth) * f) * 0.5f * ppu * stretch;
        Color c = tint * Color::lerp(startColor, endColor, f);
        vertices_.push_back({path[i] + normal * halfWidth, c, {f, 0}});
        vertices_.push_back({path[i] - normal * halfWidth, c, {f, 1}});
        if (i > 0) {
            int k = static_cast<int>(2 * (i - 1));
            indices_.insert(indices_.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
        }
    }
    TexturePtr texture;
    if (material && !material->texture.empty())
        texture = context.sprite(material->texture, total, std::max(startWidth, endWidth) * ppu);
    context.drawTriangles(texture.get(), vertices_, indices_);
}

}  // namespace engine
