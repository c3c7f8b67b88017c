#pragma once
// Everything that draws goes through this: the world pass, the UI toolkit and
// the gallery. Coordinates are logical screen pixels, 720 x 1280, origin top
// left (the backend letterboxes them into the window). Sprites are loaded from
// assets/sprites/<name>.svg (or .png) at the pixel size they are drawn at and
// cached by name and size.
#include <SDL.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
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
    explicit RenderContext(SDL_Renderer* renderer);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }

    // The sprite rasterised at pixelW x pixelH (sizes below 1 become 1), or
    // nullptr when no such sprite exists (logged once per name).
    TexturePtr sprite(const std::string& name, int pixelW, int pixelH);
    // The size the sprite's file declares, in pixels; {0,0} when missing.
    Vec2 spriteNaturalSize(const std::string& name);
    bool hasSprite(const std::string& name);
    // Sprite names available in the sprites folder, sorted.
    std::vector<std::string> spriteNames() const;
    // Where sprites are looked up; defaults to the assets folder.
    void setSpritesDir(std::string dir);
    const std::string& spritesDir() const { return spritesDir_; }

    // Uploads a surface (text, generated images). Does not free the surface.
    TexturePtr textureFromSurface(SDL_Surface* surface);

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

    // Draw calls issued since the last resetDrawCalls() (tests and benchmarks).
    int drawCalls() const { return drawCalls_; }
    void resetDrawCalls() { drawCalls_ = 0; }
    // Sprite files rasterised so far (each (name, size) once while cached).
    int spriteLoads() const { return spriteLoads_; }

private:
    struct SpriteKey {
        std::string name;
        int width, height;
        auto operator<=>(const SpriteKey&) const = default;
    };
    std::optional<std::string> spriteFile(const std::string& name) const;
    SDL_Surface* loadSpriteSurface(const std::string& file, int pixelW, int pixelH) const;

    SDL_Renderer* renderer_;
    std::string spritesDir_;
    std::map<SpriteKey, TexturePtr> sprites_;
    std::map<std::string, Vec2> naturalSizes_;
    std::map<std::string, bool> missingLogged_;
    std::vector<SDL_Vertex> scratchVertices_;
    int drawCalls_ = 0;
    int spriteLoads_ = 0;
};

}  // namespace engine
