#pragma once
// A sprite drawn at its own size on whole pixels, copied straight into a
// software target's pixels: one texel onto each pixel, tinted by the quad's
// colour and blended by alpha (or copied, for an opaque picture drawn
// unblended), mirrored where the quad's texture corners are. SDL's software
// renderer makes the same copy, but through its queue and a blit set up per
// call, and mirrored or tinted copies through its slowest paths; a window
// drawing only what changed makes many small copies a frame.
#include <SDL.h>

namespace engine {

// `quad`: four vertices of an upright rectangle on whole pixels whose texture
// corners span exactly its size in texels of `texture` (ARGB8888, streaming,
// so its pixels can be read), all of one colour. Draws inside `clip` (target
// pixels) and returns true; false, drawing nothing, when the quad or the
// formats do not suit and the caller draws the usual way.
bool blitQuad(SDL_Surface* target, SDL_Texture* texture, const SDL_Vertex* quad, const SDL_Rect& clip, bool blend);

}  // namespace engine
