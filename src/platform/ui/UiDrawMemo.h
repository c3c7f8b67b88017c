#pragma once
// What a screen-layer graphic recorded the last time it was drawn, with a key
// of everything that drawing read: its node's map, rectangle and fade, its own
// fields, the render context's output and clip, the sprite cache's
// generation. A frame whose key is equal records the kept draws again instead
// of drawing afresh (no sprite lookup, no layout of the quad, no hashing).
// The key holds the values themselves rather than a flag set by setters:
// fields are written directly, and a value read is a value compared.
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/DisplayList.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

// Plain words without padding, compared bit for bit (so -0 and 0, or a NaN,
// never pass for each other).
struct UiDrawKey {
    std::uint64_t context = 0;           // RenderContext::serial
    std::uint64_t spriteGeneration = 0;  // the sprite cache's, as the drawing left it
    float outScale = 0;
    Vec2 outOffset{};
    SDL_Rect clip{};
    UiMatrix toLayer{};
    UiRect rect{};
    float alpha = 0;
    Color color{};
    // Image
    std::int32_t fillMethod = 0, fillOrigin = 0, imageFlags = 0;
    float fillAmount = 0;
    // RawImage
    UiRect uvRect{};
    // Text
    std::int32_t fontSize = 0, alignment = 0, textFlags = 0, bestFitMinSize = 0;
    float lineSpacing = 0;
    std::int32_t unused = 0;  // keeps the size a whole number of the first fields

    bool sameAs(const UiDrawKey& other) const { return std::memcmp(this, &other, sizeof other) == 0; }
};
static_assert(sizeof(UiDrawKey) == 2 * 8 + 36 * 4, "UiDrawKey must have no padding");

struct UiDrawMemo {
    bool valid = false;
    bool touchesSprite = false;  // the drawing asked the sprite cache for a settled sprite
    UiDrawKey key;
    std::string name;  // the sprite, the texture or the font
    std::string text;  // a label's
    KeptDraws draws;
};

}  // namespace engine
