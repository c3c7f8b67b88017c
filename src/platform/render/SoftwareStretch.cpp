#include "platform/render/SoftwareStretch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/SoftwarePixels.h"

namespace engine {

namespace {

struct Corners {
    const SDL_Vertex* topLeft = nullptr;
    const SDL_Vertex* bottomRight = nullptr;
};

// The rectangle's top left and bottom right corners, when the four vertices
// are its four corners and the texture runs across and down with them.
bool cornersOf(const SDL_Vertex* quad, Corners& out) {
    float minX = quad[0].position.x, maxX = minX, minY = quad[0].position.y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, quad[i].position.x), maxX = std::max(maxX, quad[i].position.x);
        minY = std::min(minY, quad[i].position.y), maxY = std::max(maxY, quad[i].position.y);
    }
    if (!(maxX > minX && maxY > minY)) return false;
    int seen = 0;
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint& p = quad[i].position;
        const bool left = p.x == minX, top = p.y == minY;
        if ((!left && p.x != maxX) || (!top && p.y != maxY)) return false;  // not on a corner
        seen |= 1 << (int(left) * 2 + int(top));
        if (left && top) out.topLeft = &quad[i], u0 = quad[i].tex_coord.x, v0 = quad[i].tex_coord.y;
        if (!left && !top) out.bottomRight = &quad[i], u1 = quad[i].tex_coord.x, v1 = quad[i].tex_coord.y;
    }
    if (seen != 15 || !(u1 > u0 && v1 > v0)) return false;
    for (int i = 0; i < 4; ++i) {
        const bool left = quad[i].position.x == minX, top = quad[i].position.y == minY;
        if (quad[i].tex_coord.x != (left ? u0 : u1) || quad[i].tex_coord.y != (top ? v0 : v1)) return false;
    }
    return true;
}

// Between two texels (ARGB, straight alpha) by `f` / 256, two channels to a
// multiply (each 16-bit half holds one; 255 * 256 still fits), rounded.
Uint32 between(Uint32 a, Uint32 b, Uint32 f) {
    const Uint32 g = 256 - f;
    const Uint32 rb = (((a & 0x00FF00FFu) * g + (b & 0x00FF00FFu) * f + 0x00800080u) >> 8) & 0x00FF00FFu;
    const Uint32 ag = ((((a >> 8) & 0x00FF00FFu) * g + ((b >> 8) & 0x00FF00FFu) * f + 0x00800080u) >> 8) & 0x00FF00FFu;
    return rb | ag << 8;
}

// Where pixel i of `out` pixels takes its texels, of `size` across: its
// centre, (i + 0.5) * size / out - 0.5 texels in, kept on the texture.
struct Sample {
    int first, second;
    Uint32 frac;  // of the second, in 256ths
};
Sample sampleAt(int i, int size, int out) {
    const double at = std::clamp((i + 0.5) * size / out - 0.5, 0.0, size - 1.0);
    const int first = static_cast<int>(at);
    return {first, std::min(first + 1, size - 1), static_cast<Uint32>((at - first) * 256)};
}

}  // namespace

bool stretchesAsQuad(const SDL_Vertex* quad, int vertexCount, const int* indices, int indexCount) {
    if (vertexCount != 4 || indexCount != 6) return false;
    for (int i = 1; i < 4; ++i)
        if (std::memcmp(&quad[i].color, &quad[0].color, sizeof(SDL_Color)) != 0) return false;
    Corners corners;
    if (!cornersOf(quad, corners)) return false;
    // Two triangles that meet along a diagonal cover the rectangle once.
    int uses[4] = {0, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        if (indices[i] < 0 || indices[i] > 3) return false;
        ++uses[indices[i]];
    }
    int shared = 0, sharedX = 0, sharedY = 0;
    for (int i = 0; i < 4; ++i) {
        if (uses[i] == 0 || uses[i] > 2) return false;
        if (uses[i] == 2) {
            // Opposite corners: one on each side in x and in y.
            sharedX += quad[i].position.x == corners.topLeft->position.x ? 1 : -1;
            sharedY += quad[i].position.y == corners.topLeft->position.y ? 1 : -1;
            ++shared;
        }
    }
    return shared == 2 && sharedX == 0 && sharedY == 0;
}

bool stretchQuad(SDL_Surface* target, SDL_Texture* texture, const SDL_Vertex* quad, const SDL_Rect& clip, bool blend) {
    if (!texture || !writableTarget(target)) return false;
    Corners corners;
    if (!cornersOf(quad, corners)) return false;
    Texels texels;
    if (!lockTexels(texture, texels)) return false;
    const SDL_FPoint& p0 = corners.topLeft->position;
    const SDL_FPoint& p1 = corners.bottomRight->position;
    // Where SDL puts a copy drawn at a fractional place: the corner and size cut to whole pixels.
    const int dx = static_cast<int>(p0.x), dy = static_cast<int>(p0.y);
    const int dw = std::max(1, static_cast<int>(p1.x - p0.x)), dh = std::max(1, static_cast<int>(p1.y - p0.y));
    // The texture's rectangle, in texels.
    const int sx = static_cast<int>(std::lround(corners.topLeft->tex_coord.x * texels.width));
    const int sy = static_cast<int>(std::lround(corners.topLeft->tex_coord.y * texels.height));
    const int sw = static_cast<int>(std::lround(corners.bottomRight->tex_coord.x * texels.width)) - sx;
    const int sh = static_cast<int>(std::lround(corners.bottomRight->tex_coord.y * texels.height)) - sy;
    if (sw <= 0 || sh <= 0 || sx < 0 || sy < 0 || sx + sw > texels.width || sy + sh > texels.height) {
        SDL_UnlockTexture(texture);
        return false;
    }
    const int x0 = std::max({dx, clip.x, 0}), x1 = std::min({dx + dw, clip.x + clip.w, target->w});
    const int y0 = std::max({dy, clip.y, 0}), y1 = std::min({dy + dh, clip.y + clip.h, target->h});
    const SDL_Color tint = quad[0].color;
    // A chunk of columns at a time, its samples worked out once for all its rows.
    constexpr int kChunk = 128;
    Sample columns[kChunk];
    Uint32 span[kChunk];
    for (int from = x0; from < x1; from += kChunk) {
        const int n = std::min(kChunk, x1 - from);
        for (int k = 0; k < n; ++k) columns[k] = sampleAt(from + k - dx, sw, dw);
        for (int y = y0; y < y1; ++y) {
            const Sample rows = sampleAt(y - dy, sh, dh);
            const auto* rowA = reinterpret_cast<const Uint32*>(texels.pixels + (sy + rows.first) * texels.pitch) + sx;
            const auto* rowB = reinterpret_cast<const Uint32*>(texels.pixels + (sy + rows.second) * texels.pitch) + sx;
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch) + from;
            for (int k = 0; k < n; ++k) {
                const Sample& c = columns[k];
                const Uint32 t = between(between(rowA[c.first], rowA[c.second], c.frac),
                                         between(rowB[c.first], rowB[c.second], c.frac), rows.frac);
                span[k] = tintTexel(t, tint.r, tint.g, tint.b, tint.a);
            }
            if (blend) {
                blendRowOver(row, span, n);
            } else {
                std::memcpy(row, span, static_cast<size_t>(n) * 4);
            }
        }
    }
    SDL_UnlockTexture(texture);
    return true;
}

}  // namespace engine
