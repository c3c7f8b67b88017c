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

    // The name in assets/sprites, without extension; empty draws nothing.
    const std::string& sprite() const { return sprite_; }
    void setSprite(const std::string& name) { setDrawing(sprite_, name); }
    const Color& color() const { return color_; }
    void setColor(const Color& color) { setDrawing(color_, color); }
    bool flipX() const { return flipX_; }
    void setFlipX(bool flip) { setDrawing(flipX_, flip); }
    bool flipY() const { return flipY_; }
    void setFlipY(bool flip) { setDrawing(flipY_, flip); }
    // World units before scale; zero means the sprite's natural size.
    Vec2 size() const { return size_; }
    void setSize(Vec2 size) { setDrawing(size_, size); }

    // The unscaled size in world units this renderer draws at.
    Vec2 worldSize(RenderContext& context) const;
    void draw(RenderContext& context, const Camera& camera) override;
    bool drawingKept() const override { return drawingKept_; }

    DrawMemo drawMemo;  // the last frame's draw, see DrawMemo

private:
    std::string sprite_;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    Vec2 size_{};
    // Whether the last draw comes out the same while nothing it reads changes
    // (not a stepped stand-in size the sprite cache replaces next frame).
    bool drawingKept_ = false;
    mutable SpriteMemo memo_;
};

}  // namespace engine
