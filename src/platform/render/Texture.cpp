#include "platform/render/Texture.h"

#include <SDL.h>

namespace engine {

Texture::~Texture() {
    if (handle_) SDL_DestroyTexture(handle_);
}

}  // namespace engine
