/*
 * Draws a finished layout into one ARGB surface, run by run. rasterizeText places each run from
 * its line's alignment and the shared baseline, renders it in white and passes it to
 * mergeCoverage, which clips it to the image and keeps only its alpha. Sized runs fetch their font
 * again by name and size, so they do not depend on the size the font was left at.
 */
#include "platform/ui/text/TextRaster.h"

#include <algorithm>

#include "platform/ui/text/FontLibrary.h"

namespace engine {

namespace {

long g_rasterizations = 0;

// Lays `src` (a white run) into `dst` keeping the stronger coverage where
// neighbouring runs overlap; plain alpha blending would darken the edges.
void mergeCoverage(SDL_Surface* dst, SDL_Surface* src, int x0, int y0) {
    // Either src itself or a converted copy. Only the copy is freed here; src stays with the
    // caller.
    SDL_Surface* run = src;
    if (src->format->format != SDL_PIXELFORMAT_ARGB8888) {
        run = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!run) return;
    }
    SDL_LockSurface(run);
    SDL_LockSurface(dst);
    // Clips to the image: with y0 = -3 the first three rows of the run are skipped.
    for (int y = std::max(0, -y0); y < run->h && y + y0 < dst->h; ++y) {
        auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(run->pixels) + y * run->pitch);
        auto* to = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (y + y0) * dst->pitch);
        for (int x = std::max(0, -x0); x < run->w && x + x0 < dst->w; ++x) {
            // Alpha is the top byte, so 200 over 120 stays 200.
            Uint32 a = std::max(from[x] >> 24, to[x + x0] >> 24);
            to[x + x0] = (a << 24) | 0x00FFFFFFu;
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(run);
    if (run != src) SDL_FreeSurface(run);
}

}  // namespace

std::unique_ptr<TextImage> rasterizeText(const TextLayout& layout, int horizontalAlign) {
    if (!layout.ok || layout.width <= 0 || layout.height <= 0) return nullptr;
    ++g_rasterizations;
    auto image = std::make_unique<TextImage>();
    image->width = layout.width;
    image->height = layout.height;
    image->surface = SDL_CreateRGBSurfaceWithFormat(0, layout.width, layout.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!image->surface) return nullptr;
    // White with alpha 0: mergeCoverage compares with the alpha already in the image, so it has to
    // start from zero.
    SDL_FillRect(image->surface, nullptr, 0x00FFFFFFu);

    const SDL_Color white{255, 255, 255, 255};
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        // With 80 spare pixels the alignments 0, 1 and 2 give 0, 40 and 80.
        int lineX = (layout.width - line.width) * horizontalAlign / 2;
        int lineTop = static_cast<int>(i) * layout.lineHeight;
        for (const TextRun& run : line.runs) {
            // The font at the run's size again: another label may have sized it since.
            TTF_Font* font = run.size > 0 ? FontLibrary::instance().font(run.fontName, run.size) : run.font;
            if (!font) continue;
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, run.utf8.c_str(), white);
            if (!glyphs) continue;
            // All runs share the line's baseline.
            int y = lineTop + layout.ascent - TTF_FontAscent(font);
            // A layout ascent of 30 and a font ascent of 24 put this run 6 pixels below the line's
            // top.
            mergeCoverage(image->surface, glyphs, lineX + run.x, y);
            SDL_FreeSurface(glyphs);
        }
    }
    return image;
}

long textRasterizations() { return g_rasterizations; }

}  // namespace engine
