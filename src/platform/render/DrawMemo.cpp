/*
 * Decides whether a component's last drawing can be recorded again, and keeps a fresh one for the
 * next time. draw() tries repeatBytes() first; when that fails it calls begin(), lets the
 * component record, and hands the outcome to keepBytes(). Those two must enclose the same
 * recording, since begin() notes the position that keepBytes() copies from.
 */
#include "platform/render/DrawMemo.h"

#include <cstring>

#include "platform/render/RenderContext.h"

namespace engine {

namespace {

// Differs from == on floats: -0.0 does not match 0.0, but a NaN matches itself and so does not
// force a redraw every frame.
bool sameBits(const void* a, const void* b, size_t size) { return std::memcmp(a, b, size) == 0; }

}  // namespace

DrawMemo::SpriteAsk DrawMemo::asked(const RenderContext& context, const SpriteMemo& sprite, const Texture* texture) {
    return context.spriteRemembers(sprite, texture) ? SpriteAsk::Settled : SpriteAsk::Unsettled;
}

DrawnContext DrawnContext::of(const RenderContext& context) {
    // As the drawing left it: a lookup may have let an old size go.
    return {context.serial(), context.spriteGeneration(), context.outputScale(), context.outputOffset(),
            context.currentClip()};
}

bool DrawnContext::sameAs(const DrawnContext& other) const {
    return serial == other.serial && spriteGeneration == other.spriteGeneration &&
           sameBits(&outScale, &other.outScale, sizeof outScale) && sameBits(&outOffset, &other.outOffset, sizeof outOffset) &&
           sameBits(&clip, &other.clip, sizeof clip);
}

bool DrawMemo::repeatBytes(const void* key, size_t size, const std::string& name, const std::string& text,
                           const SpriteMemo* sprite, RenderContext& context) {
    // The size is tested before the bytes, so only the filled part of key_ is compared.
    if (!valid_ || !context.records() || size != keySize_ || !sameBits(key, key_, size) ||
        !context_.matches(context) || name != name_ || text != text_)
        return false;
    // Asking for the sprite again would only count it as used this frame.
    if (touchesSprite_ && (!sprite || !context.touchSprite(*sprite))) return false;
    if (!context.repeat(draws_)) return false;
    context.noteKept(touchesSprite_ ? sprite : nullptr);
    return true;
}

void DrawMemo::begin(const RenderContext& context) {
    const RenderContext::KeepFrom from = context.keepFrom();
    from_ = from.list;
    drawCallsFrom_ = from.drawCalls;
}

void DrawMemo::keepBytes(const void* key, size_t size, const std::string& name, const std::string& text,
                         SpriteAsk ask, const SpriteMemo* sprite, RenderContext& context) {
    // An unsettled answer also gives up what was kept earlier, so older draws cannot come back
    // under their old key.
    valid_ = ask != SpriteAsk::Unsettled && context.records();
    if (!valid_) {
        context.noteUnsettled();
        return;
    }
    // Fits because draw() checks the key's size against kKeyCapacity at compile time.
    std::memcpy(key_, key, size);
    keySize_ = size;
    name_ = name;
    text_ = text;
    touchesSprite_ = ask == SpriteAsk::Settled;
    context_ = DrawnContext::of(context);
    context.keepSince({from_, drawCallsFrom_}, draws_);
    context.noteKept(touchesSprite_ ? sprite : nullptr);
}

}  // namespace engine
