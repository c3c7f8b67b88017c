#include "platform/render/RenderContext.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/Log.h"

namespace engine {

namespace {

Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.f)); }
SDL_Color toSdl(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

// Sprites are rasterised at sizes rounded up to eighth-octave steps, so a
// sprite that is scaled by a tween reuses a handful of textures instead of
// rasterising one per frame. The texture is then drawn at the exact size.
int quantisedSize(float pixels) {
    if (pixels <= 4) return 4;
    float step = std::ceil(std::log2(pixels) * 8.f - 1e-4f) / 8.f;
    return std::min(4096, static_cast<int>(std::ceil(std::exp2(step))));
}

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer)
    : renderer_(renderer), spritesDir_(std::string(HEXPOP_SOURCE_ASSETS) + "/sprites") {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

RenderContext::~RenderContext() = default;

void RenderContext::setSpritesDir(std::string dir) {
    spritesDir_ = std::move(dir);
    sprites_.clear();
    naturalSizes_.clear();
    missingLogged_.clear();
}

std::optional<std::string> RenderContext::spriteFile(const std::string& name) const {
    for (const char* ext : {".svg", ".png"}) {
        std::string path = spritesDir_ + "/" + name + ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

std::vector<std::string> RenderContext::spriteNames() const {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto& entry : std::filesystem::directory_iterator(spritesDir_, ec)) {
        auto ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".svg" || ext == ".png")) names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool RenderContext::hasSprite(const std::string& name) { return spriteFile(name).has_value(); }

SDL_Surface* RenderContext::loadSpriteSurface(const std::string& file, int pixelW, int pixelH) const {
    if (!endsWith(file, ".svg")) return IMG_Load(file.c_str());
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, pixelW, pixelH);
    SDL_RWclose(rw);
    return surface;
}

Vec2 RenderContext::spriteNaturalSize(const std::string& name) {
    if (auto it = naturalSizes_.find(name); it != naturalSizes_.end()) return it->second;
    Vec2 size{};
    if (auto file = spriteFile(name)) {
        // Without a size, SVGs load at the size the document declares.
        if (SDL_Surface* s = IMG_Load(file->c_str())) {
            size = {static_cast<float>(s->w), static_cast<float>(s->h)};
            SDL_FreeSurface(s);
        }
    }
    naturalSizes_[name] = size;
    return size;
}

TexturePtr RenderContext::sprite(const std::string& name, int pixelW, int pixelH) {
    auto file = spriteFile(name);
    if (!file) {
        if (!missingLogged_[name]) Log::warn("no sprite named '" + name + "' in " + spritesDir_);
        missingLogged_[name] = true;
        return nullptr;
    }
    bool vector = endsWith(*file, ".svg");
    // Keep the aspect the caller asked for while rounding the larger side up.
    int w = 0, h = 0;
    if (vector) {
        float fw = std::max(1.f, static_cast<float>(pixelW)), fh = std::max(1.f, static_cast<float>(pixelH));
        if (fw >= fh) {
            w = quantisedSize(fw);
            h = std::max(1, static_cast<int>(std::lround(fh * w / fw)));
        } else {
            h = quantisedSize(fh);
            w = std::max(1, static_cast<int>(std::lround(fw * h / fh)));
        }
    }
    SpriteKey key{name, w, h};  // bitmaps are cached once at their own size
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;

    SDL_Surface* surface = loadSpriteSurface(*file, w, h);
    if (!surface) {
        if (!missingLogged_[name]) Log::warn("cannot load sprite " + *file + ": " + IMG_GetError());
        missingLogged_[name] = true;
        return nullptr;
    }
    ++spriteLoads_;
    TexturePtr texture = textureFromSurface(surface);
    SDL_FreeSurface(surface);
    sprites_[key] = texture;
    return texture;
}

TexturePtr RenderContext::textureFromSurface(SDL_Surface* surface) {
    if (!surface) return nullptr;
    SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!handle) {
        Log::warn(std::string("cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return std::make_shared<Texture>(handle, surface->w, surface->h);
}

void RenderContext::clear(Color color) {
    SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    ++drawCalls_;
}

void RenderContext::drawQuad(const Texture* texture, const std::array<Vec2, 4>& corners,
                             const std::array<Vec2, 4>& uv, Color color) {
    SDL_Color c = toSdl(color);
    if (c.a == 0) return;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, c, {uv[i].x, uv[i].y}};
    static const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture ? texture->handle() : nullptr, v, 4, kQuadIndices, 6);
    ++drawCalls_;
}

void RenderContext::drawImage(const Texture* texture, const PixelRect& r, Color color) {
    drawQuad(texture, {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x + r.w, r.y + r.h}, Vec2{r.x, r.y + r.h}},
             {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, color);
}

void RenderContext::drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                                  const std::vector<int>& indices) {
    if (vertices.empty()) return;
    scratchVertices_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        scratchVertices_[i] = {{v.position.x, v.position.y}, toSdl(v.color), {v.uv.x, v.uv.y}};
    }
    SDL_RenderGeometry(renderer_, texture ? texture->handle() : nullptr, scratchVertices_.data(),
                       static_cast<int>(scratchVertices_.size()), indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
    ++drawCalls_;
}

void RenderContext::fillRect(const PixelRect& r, Color color) {
    SDL_Color c = toSdl(color);
    if (c.a == 0) return;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_FRect rect{r.x, r.y, r.w, r.h};
    SDL_RenderFillRectF(renderer_, &rect);
    ++drawCalls_;
}

void RenderContext::setClip(const PixelRect& r) {
    SDL_Rect rect{static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                  static_cast<int>(std::ceil(r.w)), static_cast<int>(std::ceil(r.h))};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void RenderContext::clearClip() { SDL_RenderSetClipRect(renderer_, nullptr); }

}  // namespace engine
