#pragma once
// Sprites by name from the sprites folder (<name>.svg, or <name>.png),
// rasterised at the size they are drawn at and cached by name and size.
// A size asked for two frames running is rasterised exactly, so it draws
// without scaling; a size that changes every frame (a sprite scaled by a
// tween) gets a texture rounded up to one of a few steps instead of a new
// rasterisation each frame. Small sprites are placed on shared atlas pages.
//
// Before there is a renderer (while a window's renderer is still being made)
// sprites are rasterised into pictures that wait for it: asking returns
// nullptr then, and the first frame drawn with the renderer uploads them.
#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture.h"

namespace engine {

// What one drawing component asked the sprite cache for last. Asked again
// for the same sprite at the same size, the cache answers from it without
// looking the name up (every frame asks for every sprite on the screen); it
// is dropped whenever the cache lets go of an entry.
class SpriteCache;
struct SpriteMemo {
    const SpriteCache* cache = nullptr;  // whose entry
    std::string name;
    int width = -1, height = -1;
    std::uint64_t generation = 0;
    void* entry = nullptr;  // the cache's entry
    const SpriteCache* naturalCache = nullptr;
    std::string naturalOf;  // the sprite whose natural size is below
    Vec2 natural{};
    std::uint64_t naturalGeneration = 0;
};

class SpriteCache {
public:
    static constexpr int kMaxSpriteSize = 4096;  // pixels a side

    // `renderer` may be nullptr for now, see attachRenderer().
    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;
    // The renderer that textures are made for from now on; only once, and only
    // when the cache was made without one.
    void attachRenderer(SDL_Renderer* renderer);

    // Starts a frame: sizes asked for in the last frame and this one count as settled.
    void beginFrame();
    // The sprite for drawing at pixelW x pixelH, or nullptr when there is no
    // such sprite (logged once per name). Bitmaps always come at their own size.
    TexturePtr sprite(const std::string& name, int pixelW, int pixelH, SpriteMemo* memo = nullptr);
    // The size the sprite's file declares, in pixels; {0,0} when missing.
    Vec2 spriteNaturalSize(const std::string& name, SpriteMemo* memo = nullptr);
    bool hasSprite(const std::string& name);
    std::vector<std::string> spriteNames() const;
    // Where sprites are looked up: the assets' sprites folder (as it is when a
    // name is first asked for) unless set to another folder.
    void setSpritesDir(std::string dir);
    std::string spritesDir() const;
    // Sprite files rasterised so far.
    int spriteLoads() const { return spriteLoads_; }
    // A surface (a label, a generated image) uploaded onto an atlas page when
    // it is small, as a texture of its own otherwise; nullptr while there is
    // no renderer. Does not free the surface.
    TexturePtr upload(SDL_Surface* surface);
    int atlasPages() { return atlas_.pageCount(); }

    // Grows whenever an entry or a source is let go.
    std::uint64_t generation() const { return generation_; }
    // Whether `memo` names the entry that answered with `texture`: a settled
    // size or a bitmap, which the same request gets again, not a stepped stand-in.
    bool remembers(const SpriteMemo& memo, const Texture* texture) const;
    // Counts the memo's entry as used this frame, exactly as asking for it
    // again would; false (and nothing counted) when the memo is stale.
    bool touch(const SpriteMemo& memo);
    // Whether this frame's start let go of the sizes unused for a while: a
    // holder that draws a sprite without asking for it (kept draws recorded
    // again) touches it in such a frame, which keeps it until the next one.
    bool sweptThisFrame() const { return frame_ % kSweepEvery == 0; }

private:
    // Now and then, sizes nobody has drawn for a while are let go (holders keep theirs).
    static constexpr long long kSweepEvery = 60, kUnusedFor = 600;  // frames
    struct SpriteKey {
        std::string name;
        int width, height;  // 0 x 0 for a bitmap at its own size
        auto operator<=>(const SpriteKey&) const = default;
    };
    struct CachedSprite {
        TexturePtr texture;      // null when the file would not load
        long long lastUsed = 0;  // frame
        bool exact = false;      // rasterised at a settled size, not a step
    };
    // Where a sprite name's file is, looked up once per name.
    struct Source {
        std::string file;  // empty when there is none
        bool vector = false;
        std::string svgText;  // read on first use
        std::optional<Vec2> naturalSize;
        bool problemLogged = false;
    };
    Source& source(const std::string& name);
    static const std::string& svgText(Source& source);
    static SDL_Surface* loadSpriteSurface(Source& source, int pixelW, int pixelH);
    TexturePtr rasterise(Source& src, const SpriteKey& key, bool exact);
    void evictExactSizes(const std::string& name);

    SDL_Renderer* renderer_;
    SpriteAtlas atlas_;
    // Rasterised before there was a renderer, waiting to be uploaded (owned).
    std::map<SpriteKey, SDL_Surface*> waiting_;
    int framesWithRenderer_ = 0;
    std::string spritesDir_;  // empty: the assets' sprites folder
    std::map<std::string, Source> sources_;
    std::map<SpriteKey, CachedSprite> sprites_;
    std::map<SpriteKey, long long> askedFor_;  // exact sizes not rasterised yet: frame last asked
    long long frame_ = 0;
    int spriteLoads_ = 0;
    std::uint64_t generation_ = 1;  // grows whenever an entry or a source is let go (memos go stale)
};

}  // namespace engine
