#pragma once
// The natural size of a sprite, without a renderer: the size its SVG file
// declares (width/height, else the viewBox), or a PNG's pixel size. 100
// pixels of a sprite are 100 screen-layer units.
#include <map>
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace engine {

class SpriteSizes {
public:
    static SpriteSizes& instance();

    // nullopt when there is no such sprite or its size cannot be read.
    std::optional<Vec2> naturalSize(const std::string& name);

    // Forgets the sizes read so far (after the assets folder changed).
    void clear();

    // Parses the declared size of an SVG document's root element.
    static std::optional<Vec2> parseSvgSize(const std::string& document);

private:
    SpriteSizes() = default;
    std::map<std::string, std::optional<Vec2>> sizes_;
};

}  // namespace engine
