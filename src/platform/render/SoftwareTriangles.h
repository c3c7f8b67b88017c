#pragma once
// Triangles filled straight into a software target's pixels. SDL's software
// renderer fills triangles at 5-20 ns a pixel of each one's bounding box plus
// some 12 us a triangle (a 50 x 50 sprite turned a little: ~70 us; the aim
// line, a strip of forty triangles across the board: ~0.5 ms); this fills
// only the pixels inside, one span a row, with the colour and the texture
// position interpolated across the triangle and the nearest texel sampled,
// as SDL samples triangles. Upright rectangles are left to SDL, whose copies
// and fills are fast.
#include <SDL.h>

namespace engine {

// True for geometry SDL would fill as triangles: none of them has an upright
// corner (which could make it half of a rectangle SDL copies instead).
bool fillsAsTriangles(const SDL_Vertex* vertices, const int* indices, int indexCount);

// Fills the triangles into `target` (32-bit XRGB/ARGB) inside `clip`, from
// `texture` (ARGB8888, streaming, so its pixels can be read) or, without one,
// in the vertices' colours. `blend` mixes by alpha, otherwise pixels are
// replaced. False, drawing nothing, when the formats do not suit; the caller
// then draws the usual way.
bool fillTriangles(SDL_Surface* target, SDL_Texture* texture, const SDL_Vertex* vertices, const int* indices,
                   int indexCount, const SDL_Rect& clip, bool blend);

}  // namespace engine
