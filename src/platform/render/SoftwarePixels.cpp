#include "platform/render/SoftwarePixels.h"

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {

bool writableTarget(const SDL_Surface* target) {
    if (!target || target->format->BytesPerPixel != 4) return false;
    const Uint32 format = target->format->format;
    return format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888;
}

bool lockTexels(SDL_Texture* texture, Texels& texels) {
    Uint32 format;
    int access;
    if (SDL_QueryTexture(texture, &format, &access, &texels.width, &texels.height) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING)
        return false;
    void* pixels;
    if (SDL_LockTexture(texture, nullptr, &pixels, &texels.pitch) != 0) return false;
    texels.pixels = static_cast<const Uint8*>(pixels);
    return true;
}

void blendRowOver(Uint32* row, const Uint32* texels, int count) {
    int x = 0;
#ifdef __SSE2__
    // Two pixels at a time, each channel widened to 16 bits: the same sums
    // and the same division by 255 as blendTexelOver.
    const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255), one = _mm_set1_epi16(1);
    const __m128i alphaLane = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);  // the source's alpha counts as 255
    const __m128i alphaMask = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i opaque = _mm_set1_epi32(255);
    for (; x + 4 <= count; x += 4) {
        const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + x));
        // Four clear texels leave the row as it is, four opaque ones replace
        // it (what the sums below give, without working them out): most of a
        // turned sprite's box is one or the other.
        const __m128i alphas = _mm_srli_epi32(t, 24);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, zero)) == 0xFFFF) continue;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, opaque)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), t);
            continue;
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        auto half = [&](__m128i t16, __m128i d16) {
            // Each pixel's alpha in all four of its lanes.
            __m128i a = _mm_shufflelo_epi16(t16, _MM_SHUFFLE(3, 3, 3, 3));
            a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
            const __m128i keep = _mm_sub_epi16(full, a);
            const __m128i src = _mm_or_si128(_mm_andnot_si128(alphaMask, t16), alphaLane);
            __m128i sum = _mm_add_epi16(_mm_mullo_epi16(src, a), _mm_mullo_epi16(d16, keep));
            sum = _mm_add_epi16(_mm_add_epi16(sum, one), _mm_srli_epi16(sum, 8));
            return _mm_srli_epi16(sum, 8);
        };
        const __m128i lo = half(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(d, zero));
        const __m128i hi = half(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; x < count; ++x) row[x] = blendTexelOver(row[x], texels[x]);
}

void tintRow(Uint32* texels, int count, Uint32 r, Uint32 g, Uint32 b, Uint32 a) {
    int x = 0;
#ifdef __SSE2__
    if ((r & g & b) == 255) {
        // Alpha times the fade fits 16 bits: the low half of each lane multiplies alone.
        const __m128i fade = _mm_set1_epi32(static_cast<int>(a)), one = _mm_set1_epi32(1);
        const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
        for (; x + 4 <= count; x += 4) {
            const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + x));
            const __m128i product = _mm_mullo_epi16(_mm_srli_epi32(t, 24), fade);
            const __m128i alpha = _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(product, one), _mm_srli_epi32(product, 8)), 8);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(texels + x),
                             _mm_or_si128(_mm_and_si128(t, colour), _mm_slli_epi32(alpha, 24)));
        }
    }
#endif
    for (; x < count; ++x) texels[x] = tintTexel(texels[x], r, g, b, a);
}

}  // namespace engine
