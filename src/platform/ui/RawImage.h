#pragma once
// A texture drawn through a movable window: uvRect picks the part of the
// texture shown, in texture fractions. Values past 1 repeat the texture, so a
// reel scrolls by moving uvRect.min.
#include <string>
#include <utility>

#include "platform/render/SpriteCache.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

class RawImage : public Graphic {
public:
    // A sprite name.
    const std::string& texture() const { return texture_; }
    void setTexture(std::string texture) { setDrawn(texture_, std::move(texture)); }
    UiRect uvRect() const { return uvRect_; }
    void setUvRect(UiRect uv) { setDrawn(uvRect_, uv); }

    SpriteMemo spriteMemo;  // the drawing's, see SpriteMemo

private:
    std::string texture_;
    UiRect uvRect_{{0, 0}, {1, 1}};
};

}  // namespace engine
