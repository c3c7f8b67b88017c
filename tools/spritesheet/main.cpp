// spritesheet — renders every SVG sprite of a folder into one contact-sheet PNG.
//
// Each sprite is loaded exactly as the game loads it (IMG_LoadSizedSVG_RW, aspect kept) and
// placed in a grid cell over a neutral checker, so transparency, edges and proportions show.
// The tool also flags what the game's SVG loader would silently get wrong: elements it does not
// support, a missing viewBox, a file that fails to load or renders fully transparent.
// It uses software surfaces only, so it runs without a display.
//
//   spritesheet [--size N] [--columns N] [--only PREFIX] SPRITE_DIR OUT.png
//
// Prints "index row col name width x height" for every cell, then the problems found.
// Exit status: 0 when every sprite loaded cleanly, 1 when any problem was found, 2 on bad usage.

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Options {
    int cellSize = 96;
    int columns = 12;
    std::string only;  // keep only files whose name starts with this
    fs::path spriteDir;
    fs::path outFile;
};

struct Sprite {
    std::string name;
    SDL_Surface* surface = nullptr;
};

// Order "dice_2" before "dice_10": runs of digits compare by value.
bool naturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t i2 = i, j2 = j;
            while (i2 < a.size() && std::isdigit(static_cast<unsigned char>(a[i2]))) ++i2;
            while (j2 < b.size() && std::isdigit(static_cast<unsigned char>(b[j2]))) ++j2;
            unsigned long na = std::stoul(a.substr(i, i2 - i)), nb = std::stoul(b.substr(j, j2 - j));
            if (na != nb) return na < nb;
            i = i2;
            j = j2;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

bool parseArgs(int argc, char** argv, Options& opt) {
    std::vector<std::string> positional;
    for (int k = 1; k < argc; ++k) {
        std::string arg = argv[k];
        auto needValue = [&]() -> const char* { return k + 1 < argc ? argv[++k] : nullptr; };
        if (arg == "--size" || arg == "--columns" || arg == "--only") {
            const char* value = needValue();
            if (!value) return false;
            if (arg == "--size") opt.cellSize = std::atoi(value);
            else if (arg == "--columns") opt.columns = std::atoi(value);
            else opt.only = value;
        } else {
            positional.push_back(arg);
        }
    }
    if (positional.size() != 2 || opt.cellSize < 8 || opt.columns < 1) return false;
    opt.spriteDir = positional[0];
    opt.outFile = positional[1];
    return true;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's SVG loader ignores these; a sprite using them looks different in game than in a browser.
void checkSupportedSubset(const std::string& name, const std::string& text, std::vector<std::string>& problems) {
    static const char* unsupported[] = {"<text", "<use", "<filter", "<mask", "<clipPath", "<pattern",
                                        "<style", "<image", "<symbol", "<foreignObject", "<tspan"};
    for (const char* tag : unsupported)
        if (text.find(tag) != std::string::npos)
            problems.push_back(name + ": uses unsupported element " + std::string(tag + 1));
    if (text.find("viewBox") == std::string::npos) problems.push_back(name + ": has no viewBox");
}

bool isFullyTransparent(SDL_Surface* s) {
    SDL_LockSurface(s);
    bool empty = true;
    for (int y = 0; y < s->h && empty; ++y) {
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint32 pixel = 0;
            SDL_memcpy(&pixel, row + x * 4, 4);
            Uint8 r, g, b, a;
            SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
            if (a != 0) {
                empty = false;
                break;
            }
        }
    }
    SDL_UnlockSurface(s);
    return empty;
}

std::vector<Sprite> loadSprites(const Options& opt, std::vector<std::string>& problems) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(opt.spriteDir)) {
        const fs::path& p = entry.path();
        if (p.extension() != ".svg") continue;
        if (!opt.only.empty() && p.filename().string().rfind(opt.only, 0) != 0) continue;
        files.push_back(p);
    }
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return naturalLess(a.filename().string(), b.filename().string()); });

    std::vector<Sprite> sprites;
    for (const fs::path& path : files) {
        std::string name = path.filename().string();
        std::string text = readFile(path);
        checkSupportedSubset(name, text, problems);
        SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
        SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, opt.cellSize, opt.cellSize);
        SDL_RWclose(rw);
        if (!surface) {
            problems.push_back(name + ": failed to load: " + IMG_GetError());
            continue;
        }
        if (isFullyTransparent(surface)) problems.push_back(name + ": renders fully transparent");
        sprites.push_back({name, surface});
    }
    return sprites;
}

void fillChecker(SDL_Surface* sheet, const SDL_Rect& cell) {
    const int square = 8;
    const Uint32 light = SDL_MapRGB(sheet->format, 200, 200, 204);
    const Uint32 dark = SDL_MapRGB(sheet->format, 168, 168, 174);
    for (int y = 0; y < cell.h; y += square)
        for (int x = 0; x < cell.w; x += square) {
            SDL_Rect r{cell.x + x, cell.y + y, std::min(square, cell.w - x), std::min(square, cell.h - y)};
            SDL_FillRect(sheet, &r, ((x / square + y / square) % 2) ? dark : light);
        }
}

SDL_Surface* composeSheet(const Options& opt, const std::vector<Sprite>& sprites) {
    const int gutter = 4;
    const int pitch = opt.cellSize + gutter;
    const int count = static_cast<int>(sprites.size());
    const int columns = std::max(1, std::min(opt.columns, count));
    const int rows = std::max(1, (count + columns - 1) / columns);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, gutter + columns * pitch, gutter + rows * pitch, 32,
                                                        SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return nullptr;
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 60, 60, 66));
    for (int k = 0; k < count; ++k) {
        const int row = k / columns, col = k % columns;
        SDL_Rect cell{gutter + col * pitch, gutter + row * pitch, opt.cellSize, opt.cellSize};
        fillChecker(sheet, cell);
        SDL_Surface* s = sprites[k].surface;
        SDL_Rect at{cell.x + (cell.w - s->w) / 2, cell.y + (cell.h - s->h) / 2, s->w, s->h};
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(s, nullptr, sheet, &at);
        std::printf("%3d r%-2d c%-2d %-28s %dx%d\n", k, row, col, sprites[k].name.c_str(), s->w, s->h);
    }
    return sheet;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parseArgs(argc, argv, opt)) {
        std::fprintf(stderr, "usage: spritesheet [--size N] [--columns N] [--only PREFIX] SPRITE_DIR OUT.png\n");
        return 2;
    }
    if (!fs::is_directory(opt.spriteDir)) {
        std::fprintf(stderr, "spritesheet: %s is not a folder\n", opt.spriteDir.string().c_str());
        return 2;
    }
    if (SDL_Init(0) != 0) {
        std::fprintf(stderr, "spritesheet: SDL_Init failed: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<std::string> problems;
    std::vector<Sprite> sprites = loadSprites(opt, problems);
    SDL_Surface* sheet = composeSheet(opt, sprites);
    int status = 0;
    if (!sheet || IMG_SavePNG(sheet, opt.outFile.string().c_str()) != 0) {
        std::fprintf(stderr, "spritesheet: cannot write %s: %s\n", opt.outFile.string().c_str(), SDL_GetError());
        status = 1;
    }
    for (const std::string& p : problems) std::fprintf(stderr, "problem: %s\n", p.c_str());
    std::printf("%zu sprites, %zu problems -> %s\n", sprites.size(), problems.size(), opt.outFile.string().c_str());
    for (Sprite& s : sprites) SDL_FreeSurface(s.surface);
    if (sheet) SDL_FreeSurface(sheet);
    SDL_Quit();
    return (status != 0 || !problems.empty()) ? 1 : 0;
}
