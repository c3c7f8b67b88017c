#include "platform/render/SpriteCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/Log.h"
#include "platform/render/SpriteFolder.h"
#include "platform/render/SvgRaster.h"
#include "platform/render/SvgSizing.h"

namespace engine {

namespace {

// Sprites are rasterised at sizes rounded up to eighth-octave steps, so a
// sprite that is scaled by a tween reuses a handful of textures instead of
// rasterising one per frame. The texture is then drawn at the exact size.
int quantisedSize(float pixels) {
    if (pixels <= 4) return 4;
    float step = std::ceil(std::log2(pixels) * 8.f - 1e-4f) / 8.f;
    return std::min(SpriteCache::kMaxSpriteSize, static_cast<int>(std::ceil(std::exp2(step))));
}

// True when no pixel of the surface is transparent at all.
bool isOpaque(SDL_Surface* surface) {
    if (!surface->format->Amask) return true;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return false;
    bool opaque = true;
    for (int y = 0; y < rgba->h && opaque; ++y) {
        const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x)
            if (row[x * 4 + 3] != 255) {
                opaque = false;
                break;
            }
    }
    SDL_FreeSurface(rgba);
    return opaque;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer), atlas_(renderer) {}

SpriteCache::~SpriteCache() {
    for (auto& [key, surface] : waiting_) SDL_FreeSurface(surface);
}

void SpriteCache::attachRenderer(SDL_Renderer* renderer) {
    if (renderer_) return;
    renderer_ = renderer;
    atlas_.setRenderer(renderer);
}

std::string SpriteCache::spritesDir() const { return spritesDir_.empty() ? spritesFolder() : spritesDir_; }

void SpriteCache::setSpritesDir(std::string dir) {
    spritesDir_ = std::move(dir);
    sprites_.clear();
    sources_.clear();
    ++generation_;
}

SpriteCache::Source& SpriteCache::source(const std::string& name) {
    auto it = sources_.find(name);
    if (it != sources_.end()) return it->second;
    Source found;
    // Names come from data files: keep them inside the sprites folder.
    bool safe = !name.empty() && name.find("..") == std::string::npos && name.front() != '/';
    std::string folder = spritesDir();
    for (const char* ext : {".svg", ".png"}) {
        std::string path = folder + "/" + name + ext;
        std::error_code ec;
        if (safe && std::filesystem::is_regular_file(path, ec)) {
            found.file = path;
            found.vector = std::string(ext) == ".svg";
            break;
        }
    }
    return sources_.emplace(name, std::move(found)).first->second;
}

std::vector<std::string> SpriteCache::spriteNames() const { return listSprites(spritesDir()); }

bool SpriteCache::hasSprite(const std::string& name) { return !source(name).file.empty(); }

const std::string& SpriteCache::svgText(Source& src) {
    if (src.svgText.empty()) {
        std::ifstream in(src.file, std::ios::binary);
        src.svgText.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return src.svgText;
}

SDL_Surface* SpriteCache::loadSpriteSurface(Source& src, int pixelW, int pixelH) {
    if (!src.vector) return IMG_Load(src.file.c_str());
    return rasteriseSvg(svgText(src), pixelW, pixelH);
}

Vec2 SpriteCache::spriteNaturalSize(const std::string& name, SpriteMemo* memo) {
    if (memo && memo->naturalCache == this && memo->naturalGeneration == generation_ && memo->naturalOf == name)
        return memo->natural;
    Source& src = source(name);
    if (!src.naturalSize) {
        src.naturalSize = Vec2{};
        if (src.vector) src.naturalSize = svgDeclaredSize(svgText(src));
        // Otherwise the image itself tells (an SVG loads at the size it declares).
        if (!src.naturalSize && !src.file.empty())
            if (SDL_Surface* s = IMG_Load(src.file.c_str())) {
                src.naturalSize = Vec2{static_cast<float>(s->w), static_cast<float>(s->h)};
                SDL_FreeSurface(s);
            }
    }
    if (memo) {
        memo->naturalCache = this;
        memo->naturalOf = name;
        memo->natural = *src.naturalSize;
        memo->naturalGeneration = generation_;
    }
    return *src.naturalSize;
}

void SpriteCache::beginFrame() {
    ++frame_;
    atlas_.beginFrame();
    // Pictures made for the first frame that it did not ask for after all.
    if (renderer_ && !waiting_.empty() && ++framesWithRenderer_ > 1) {
        for (auto& [key, surface] : waiting_) SDL_FreeSurface(surface);
        waiting_.clear();
    }
    std::erase_if(askedFor_, [this](const auto& entry) { return entry.second < frame_ - 1; });
    if (sweptThisFrame() &&
        std::erase_if(sprites_, [this](const auto& entry) { return entry.second.lastUsed < frame_ - kUnusedFor; }) > 0)
        ++generation_;
}

TexturePtr SpriteCache::sprite(const std::string& name, int pixelW, int pixelH, SpriteMemo* memo) {
    if (memo && memo->cache == this && memo->generation == generation_ && memo->width == pixelW &&
        memo->height == pixelH && memo->name == name) {
        auto* entry = static_cast<CachedSprite*>(memo->entry);
        entry->lastUsed = frame_;
        return entry->texture;
    }
    // Remembers an entry the same request finds again (not a stepped size, which settles).
    const int askedW = pixelW, askedH = pixelH;
    auto remember = [&](CachedSprite& entry) {
        if (!memo) return;
        memo->cache = this;
        memo->name = name;
        memo->width = askedW;
        memo->height = askedH;
        memo->generation = generation_;
        memo->entry = &entry;
    };
    Source& src = source(name);
    if (src.file.empty()) {
        if (!src.problemLogged) Log::warn("no sprite named '" + name + "' in " + spritesDir());
        src.problemLogged = true;
        return nullptr;
    }
    if (!src.vector) {  // bitmaps are cached once, at their own size
        SpriteKey key{name, 0, 0};
        auto it = sprites_.find(key);
        if (it == sprites_.end()) return rasterise(src, key, true);
        it->second.lastUsed = frame_;
        remember(it->second);
        return it->second.texture;
    }
    pixelW = std::clamp(pixelW, 1, kMaxSpriteSize);
    pixelH = std::clamp(pixelH, 1, kMaxSpriteSize);
    SpriteKey exact{name, pixelW, pixelH};
    if (auto it = sprites_.find(exact); it != sprites_.end()) {
        it->second.lastUsed = frame_;
        remember(it->second);
        return it->second.texture;
    }
    // The first size a sprite is drawn at, or one asked for last frame too, is rasterised exactly.
    auto sameName = sprites_.lower_bound({name, 0, 0});
    bool firstOfItsName = sameName == sprites_.end() || sameName->first.name != name;
    auto asked = askedFor_.find(exact);
    if (firstOfItsName || (asked != askedFor_.end() && asked->second == frame_ - 1)) {
        if (asked != askedFor_.end()) askedFor_.erase(asked);
        evictExactSizes(name);
        return rasterise(src, exact, true);
    }
    askedFor_[exact] = frame_;

    // Meanwhile a stepped size; keep the aspect while rounding the larger side up.
    float fw = static_cast<float>(pixelW), fh = static_cast<float>(pixelH);
    SpriteKey stepped{name, 0, 0};
    if (fw >= fh) {
        stepped.width = quantisedSize(fw);
        stepped.height = std::max(1, static_cast<int>(std::lround(fh * stepped.width / fw)));
    } else {
        stepped.height = quantisedSize(fh);
        stepped.width = std::max(1, static_cast<int>(std::lround(fw * stepped.height / fh)));
    }
    if (auto it = sprites_.find(stepped); it != sprites_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    return rasterise(src, stepped, false);
}

bool SpriteCache::remembers(const SpriteMemo& memo, const Texture* texture) const {
    return texture && memo.cache == this && memo.generation == generation_ &&
           static_cast<const CachedSprite*>(memo.entry)->texture.get() == texture;
}

bool SpriteCache::touch(const SpriteMemo& memo) {
    if (memo.cache != this || memo.generation != generation_) return false;
    static_cast<CachedSprite*>(memo.entry)->lastUsed = frame_;
    return true;
}

void SpriteCache::evictExactSizes(const std::string& name) {
    // A sprite drawn at many settled sizes keeps only the ones used most recently.
    constexpr int kExactSizesPerSprite = 8;
    std::vector<std::map<SpriteKey, CachedSprite>::iterator> exact;
    for (auto it = sprites_.lower_bound({name, 0, 0}); it != sprites_.end() && it->first.name == name; ++it)
        if (it->second.exact) exact.push_back(it);
    if (static_cast<int>(exact.size()) < kExactSizesPerSprite) return;
    auto oldest = std::min_element(exact.begin(), exact.end(),
                                   [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
    sprites_.erase(*oldest);
    ++generation_;
}

TexturePtr SpriteCache::upload(SDL_Surface* surface) {
    if (!renderer_) return nullptr;
    TexturePtr texture = atlas_.place(surface);
    return texture ? texture : makeTexture(renderer_, surface);
}

TexturePtr SpriteCache::rasterise(Source& src, const SpriteKey& key, bool exact) {
    SDL_Surface* surface = nullptr;
    if (auto early = waiting_.find(key); early != waiting_.end()) {
        if (!renderer_) return nullptr;  // already waiting for the renderer
        surface = early->second;
        waiting_.erase(early);
    } else {
        surface = loadSpriteSurface(src, key.width, key.height);
        if (surface) ++spriteLoads_;
    }
    if (surface && !renderer_) {
        waiting_[key] = surface;
        return nullptr;
    }
    TexturePtr texture;
    if (surface) {
        texture = upload(surface);
        // Only sprites of their own are drawn unblended: an atlas page is shared.
        if (texture && texture->ownsHandle() && isOpaque(surface)) {
            texture->setOpaque(true);
            SDL_SetTextureBlendMode(texture->handle(), SDL_BLENDMODE_NONE);
        }
        SDL_FreeSurface(surface);
    } else if (!src.problemLogged) {
        Log::warn("cannot load sprite " + src.file + ": " + IMG_GetError());
        src.problemLogged = true;
    }
    // A failure is cached too, so a broken file is not read again every frame.
    sprites_[key] = {texture, frame_, exact};
    return texture;
}

}  // namespace engine
