#include "platform/render/SoftwareTriangles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/render/SoftwarePixels.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// An attribute's plane across a triangle: value = dx * x + dy * y + k.
struct Plane {
    double dx = 0, dy = 0, k = 0;
    double at(double x, double y) const { return dx * x + dy * y + k; }
};

Plane planeOf(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c, double qa, double qb, double qc,
              double det) {
    Plane p;
    p.dx = ((qb - qa) * (c.y - a.y) - (qc - qa) * (b.y - a.y)) / det;
    p.dy = ((qc - qa) * (b.x - a.x) - (qb - qa) * (c.x - a.x)) / det;
    p.k = qa - p.dx * a.x - p.dy * a.y;
    return p;
}

// An edge p-q with its ends taken in one fixed order, so that two triangles
// sharing it get the same x on every row and meet without a gap or an overlap.
struct Edge {
    float x = 0, top = 0, bottom = 0, slope = 0;  // x at `top`; rows in [top, bottom)
    Edge(SDL_FPoint p, SDL_FPoint q) {
        if (p.y > q.y || (p.y == q.y && p.x > q.x)) std::swap(p, q);
        x = p.x, top = p.y, bottom = q.y;
        if (q.y > p.y) slope = (q.x - p.x) / (q.y - p.y);
    }
    // Where the row at height y crosses the edge.
    bool crossing(float y, float& at) const {
        if (y < top || y >= bottom) return false;
        at = x + (y - top) * slope;
        return true;
    }
};

// floor and ceil for values well inside the integers' range, without the
// library's handling of the rest (they run on every row of every triangle).
std::int64_t floorToInt(double v) {
    const auto t = static_cast<std::int64_t>(v);
    return t - (v < static_cast<double>(t));
}
int ceilToInt(float v) {
    const auto t = static_cast<int>(v);
    return t + (v > static_cast<float>(t));
}

// A colour channel from 16.16 fixed point, rounded and kept in 0..255.
Uint32 channel(std::int64_t v) { return static_cast<Uint32>(std::clamp<std::int64_t>((v + 0x8000) >> 16, 0, 255)); }

// Whether a shade stepped across `n` pixels stays well inside 32 bits in
// every channel, so that shadeSpan can work it out four channels at once.
bool shadesInLanes(std::int64_t cr, std::int64_t cg, std::int64_t cb, std::int64_t ca, std::int64_t dr,
                   std::int64_t dg, std::int64_t db, std::int64_t da, int n) {
    constexpr std::int64_t kLimit = std::int64_t{1} << 30;
    auto fits = [&](std::int64_t from, std::int64_t step) {
        const std::int64_t to = from + step * n;
        return std::llabs(from) < kLimit && std::llabs(to) < kLimit;
    };
    return fits(cr, dr) && fits(cg, dg) && fits(cb, db) && fits(ca, da);
}

// `n` pixels of a shade (16.16 fixed point, a step a pixel) as ARGB, each
// channel rounded and kept in 0..255 as channel() does: the packs saturate.
void shadeSpan(Uint32* out, int n, std::int64_t cr, std::int64_t cg, std::int64_t cb, std::int64_t ca,
               std::int64_t dr, std::int64_t dg, std::int64_t db, std::int64_t da) {
    auto lane = [](std::int64_t v) { return static_cast<int>(v); };
#ifdef __SSE2__
    // Lanes in memory order of an ARGB pixel: blue, green, red, alpha.
    __m128i c = _mm_set_epi32(lane(ca), lane(cr), lane(cg), lane(cb));
    const __m128i d = _mm_set_epi32(lane(da), lane(dr), lane(dg), lane(db)), half = _mm_set1_epi32(0x8000);
    for (int k = 0; k < n; ++k) {
        const __m128i v = _mm_srai_epi32(_mm_add_epi32(c, half), 16);
        const __m128i words = _mm_packs_epi32(v, v);
        out[k] = static_cast<Uint32>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
        c = _mm_add_epi32(c, d);
    }
#else
    for (int k = 0; k < n; ++k) {
        out[k] = (channel(ca) << 24) | (channel(cr) << 16) | (channel(cg) << 8) | channel(cb);
        cr += dr, cg += dg, cb += db, ca += da;
    }
    (void)lane;
#endif
}

// The texels along a span, from 16.16 texture positions stepped a pixel at
// a time, when every one of them lies on the texture (no clamping): the
// loop a turned sprite spends its pixels in.
void gatherOnTexture(const Texels& tex, std::int64_t tx, std::int64_t ty, std::int64_t stepX, std::int64_t stepY,
                     int n, Uint32* out) {
    const Uint8* pixels = tex.pixels;
    const std::ptrdiff_t pitch = tex.pitch;
    for (int k = 0; k < n; ++k) {
        std::memcpy(&out[k], pixels + (ty >> 16) * pitch + ((tx >> 16) << 2), sizeof(Uint32));
        tx += stepX, ty += stepY;
    }
}

void fillOne(SDL_Surface* target, const Texels* tex, const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c,
             const SDL_Rect& area, bool blend) {
    // A strip of many triangles is drawn again for each changed rectangle it
    // reaches: most of its triangles lie outside any one of them.
    const SDL_FPoint &pa = a.position, &pb = b.position, &pc = c.position;
    if (std::max({pa.x, pb.x, pc.x}) < area.x || std::min({pa.x, pb.x, pc.x}) > area.x + area.w ||
        std::max({pa.y, pb.y, pc.y}) < area.y || std::min({pa.y, pb.y, pc.y}) > area.y + area.h)
        return;
    const double det = (pb.x - pa.x) * (pc.y - pa.y) - (pc.x - pa.x) * (pb.y - pa.y);
    if (std::fabs(det) < 1e-9) return;
    const Plane u = planeOf(pa, pb, pc, a.tex_coord.x, b.tex_coord.x, c.tex_coord.x, det);
    const Plane v = planeOf(pa, pb, pc, a.tex_coord.y, b.tex_coord.y, c.tex_coord.y, det);
    const Plane r = planeOf(pa, pb, pc, a.color.r, b.color.r, c.color.r, det);
    const Plane g = planeOf(pa, pb, pc, a.color.g, b.color.g, c.color.g, det);
    const Plane bl = planeOf(pa, pb, pc, a.color.b, b.color.b, c.color.b, det);
    const Plane al = planeOf(pa, pb, pc, a.color.a, b.color.a, c.color.a, det);
    const bool flat = std::memcmp(&a.color, &b.color, sizeof(SDL_Color)) == 0 &&
                      std::memcmp(&a.color, &c.color, sizeof(SDL_Color)) == 0;
    const Edge edges[3] = {{pa, pb}, {pb, pc}, {pc, pa}};
    // 16.16 fixed point along a span. Texture positions as SDL maps them:
    // 0..1 across the texture onto texels 0..w-1, with a little bias that
    // matches its rounding in nine pixels of ten. Every row works its start
    // out from the planes, not from the row above, so a triangle drawn in
    // pieces (one changed rectangle at a time) comes out as drawn whole.
    auto fixed = [](double value) { return floorToInt(value * 65536); };
    const std::int64_t stepX = tex ? fixed(u.dx * (tex->width - 1)) : 0, stepY = tex ? fixed(v.dx * (tex->height - 1)) : 0;
    const std::int64_t dr = flat ? 0 : fixed(r.dx), dg = flat ? 0 : fixed(g.dx), db = flat ? 0 : fixed(bl.dx),
                       da = flat ? 0 : fixed(al.dx);

    const float minY = std::min({pa.y, pb.y, pc.y}), maxY = std::max({pa.y, pb.y, pc.y});
    const int rowFrom = std::max(area.y, static_cast<int>(std::floor(minY))),
              rowTo = std::min(area.y + area.h, static_cast<int>(std::ceil(maxY)) + 1);
    for (int y = rowFrom; y < rowTo; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float xs[3];
        int n = 0;
        for (const Edge& e : edges)
            if (e.crossing(yc, xs[n])) ++n;
        if (n < 2) continue;
        const float left = std::min(xs[0], xs[1]), right = std::max(xs[0], xs[1]);
        // Pixel centres x + 0.5 in [left, right).
        const int x0 = std::max(area.x, ceilToInt(left - 0.5f));
        const int x1 = std::min(area.x + area.w, ceilToInt(right - 0.5f));
        if (x0 >= x1) continue;
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
        const double xc = x0 + 0.5;
        std::int64_t tx = 0, ty = 0;
        if (tex) {
            tx = fixed(u.at(xc, yc) * (tex->width - 1) + 0.1);
            ty = fixed(v.at(xc, yc) * (tex->height - 1) + 0.1);
        }
        // Colours along the span (a triangle of one colour needs none).
        std::int64_t cr = 0, cg = 0, cb = 0, ca = 0;
        if (!flat) cr = fixed(r.at(xc, yc)), cg = fixed(g.at(xc, yc)), cb = fixed(bl.at(xc, yc)), ca = fixed(al.at(xc, yc));
        Uint32 fr = a.color.r, fg = a.color.g, fb = a.color.b, fa = a.color.a;
        // The source colour of the span's next pixel (called once a pixel, in order).
        auto shade = [&](Uint32& sa, Uint32& sr, Uint32& sg, Uint32& sb) {
            if (!flat) {
                sr = channel(cr), sg = channel(cg), sb = channel(cb), sa = channel(ca);
                cr += dr, cg += dg, cb += db, ca += da;
            }
            if (tex) {
                const int x = std::clamp(static_cast<int>(tx >> 16), 0, tex->width - 1);
                const int y2 = std::clamp(static_cast<int>(ty >> 16), 0, tex->height - 1);
                tx += stepX, ty += stepY;
                const Uint32 t = tex->at(x, y2);
                sa = div255((t >> 24) * sa), sr = div255(((t >> 16) & 255) * sr);
                sg = div255(((t >> 8) & 255) * sg), sb = div255((t & 255) * sb);
            }
        };
        if (tex && flat && blend) {
            // The common case (a turned sprite, the aim line): one colour
            // over the texture. The span's texels are gathered, tinted, then
            // blended as blendOver would, four pixels at a time.
            const bool white = fr == 255 && fg == 255 && fb == 255 && fa == 255;
            constexpr int kChunk = 128;
            Uint32 texelsOfSpan[kChunk];
            for (int from = x0; from < x1; from += kChunk) {
                const int n = std::min(kChunk, x1 - from);
                // The texel position moves in a straight line: when both ends
                // of the chunk lie on the texture, every texel between does.
                auto inside = [&](std::int64_t p, std::int64_t size) { return p >= 0 && (p >> 16) < size; };
                const std::int64_t lastX = tx + (n - 1) * stepX, lastY = ty + (n - 1) * stepY;
                const bool onTexture =
                    inside(tx, tex->width) && inside(lastX, tex->width) && inside(ty, tex->height) && inside(lastY, tex->height);
                if (onTexture) {
                    gatherOnTexture(*tex, tx, ty, stepX, stepY, n, texelsOfSpan);
                    tx += n * stepX, ty += n * stepY;
                } else {
                    for (int k = 0; k < n; ++k) {
                        const int x = std::clamp(static_cast<int>(tx >> 16), 0, tex->width - 1);
                        const int y2 = std::clamp(static_cast<int>(ty >> 16), 0, tex->height - 1);
                        tx += stepX, ty += stepY;
                        texelsOfSpan[k] = tex->at(x, y2);
                    }
                }
                if (!white) tintRow(texelsOfSpan, n, fr, fg, fb, fa);
                blendRowOver(row + from, texelsOfSpan, n);
            }
            continue;
        }
        if (!blend) {
            for (int px = x0; px < x1; ++px) {
                Uint32 sa = fa, sr = fr, sg = fg, sb = fb;
                shade(sa, sr, sg, sb);
                row[px] = (sa << 24) | (sr << 16) | (sg << 8) | sb;
            }
            continue;
        }
        // The rest (the aim line: shaded, untextured): each pixel's colour
        // worked out, then the span blended as a row, as blendOver would.
        constexpr int kChunk = 128;
        Uint32 source[kChunk];
        for (int from = x0; from < x1; from += kChunk) {
            const int n = std::min(kChunk, x1 - from);
            if (!tex && flat) {
                std::fill_n(source, n, (fa << 24) | (fr << 16) | (fg << 8) | fb);
            } else if (!tex && shadesInLanes(cr, cg, cb, ca, dr, dg, db, da, n)) {
                shadeSpan(source, n, cr, cg, cb, ca, dr, dg, db, da);
                cr += dr * n, cg += dg * n, cb += db * n, ca += da * n;
            } else {
                for (int k = 0; k < n; ++k) {
                    Uint32 sa = fa, sr = fr, sg = fg, sb = fb;
                    shade(sa, sr, sg, sb);
                    source[k] = (sa << 24) | (sr << 16) | (sg << 8) | sb;
                }
            }
            blendRowOver(row + from, source, n);
        }
    }
}

}  // namespace

bool fillsAsTriangles(const SDL_Vertex* v, const int* indices, int indexCount) {
    if (indexCount < 3 || indexCount % 3 != 0) return false;
    // A triangle with an upright corner may be half of a rectangle, which SDL
    // copies (filtered when scaled): such geometry stays with SDL.
    for (int i = 0; i < indexCount; i += 3) {
        bool level = false, upright = false;
        for (int e = 0; e < 3; ++e) {
            const SDL_FPoint& p = v[indices[i + e]].position;
            const SDL_FPoint& q = v[indices[i + (e + 1) % 3]].position;
            level = level || p.y == q.y;
            upright = upright || p.x == q.x;
        }
        if (level && upright) return false;
    }
    return true;
}

bool fillTriangles(SDL_Surface* target, SDL_Texture* texture, const SDL_Vertex* vertices, const int* indices,
                   int indexCount, const SDL_Rect& clip, bool blend) {
    if (!writableTarget(target)) return false;
    Texels texels;
    if (texture && !lockTexels(texture, texels)) return false;
    const int x0 = std::max(0, clip.x), y0 = std::max(0, clip.y);
    const SDL_Rect area{x0, y0, std::min(target->w, clip.x + clip.w) - x0, std::min(target->h, clip.y + clip.h) - y0};
    if (area.w > 0 && area.h > 0)
        for (int i = 0; i + 2 < indexCount; i += 3)
            fillOne(target, texture ? &texels : nullptr, vertices[indices[i]], vertices[indices[i + 1]],
                    vertices[indices[i + 2]], area, blend);
    if (texture) SDL_UnlockTexture(texture);
    return true;
}

}  // namespace engine
