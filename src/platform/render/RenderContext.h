#pragma once
// Everything that draws goes through this: the world pass, the UI toolkit and
// the gallery. Coordinates are logical screen pixels, 720 x 1280, origin top
// left (the backend letterboxes them into the window). Sprites come from the
// sprite cache at the size they cover on the render target.
//
// Draws are gathered: consecutive draws from the same texture (atlas pages
// make that common) go to the renderer as one batch. flush() sends what is
// gathered; the backend calls it at the end of every frame, and the context
// calls it itself before clearing, clipping or filling.
#include <SDL.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/Texture.h"

namespace engine {

struct Vertex {
    Vec2 position;  // logical pixels, origin top-left
    Color color = Color::white();
    Vec2 uv;        // 0..1 across the texture
};

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;  // origin top-left
};

class RenderContext {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    // Does not take ownership of the renderer. Drawing goes to whatever target
    // the renderer has (the backend points it at its 720 x 1280 frame texture).
    // Made without a renderer, a context draws nothing but rasterises the
    // sprites and labels asked for, ready for when attachRenderer() gives it one.
    explicit RenderContext(SDL_Renderer* renderer);
    void attachRenderer(SDL_Renderer* renderer);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // Starts a frame (sprite sizes settle from frame to frame, see SpriteCache).
    void beginFrame() { sprites_.beginFrame(); }
    // Sends the gathered draws to the renderer.
    void flush();

    // --- sprites (see SpriteCache) ---
    // The sprite for drawing over logicalW x logicalH logical pixels. It is
    // rasterised at the size that covers on the render target, so a window
    // smaller than 720 x 1280 rasterises and fills fewer pixels, and a
    // high-DPI one draws sharp.
    TexturePtr sprite(const std::string& name, float logicalW, float logicalH) {
        return sprites_.sprite(name, outputPixels(logicalW), outputPixels(logicalH));
    }
    Vec2 spriteNaturalSize(const std::string& name) { return sprites_.spriteNaturalSize(name); }
    bool hasSprite(const std::string& name) { return sprites_.hasSprite(name); }
    std::vector<std::string> spriteNames() const { return sprites_.spriteNames(); }
    void setSpritesDir(std::string dir) { sprites_.setSpritesDir(std::move(dir)); }
    std::string spritesDir() const { return sprites_.spritesDir(); }
    int spriteLoads() const { return sprites_.spriteLoads(); }

    // A white dot fading softly to transparent at its rim, for particles.
    TexturePtr softDot();
    // Uploads a surface (text, generated images), onto an atlas page when it
    // is small. Does not free the surface.
    TexturePtr textureFromSurface(SDL_Surface* surface) { return sprites_.upload(surface); }
    int atlasPages() { return sprites_.atlasPages(); }

    // Clears the whole logical screen.
    void clear(Color color);
    // A textured (or, with nullptr, flat) quad: corners and uvs in the same
    // order around the quad, e.g. top-left, top-right, bottom-right, bottom-left.
    void drawQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
                  Color color);
    // An axis-aligned sprite quad covering `rect`, the full texture.
    void drawImage(const Texture* texture, const PixelRect& rect, Color color);
    void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices);
    void fillRect(const PixelRect& rect, Color color);
    // Clips later drawing to `rect` until clearClip(); used by masks and scroll views.
    void setClip(const PixelRect& rect);
    void clearClip();

    // Draws asked for, and batches sent to the renderer, since resetDrawCalls().
    int drawCalls() const { return drawCalls_; }
    int batches() const { return batches_; }

    // Where the logical 720 x 1280 screen lands on the render target: every
    // position is scaled by `scale` and moved by `offset`, and drawing stays
    // inside that rectangle. A window draws at its own size this way (far
    // fewer pixels to fill than 720 x 1280) without SDL rescaling its mouse
    // events. The default is the identity.
    void setOutputTransform(float scale, Vec2 offset);
    // Render-target pixels per logical pixel.
    float outputScale() const { return outScale_; }
    void resetDrawCalls() { drawCalls_ = batches_ = 0; }

private:
    Vec2 toOutput(Vec2 p) const { return {p.x * outScale_ + outOffset_.x, p.y * outScale_ + outOffset_.y}; }
    int outputPixels(float logical) const;
    void applyBaseClip();
    float outScale_ = 1;
    Vec2 outOffset_{};
    // Adds the vertices (logical positions, uvs 0..1) to the batch, moved onto
    // the render target and with uvs mapped into the texture's area. A plain
    // sprite rectangle of the texture's size lands on whole pixels. Moves the
    // given vertices onto the target in place.
    void gather(const Texture* texture, SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                bool translucent);
    void useScaleMode(SDL_Texture* texture, SDL_ScaleMode mode);

    SDL_Renderer* renderer_;
    SpriteCache sprites_;
    TexturePtr softDot_;
    SDL_Texture* batchTexture_ = nullptr;
    // Held until the batch is sent: a texture let go of mid-frame (an evicted
    // sprite size) may be the last one keeping its atlas page.
    std::shared_ptr<const Texture> batchHold_;
    bool batchExact_ = false;  // every quad of the batch sits on whole pixels at its texture's size
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    std::vector<SDL_Vertex> scratch_;
    int drawCalls_ = 0;
    int batches_ = 0;
};

}  // namespace engine
