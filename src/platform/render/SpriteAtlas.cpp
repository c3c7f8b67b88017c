#include "platform/render/SpriteAtlas.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/core/Log.h"

namespace engine {

SpriteAtlas::Page::~Page() {
    if (texture) SDL_DestroyTexture(texture);
}

bool SpriteAtlas::reserve(Page& page, int w, int h, size_t& shelfIndex, SDL_Rect& at) {
    for (size_t i = 0; i < page.shelves.size(); ++i) {
        Shelf& shelf = page.shelves[i];
        // A shelf fits images up to its height, but not ones much lower: they would waste it.
        if (h > shelf.height || h * 2 <= shelf.height) continue;
        auto span = std::find_if(shelf.free.begin(), shelf.free.end(), [w](const Span& s) { return s.width >= w; });
        if (span == shelf.free.end()) continue;
        at = {span->x, shelf.y, w, h};
        span->x += w;
        span->width -= w;
        if (span->width == 0) shelf.free.erase(span);
        shelfIndex = i;
        return true;
    }
    if (page.nextShelfY + h > kPageSize) return false;
    page.shelves.push_back({page.nextShelfY, h, {{w, kPageSize - w}}});
    at = {0, page.nextShelfY, w, h};
    page.nextShelfY += h;
    shelfIndex = page.shelves.size() - 1;
    return true;
}

void SpriteAtlas::release(Page& page, size_t shelfIndex, Span span) {
    std::vector<Span>& free = page.shelves[shelfIndex].free;
    auto next = std::find_if(free.begin(), free.end(), [&](const Span& s) { return s.x > span.x; });
    if (next != free.end() && span.x + span.width == next->x) {  // joins the span after it
        span.width += next->width;
        next = free.erase(next);
    }
    if (next != free.begin() && std::prev(next)->x + std::prev(next)->width == span.x) {  // and the one before
        std::prev(next)->width += span.width;
    } else {
        free.insert(next, span);
    }
    // Empty shelves at the top of the page go, so their rows can take any height again.
    auto empty = [](const Shelf& s) { return s.free.size() == 1 && s.free[0].x == 0 && s.free[0].width == kPageSize; };
    while (!page.shelves.empty() && empty(page.shelves.back())) {
        page.nextShelfY = page.shelves.back().y;
        page.shelves.pop_back();
    }
}

void SpriteAtlas::beginFrame() {
    dropExpiredPages();
    for (auto& weak : pages_) {
        auto page = weak.lock();
        if (!page) continue;
        auto givenBack = std::move(page->givenBack);
        page->givenBack.clear();
        for (auto [shelf, span] : givenBack) release(*page, shelf, span);
    }
}

void SpriteAtlas::dropExpiredPages() {
    std::erase_if(pages_, [](const std::weak_ptr<Page>& p) { return p.expired(); });
}

int SpriteAtlas::pageCount() {
    dropExpiredPages();
    return static_cast<int>(pages_.size());
}

std::shared_ptr<SpriteAtlas::Page> SpriteAtlas::newPage() {
    auto page = std::make_shared<Page>();
    page->texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, textureAccessFor(renderer_), kPageSize, kPageSize);
    if (!page->texture) {
        Log::warn(std::string("cannot make a sprite atlas page: ") + SDL_GetError());
        return nullptr;
    }
    // Not cleared: drawing only ever samples a placed image and its border,
    // which placing writes (clearing 4 MB costs a software GPU ~10 ms).
    SDL_SetTextureBlendMode(page->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(page->texture, SDL_ScaleModeLinear);
    pages_.push_back(page);
    return page;
}

TexturePtr SpriteAtlas::place(SDL_Surface* surface) {
    if (!renderer_ || !surface || surface->w > kMaxSide || surface->h > kMaxSide) return nullptr;
    int w = surface->w + 2 * kPadding, h = surface->h + 2 * kPadding;

    dropExpiredPages();
    std::shared_ptr<Page> page;
    size_t shelf = 0;
    SDL_Rect slot{};
    for (auto& weak : pages_) {
        auto candidate = weak.lock();
        if (candidate && reserve(*candidate, w, h, shelf, slot)) {
            page = candidate;
            break;
        }
    }
    if (!page) {
        page = newPage();
        if (!page || !reserve(*page, w, h, shelf, slot)) return nullptr;
    }
    // From here the span is the texture's, given back when it goes (also if the upload fails).
    auto owner = std::make_shared<Slot>(page, shelf, Span{slot.x, slot.w});

    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!pixels) return nullptr;
    // The whole slot is written, border included: reused space still holds an older image.
    std::vector<Uint32> padded(static_cast<size_t>(w) * h, 0);
    for (int y = 0; y < surface->h; ++y)
        std::memcpy(&padded[static_cast<size_t>(y + kPadding) * w + kPadding],
                    static_cast<const Uint8*>(pixels->pixels) + static_cast<size_t>(y) * pixels->pitch,
                    static_cast<size_t>(surface->w) * 4);
    SDL_FreeSurface(pixels);
    SDL_UpdateTexture(page->texture, &slot, padded.data(), w * 4);

    constexpr float kSize = kPageSize;
    float x0 = static_cast<float>(slot.x + kPadding), y0 = static_cast<float>(slot.y + kPadding);
    UvRect area{x0 / kSize, y0 / kSize, (x0 + surface->w) / kSize, (y0 + surface->h) / kSize};
    return std::make_shared<Texture>(page->texture, surface->w, surface->h, area, std::move(owner));
}

}  // namespace engine
