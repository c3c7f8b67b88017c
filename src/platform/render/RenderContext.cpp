#include "platform/render/RenderContext.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Uint8 toByte(float v) { return static_cast<Uint8>(std::lround(clamp01(v) * 255.f)); }
SDL_Color toSdl(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

// An axis-aligned quad within a pixel of its texture's size, showing the
// whole texture, is moved onto whole pixels at exactly that size: the texture
// then draws unscaled, which is sharper and, in software, several times
// faster. True when the quad was placed so.
bool snapToTexels(SDL_Vertex* quad, const Texture& texture) {
    float minX = quad[0].position.x, maxX = minX, minY = quad[0].position.y, maxY = minY;
    float minU = 1, maxU = 0, minV = 1, maxV = 0;
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, quad[i].position.x), maxX = std::max(maxX, quad[i].position.x);
        minY = std::min(minY, quad[i].position.y), maxY = std::max(maxY, quad[i].position.y);
        minU = std::min(minU, quad[i].tex_coord.x), maxU = std::max(maxU, quad[i].tex_coord.x);
        minV = std::min(minV, quad[i].tex_coord.y), maxV = std::max(maxV, quad[i].tex_coord.y);
    }
    constexpr float kEps = 1e-3f;
    if (minU > kEps || maxU < 1 - kEps || minV > kEps || maxV < 1 - kEps) return false;  // part of the texture
    auto onEdge = [&](float v, float lo, float hi) { return std::fabs(v - lo) < kEps || std::fabs(v - hi) < kEps; };
    for (int i = 0; i < 4; ++i)
        if (!onEdge(quad[i].position.x, minX, maxX) || !onEdge(quad[i].position.y, minY, maxY)) return false;  // turned
    if (std::fabs(maxX - minX - texture.width()) >= 1 || std::fabs(maxY - minY - texture.height()) >= 1) return false;
    float left = std::round(minX), top = std::round(minY);
    for (int i = 0; i < 4; ++i) {
        SDL_FPoint& p = quad[i].position;
        p.x = std::fabs(p.x - minX) < kEps ? left : left + texture.width();
        p.y = std::fabs(p.y - minY) < kEps ? top : top + texture.height();
    }
    return true;
}

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer) : renderer_(nullptr), sprites_(nullptr) {
    attachRenderer(renderer);
}

void RenderContext::attachRenderer(SDL_Renderer* renderer) {
    if (renderer_ || !renderer) return;
    renderer_ = renderer;
    sprites_.attachRenderer(renderer);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    applyBaseClip();
}

RenderContext::~RenderContext() = default;

void RenderContext::flush() {
    if (renderer_ && !batchVertices_.empty()) {
        if (batchTexture_) useScaleMode(batchTexture_, batchExact_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                           batchIndices_.data(), static_cast<int>(batchIndices_.size()));
        ++batches_;
    }
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
    batchHold_.reset();
}

// A batch of quads that all sit on whole pixels at their texture's size
// samples the nearest texel: the same picture as filtering, at a fraction of
// the cost in a software rasteriser (which is what a machine without a GPU
// runs). A texture's scale mode takes effect at once, not in the renderer's
// queue, so what is queued is drawn first.
void RenderContext::useScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
    SDL_ScaleMode current;
    if (SDL_GetTextureScaleMode(texture, &current) == 0 && current == mode) return;
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(texture, mode);
}

int RenderContext::outputPixels(float logical) const {
    return std::max(1, static_cast<int>(std::lround(logical * outScale_)));
}

void RenderContext::gather(const Texture* texture, SDL_Vertex* vertices, int count, const int* indices,
                           int indexCount, bool translucent) {
    // Onto the render target; a sprite rectangle of its texture's size lands on whole pixels.
    for (int i = 0; i < count; ++i) {
        Vec2 out = toOutput({vertices[i].position.x, vertices[i].position.y});
        vertices[i].position = {out.x, out.y};
    }
    bool exact = texture && count == 4 && snapToTexels(vertices, *texture);

    SDL_Texture* handle = texture ? texture->handle() : nullptr;
    // Opaque sprites of their own draw unblended; tinted translucent they need
    // blending back for that one draw.
    bool reblend = texture && texture->opaque() && translucent;
    if (handle != batchTexture_ || reblend || (!batchVertices_.empty() && exact != batchExact_)) flush();
    if (batchVertices_.empty() && texture) batchHold_ = texture->weak_from_this().lock();
    batchTexture_ = handle;
    batchExact_ = exact;

    int base = static_cast<int>(batchVertices_.size());
    UvRect area = texture ? texture->area() : UvRect{};
    for (int i = 0; i < count; ++i) {
        SDL_Vertex v = vertices[i];
        v.tex_coord = {area.u0 + v.tex_coord.x * (area.u1 - area.u0), area.v0 + v.tex_coord.y * (area.v1 - area.v0)};
        batchVertices_.push_back(v);
    }
    if (indices) {
        for (int i = 0; i < indexCount; ++i) batchIndices_.push_back(base + indices[i]);
    } else {
        for (int i = 0; i < count; ++i) batchIndices_.push_back(base + i);
    }
    ++drawCalls_;

    if (reblend) {
        SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
        flush();
        SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
    }
}

TexturePtr RenderContext::softDot() {
    if (softDot_ || !renderer_) return softDot_;
    constexpr int kSize = 64;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < kSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kSize; ++x) {
            float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            float alpha = clamp01((1 - std::sqrt(dx * dx + dy * dy)) * 2.5f);  // solid core, soft edge
            row[x] = SDL_MapRGBA(surface->format, 255, 255, 255, toByte(alpha * alpha));
        }
    }
    softDot_ = textureFromSurface(surface);
    SDL_FreeSurface(surface);
    return softDot_;
}

void RenderContext::clear(Color color) {
    flush();
    if (!renderer_) return;
    SDL_Color c = toSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    if (outScale_ == 1 && outOffset_ == Vec2{}) {
        SDL_RenderClear(renderer_);
    } else {
        // A clear ignores the clip: fill only the screen's rectangle.
        SDL_BlendMode mode;
        SDL_GetRenderDrawBlendMode(renderer_, &mode);
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_FRect box{outOffset_.x, outOffset_.y, kWidth * outScale_, kHeight * outScale_};
        SDL_RenderFillRectF(renderer_, &box);
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    }
    ++drawCalls_;
}

void RenderContext::drawQuad(const Texture* texture, const std::array<Vec2, 4>& corners,
                             const std::array<Vec2, 4>& uv, Color color) {
    SDL_Color c = toSdl(color);
    if (c.a == 0) return;
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, corners[i].y}, c, {uv[i].x, uv[i].y}};
    static const int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};
    gather(texture, v, 4, kQuadIndices, 6, c.a < 255);
}

void RenderContext::drawImage(const Texture* texture, const PixelRect& r, Color color) {
    drawQuad(texture, {Vec2{r.x, r.y}, Vec2{r.x + r.w, r.y}, Vec2{r.x + r.w, r.y + r.h}, Vec2{r.x, r.y + r.h}},
             {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, color);
}

void RenderContext::drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices,
                                  const std::vector<int>& indices) {
    if (vertices.empty()) return;
    scratch_.resize(vertices.size());
    bool translucent = false;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        scratch_[i] = {{v.position.x, v.position.y}, toSdl(v.color), {v.uv.x, v.uv.y}};
        translucent = translucent || scratch_[i].color.a < 255;
    }
    gather(texture, scratch_.data(), static_cast<int>(scratch_.size()), indices.empty() ? nullptr : indices.data(),
           static_cast<int>(indices.size()), translucent);
}

void RenderContext::fillRect(const PixelRect& r, Color color) {
    SDL_Color c = toSdl(color);
    if (c.a == 0) return;
    flush();
    if (!renderer_) return;
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    Vec2 at = toOutput({r.x, r.y});
    SDL_FRect rect{at.x, at.y, r.w * outScale_, r.h * outScale_};
    SDL_RenderFillRectF(renderer_, &rect);
    ++drawCalls_;
}

void RenderContext::setClip(const PixelRect& r) {
    flush();
    if (!renderer_) return;
    Vec2 at = toOutput({r.x, r.y});
    SDL_Rect rect{static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)),
                  static_cast<int>(std::ceil(r.w * outScale_)), static_cast<int>(std::ceil(r.h * outScale_))};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void RenderContext::clearClip() {
    flush();
    applyBaseClip();
}

void RenderContext::setOutputTransform(float scale, Vec2 offset) {
    flush();
    outScale_ = scale;
    outOffset_ = offset;
    applyBaseClip();
}

void RenderContext::applyBaseClip() {
    if (!renderer_) return;
    if (outScale_ == 1 && outOffset_ == Vec2{}) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect box{static_cast<int>(std::floor(outOffset_.x)), static_cast<int>(std::floor(outOffset_.y)),
                 static_cast<int>(std::ceil(kWidth * outScale_)), static_cast<int>(std::ceil(kHeight * outScale_))};
    SDL_RenderSetClipRect(renderer_, &box);
}

}  // namespace engine
