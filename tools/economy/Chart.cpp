/*
 * Draws the career into an image in memory with SDL and saves it as a PNG, without opening a
 * window. drawChart sets up the Canvas, stacks three balance panels from the top down, then places
 * the three band tables side by side below them. Panels and tables share the Canvas for all
 * drawing, and ready() has to hold before the first call. Positions are fixed pixel sums, so a
 * change to one size shifts or crowds what lies below.
 */
#include "Chart.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

#include "locale/Money.h"
#include "platform/storage/Resources.h"

namespace economy {

namespace {

// The height has to hold the longest table. Tables start at y 1000, and the ninth row of the
// dollar table is written at 1000 + 58 + 8 * 22 = 1234.
constexpr int kWidth = 1200, kHeight = 1320;
constexpr int kLeft = 120, kRight = 40, kPanelHeight = 230, kPanelGap = 70, kTop = 80;

struct Colour { Uint8 r, g, b; };
constexpr Colour kInk{40, 44, 60}, kGrid{218, 222, 232}, kCap{214, 56, 56};

// The cap sets both the vertical scale and the dashed line; value picks one balance out of an
// entry and label turns amounts into text.
struct Panel {
    const char* title;
    double cap;
    Colour colour;
    std::function<double(const Balances&)> value;
    std::function<std::string(double)> label;
};

// Owns the surface, renderer and fonts. Each pointer stays null when its step fails, which ready()
// reports and the destructor allows for.
class Canvas {
public:
    Canvas() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (TTF_Init() == 0) {
            const std::string regular = engine::Resources::fontFile("NotoSans-Regular");
            const std::string bold = engine::Resources::fontFile("NotoSans-Bold");
            text_ = TTF_OpenFont(regular.c_str(), 17);
            // The regular font stands in for the heading when no bold file is found.
            heading_ = TTF_OpenFont((bold.empty() ? regular : bold).c_str(), 24);
        }
    }
    // Fonts have to be closed before TTF_Quit, and the renderer goes before the surface it draws
    // into.
    ~Canvas() {
        if (text_) TTF_CloseFont(text_);
        if (heading_) TTF_CloseFont(heading_);
        TTF_Quit();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    // The surface needs no test of its own, since the renderer is only created from an existing
    // one.
    bool ready() const { return renderer_ && text_ && heading_; }

    void clear() {
        colour({250, 250, 253});
        SDL_RenderClear(renderer_);
    }
    void colour(Colour c) { SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255); }
    void line(int x0, int y0, int x1, int y1, Colour c, int width = 1) {
        colour(c);
        // Thickness comes from repeating the line one pixel lower each time, so width 3 on a level
        // line covers y to y + 2.
        for (int d = 0; d < width; ++d) SDL_RenderDrawLine(renderer_, x0, y0 + d, x1, y1 + d);
    }
    void dashed(int x0, int x1, int y, Colour c) {
        // A dash starts every 14 pixels and reaches 8 to the right. The last is cut at x1: between
        // 120 and 1160 it starts at 1156 and stops at 1160.
        for (int x = x0; x < x1; x += 14) line(x, y, std::min(x + 8, x1), y, c, 2);
    }
    // Text with its top left at (x, y); right-aligned when `right`.
    void write(const std::string& s, int x, int y, Colour c, bool big = false, bool right = false) {
        // Text that can't be rendered is left out and the rest of the chart goes on.
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(big ? heading_ : text_, s.c_str(), {c.r, c.g, c.b, 255});
        if (!rendered) return;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, rendered);
        SDL_Rect at{right ? x - rendered->w : x, y, rendered->w, rendered->h};
        SDL_RenderCopy(renderer_, texture, nullptr, &at);
        SDL_DestroyTexture(texture);
        SDL_FreeSurface(rendered);
    }
    bool save(const std::string& path) {
        // Carries out drawing commands still queued in the renderer, so the surface is complete
        // when it is saved.
        SDL_RenderPresent(renderer_);
        return IMG_SavePNG(surface_, path.c_str()) == 0;
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    TTF_Font* text_ = nullptr;
    TTF_Font* heading_ = nullptr;
};

// Drops the fraction and sets commas from the right, so an insertion never shifts the places still
// to come. 1234567 becomes 1234,567 and then 1,234,567; 123 has no place above 0 and stays as it
// is.
std::string grouped(double v) {
    std::string digits = std::to_string(static_cast<long long>(v));
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<size_t>(at), ",");
    return digits;
}

std::string oneDecimal(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

// The career must not be empty, since its length divides every horizontal position; drawChart
// checks that first.
void drawPanel(Canvas& c, const Panel& p, const std::vector<Balances>& career, int top) {
    const int levels = static_cast<int>(career.size());
    const int plotW = kWidth - kLeft - kRight;
    const double yMax = p.cap * 1.08;
    auto xOf = [&](double level) { return kLeft + static_cast<int>(level / levels * plotW); };
    // Pixel rows count downwards, so the height of a value is taken off the bottom edge.
    auto yOf = [&](double v) { return top + kPanelHeight - static_cast<int>(v / yMax * kPanelHeight); };

    c.write(p.title, kLeft, top - 40, kInk, true);
    for (int k = 0; k <= 4; ++k) {
        const double v = p.cap * k / 4;
        c.line(kLeft, yOf(v), kLeft + plotW, yOf(v), kGrid);
        c.write(p.label(v), kLeft - 10, yOf(v) - 11, kInk, false, true);
    }
    // Long careers get a mark every 250 levels, shorter ones about eight: 105 levels give a step
    // of 13. Below 8 levels the division yields 0, and the minimum of 1 keeps the loop moving.
    const int step = levels >= 1000 ? 250 : std::max(1, levels / 8);
    for (int level = 0; level <= levels; level += step) {
        c.line(xOf(level), top, xOf(level), top + kPanelHeight, kGrid);
        c.write(std::to_string(level), xOf(level) - 12, top + kPanelHeight + 6, kInk);
    }
    c.dashed(kLeft, kLeft + plotW, yOf(p.cap), kCap);
    c.write("cap " + p.label(p.cap), kLeft + plotW, yOf(p.cap) - 26, kCap, false, true);
    double last = 0;
    // The curve starts from an empty balance at level 0, because the first entry already holds the
    // state after level 1.
    int px = xOf(0), py = yOf(0);
    for (const Balances& b : career) {
        last = p.value(b);
        const int x = xOf(b.level), y = yOf(last);
        c.line(px, py, x, y, p.colour, 3);
        px = x;
        py = y;
    }
    c.write("after level " + std::to_string(levels) + ": " + p.label(last), kLeft + plotW - 10, top + kPanelHeight - 34,
            p.colour, false, true);
    // The axes come last so that grid and curve don't cover them.
    c.line(kLeft, top + kPanelHeight, kLeft + plotW, top + kPanelHeight, kInk);
    c.line(kLeft, top, kLeft, top + kPanelHeight, kInk);
}

template <size_t N>
void drawBands(Canvas& c, const char* name, const std::array<BandDraws, N>& bands,
               const std::function<std::string(double)>& amount, int x, int y) {
    c.write(name, x, y, kInk, true);
    // These are right edges, as every cell is written right-aligned.
    const int columns[] = {x + 40, x + 150, x + 225, x + 320};
    const char* headings[] = {"band", "from level", "draws", "mean"};
    for (int k = 0; k < 4; ++k) c.write(headings[k], columns[k], y + 34, kInk, false, true);
    for (size_t k = 0; k < N; ++k) {
        const BandDraws& b = bands[k];
        // A band without draws shows a dash, which also avoids dividing by zero.
        const std::string mean = b.draws ? amount(b.paid / static_cast<double>(b.draws)) : "-";
        const std::string from = b.firstLevel ? std::to_string(b.firstLevel) : "-";
        const int row = y + 58 + static_cast<int>(k) * 22;
        c.write(std::to_string(k), columns[0], row, kInk, false, true);
        c.write(from, columns[1], row, kInk, false, true);
        c.write(std::to_string(b.draws), columns[2], row, kInk, false, true);
        c.write(mean, columns[3], row, kInk, false, true);
    }
}

}  // namespace

bool drawChart(const CareerResult& career, const std::string& pngPath, std::string& error) {
    if (career.afterLevel.empty()) {
        error = "no level was played";
        return false;
    }
    Canvas c;
    if (!c.ready()) {
        // Either library may be the one that failed, so both messages are joined.
        error = std::string("cannot draw: ") + SDL_GetError() + " " + TTF_GetError();
        return false;
    }
    c.clear();
    c.write("Balances over a career of " + std::to_string(career.afterLevel.size()) +
                " levels (every pickup collected, cash economy on)",
            kLeft, 22, kInk, true);
    // The caps only shape the picture. Values are not clipped to them, so a balance above its cap
    // would show as a curve above the dashed line.
    const Panel panels[] = {
        {"Dollars", 300, {38, 150, 80}, [](const Balances& b) { return b.dollars; },
         [](double v) { return hexpop::dollarText(v); }},
        {"Coins", 3'000'000, {214, 150, 20}, [](const Balances& b) { return b.coins; }, grouped},
        {"Gift-card value", 1000, {200, 60, 150}, [](const Balances& b) { return b.giftCard; }, oneDecimal},
    };
    // Each panel moves the next one down by 300, giving tops at 120, 420 and 720.
    int top = kTop + 40;
    for (const Panel& p : panels) {
        drawPanel(c, p, career.afterLevel, top);
        top += kPanelHeight + kPanelGap;
    }
    top -= 20;
    // The tables begin at x 60, 450 and 840, and their last column ends 320 further right, so the
    // columns of one stop before the next table starts.
    drawBands(c, "Dollar draws per band", career.dollarBands, [](double v) { return hexpop::dollarText(v); }, kLeft - 60,
              top);
    drawBands(c, "Coin draws per band", career.coinBands, [](double v) { return grouped(v); }, kLeft + 330, top);
    drawBands(c, "Gift-card draws per band", career.giftCardBands, oneDecimal, kLeft + 720, top);
    if (!c.save(pngPath)) {
        error = std::string("cannot write ") + pngPath + ": " + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace economy
