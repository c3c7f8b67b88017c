#include "platform/render/SvgRaster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <thread>
#include <vector>

#include "platform/render/SvgSizing.h"

namespace engine {

namespace {

// Below this many pixels a picture is rasterised in one piece: threads would cost more than they save.
constexpr long kBandedFrom = 256 * 256;
constexpr int kMinBandRows = 64;
constexpr unsigned kMaxBands = 4;  // each band parses the whole document again

SDL_Surface* rasteriseWhole(const std::string& document, int width, int height) {
    SDL_RWops* rw = SDL_RWFromConstMem(document.data(), static_cast<int>(document.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    return surface;
}

struct Band {
    std::string document;  // the band's rows as a document of their own
    int rows;
};

// The picture cut into `count` bands, or nullopt when the document cannot be cut.
std::optional<std::vector<Band>> cutIntoBands(const std::string& document, int width, int height, unsigned count) {
    std::vector<Band> bands;
    for (unsigned i = 0; i < count; ++i) {
        int first = static_cast<int>(static_cast<long>(height) * i / count);
        int next = static_cast<int>(static_cast<long>(height) * (i + 1) / count);
        auto part = svgRowsOf(document, width, height, first, next - first);
        if (!part) return std::nullopt;
        bands.push_back({std::move(*part), next - first});
    }
    return bands;
}

}  // namespace

SDL_Surface* rasteriseSvg(const std::string& document, int width, int height, unsigned threads) {
    if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
    unsigned count = std::min({threads, kMaxBands, static_cast<unsigned>(std::max(1, height / kMinBandRows))});
    auto bands = count > 1 && static_cast<long>(width) * height >= kBandedFrom
                     ? cutIntoBands(document, width, height, count)
                     : std::nullopt;
    if (!bands) return rasteriseWhole(svgStretchedTo(document, width, height), width, height);

    std::vector<SDL_Surface*> pieces(bands->size(), nullptr);
    auto rasteriseBand = [&](size_t i) { pieces[i] = rasteriseWhole((*bands)[i].document, width, (*bands)[i].rows); };
    std::vector<std::thread> workers;
    for (size_t i = 1; i < bands->size(); ++i) workers.emplace_back(rasteriseBand, i);
    rasteriseBand(0);
    for (auto& w : workers) w.join();

    SDL_Surface* whole = nullptr;
    bool complete = true;
    for (size_t i = 0; i < pieces.size(); ++i)
        complete = complete && pieces[i] && pieces[i]->w == width && pieces[i]->h == (*bands)[i].rows;
    if (complete) whole = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, pieces[0]->format->format);
    if (whole) {
        int row = 0;
        for (SDL_Surface* piece : pieces) {
            for (int y = 0; y < piece->h; ++y, ++row)
                std::memcpy(static_cast<Uint8*>(whole->pixels) + static_cast<size_t>(row) * whole->pitch,
                            static_cast<const Uint8*>(piece->pixels) + static_cast<size_t>(y) * piece->pitch,
                            static_cast<size_t>(width) * 4);
        }
    }
    for (SDL_Surface* piece : pieces) SDL_FreeSurface(piece);
    // A band that would not rasterise: the whole document in one piece says why.
    return whole ? whole : rasteriseWhole(svgStretchedTo(document, width, height), width, height);
}

}  // namespace engine
