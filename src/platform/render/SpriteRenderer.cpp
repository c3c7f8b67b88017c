#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"

namespace engine {

namespace {

// Everything the sprite's drawing reads besides the render context and its
// name: plain words without padding, compared bit for bit.
struct SpriteDrawKey {
    Vec2 centre, half;
    float pixelsPerUnit, turn;
    Color color;
    std::int32_t flips;
};
static_assert(sizeof(SpriteDrawKey) == 11 * 4, "SpriteDrawKey must have no padding");

}  // namespace

Vec2 SpriteRenderer::worldSize(RenderContext& context) const {
    if (size_.x > 0 && size_.y > 0) return size_;
    return context.spriteNaturalSize(sprite_, &memo_) / kPixelsPerUnit;
}

void SpriteRenderer::draw(RenderContext& context, const Camera& camera) {
    // What is not drawn stays so until something it reads changes.
    drawingKept_ = true;
    if (sprite_.empty() || color_.a <= 0) return;
    const Transform& t = transform();
    Vec3 scale = t.lossyScale();
    Vec2 half = worldSize(context) * 0.5f;
    half = {half.x * scale.x, half.y * scale.y};
    if (half.x == 0 || half.y == 0) return;

    float ppu = camera.pixelsPerUnit();
    Vec2 centre = camera.worldToDrawPoint(t.position());
    // Skip sprites wholly off screen before asking for a texture.
    float reach = (std::fabs(half.x) + std::fabs(half.y)) * ppu;
    if (centre.x + reach < 0 || centre.x - reach > Camera::kScreenWidth || centre.y + reach < 0 ||
        centre.y - reach > Camera::kScreenHeight)
        return;

    // The turn relative to the camera.
    float r = (t.rotationZ() - camera.transform().rotationZ()) * kDegToRad;
    const SpriteDrawKey key{centre, half, ppu, r, color_, (flipX_ ? 1 : 0) | (flipY_ ? 2 : 0)};
    static const std::string kNoText;
    drawMemo.draw(key, sprite_, kNoText, &memo_, context, [&] {
        TexturePtr texture = context.sprite(sprite_, std::fabs(half.x) * 2 * ppu, std::fabs(half.y) * 2 * ppu, &memo_);
        if (texture) {
            // Corners around the centre, turned.
            float c = std::cos(r), s = std::sin(r);
            auto corner = [&](float x, float y) {
                Vec2 world{x * c - y * s, x * s + y * c};
                return Vec2{centre.x + world.x * ppu, centre.y - world.y * ppu};
            };
            std::array<Vec2, 4> corners{corner(-half.x, half.y), corner(half.x, half.y), corner(half.x, -half.y),
                                        corner(-half.x, -half.y)};
            float u0 = flipX_ ? 1.f : 0.f, u1 = 1.f - u0, v0 = flipY_ ? 1.f : 0.f, v1 = 1.f - v0;
            context.drawQuad(texture.get(), corners, {Vec2{u0, v0}, Vec2{u1, v0}, Vec2{u1, v1}, Vec2{u0, v1}}, color_);
        }
        return DrawMemo::asked(context, memo_, texture.get());
    });
    drawingKept_ = drawMemo.kept();
}

}  // namespace engine
