#pragma once
// Draws one sprite centred on its object, turned by the object's world
// rotation and stretched by its lossy scale.
#include <string>

#include "platform/core/Math.h"
#include "platform/render/DrawMemo.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteCache.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    // Sprites without an explicit size are this many file pixels per world unit.
    static constexpr float kPixelsPerUnit = 100;

    std::string sprite;  // name in assets/sprites, without extension; empty draws nothing
    Color color = Color::white();
    bool flipX = false;
    bool flipY = false;
    Vec2 size{};  // world units before scale; zero means the sprite's natural size

    // The unscaled size in world units this renderer draws at.
    Vec2 worldSize(RenderContext& context) const;
    void draw(RenderContext& context, const Camera& camera) override;

    DrawMemo drawMemo;  // the last frame's draw, see DrawMemo

private:
    mutable SpriteMemo memo_;
};

}  // namespace engine
