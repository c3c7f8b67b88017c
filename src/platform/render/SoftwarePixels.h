#pragma once
// Reading textures and writing pixels for a software window's own drawing
// (SoftwareTriangles, SoftwareBlit): ARGB8888 texels from readable
// (streaming) textures, 32-bit XRGB or ARGB targets, and SDL's blending of a
// source over what is there by the source's alpha.
#include <SDL.h>

namespace engine {

struct Texels {
    const Uint8* pixels = nullptr;
    int pitch = 0, width = 0, height = 0;
    Uint32 at(int x, int y) const { return *reinterpret_cast<const Uint32*>(pixels + y * pitch + x * 4); }
};

// Whether `target` is a surface these routines write (32-bit XRGB or ARGB).
bool writableTarget(const SDL_Surface* target);
// Locks `texture` for reading; false when it is not ARGB8888 and streaming.
// Unlock with SDL_UnlockTexture.
bool lockTexels(SDL_Texture* texture, Texels& texels);

// x / 255 for x up to 255 * 255, without a division.
inline Uint32 div255(Uint32 x) { return (x + 1 + (x >> 8)) >> 8; }

// A texel (ARGB, straight alpha) times a tint colour. A white tint (a
// fade) scales only the alpha: x * 255 / 255 gives x back exactly.
inline Uint32 tintTexel(Uint32 t, Uint32 r, Uint32 g, Uint32 b, Uint32 a) {
    const Uint32 alpha = div255((t >> 24) * a) << 24;
    if ((r & g & b) == 255) return alpha | (t & 0xFFFFFFu);
    return alpha | div255(((t >> 16) & 255) * r) << 16 | div255(((t >> 8) & 255) * g) << 8 | div255((t & 255) * b);
}

// The source (straight, not premultiplied, alpha) over the pixel `d`.
inline Uint32 blendOver(Uint32 d, Uint32 sa, Uint32 sr, Uint32 sg, Uint32 sb) {
    const Uint32 keep = 255 - sa;
    return ((sa + div255((d >> 24) * keep)) << 24) | (div255(sr * sa + ((d >> 16) & 255) * keep) << 16) |
           (div255(sg * sa + ((d >> 8) & 255) * keep) << 8) | div255(sb * sa + (d & 255) * keep);
}

// The same for a texel `t` (ARGB, straight alpha) over `d`, two channels to
// a multiply (each of the 16-bit halves holds one), which is several times
// quicker a pixel; the result is exactly blendOver's.
inline Uint32 blendTexelOver(Uint32 d, Uint32 t) {
    const Uint32 a = t >> 24, keep = 255 - a;
    auto div255Pairs = [](Uint32 x) { return ((x + 0x00010001u + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu; };
    const Uint32 rb = div255Pairs((t & 0x00FF00FFu) * a + (d & 0x00FF00FFu) * keep);
    // Alpha and green: the source's alpha stands for 255 (a + dA * keep / 255).
    const Uint32 ag = div255Pairs((0x00FF0000u | ((t >> 8) & 0xFFu)) * a + ((d >> 8) & 0x00FF00FFu) * keep);
    return (ag << 8) | rb;
}

// A row of texels (in order) over a row of pixels, as blendTexelOver does
// pixel by pixel.
void blendRowOver(Uint32* row, const Uint32* texels, int count);

// A row of texels tinted in place, as tintTexel does each (a fade, a white
// tint, goes four texels at a time).
void tintRow(Uint32* texels, int count, Uint32 r, Uint32 g, Uint32 b, Uint32 a);

}  // namespace engine
