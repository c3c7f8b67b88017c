#pragma once
// Small images (sprites, labels) share a few large textures ("pages"), so
// that consecutive draws of different images use one texture and the render
// context can send them to the GPU as one batch. Pages are packed in shelves
// of similar heights; a page lives as long as any texture placed on it.
//
// Space is given back when its texture goes and reused from the next frame
// on: by then every draw gathered from the old pixels has been sent, so a
// label that changes every frame (a counting score) keeps reusing the same
// few spans instead of filling page after page.
#include <SDL.h>

#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace engine {

class SpriteAtlas {
public:
    static constexpr int kPageSize = 512;
    static constexpr int kMaxSide = 256;  // larger images get a texture of their own
    static constexpr int kPadding = 2;    // transparent pixels around each image, against filtering bleed

    explicit SpriteAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
    // The renderer pages are made for; an atlas made without one places nothing until it has one.
    void setRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

    // The surface's pixels placed on a page; nullptr when it is too large for
    // the atlas or no page can be made. Does not free the surface.
    TexturePtr place(SDL_Surface* surface);
    // Makes the space given back since the last call free to reuse. Called at
    // the start of every frame.
    void beginFrame();
    // Pages alive now.
    int pageCount();

private:
    struct Span {
        int x, width;
    };
    struct Shelf {
        int y, height;
        std::vector<Span> free;  // sorted by x, never touching
    };
    struct Page {
        SDL_Texture* texture = nullptr;
        std::vector<Shelf> shelves;
        int nextShelfY = 0;
        std::vector<std::pair<size_t, Span>> givenBack;  // shelf index, span; free from the next frame
        ~Page();
    };
    // Held by each texture on a page: gives its span back when the texture goes.
    struct Slot {
        Slot(std::shared_ptr<Page> page, size_t shelf, Span span) : page(std::move(page)), shelf(shelf), span(span) {}
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        ~Slot() { page->givenBack.push_back({shelf, span}); }
        std::shared_ptr<Page> page;
        size_t shelf;
        Span span;
    };
    // Finds room for w x h on the page; false when it is full.
    static bool reserve(Page& page, int w, int h, size_t& shelfIndex, SDL_Rect& at);
    static void release(Page& page, size_t shelfIndex, Span span);
    std::shared_ptr<Page> newPage();
    void dropExpiredPages();

    SDL_Renderer* renderer_;
    std::vector<std::weak_ptr<Page>> pages_;
};

}  // namespace engine
