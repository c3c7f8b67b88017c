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

using SpriteAsk = DrawMemo::SpriteAsk;

// Everything an element's drawing reads besides the render context and its
// strings: plain words without padding, compared bit for bit.
struct UiDrawKey {
    UiMatrix toLayer;
    UiRect rect;
    float alpha;
    Color color;
    // Image
    std::int32_t fillMethod, fillOrigin, imageFlags;
    float fillAmount;
    // RawImage
    UiRect uvRect;
    // Text
    std::int32_t fontSize, alignment, textFlags, bestFitMinSize;
    float lineSpacing;
};
static_assert(sizeof(UiDrawKey) == 28 * 4, "UiDrawKey must have no padding");

// The part of the key every graphic shares; the rest is zero.
UiDrawKey commonKey(const Graphic& graphic, const UiNode& node) {
    UiDrawKey key;
    std::memset(static_cast<void*>(&key), 0, sizeof key);
    key.toLayer = node.toLayer;
    key.rect = node.rect;
    key.alpha = node.alpha;
    key.color = graphic.color();
    return key;
}

SpriteAsk recordImage(Image& image, const UiNode& node, RenderContext& context) {
    Color color = faded(image.color(), node.alpha);
    if (color.a <= 0) return SpriteAsk::None;
    UiRect area = node.rect;
    if (image.preserveAspect() && !image.sprite().empty())
        area = fitAspect(area, context.spriteNaturalSize(image.sprite(), &image.spriteMemo));
    Vec2 pixels = pixelSize(node, area.size);
    if (pixels.x < 0.01f || pixels.y < 0.01f) return SpriteAsk::None;

    TexturePtr texture;
    SpriteAsk ask = SpriteAsk::None;
    if (!image.sprite().empty()) {
        texture = context.sprite(image.sprite(), pixels.x, pixels.y, &image.spriteMemo);
        ask = DrawMemo::asked(context, image.spriteMemo, texture.get());
        if (!texture) return ask;  // a missing sprite is logged by the context and not drawn
    }

    // Made again for every fresh image drawing, so kept for the next one rather than allocated each time.
    thread_local FillMesh mesh;
    thread_local std::vector<Vertex> vertices;
    fillMesh(image.fillMethod(), image.fillOrigin(), image.fillClockwise(), image.fillAmount(), mesh);
    if (mesh.indices.empty()) return ask;
    vertices.clear();
    for (Vec2 p : mesh.points) vertices.push_back({toPixel(node, area.pointAt(p)), color, {p.x, 1 - p.y}});
    context.drawTriangles(texture.get(), vertices, mesh.indices);
    return ask;
}

SpriteAsk recordRawImage(RawImage& image, const UiNode& node, RenderContext& context) {
    Color color = faded(image.color(), node.alpha);
    const UiRect uv = image.uvRect();
    if (color.a <= 0 || image.texture().empty() || uv.size.x <= 0 || uv.size.y <= 0) return SpriteAsk::None;
    Vec2 pixels = pixelSize(node, node.rect.size);
    if (pixels.x < 0.01f || pixels.y < 0.01f) return SpriteAsk::None;
    // One copy of the texture spans rect / uv size on screen.
    TexturePtr texture =
        context.sprite(image.texture(), pixels.x / uv.size.x, pixels.y / uv.size.y, &image.spriteMemo);
    SpriteAsk ask = DrawMemo::asked(context, image.spriteMemo, texture.get());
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
    Color color = faded(text.color(), node.alpha);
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

    int column = static_cast<int>(text.alignment()) % 3, row = static_cast<int>(text.alignment()) / 3;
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

const std::string kNoText;

}  // namespace

void drawImage(Image& image, const UiNode& node, RenderContext& context) {
    UiDrawKey key = commonKey(image, node);
    key.fillMethod = static_cast<std::int32_t>(image.fillMethod());
    key.fillOrigin = image.fillOrigin();
    key.imageFlags = (image.fillClockwise() ? 1 : 0) | (image.preserveAspect() ? 2 : 0);
    key.fillAmount = image.fillAmount();
    image.drawMemo.draw(key, image.sprite(), kNoText, &image.spriteMemo, context,
                        [&] { return recordImage(image, node, context); });
}

void drawRawImage(RawImage& image, const UiNode& node, RenderContext& context) {
    UiDrawKey key = commonKey(image, node);
    key.uvRect = image.uvRect();
    image.drawMemo.draw(key, image.texture(), kNoText, &image.spriteMemo, context,
                        [&] { return recordRawImage(image, node, context); });
}

void drawText(Text& text, const UiNode& node, RenderContext& context) {
    UiDrawKey key = commonKey(text, node);
    key.fontSize = text.fontSize();
    key.alignment = static_cast<std::int32_t>(text.alignment());
    key.textFlags = (text.wrap() ? 1 : 0) | (text.bestFit() ? 2 : 0);
    key.bestFitMinSize = text.bestFitMinSize();
    key.lineSpacing = text.lineSpacing();
    text.drawMemo.draw(key, text.font(), text.text(), nullptr, context, [&] {
        recordText(text, node, context);
        return SpriteAsk::None;
    });
}

}  // namespace engine
