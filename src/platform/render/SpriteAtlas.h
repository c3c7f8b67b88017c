#pragma once
// Small sprites share a few large textures ("pages"), so that consecutive
// draws of different sprites use one texture and the render context can send
// them to the GPU as one batch. Pages are packed in shelves; a page lives as
// long as any texture placed on it. Space of released sprites is not reused
// until the whole page is released.
#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace engine {

class SpriteAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxSide = 256;  // larger sprites get a texture of their own
    static constexpr int kPadding = 2;    // transparent pixels around each sprite, against filtering bleed

    explicit SpriteAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The surface's pixels placed on a page; nullptr when it is too large for
    // the atlas or no page can be made. Does not free the surface.
    TexturePtr place(SDL_Surface* surface);

private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
        ~Page();
    };
    // Finds room for w x h on the page; false when it is full.
    static bool reserve(Page& page, int w, int h, SDL_Rect& at);
    std::shared_ptr<Page> newPage();

    SDL_Renderer* renderer_;
    std::vector<std::weak_ptr<Page>> pages_;
};

}  // namespace engine
