/*
 * Wraps SDL textures in shared objects that either own their handle or borrow a rectangle of
 * someone else's. makeTexture asks textureAccessFor how to upload, and that answer comes from the
 * process-wide list setReadableTextures edits. A renderer therefore has to be marked before its
 * textures are made.
 */
#include "platform/render/Texture.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

Texture::Texture(SDL_Texture* handle, int width, int height)
    : handle_(handle), width_(width), height_(height), owned_(true) {}

Texture::Texture(SDL_Texture* handle, int width, int height, UvRect area, std::shared_ptr<void> keepAlive)
    : handle_(handle), width_(width), height_(height), area_(area), keepAlive_(std::move(keepAlive)), owned_(false) {}

// A borrowed rectangle leaves the handle alone; keepAlive_ is let go after this body has run.
Texture::~Texture() {
    if (owned_ && handle_) SDL_DestroyTexture(handle_);
}

namespace {

std::vector<SDL_Renderer*>& readableRenderers() {
    static std::vector<SDL_Renderer*> renderers;
    return renderers;
}

}  // namespace

void setReadableTextures(SDL_Renderer* renderer, bool readable) {
    auto& list = readableRenderers();
    // Erasing first keeps a renderer marked twice in the list once, and is all that unmarking
    // needs.
    std::erase(list, renderer);
    if (readable && renderer) list.push_back(renderer);
}

int textureAccessFor(SDL_Renderer* renderer) {
    const auto& list = readableRenderers();
    return std::find(list.begin(), list.end(), renderer) != list.end() ? SDL_TEXTUREACCESS_STREAMING
                                                                        : SDL_TEXTUREACCESS_STATIC;
}

namespace {

// SDL_CreateTextureFromSurface gives static textures, so a streaming one is made by hand.
// Converting to ARGB8888 first makes the surface's pixels match the texture's format, as
// SDL_UpdateTexture copies them without converting.
SDL_Texture* streamingTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    SDL_Texture* handle =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, argb->w, argb->h);
    if (handle && SDL_UpdateTexture(handle, nullptr, argb->pixels, argb->pitch) != 0) {
        SDL_DestroyTexture(handle);
        handle = nullptr;
    }
    SDL_FreeSurface(argb);
    return handle;
}

}  // namespace

TexturePtr makeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* handle = textureAccessFor(renderer) == SDL_TEXTUREACCESS_STREAMING
                              ? streamingTexture(renderer, surface)
                              : SDL_CreateTextureFromSurface(renderer, surface);
    if (!handle) {
        Log::warn(std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return std::make_shared<Texture>(handle, surface->w, surface->h);
}

}  // namespace engine
