#pragma once
// Turns a laid-out label into one image: white glyphs whose alpha is their
// coverage, so drawing can tint it with any colour and fade it for free.
#include <SDL.h>

#include <memory>

#include "platform/render/Texture.h"
#include "platform/ui/text/TextLayout.h"

namespace engine {

class RenderContext;

struct TextImage {
    SDL_Surface* surface = nullptr;  // owned; ARGB8888
    int width = 0, height = 0;
    // The surface uploaded for one render context, made on first draw.
    TexturePtr texture;
    const RenderContext* textureOwner = nullptr;

    TextImage() = default;
    TextImage(const TextImage&) = delete;
    TextImage& operator=(const TextImage&) = delete;
    ~TextImage() { if (surface) SDL_FreeSurface(surface); }
};

// horizontalAlign: 0 left, 1 centre, 2 right, for lines narrower than the widest.
std::unique_ptr<TextImage> rasterizeText(const TextLayout& layout, int horizontalAlign);

// How many label images have been built since the program started.
long textRasterizations();

}  // namespace engine
