/*
 * Draws the difficulty of a run of levels as a PNG: the median share of moves left, the band from
 * lowest to highest, and marks for the breather levels. One Canvas holds the SDL handles and maps
 * levels and shares to pixels for all the drawing steps. These run from back to front, since later
 * shapes cover earlier ones. Shapes are queued in a software renderer while text is copied
 * straight onto its surface, so the queue has to be flushed before text is drawn and before the
 * file is saved.
 */
#include "DifficultyChart.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>

#include "platform/storage/Resources.h"

namespace botlevels {

namespace {

constexpr int kWidth = 1400, kHeight = 640;
// Margins around the plot, which leaves 1400 - 90 - 30 = 1280 by 640 - 70 - 70 = 500 pixels for
// the data. Labels and legend stand in the margins.
constexpr int kLeft = 90, kRight = 30, kTop = 70, kBottom = 70;
constexpr SDL_Color kInk{40, 40, 48, 255};
constexpr SDL_Color kGrid{218, 218, 224, 255};
constexpr SDL_Color kMedian{30, 90, 200, 255};
// The median's blue at low opacity, so the bands and the grid show through.
constexpr SDL_Color kSpread{30, 90, 200, 60};
constexpr SDL_Color kBreather{230, 120, 20, 255};

// Owns its four handles and frees those that were created, so an early return needs no clean-up.
// Pass it by reference: a copy would free them a second time.
struct Canvas {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    TTF_Font* font = nullptr;
    TTF_Font* title = nullptr;
    int firstLevel = 1, lastLevel = 1;
    ~Canvas() {
        if (font) TTF_CloseFont(font);
        if (title) TTF_CloseFont(title);
        // The renderer draws into the surface, so it has to go first.
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
    float x(double level) const {
        // At least 1, so a chart of a single level does not divide by zero. With levels 1 to 100,
        // level 1 lands at x 90 and level 100 at 1370.
        const double span = std::max(1, lastLevel - firstLevel);
        return static_cast<float>(kLeft + (level - firstLevel) / span * (kWidth - kLeft - kRight));
    }
    float y(double fraction) const {
        // Pixels count downwards, so the share is turned over: 1 is at y 70, 0.25 at 445 and 0 at
        // 570. Shares outside 0 to 1 are held at the edge of the plot.
        return static_cast<float>(kTop + (1 - std::clamp(fraction, 0.0, 1.0)) * (kHeight - kTop - kBottom));
    }
    void colour(SDL_Color c) { SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a); }
    // Text anchored at (px, py): align 0 left, 1 centre, 2 right.
    void text(const std::string& s, float px, float py, int align, TTF_Font* f, SDL_Color c) {
        // Without a font the label is left out and the chart is still drawn.
        if (!f || s.empty()) return;
        SDL_RenderFlush(renderer);  // the shapes drawn so far lie under the text
        SDL_Surface* t = TTF_RenderUTF8_Blended(f, s.c_str(), c);
        if (!t) return;
        // For a text 40 wide at px 100 the left edge is 100, 80 or 60 for align 0, 1 or 2. py is
        // the middle of its height.
        SDL_Rect at{static_cast<int>(px) - (align == 1 ? t->w / 2 : align == 2 ? t->w : 0),
                    static_cast<int>(py) - t->h / 2, t->w, t->h};
        SDL_BlitSurface(t, nullptr, surface, &at);
        SDL_FreeSurface(t);
    }
};

void shadeBands(Canvas& c) {
    bool shaded = false;
    for (const auto& band : designBands()) {
        // Half a level on either side makes neighbouring bands meet between two levels: a band 1
        // to 10 runs from 0.5 to 10.5, and the next starts there. Every second band is shaded,
        // beginning with the second.
        const float left = c.x(band.first - 0.5), right = c.x(band.last + 0.5);
        if (shaded) {
            c.colour({244, 244, 248, 255});
            SDL_FRect r{left, static_cast<float>(kTop), right - left, static_cast<float>(kHeight - kTop - kBottom)};
            SDL_RenderFillRectF(c.renderer, &r);
        }
        shaded = !shaded;
        c.text(std::to_string(band.first) + "–" + std::to_string(band.last), (left + right) / 2, kTop - 14, 1, c.font,
               {110, 110, 120, 255});
    }
}

void drawGrid(Canvas& c) {
    for (int p = 0; p <= 100; p += 25) {
        const float py = c.y(p / 100.0);
        c.colour(kGrid);
        SDL_RenderDrawLineF(c.renderer, kLeft, py, kWidth - kRight, py);
        c.text(std::to_string(p) + " %", kLeft - 10, py, 2, c.font, kInk);
    }
    for (int level = 10; level <= c.lastLevel; level += 10)
        c.text(std::to_string(level), c.x(level), kHeight - kBottom + 16, 1, c.font, kInk);
    // The loop above starts at 10, so the label for level 1 is added here.
    c.text("1", c.x(1), kHeight - kBottom + 16, 1, c.font, kInk);
    // The axes come after the grid so that the dark line covers the pale one at 0 %.
    c.colour(kInk);
    SDL_RenderDrawLineF(c.renderer, kLeft, kHeight - kBottom, kWidth - kRight, kHeight - kBottom);
    SDL_RenderDrawLineF(c.renderer, kLeft, kTop, kLeft, kHeight - kBottom);
}

// Fills the area between the highest and lowest shares. Each pair of neighbouring levels makes a
// four-sided piece, split along one diagonal into two triangles, so n levels give (n - 1) * 6
// vertices and a single level gives none.
void drawSpread(Canvas& c, const std::vector<LevelDifficulty>& levels) {
    std::vector<SDL_Vertex> triangles;
    auto vertex = [&](float px, float py) {
        triangles.push_back({{px, py}, kSpread, {0, 0}});
    };
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list.
    for (size_t i = 0; i + 1 < levels.size(); ++i) {
        const auto& a = levels[i];
        const auto& b = levels[i + 1];
        const float ax = c.x(a.level), bx = c.x(b.level);
        vertex(ax, c.y(a.highestLeft)), vertex(bx, c.y(b.highestLeft)), vertex(bx, c.y(b.lowestLeft));
        vertex(ax, c.y(a.highestLeft)), vertex(bx, c.y(b.lowestLeft)), vertex(ax, c.y(a.lowestLeft));
    }
    // Without blending the opacity of kSpread would be ignored and the band would hide the grid.
    // The mode stays on, and the band in the legend relies on it.
    SDL_SetRenderDrawBlendMode(c.renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(c.renderer, nullptr, triangles.data(), static_cast<int>(triangles.size()), nullptr, 0);
}

void drawMedian(Canvas& c, const std::vector<LevelDifficulty>& levels) {
    c.colour(kMedian);
    for (size_t i = 0; i + 1 < levels.size(); ++i)
        for (float d = -1; d <= 1; d += 1)  // three pixels thick
            SDL_RenderDrawLineF(c.renderer, c.x(levels[i].level), c.y(levels[i].medianLeft) + d, c.x(levels[i + 1].level),
                                c.y(levels[i + 1].medianLeft) + d);
    // A second pass, so the dots lie on top of the lines from both sides. Starting 3 pixels before
    // the point centres the 7 pixel square on it.
    for (const auto& l : levels) {
        c.colour(l.breather ? kBreather : kMedian);
        SDL_FRect dot{c.x(l.level) - 3, c.y(l.medianLeft) - 3, 7, 7};
        SDL_RenderFillRectF(c.renderer, &dot);
    }
}

void drawLegend(Canvas& c, int seeds) {
    c.text("Moves left when the bot clears the board (share of the level's budget), " + std::to_string(seeds) +
               " seeds per level",
           kLeft, 22, 0, c.title, kInk);
    // Places the key in the bottom margin, at x 950 and y 616, below the level numbers. The
    // offsets that follow are fixed, so a longer label needs the later ones moved.
    const float lx = kWidth - kRight - 420, ly = kHeight - 24;
    c.colour(kMedian);
    SDL_FRect line{lx, ly - 1, 30, 3};
    SDL_RenderFillRectF(c.renderer, &line);
    c.text("median", lx + 38, ly, 0, c.font, kInk);
    c.colour(kSpread);
    SDL_FRect band{lx + 110, ly - 8, 30, 16};
    SDL_RenderFillRectF(c.renderer, &band);
    c.text("lowest to highest", lx + 148, ly, 0, c.font, kInk);
    c.colour(kBreather);
    SDL_FRect dot{lx + 300, ly - 3, 7, 7};
    SDL_RenderFillRectF(c.renderer, &dot);
    c.text("breather", lx + 314, ly, 0, c.font, kInk);
    c.text("level", kLeft + (kWidth - kLeft - kRight) / 2, kHeight - kBottom + 40, 1, c.font, kInk);
}

}  // namespace

// Returns false with the reason in `error`, which is left alone on success. The levels must be in
// ascending order: the first and last give the range of the x axis, and neighbours in the list are
// joined.
bool writeDifficultyChart(const std::vector<LevelDifficulty>& levels, int seeds, const std::string& pngFile,
                          std::string& error) {
    if (levels.empty()) {
        error = "no levels to draw";
        return false;
    }
    // SDL_ttf counts its starts, so it is started just when it is not running yet. It is left
    // running afterwards.
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        error = std::string("cannot start the font library: ") + TTF_GetError();
        return false;
    }
    Canvas c;
    c.firstLevel = levels.front().level;
    c.lastLevel = levels.back().level;
    c.surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGBA32);
    // Draws into memory, so no window is needed. A failed surface leaves the renderer null too,
    // and the one check below covers both.
    c.renderer = c.surface ? SDL_CreateSoftwareRenderer(c.surface) : nullptr;
    if (!c.renderer) {
        error = std::string("cannot draw: ") + SDL_GetError();
        return false;
    }
    const std::string regular = engine::Resources::fontFile("NotoSans-Regular");
    const std::string bold = engine::Resources::fontFile("NotoSans-Bold");
    // A font that is not found is no error; text() then skips its labels.
    c.font = regular.empty() ? nullptr : TTF_OpenFont(regular.c_str(), 15);
    c.title = bold.empty() ? nullptr : TTF_OpenFont(bold.c_str(), 19);
    c.colour({255, 255, 255, 255});
    SDL_RenderClear(c.renderer);
    shadeBands(c);
    drawGrid(c);
    drawSpread(c, levels);
    drawMedian(c, levels);
    drawLegend(c, seeds);
    // Shapes still waiting in the renderer must reach the surface before it is saved, or they
    // would be missing from the picture.
    SDL_RenderFlush(c.renderer);
    if (IMG_SavePNG(c.surface, pngFile.c_str()) != 0) {
        error = "cannot write " + pngFile + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace botlevels
