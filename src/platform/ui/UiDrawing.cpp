#include "platform/ui/UiDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/render/RenderContext.h"
#include "platform/ui/FillShape.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/text/TextRaster.h"

namespace engine {

namespace {

Color faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

Vec2 toPixel(const UiNode& node, Vec2 local) { return layerToPixel(node.toLayer.apply(local)); }

// Pixels the area covers on screen, for rasterising sprites at the size they are seen.
Vec2 pixelSize(const UiNode& node, Vec2 size) {
    Vec2 scale = node.toLayer.axisScale();
    return {std::fabs(size.x * scale.x), std::fabs(size.y * scale.y)};
}

// The largest rectangle of the sprite's aspect inside `area`, centred.
UiRect fitAspect(UiRect area, Vec2 natural) {
    if (natural.x <= 0 || natural.y <= 0 || area.size.x <= 0 || area.size.y <= 0) return area;
    float scale = std::min(area.size.x / natural.x, area.size.y / natural.y);
    Vec2 size = natural * scale;
    return {area.center() - size * 0.5f, size};
}

// One axis of a raw image's uv window, cut where the texture repeats:
// (start, end) in window fractions and the matching texture coordinates.
struct UvSpan {
    float from, to;      // 0..1 across the drawn rectangle
    float uvFrom, uvTo;  // 0..1 within one copy of the texture
};

std::vector<UvSpan> repeatSpans(float start, float length) {
    std::vector<UvSpan> spans;
    if (length <= 0) return spans;
    float end = start + length, at = start;
    while (at < end - 1e-6f && spans.size() < 64) {
        float tile = std::floor(at);
        float next = std::min(end, tile + 1);
        spans.push_back({(at - start) / length, (next - start) / length, at - tile, next - tile});
        at = next;
    }
    return spans;
}

// What a fresh drawing asked of the sprite cache.
enum class SpriteAsk {
    None,       // nothing
    Settled,    // an entry the same request gets again: a kept drawing asks for it as well
    Unsettled,  // a stepped stand-in, or nothing found: the next frame may differ, so nothing is kept
};

SpriteAsk askedFor(const RenderContext& context, const SpriteMemo& memo, const Texture* texture) {
    return context.spriteRemembers(memo, texture) ? SpriteAsk::Settled : SpriteAsk::Unsettled;
}

// The part of the key every graphic shares.
UiDrawKey commonKey(const Graphic& graphic, const UiNode& node, const RenderContext& context) {
    UiDrawKey key;
    std::memset(static_cast<void*>(&key), 0, sizeof key);  // every byte, so that keys compare bit for bit
    key.context = context.serial();
    key.spriteGeneration = context.spriteGeneration();
    key.outScale = context.outputScale();
    key.outOffset = context.outputOffset();
    key.clip = context.currentClip();
    key.toLayer = node.toLayer;
    key.rect = node.rect;
    key.alpha = node.alpha;
    key.color = graphic.color;
    return key;
}

// Records the graphic's kept draws again when nothing its drawing reads has
// changed since they were kept; false when it must be drawn afresh.
bool repeatKept(Graphic& graphic, const UiDrawKey& key, const std::string& name, const std::string& text,
                const SpriteMemo* sprite, RenderContext& context) {
    UiDrawMemo& memo = graphic.drawMemo;
    if (!memo.valid || !context.records() || !memo.key.sameAs(key) || memo.name != name || memo.text != text)
        return false;
    // Asking for the sprite again would only count it as used this frame.
    if (memo.touchesSprite && !context.touchSprite(*sprite)) return false;
    return context.repeat(memo.draws);
}

// Keeps what a fresh drawing recorded since `from`, unless its sprite may come out differently next frame.
void keepDrawn(Graphic& graphic, UiDrawKey key, const std::string& name, const std::string& text, SpriteAsk ask,
               const RenderContext::KeepFrom& from, const RenderContext& context) {
    UiDrawMemo& memo = graphic.drawMemo;
    memo.valid = ask != SpriteAsk::Unsettled && context.records();
    if (!memo.valid) return;
    key.spriteGeneration = context.spriteGeneration();  // a lookup may have let an old size go
    memo.key = key;
    memo.touchesSprite = ask == SpriteAsk::Settled;
    memo.name = name;
    memo.text = text;
    context.keepSince(from, memo.draws);
}

SpriteAsk recordImage(Image& image, const UiNode& node, RenderContext& context) {
    Color color = faded(image.color, node.alpha);
    if (color.a <= 0) return SpriteAsk::None;
    UiRect area = node.rect;
    if (image.preserveAspect && !image.sprite.empty())
        area = fitAspect(area, context.spriteNaturalSize(image.sprite, &image.spriteMemo));
    Vec2 pixels = pixelSize(node, area.size);
    if (pixels.x < 0.01f || pixels.y < 0.01f) return SpriteAsk::None;

    TexturePtr texture;
    SpriteAsk ask = SpriteAsk::None;
    if (!image.sprite.empty()) {
        texture = context.sprite(image.sprite, pixels.x, pixels.y, &image.spriteMemo);
        ask = askedFor(context, image.spriteMemo, texture.get());
        if (!texture) return ask;  // a missing sprite is logged by the context and not drawn
    }

    FillMesh mesh = fillMesh(image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount());
    if (mesh.indices.empty()) return ask;
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.points.size());
    for (Vec2 p : mesh.points) vertices.push_back({toPixel(node, area.pointAt(p)), color, {p.x, 1 - p.y}});
    context.drawTriangles(texture.get(), vertices, mesh.indices);
    return ask;
}

SpriteAsk recordRawImage(RawImage& image, const UiNode& node, RenderContext& context) {
    Color color = faded(image.color, node.alpha);
    const UiRect& uv = image.uvRect;
    if (color.a <= 0 || image.texture.empty() || uv.size.x <= 0 || uv.size.y <= 0) return SpriteAsk::None;
    Vec2 pixels = pixelSize(node, node.rect.size);
    if (pixels.x < 0.01f || pixels.y < 0.01f) return SpriteAsk::None;
    // One copy of the texture spans rect / uv size on screen.
    TexturePtr texture =
        context.sprite(image.texture, pixels.x / uv.size.x, pixels.y / uv.size.y, &image.spriteMemo);
    SpriteAsk ask = askedFor(context, image.spriteMemo, texture.get());
    if (!texture) return ask;

    const UiRect& r = node.rect;
    for (const UvSpan& sx : repeatSpans(uv.min.x, uv.size.x)) {
        for (const UvSpan& sy : repeatSpans(uv.min.y, uv.size.y)) {
            // uv y runs up from the texture's bottom; texture rows run down.
            Vec2 lo = r.pointAt({sx.from, sy.from}), hi = r.pointAt({sx.to, sy.to});
            context.drawQuad(texture.get(),
                             {toPixel(node, {lo.x, hi.y}), toPixel(node, hi), toPixel(node, {hi.x, lo.y}),
                              toPixel(node, lo)},
                             {Vec2{sx.uvFrom, 1 - sy.uvTo}, Vec2{sx.uvTo, 1 - sy.uvTo},
                              Vec2{sx.uvTo, 1 - sy.uvFrom}, Vec2{sx.uvFrom, 1 - sy.uvFrom}},
                             color);
        }
    }
    return ask;
}

void recordText(Text& text, const UiNode& node, RenderContext& context) {
    Color color = faded(text.color, node.alpha);
    if (color.a <= 0) return;
    // Rasterised at the render target's own pixel size: sharp in any window.
    float scale = context.outputScale();
    TextImage* image = text.image(node.rect.size, scale);
    if (!image) return;
    if (!image->texture || image->textureOwner != &context) {
        image->texture = context.textureFromSurface(image->surface);
        image->textureOwner = &context;
    }
    if (!image->texture) return;

    int column = static_cast<int>(text.alignment) % 3, row = static_cast<int>(text.alignment) / 3;
    const UiRect& r = node.rect;
    float w = static_cast<float>(image->width) / scale, h = static_cast<float>(image->height) / scale;
    float left = r.min.x + (r.size.x - w) * column * 0.5f;
    float top = r.max().y - (r.size.y - h) * row * 0.5f;

    // Unscaled, the label lands on whole pixels (the context snaps a quad of
    // its texture's size), so it stays crisp.
    std::array<Vec2, 4> corners{toPixel(node, {left, top}), toPixel(node, {left + w, top}),
                                toPixel(node, {left + w, top - h}), toPixel(node, {left, top - h})};
    context.drawQuad(image->texture.get(), corners, {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, color);
}

}  // namespace

void drawImage(Image& image, const UiNode& node, RenderContext& context) {
    UiDrawKey key = commonKey(image, node, context);
    key.fillMethod = static_cast<std::int32_t>(image.fillMethod);
    key.fillOrigin = image.fillOrigin;
    key.imageFlags = (image.fillClockwise ? 1 : 0) | (image.preserveAspect ? 2 : 0);
    key.fillAmount = image.fillAmount();
    static const std::string kNoText;
    if (repeatKept(image, key, image.sprite, kNoText, &image.spriteMemo, context)) return;
    const RenderContext::KeepFrom from = context.keepFrom();
    keepDrawn(image, key, image.sprite, kNoText, recordImage(image, node, context), from, context);
}

void drawRawImage(RawImage& image, const UiNode& node, RenderContext& context) {
    UiDrawKey key = commonKey(image, node, context);
    key.uvRect = image.uvRect;
    static const std::string kNoText;
    if (repeatKept(image, key, image.texture, kNoText, &image.spriteMemo, context)) return;
    const RenderContext::KeepFrom from = context.keepFrom();
    keepDrawn(image, key, image.texture, kNoText, recordRawImage(image, node, context), from, context);
}

void drawText(Text& text, const UiNode& node, RenderContext& context) {
    UiDrawKey key = commonKey(text, node, context);
    key.fontSize = text.fontSize;
    key.alignment = static_cast<std::int32_t>(text.alignment);
    key.textFlags = (text.wrap ? 1 : 0) | (text.bestFit ? 2 : 0);
    key.bestFitMinSize = text.bestFitMinSize;
    key.lineSpacing = text.lineSpacing;
    if (repeatKept(text, key, text.font, text.text, nullptr, context)) return;
    const RenderContext::KeepFrom from = context.keepFrom();
    recordText(text, node, context);
    keepDrawn(text, key, text.font, text.text, SpriteAsk::None, from, context);
}

}  // namespace engine
