#pragma once
// Rasterising an SVG document at exactly width x height (stretched to fill).
// A large picture (a full-screen background) is cut into bands of rows that
// are rasterised side by side on the machine's cores and joined: at start-up
// the backgrounds are most of the time to the first frame.
#include <SDL.h>

#include <string>

namespace engine {

// A new 32-bit RGBA surface, or nullptr (SDL_image's error set) when the
// document does not rasterise. `threads` 0 means one per core.
SDL_Surface* rasteriseSvg(const std::string& document, int width, int height, unsigned threads = 0);

}  // namespace engine
