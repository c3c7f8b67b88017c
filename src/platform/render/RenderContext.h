#pragma once
// Everything that draws goes through this: the world pass, the UI toolkit and
// the gallery. Coordinates are logical screen pixels, 720 x 1280, origin top
// left (the backend letterboxes them into the window). Sprites come from the
// sprite cache at the size they cover on the render target.
//
// Draws are recorded into a display list, in render-target pixels. flush()
// sends what is recorded to the renderer; a window's backend instead takes
// the frame's list (takeFrame()) to a FrameComposer, which draws only what
// changed since the last frame. Either way consecutive draws from the same
// texture (atlas pages make that common) go to the renderer as one batch.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DisplayList.h"
#include "platform/render/SpriteCache.h"
#include "platform/render/Texture.h"

namespace engine {

struct Vertex {
    Vec2 position;  // logical pixels, origin top-left
    Color color = Color::white();
    Vec2 uv;        // 0..1 across the texture
};

struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;  // origin top-left
};

class RenderContext {
public:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1280;

    // Does not take ownership of the renderer. Drawing goes to whatever target
    // the renderer has (the backend points it at its 720 x 1280 frame texture).
    // Made without a renderer, a context draws nothing but rasterises the
    // sprites and labels asked for, ready for when attachRenderer() gives it one.
    explicit RenderContext(SDL_Renderer* renderer);
    void attachRenderer(SDL_Renderer* renderer);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    // Starts a frame (sprite sizes settle from frame to frame, see SpriteCache).
    void beginFrame() { sprites_.beginFrame(); }
    // Sends the recorded draws to the renderer and starts a new list.
    void flush();
    // The draws recorded since the last flush or take, as a list of their own.
    DisplayList takeFrame();
    // A spent list whose buffers the next frame records into (FrameComposer::takeSpent).
    void recycle(DisplayList spent);
    // Sends a recorded list to the renderer, all of it or (with `region`)
    // only what touches the region, clipped to it.
    void replay(const DisplayList& list, const SDL_Rect* region);
    // The same for the list's commands [from, to) only (a frame drawn over
    // kept pixels of the commands below `from`, see FrameBackdrop).
    void replayRange(const DisplayList& list, const SDL_Rect* region, size_t from, size_t to);
    // Commands sent to the renderer so far (each time a replay draws one).
    int commandsReplayed() const { return commandsReplayed_; }
    // The pixels the software renderer draws into (its window's surface), or
    // nullptr: with them, replays fill slanted triangles and copy sprites
    // drawn at their own size themselves (SoftwareTriangles, SoftwareBlit).
    void setDirectTarget(SDL_Surface* target) { directTarget_ = target; }
    SDL_Surface* directTarget() const { return directTarget_; }
    // --- sprites (see SpriteCache) ---
    // The sprite for drawing over logicalW x logicalH logical pixels. It is
    // rasterised at the size that covers on the render target, so a window
    // smaller than 720 x 1280 rasterises and fills fewer pixels, and a
    // high-DPI one draws sharp.
    // A component drawing every frame passes its memo (see SpriteMemo).
    TexturePtr sprite(const std::string& name, float logicalW, float logicalH, SpriteMemo* memo = nullptr) {
        return sprites_.sprite(name, outputPixels(logicalW), outputPixels(logicalH), memo);
    }
    Vec2 spriteNaturalSize(const std::string& name, SpriteMemo* memo = nullptr) {
        return sprites_.spriteNaturalSize(name, memo);
    }
    bool hasSprite(const std::string& name) { return sprites_.hasSprite(name); }
    std::vector<std::string> spriteNames() const { return sprites_.spriteNames(); }
    void setSpritesDir(std::string dir) { sprites_.setSpritesDir(std::move(dir)); }
    std::string spritesDir() const { return sprites_.spritesDir(); }
    int spriteLoads() const { return sprites_.spriteLoads(); }

    // A white dot fading softly to transparent at its rim, for particles.
    TexturePtr softDot();
    // Uploads a surface (text, generated images), onto an atlas page when it
    // is small. Does not free the surface.
    TexturePtr textureFromSurface(SDL_Surface* surface) { return sprites_.upload(surface); }
    int atlasPages() { return sprites_.atlasPages(); }

    // Clears the whole logical screen.
    void clear(Color color);
    // Clears all of the render target, beyond the logical screen too (the
    // bars beside a letterboxed screen): `target` is its size in pixels.
    void clearTarget(Color color, SDL_Rect target);
    // A textured (or, with nullptr, flat) quad: corners and uvs in the same
    // order around the quad, e.g. top-left, top-right, bottom-right, bottom-left.
    void drawQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uv,
                  Color color);
    // An axis-aligned sprite quad covering `rect`, the full texture.
    void drawImage(const Texture* texture, const PixelRect& rect, Color color);
    void drawTriangles(const Texture* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices);
    void fillRect(const PixelRect& rect, Color color);
    // Clips later drawing to `rect` until clearClip(); used by masks and scroll views.
    void setClip(const PixelRect& rect);
    void clearClip();

    // --- keeping an element's draws to record them again (see KeptDraws) ---
    // Whether draws are recorded at all (there is a renderer).
    bool records() const { return renderer_ != nullptr; }
    // Tells this context from any other, even one made later at the same address.
    std::uint64_t serial() const { return serial_; }
    // The clip the next draws get, in render-target pixels.
    const SDL_Rect& currentClip() const { return clip_; }
    Vec2 outputOffset() const { return outOffset_; }
    struct KeepFrom {
        DisplayList::Mark list;
        int drawCalls = 0;
    };
    KeepFrom keepFrom() const { return {list_.mark(), drawCalls_}; }
    // What was recorded since `from`, into `kept` (see DisplayList::keepSince).
    void keepSince(const KeepFrom& from, KeptDraws& kept, bool pointsToTextures = true) const;
    // Records kept draws again as they stand; false, and nothing recorded,
    // when one of their textures is gone.
    bool repeat(const KeptDraws& kept);
    // The same for part of them, made by `drawCalls` draws, their textures
    // held by `holder` (see DisplayList::appendHeld).
    void repeatHeld(const KeptDraws& kept, const DisplayList::Mark& from, const DisplayList::Mark& to, int drawCalls,
                    const std::shared_ptr<const void>& holder);
    // Records what `draw` draws into `aside` instead of this frame's list,
    // leaving the list and the counts of draws as they were.
    template <class Draw>
    void recordAside(DisplayList& aside, Draw draw) {
        std::swap(list_, aside);
        const int calls = drawCalls_, repeated = drawsRepeated_;
        draw();
        drawCalls_ = calls;
        drawsRepeated_ = repeated;
        std::swap(list_, aside);
    }
    // What this frame recorded so far.
    const DisplayList& recording() const { return list_; }
    // Kept draws recorded again so far.
    int drawsRepeated() const { return drawsRepeated_; }
    std::uint64_t spriteGeneration() const { return sprites_.generation(); }
    bool spriteRemembers(const SpriteMemo& memo, const Texture* texture) const {
        return sprites_.remembers(memo, texture);
    }
    bool touchSprite(const SpriteMemo& memo) { return sprites_.touch(memo); }
    bool spritesSweptThisFrame() const { return sprites_.sweptThisFrame(); }
    // What the kept drawings recorded while notes are set depend on: the
    // sprites they draw without asking for them, and how many drawings could
    // not be kept. A stretch of draws recorded again as a whole (a canvas of
    // the screen layer) needs both.
    struct KeepNotes {
        std::vector<const SpriteMemo*> sprites;
        int unsettled = 0;
    };
    void setKeepNotes(KeepNotes* notes) { notes_ = notes; }
    // A drawing kept or recorded again; `sprite` is the memo it touches, if any.
    void noteKept(const SpriteMemo* sprite) {
        if (notes_ && sprite) notes_->sprites.push_back(sprite);
    }
    void noteUnsettled() {
        if (notes_) ++notes_->unsettled;
    }

    // Draws asked for, and batches sent to the renderer, since resetDrawCalls().
    int drawCalls() const { return drawCalls_; }
    int batches() const { return batches_; }

    // Where the logical 720 x 1280 screen lands on the render target: every
    // position is scaled by `scale` and moved by `offset`, and drawing stays
    // inside that rectangle. A window draws at its own size this way (far
    // fewer pixels to fill than 720 x 1280) without SDL rescaling its mouse
    // events. The default is the identity.
    void setOutputTransform(float scale, Vec2 offset);
    // Render-target pixels per logical pixel.
    float outputScale() const { return outScale_; }
    void resetDrawCalls() { drawCalls_ = batches_ = 0; }

private:
    Vec2 toOutput(Vec2 p) const { return {p.x * outScale_ + outOffset_.x, p.y * outScale_ + outOffset_.y}; }
    int outputPixels(float logical) const;
    void applyBaseClip();
    void useClip(const SDL_Rect& clip);
    float outScale_ = 1;
    Vec2 outOffset_{};
    // Records the vertices (logical positions, uvs 0..1), moved onto the
    // render target and with uvs mapped into the texture's area. A plain
    // sprite rectangle of the texture's size lands on whole pixels. Moves the
    // given vertices onto the target in place.
    void gather(const Texture* texture, SDL_Vertex* vertices, int count, const int* indices, int indexCount,
                bool translucent);
    void useScaleMode(SDL_Texture* texture, SDL_ScaleMode mode);
    // Sends the batch of list commands [from, to) that share a texture and a clip.
    void drawBatch(const DisplayList& list, size_t from, size_t to, const SDL_Rect* region);

    // Copies a sprite drawn at its own size, filters one drawn scaled
    // upright, or fills slanted triangles, straight into the direct target;
    // false when it cannot.
    bool drawDirect(const DisplayList& list, const DrawCommand& c, const SDL_Rect* region);
    // How drawDirect takes the command (None: it stays with SDL).
    enum class DirectWay { None, Copy, Stretch, Fill };
    DirectWay directWay(const DisplayList& list, const DrawCommand& c) const;

    SDL_Renderer* renderer_;
    SDL_Surface* directTarget_ = nullptr;
    KeepNotes* notes_ = nullptr;
    SpriteCache sprites_;
    TexturePtr softDot_;
    DisplayList list_;
    DisplayList spare_;  // recycled, for the frame after the one recording
    SDL_Rect clip_{};       // render-target pixels, for the draws recorded next; empty: none
    SDL_Rect baseClip_{};   // the logical screen's rectangle on the target (empty at the identity)
    SDL_Rect rendererClip_{};  // what the renderer's clip is set to
    std::vector<SDL_Vertex> scratch_;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;
    int drawCalls_ = 0;
    int batches_ = 0;
    int commandsReplayed_ = 0;
    int drawsRepeated_ = 0;
    std::uint64_t serial_;
};

}  // namespace engine
