#pragma once
// What one drawing component recorded the last time it drew, kept with a key
// of everything that drawing read. A frame in which the key is the same
// records the kept draws again instead of drawing afresh: no sprite lookup,
// no vertices worked out, no hashing. The key holds the values themselves,
// compared bit for bit, rather than a flag set by setters: fields are written
// directly, and a value read is a value compared. The render context's own
// part (which context, its output transform and clip, the sprite cache's
// generation) is checked here, so a component's key holds only its own inputs.
#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/Math.h"
#include "platform/render/DisplayList.h"

namespace engine {

class RenderContext;
struct SpriteMemo;

// The render context as a drawing saw it: which context, its output
// transform and clip, the sprite cache's generation. Kept draws recorded
// again in a context that differs in any of these would be wrong.
struct DrawnContext {
    std::uint64_t serial = 0, spriteGeneration = 0;
    float outScale = 0;
    Vec2 outOffset{};
    SDL_Rect clip{};
    static DrawnContext of(const RenderContext& context);
    bool matches(const RenderContext& context) const { return sameAs(of(context)); }
    // Bit for bit, field by field.
    bool sameAs(const DrawnContext& other) const;
};

class DrawMemo {
public:
    // What a fresh drawing asked of the sprite cache.
    enum class SpriteAsk {
        None,       // nothing
        Settled,    // an entry the same request gets again: repeating counts it as used too
        Unsettled,  // a stepped stand-in, or nothing found: the next frame may differ, so nothing is kept
    };
    // Settled when `sprite` names the entry that answered with `texture`.
    static SpriteAsk asked(const RenderContext& context, const SpriteMemo& sprite, const Texture* texture);

    // The largest key a component may use.
    static constexpr size_t kKeyCapacity = 128;

    // A component's whole drawing: the kept draws recorded again when they
    // were kept under this key and these strings, in this context as it
    // stands; otherwise `record()` draws afresh (answering what it asked of
    // the sprite cache) and what it recorded is kept. `sprite` is the memo
    // the drawing asks the cache with.
    template <class Key, class Record>
    void draw(const Key& key, const std::string& name, const std::string& text, const SpriteMemo* sprite,
              RenderContext& context, Record record) {
        static_assert(std::is_trivially_copyable_v<Key> && sizeof(Key) <= kKeyCapacity);
        if (repeatBytes(&key, sizeof key, name, text, sprite, context)) return;
        begin(context);
        const SpriteAsk ask = record();
        keepBytes(&key, sizeof key, name, text, ask, sprite, context);
    }
    // Drops what is kept: the next drawing is fresh.
    void forget() { valid_ = false; }
    // Whether the last drawing was kept (the same inputs next frame repeat it).
    bool kept() const { return valid_; }

private:
    // Records the kept draws again; false when the component must draw afresh.
    bool repeatBytes(const void* key, size_t size, const std::string& name, const std::string& text,
                     const SpriteMemo* sprite, RenderContext& context);
    // Marks where a fresh drawing starts recording.
    void begin(const RenderContext& context);
    // Keeps what the fresh drawing recorded since begin(), unless its sprite may come out differently next frame.
    void keepBytes(const void* key, size_t size, const std::string& name, const std::string& text, SpriteAsk ask,
                   const SpriteMemo* sprite, RenderContext& context);

    bool valid_ = false;
    bool touchesSprite_ = false;
    DrawnContext context_;
    size_t keySize_ = 0;
    alignas(8) unsigned char key_[kKeyCapacity] = {};  // held here, beside the flags, not behind a pointer
    std::string name_, text_;
    DisplayList::Mark from_;
    int drawCallsFrom_ = 0;
    KeptDraws draws_;
};

}  // namespace engine
