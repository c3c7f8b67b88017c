#include "platform/render/SpriteAtlas.h"

#include <string>

#include "platform/core/Log.h"

namespace engine {

SpriteAtlas::Page::~Page() {
    if (texture) SDL_DestroyTexture(texture);
}

bool SpriteAtlas::reserve(Page& page, int w, int h, SDL_Rect& at) {
    for (Shelf& shelf : page.shelves) {
        // A shelf fits sprites up to its height, but not ones much lower: they would waste it.
        if (h <= shelf.height && h * 2 > shelf.height && shelf.x + w <= kPageSize) {
            at = {shelf.x, shelf.y, w, h};
            shelf.x += w;
            return true;
        }
    }
    if (page.nextShelfY + h > kPageSize) return false;
    page.shelves.push_back({page.nextShelfY, h, w});
    at = {0, page.nextShelfY, w, h};
    page.nextShelfY += h;
    return true;
}

std::shared_ptr<SpriteAtlas::Page> SpriteAtlas::newPage() {
    auto page = std::make_shared<Page>();
    page->texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
    if (!page->texture) {
        Log::warn(std::string("cannot make a sprite atlas page: ") + SDL_GetError());
        return nullptr;
    }
    std::vector<Uint32> transparent(static_cast<size_t>(kPageSize) * kPageSize, 0);
    SDL_UpdateTexture(page->texture, nullptr, transparent.data(), kPageSize * 4);
    SDL_SetTextureBlendMode(page->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page->texture, SDL_ScaleModeLinear);
    pages_.push_back(page);
    return page;
}

TexturePtr SpriteAtlas::place(SDL_Surface* surface) {
    if (!surface || surface->w > kMaxSide || surface->h > kMaxSide) return nullptr;
    int w = surface->w + 2 * kPadding, h = surface->h + 2 * kPadding;

    std::erase_if(pages_, [](const std::weak_ptr<Page>& p) { return p.expired(); });
    std::shared_ptr<Page> page;
    SDL_Rect slot{};
    for (auto& weak : pages_) {
        auto candidate = weak.lock();
        if (candidate && reserve(*candidate, w, h, slot)) {
            page = candidate;
            break;
        }
    }
    if (!page) {
        page = newPage();
        if (!page || !reserve(*page, w, h, slot)) return nullptr;
    }

    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!pixels) return nullptr;
    SDL_Rect inner{slot.x + kPadding, slot.y + kPadding, surface->w, surface->h};
    SDL_UpdateTexture(page->texture, &inner, pixels->pixels, pixels->pitch);
    SDL_FreeSurface(pixels);

    constexpr float kSize = kPageSize;
    UvRect area{inner.x / kSize, inner.y / kSize, (inner.x + inner.w) / kSize, (inner.y + inner.h) / kSize};
    return std::make_shared<Texture>(page->texture, surface->w, surface->h, area, page);
}

}  // namespace engine
