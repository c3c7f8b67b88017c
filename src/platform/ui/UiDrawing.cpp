#include "platform/ui/UiDrawing.h"

#include <algorithm>
#include <cmath>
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

}  // namespace

void drawImage(Image& image, const UiNode& node, RenderContext& context) {
    Color color = faded(image.color, node.alpha);
    if (color.a <= 0) return;
    UiRect area = node.rect;
    if (image.preserveAspect && !image.sprite.empty())
        area = fitAspect(area, context.spriteNaturalSize(image.sprite, &image.spriteMemo));
    Vec2 pixels = pixelSize(node, area.size);
    if (pixels.x < 0.01f || pixels.y < 0.01f) return;

    TexturePtr texture;
    if (!image.sprite.empty()) {
        texture = context.sprite(image.sprite, pixels.x, pixels.y, &image.spriteMemo);
        if (!texture) return;  // a missing sprite is logged by the context and not drawn
    }

    FillMesh mesh = fillMesh(image.fillMethod, image.fillOrigin, image.fillClockwise, image.fillAmount());
    if (mesh.indices.empty()) return;
    std::vector<Vertex> vertices;
    vertices.reserve(mesh.points.size());
    for (Vec2 p : mesh.points) vertices.push_back({toPixel(node, area.pointAt(p)), color, {p.x, 1 - p.y}});
    context.drawTriangles(texture.get(), vertices, mesh.indices);
}

void drawRawImage(RawImage& image, const UiNode& node, RenderContext& context) {
    Color color = faded(image.color, node.alpha);
    const UiRect& uv = image.uvRect;
    if (color.a <= 0 || image.texture.empty() || uv.size.x <= 0 || uv.size.y <= 0) return;
    Vec2 pixels = pixelSize(node, node.rect.size);
    if (pixels.x < 0.01f || pixels.y < 0.01f) return;
    // One copy of the texture spans rect / uv size on screen.
    TexturePtr texture = context.sprite(image.texture, pixels.x / uv.size.x, pixels.y / uv.size.y);
    if (!texture) return;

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
}

void drawText(Text& text, const UiNode& node, RenderContext& context) {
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

}  // namespace engine
