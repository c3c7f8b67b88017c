#pragma once
// An image on the GPU (or in the software renderer) with its pixel size.
// Shared: sprites are cached and handed out to every renderer that draws them.
// A texture either owns its SDL texture or is a rectangle of a sprite atlas
// page, which it keeps alive; drawing maps uvs 0..1 onto that rectangle.
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct UvRect {
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

class Texture : public std::enable_shared_from_this<Texture> {
public:
    // Owns `handle` and destroys it with the last holder.
    Texture(SDL_Texture* handle, int width, int height);
    // A rectangle of a texture someone else owns; `keepAlive` holds that owner.
    Texture(SDL_Texture* handle, int width, int height, UvRect area, std::shared_ptr<void> keepAlive);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* handle() const { return handle_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const UvRect& area() const { return area_; }
    // True for a texture of its own, false for a rectangle of an atlas page.
    bool ownsHandle() const { return owned_; }
    // No pixel is even partly transparent: drawn untinted it needs no blending.
    bool opaque() const { return opaque_; }
    void setOpaque(bool opaque) { opaque_ = opaque; }

private:
    SDL_Texture* handle_;
    int width_;
    int height_;
    UvRect area_;
    std::shared_ptr<void> keepAlive_;
    bool owned_;
    bool opaque_ = false;
};

using TexturePtr = std::shared_ptr<Texture>;

// Uploads a surface as a texture of its own (blended, linear filtering);
// nullptr, logged, when the renderer refuses. Does not free the surface.
TexturePtr makeTexture(SDL_Renderer* renderer, SDL_Surface* surface);

// Textures made for `renderer` from now on stay readable (streaming): a
// software window fills slanted triangles itself (see SoftwareTriangles).
void setReadableTextures(SDL_Renderer* renderer, bool readable);
// How textures are made for `renderer`: streaming when they must stay
// readable, static otherwise.
int textureAccessFor(SDL_Renderer* renderer);

}  // namespace engine
