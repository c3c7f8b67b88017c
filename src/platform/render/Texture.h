#pragma once
// A texture on the GPU (or in the software renderer) with its pixel size.
// Shared: sprites are cached by the render context and handed out to every
// renderer that draws them; the SDL texture is freed with the last holder.
#include <memory>

struct SDL_Texture;

namespace engine {

class Texture {
public:
    Texture(SDL_Texture* handle, int width, int height) : handle_(handle), width_(width), height_(height) {}
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    SDL_Texture* handle() const { return handle_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    SDL_Texture* handle_;
    int width_;
    int height_;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
