#pragma once
// A picture drawn scaled as an upright rectangle (a spark shrinking, a ball
// pulsing), filtered straight into a software target's pixels. SDL's
// software renderer draws such a quad as a scaled copy: it stretches the
// picture into a surface it makes for the call, then blends that in, which
// costs more than filling the few pixels a small spark covers. This does
// what it does, pixel by pixel: the rectangle placed where SDL places it,
// each pixel filtered from the four texels around its centre, tinted by the
// quad's colour and blended by alpha.
#include <SDL.h>

namespace engine {

// Whether `quad` (with its `indices`) is an upright rectangle that shows a
// rectangle of its texture the right way round, in one colour: what
// stretchQuad draws.
bool stretchesAsQuad(const SDL_Vertex* quad, int vertexCount, const int* indices, int indexCount);

// Draws such a quad of `texture` (ARGB8888, streaming) inside `clip` (target
// pixels) and returns true; false, drawing nothing, when the formats do not
// suit and the caller draws the usual way. Drawn in parts (one clip at a
// time), it comes out as drawn whole.
bool stretchQuad(SDL_Surface* target, SDL_Texture* texture, const SDL_Vertex* quad, const SDL_Rect& clip, bool blend);

}  // namespace engine
