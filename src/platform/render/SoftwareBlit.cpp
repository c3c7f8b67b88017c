#include "platform/render/SoftwareBlit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/SoftwarePixels.h"

namespace engine {

namespace {

// Where the quad's pixels take their texels: the texel under its top left
// pixel and the step to the next one across and down (+1, or -1 mirrored).
struct Mapping {
    int x0, y0, x1, y1;  // target pixels [x0, x1) x [y0, y1)
    int u, v;            // texel of pixel (x0, y0)
    int du, dv;
};

bool mapQuad(const SDL_Vertex* quad, const Texels& texels, Mapping& m) {
    float minX = quad[0].position.x, maxX = minX, minY = quad[0].position.y, maxY = minY;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, quad[i].position.x), maxX = std::max(maxX, quad[i].position.x);
        minY = std::min(minY, quad[i].position.y), maxY = std::max(maxY, quad[i].position.y);
    }
    m.x0 = static_cast<int>(minX), m.x1 = static_cast<int>(maxX);
    m.y0 = static_cast<int>(minY), m.y1 = static_cast<int>(maxY);
    if (m.x0 != minX || m.x1 != maxX || m.y0 != minY || m.y1 != maxY || m.x1 <= m.x0 || m.y1 <= m.y0) return false;
    // The texture corners at the left and right of the top edge, and at the top and bottom of the left edge.
    const SDL_Vertex *topLeft = nullptr, *topRight = nullptr, *bottomLeft = nullptr;
    for (int i = 0; i < 4; ++i) {
        const SDL_FPoint& p = quad[i].position;
        if (p.x == minX && p.y == minY) topLeft = &quad[i];
        if (p.x == maxX && p.y == minY) topRight = &quad[i];
        if (p.x == minX && p.y == maxY) bottomLeft = &quad[i];
    }
    if (!topLeft || !topRight || !bottomLeft) return false;
    if (topRight->tex_coord.y != topLeft->tex_coord.y || bottomLeft->tex_coord.x != topLeft->tex_coord.x) return false;
    const int uLeft = static_cast<int>(std::lround(topLeft->tex_coord.x * texels.width));
    const int uRight = static_cast<int>(std::lround(topRight->tex_coord.x * texels.width));
    const int vTop = static_cast<int>(std::lround(topLeft->tex_coord.y * texels.height));
    const int vBottom = static_cast<int>(std::lround(bottomLeft->tex_coord.y * texels.height));
    if (std::abs(uRight - uLeft) != m.x1 - m.x0 || std::abs(vBottom - vTop) != m.y1 - m.y0) return false;
    m.du = uRight > uLeft ? 1 : -1;
    m.dv = vBottom > vTop ? 1 : -1;
    m.u = m.du > 0 ? uLeft : uLeft - 1;
    m.v = m.dv > 0 ? vTop : vTop - 1;
    const int uEnd = m.u + m.du * (m.x1 - m.x0 - 1), vEnd = m.v + m.dv * (m.y1 - m.y0 - 1);
    return std::min(m.u, uEnd) >= 0 && std::max(m.u, uEnd) < texels.width && std::min(m.v, vEnd) >= 0 &&
           std::max(m.v, vEnd) < texels.height;
}

}  // namespace

bool blitQuad(SDL_Surface* target, SDL_Texture* texture, const SDL_Vertex* quad, const SDL_Rect& clip, bool blend) {
    if (!texture || !writableTarget(target)) return false;
    for (int i = 1; i < 4; ++i)
        if (std::memcmp(&quad[i].color, &quad[0].color, sizeof(SDL_Color)) != 0) return false;
    Texels texels;
    if (!lockTexels(texture, texels)) return false;
    Mapping m;
    if (!mapQuad(quad, texels, m)) {
        SDL_UnlockTexture(texture);
        return false;
    }
    const int x0 = std::max({m.x0, clip.x, 0}), x1 = std::min({m.x1, clip.x + clip.w, target->w});
    const int y0 = std::max({m.y0, clip.y, 0}), y1 = std::min({m.y1, clip.y + clip.h, target->h});
    const SDL_Color tint = quad[0].color;
    const bool untinted = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    for (int y = y0; y < y1; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + y * target->pitch);
        const int v = m.v + m.dv * (y - m.y0);
        int u = m.u + m.du * (x0 - m.x0);
        const auto* source = reinterpret_cast<const Uint32*>(texels.pixels + v * texels.pitch);
        if (untinted && !blend && m.du > 0) {
            std::memcpy(row + x0, source + u, static_cast<size_t>(x1 - x0) * 4);
            continue;
        }
        if (untinted && m.du > 0) {  // the common case: a sprite as it is, over what is there
            blendRowOver(row + x0, source + u, x1 - x0);
            continue;
        }
        if (untinted) {
            for (int x = x0; x < x1; ++x, u += m.du) row[x] = blendTexelOver(row[x], source[u]);
            continue;
        }
        if (blend && m.du > 0) {  // tinted or faded, over what is there: the tinted texels blended as a row
            constexpr int kChunk = 128;
            Uint32 tinted[kChunk];
            for (int from = x0; from < x1; from += kChunk) {
                const int n = std::min(kChunk, x1 - from);
                std::memcpy(tinted, source + u + from - x0, static_cast<size_t>(n) * 4);
                tintRow(tinted, n, tint.r, tint.g, tint.b, tint.a);
                blendRowOver(row + from, tinted, n);
            }
            continue;
        }
        for (int x = x0; x < x1; ++x, u += m.du) {  // tinted, mirrored or replacing what is there
            const Uint32 t = tintTexel(source[u], tint.r, tint.g, tint.b, tint.a);
            row[x] = blend ? blendTexelOver(row[x], t) : t;
        }
    }
    SDL_UnlockTexture(texture);
    return true;
}

}  // namespace engine
