#pragma once
// A texture drawn through a movable window: uvRect picks the part of the
// texture shown, in texture fractions. Values past 1 repeat the texture, so a
// reel scrolls by moving uvRect.min.
#include <string>

#include "platform/render/SpriteCache.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

class RawImage : public Graphic {
public:
    std::string texture;  // a sprite name
    UiRect uvRect{{0, 0}, {1, 1}};

    SpriteMemo spriteMemo;  // the drawing's, see SpriteMemo
};

}  // namespace engine
