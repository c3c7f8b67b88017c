/*
 * Records drawing calls into a display list and later plays that list on an SDL renderer. The
 * drawing methods turn logical coordinates into output pixels, and gather() also snaps sprites and
 * maps their texture coordinates before the list stores them with the current clip. Playback goes
 * through the commands in order, writing some straight into a target surface and joining
 * neighbouring geometry of equal state into batches. Without a renderer, calls are still counted
 * but nothing is recorded. Recorded draws can also be kept and appended to a later frame, together
 * with their draw count.
 */
#include "platform/render/RenderContext.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#include "platform/render/SoftwareBlit.h"
#include "platform/render/SoftwareStretch.h"
#include "platform/render/SoftwareTriangles.h"

namespace engine {

namespace {

// A channel in 0..1 as a byte, halves rounded up as lround would, without its
// library call (every vertex of every frame comes through here); the part
// after the point of a float under 256 is exact. NaN is 0.
Uint8 toByte(float v) {
    float scaled = clamp01(v) * 255.f;
    // Written as a negation because every comparison with NaN is false; converting NaN to an
    // integer would be undefined.
    if (!(scaled >= 0.f)) return 0;
    int whole = static_cast<int>(scaled);
    return static_cast<Uint8>(scaled - static_cast<float>(whole) >= 0.5f ? whole + 1 : whole);
}
SDL_Color toSdl(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

// An axis-aligned quad within a pixel of its texture's size, showing the
// whole texture, is moved onto whole pixels at exactly that size: the texture
// then draws unscaled, which is sharper and, in software, several times
// faster. True when the quad was placed so.
bool snapToTexels(SDL_Vertex* quad, const Texture& texture) {
    // The extremes are found without assuming a corner order, and only positions are changed
    // later, so a mirrored quad stays mirrored. Nothing is written until all the checks have
    // passed.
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
    // A quad 32.3 pixels wide passes for a 32-pixel texture, one 33 wide does not. If its left
    // edge is at 10.3, its corners move to 10 and 42.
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

// The serial is taken from an atomic counter, so contexts made on different threads get different
// numbers, starting at 1.
RenderContext::RenderContext(SDL_Renderer* renderer) : renderer_(nullptr), sprites_(nullptr) {
    static std::atomic<std::uint64_t> made{0};
    serial_ = ++made;
    attachRenderer(renderer);
}

// The first non-null renderer stays for the context's life; later calls do nothing.
void RenderContext::attachRenderer(SDL_Renderer* renderer) {
    if (renderer_ || !renderer) return;
    renderer_ = renderer;
    sprites_.attachRenderer(renderer);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    list_.clear();  // drawn without a renderer: nothing to send
}

RenderContext::~RenderContext() = default;

void RenderContext::flush() {
    replay(list_, nullptr);
    list_.clear();
}

// Hands the recorded frame to the caller and goes on recording into the spare list, if recycle()
// has returned one. The explicit resets matter because a moved-from list has no state to rely on.
DisplayList RenderContext::takeFrame() {
    DisplayList frame = std::move(list_);
    list_ = std::move(spare_);
    list_.clear();
    spare_ = {};
    return frame;
}

void RenderContext::recycle(DisplayList spent) {
    spent.clear();
    spare_ = std::move(spent);
}

// Skips the SDL call when the clip is already in force. This holds only while rendererClip_
// matches the renderer, so clip changes during playback must come through here.
void RenderContext::useClip(const SDL_Rect& clip) {
    if (std::memcmp(&clip, &rendererClip_, sizeof clip) == 0) return;
    rendererClip_ = clip;
    SDL_RenderSetClipRect(renderer_, noClip(clip) ? nullptr : &clip);
}

void RenderContext::replay(const DisplayList& list, const SDL_Rect* region) {
    // What an opaque picture paints over in all of the region cannot show: it is not drawn.
    replayRange(list, region, region ? list.lastCovering(*region) : 0, list.commands().size());
}

// Plays the commands [from, to), leaving out those whose bounds miss the region; a null region
// plays them all. It ends with no clip set on the renderer.
void RenderContext::replayRange(const DisplayList& list, const SDL_Rect* region, size_t from, size_t to) {
    if (!renderer_) return;
    // The remembered clip and the renderer's own are reset together, so that useClip() starts from
    // a true value whatever was set before this playback.
    rendererClip_ = {};
    SDL_RenderSetClipRect(renderer_, nullptr);
    const auto& commands = list.commands();
    to = std::min(to, commands.size());
    auto touches = [&](const DrawCommand& c) { return !region || !rectEmpty(intersectRect(c.bounds, *region)); };
    for (size_t i = from; i < to;) {
        const DrawCommand& c = commands[i];
        if (!touches(c)) {
            ++i;
            continue;
        }
        // A direct draw that returns false falls through to the batch below, so the command is
        // still drawn.
        if (c.kind == DrawCommand::Kind::Geometry && drawDirect(list, c, region)) {
            ++commandsReplayed_;
            ++i;
            continue;
        }
        if (c.kind == DrawCommand::Kind::Geometry) {
            // The batch: what follows with the same texture, sampling and clip.
            size_t end = i + 1;
            SDL_Texture* handle = c.texture ? c.texture->handle() : nullptr;
            // Commands outside the region are stepped over without ending the batch, and
            // drawBatch() skips them again. A command with a direct way ends it, since it must be
            // tried on its own, and one that needs reblending stays alone because drawBatch()
            // changes the texture's blend mode for its whole batch.
            while (!c.reblend && end < to) {
                const DrawCommand& n = commands[end];
                if (!touches(n)) {
                    ++end;
                    continue;
                }
                if (n.kind != DrawCommand::Kind::Geometry || n.reblend || n.exact != c.exact || directWay(list, n) != DirectWay::None ||
                    (n.texture ? n.texture->handle() : nullptr) != handle ||
                    std::memcmp(&n.clip, &c.clip, sizeof c.clip) != 0)
                    break;
                ++end;
            }
            drawBatch(list, i, end, region);
            i = end;
            continue;
        }
        SDL_Rect clip = c.kind == DrawCommand::Kind::Clear ? SDL_Rect{} : c.clip;
        if (region) clip = intersectRect(*region, clip);
        useClip(clip);
        SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
        // With blending off, the colour and its alpha replace what was there. The mode is put back
        // right after, because fills rely on blending.
        if (c.kind == DrawCommand::Kind::Clear) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &c.rect);
        if (c.kind == DrawCommand::Kind::Clear) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        ++commandsReplayed_;
        ++i;
    }
    useClip({});
}

// Chooses how a command could be written straight into the target surface, without drawing
// anything, so the batching loop can ask too. With no target the answer is None. An exact quad is
// copied or left to the renderer, never stretched; a textured quad is tried for stretching before
// the general triangle fill.
RenderContext::DirectWay RenderContext::directWay(const DisplayList& list, const DrawCommand& c) const {
    if (!directTarget_ || c.kind != DrawCommand::Kind::Geometry) return DirectWay::None;
    if (c.exact) return c.texture && c.vertexCount == 4 ? DirectWay::Copy : DirectWay::None;
    if (c.texture && stretchesAsQuad(list.vertices(c), c.vertexCount, list.indices(c), c.indexCount))
        return DirectWay::Stretch;
    return fillsAsTriangles(list.vertices(c), list.indices(c), c.indexCount) ? DirectWay::Fill : DirectWay::None;
}

bool RenderContext::drawDirect(const DisplayList& list, const DrawCommand& c, const SDL_Rect* region) {
    const DirectWay way = directWay(list, c);
    if (way == DirectWay::None) return false;
    SDL_Rect clip = c.clip;
    if (region) clip = intersectRect(*region, clip);
    // The surface writers get a real rectangle, so "no clip" becomes the whole target.
    if (noClip(clip)) clip = {0, 0, directTarget_->w, directTarget_->h};
    SDL_Texture* handle = c.texture ? c.texture->handle() : nullptr;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    // An untextured shape has no mode to ask for and keeps the blending default.
    if (handle) SDL_GetTextureBlendMode(handle, &mode);
    const bool blend = c.reblend || mode == SDL_BLENDMODE_BLEND;
    // SDL queues its draws, so without this flush earlier commands would be painted later, over
    // the pixels written here.
    SDL_RenderFlush(renderer_);  // what lies below is drawn first
    switch (way) {
        case DirectWay::Copy: return blitQuad(directTarget_, handle, list.vertices(c), clip, blend);
        case DirectWay::Stretch: return stretchQuad(directTarget_, handle, list.vertices(c), clip, blend);
        default:
            return fillTriangles(directTarget_, handle, list.vertices(c), list.indices(c), c.indexCount, clip, blend);
    }
}

// Joins the commands into one SDL call. Texture, clip, sampling and blending are read from the
// first command alone, so the caller must pass a range in which the visible ones agree on them.
void RenderContext::drawBatch(const DisplayList& list, size_t from, size_t to, const SDL_Rect* region) {
    const auto& commands = list.commands();
    const DrawCommand& first = commands[from];
    batchVertices_.clear();
    batchIndices_.clear();
    for (size_t k = from; k < to; ++k) {
        const DrawCommand& c = commands[k];
        if (region && rectEmpty(intersectRect(c.bounds, *region))) continue;
        const int base = static_cast<int>(batchVertices_.size());
        const SDL_Vertex* v = list.vertices(c);
        batchVertices_.insert(batchVertices_.end(), v, v + c.vertexCount);
        const int* idx = list.indices(c);
        // Indices count from each command's own first vertex. For a second quad after four
        // vertices, 0, 1, 2, 0, 2, 3 becomes 4, 5, 6, 4, 6, 7.
        for (int n = 0; n < c.indexCount; ++n) batchIndices_.push_back(base + idx[n]);
        ++commandsReplayed_;
    }
    SDL_Rect clip = first.clip;
    if (region) clip = intersectRect(*region, clip);
    useClip(clip);
    SDL_Texture* handle = first.texture ? first.texture->handle() : nullptr;
    if (handle) useScaleMode(handle, first.exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    if (first.reblend) SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, handle, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()));
    // NONE is the right mode to return to, as gather() sets reblend only for opaque textures,
    // which draw unblended otherwise.
    if (first.reblend) SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_NONE);
    ++batches_;
}

// A batch of quads that all sit on whole pixels at their texture's size
// samples the nearest texel: the same picture as filtering, at a fraction of
// the cost in a software rasteriser (which is what a machine without a GPU
// runs). A texture's scale mode takes effect at once, not in the renderer's
// queue, so what is queued is drawn first.
void RenderContext::useScaleMode(SDL_Texture* texture, SDL_ScaleMode mode) {
    SDL_ScaleMode current;
    // Leaving early also spares the flush, which would cut SDL's queue short for nothing.
    if (SDL_GetTextureScaleMode(texture, &current) == 0 && current == mode) return;
    SDL_RenderFlush(renderer_);
    SDL_SetTextureScaleMode(texture, mode);
}

// At a scale of 1.5, 10 logical pixels give 15; a size that rounds to 0 gives 1.
int RenderContext::outputPixels(float logical) const {
    return std::max(1, static_cast<int>(std::lround(logical * outScale_)));
}

// The common path of all geometry. It rewrites the caller's vertices in place, so callers pass a
// copy. The order matters: snapping needs positions already in output pixels and texture
// coordinates that still run 0 to 1 over the sprite, so the mapping into the texture's area comes
// last.
void RenderContext::gather(const Texture* texture, SDL_Vertex* vertices, int count, const int* indices,
                           int indexCount, bool translucent) {
    ++drawCalls_;
    if (!renderer_) return;  // nothing can be drawn yet; the sprites asked for are rasterised all the same
    // Onto the render target; a sprite rectangle of its texture's size lands on whole pixels.
    for (int i = 0; i < count; ++i) {
        Vec2 out = toOutput({vertices[i].position.x, vertices[i].position.y});
        vertices[i].position = {out.x, out.y};
    }
    bool exact = texture && count == 4 && snapToTexels(vertices, *texture);
    // Opaque sprites of their own draw unblended; tinted translucent they need
    // blending back for that one draw.
    bool reblend = texture && texture->opaque() && translucent;
    UvRect area = texture ? texture->area() : UvRect{};
    for (int i = 0; i < count; ++i) {
        SDL_FPoint& uv = vertices[i].tex_coord;
        // With an area from 0.25 to 0.5, a coordinate of 0.5 becomes 0.375.
        uv = {area.u0 + uv.x * (area.u1 - area.u0), area.v0 + uv.y * (area.v1 - area.v0)};
    }
    // The list gets shared ownership, so that the texture can outlive its other owners until
    // playback. The hold is null for a texture no shared pointer owns.
    TexturePtr hold = texture ? std::const_pointer_cast<Texture>(texture->weak_from_this().lock()) : nullptr;
    list_.addGeometry(texture, hold, vertices, count, indices, indexCount, exact, reblend, clip_);
}

// The count of draw calls since the mark is kept with the draws, so repeat() can add the same
// number as drawing afresh would.
void RenderContext::keepSince(const KeepFrom& from, KeptDraws& kept, bool pointsToTextures) const {
    list_.keepSince(from.list, kept, pointsToTextures);
    kept.drawCalls = drawCalls_ - from.drawCalls;
}

// On false nothing has been counted, and the caller has to draw afresh.
bool RenderContext::repeat(const KeptDraws& kept) {
    if (!renderer_ || !list_.append(kept)) return false;
    drawCalls_ += kept.drawCalls;
    ++drawsRepeated_;
    return true;
}

// Appends just the stretch between two marks, with one holder standing for its textures. The
// caller supplies the draw count, because the kept total covers the whole recording.
void RenderContext::repeatHeld(const KeptDraws& kept, const DisplayList::Mark& from, const DisplayList::Mark& to,
                               int drawCalls, const std::shared_ptr<const void>& holder) {
    list_.appendHeld(kept, from, to, holder);
    drawCalls_ += drawCalls;
}

// The dot is made once and shared. Without a renderer, or when making it fails, the result is null
// and a later call tries again.
TexturePtr RenderContext::softDot() {
    if (softDot_ || !renderer_) return softDot_;
    constexpr int kSize = 64;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < kSize; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < kSize; ++x) {
            // Measured at pixel centres, so the dot is symmetric; the distance is 1 at the middle
            // of each side.
            float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            // Up to distance 0.6 the dot is solid. At 0.8 alpha is 0.5, squared to 0.25 and stored
            // as 64; from 1 outwards it is 0.
            float alpha = clamp01((1 - std::sqrt(dx * dx + dy * dy)) * 2.5f);  // solid core, soft edge
            row[x] = SDL_MapRGBA(surface->format, 255, 255, 255, toByte(alpha * alpha));
        }
    }
    softDot_ = textureFromSurface(surface);
    SDL_FreeSurface(surface);
    return softDot_;
}

// Covers the logical frame's area in the output; the current clip is not passed on, so it does not
// limit a clear.
void RenderContext::clear(Color color) {
    ++drawCalls_;
    if (!renderer_) return;
    list_.addClear({outOffset_.x, outOffset_.y, kWidth * outScale_, kHeight * outScale_}, toSdl(color));
}

// The rectangle is already in target pixels, so the output scale and offset are not applied.
void RenderContext::clearTarget(Color color, SDL_Rect target) {
    ++drawCalls_;
    if (!renderer_) return;
    list_.addClear({static_cast<float>(target.x), static_cast<float>(target.y), static_cast<float>(target.w),
                    static_cast<float>(target.h)},
                   toSdl(color));
}

// Corners must go round the quad in order, as its two triangles share the diagonal from corner 0
// to corner 2. A colour whose alpha rounds to byte 0 is dropped before it is counted as a draw
// call.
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
    // The vertices are converted into a reused buffer, which gather() may then alter without
    // touching the caller's.
    scratch_.resize(vertices.size());
    bool translucent = false;
    for (size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = vertices[i];
        scratch_[i] = {{v.position.x, v.position.y}, toSdl(v.color), {v.uv.x, v.uv.y}};
        // A single translucent vertex is enough for the whole draw to need blending.
        translucent = translucent || scratch_[i].color.a < 255;
    }
    gather(texture, scratch_.data(), static_cast<int>(scratch_.size()), indices.empty() ? nullptr : indices.data(),
           static_cast<int>(indices.size()), translucent);
}

void RenderContext::fillRect(const PixelRect& r, Color color) {
    SDL_Color c = toSdl(color);
    if (c.a == 0) return;
    ++drawCalls_;
    if (!renderer_) return;
    Vec2 at = toOutput({r.x, r.y});
    list_.addFill({at.x, at.y, r.w * outScale_, r.h * outScale_}, c, clip_);
}

// Replaces the current clip rather than narrowing it, so a nested clip must be intersected by the
// caller. It applies to what is recorded from now on; commands already in the list keep theirs.
void RenderContext::setClip(const PixelRect& r) {
    Vec2 at = toOutput({r.x, r.y});
    SDL_Rect rect{static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)),
                  static_cast<int>(std::ceil(r.w * outScale_)), static_cast<int>(std::ceil(r.h * outScale_))};
    // An empty clip lets nothing through (0 x 0 would mean no clip at all).
    clip_ = rectEmpty(rect) ? SDL_Rect{rect.x, rect.y, 0, -1} : rect;
}

// Goes back to the base clip instead of none, so that a scaled or shifted frame still cannot draw
// outside its area.
void RenderContext::clearClip() { clip_ = baseClip_; }

// Also drops any clip set with setClip(), so set the transform first and the clip after it. Draws
// already recorded keep their old positions.
void RenderContext::setOutputTransform(float scale, Vec2 offset) {
    outScale_ = scale;
    outOffset_ = offset;
    applyBaseClip();
}

// An unscaled, unshifted frame needs no clip. Otherwise drawing is limited to the frame's area:
// with scale 1.5 and offset (20, 0) it starts at x = 20 and is kWidth * 1.5 wide, rounded up.
void RenderContext::applyBaseClip() {
    if (outScale_ == 1 && outOffset_ == Vec2{}) {
        baseClip_ = {};
    } else {
        baseClip_ = {static_cast<int>(std::floor(outOffset_.x)), static_cast<int>(std::floor(outOffset_.y)),
                     static_cast<int>(std::ceil(kWidth * outScale_)), static_cast<int>(std::ceil(kHeight * outScale_))};
    }
    clip_ = baseClip_;
}

}  // namespace engine
