#pragma once
// One label's rasterised image, kept while what it shows stays the same.
#include <memory>
#include <string>

#include "platform/ui/text/TextRaster.h"

namespace engine {

struct TextRequest {
    std::string text;
    std::string font;
    int fontSize = 0;
    int horizontalAlign = 0;  // 0 left, 1 centre, 2 right
    float lineSpacing = 1;
    int wrapWidth = 0;        // 0 = no wrapping
    // Best fit: the largest size from minSize to fontSize whose layout fits in
    // fitWidth x fitHeight. Off when minSize is 0.
    int minSize = 0;
    int fitWidth = 0, fitHeight = 0;

    bool operator==(const TextRequest&) const = default;
};

class TextImageCache {
public:
    // The image for `request`, built only when the request differs from the
    // last one; null when there is nothing to draw.
    TextImage* get(const TextRequest& request);

private:
    bool valid_ = false;
    TextRequest key_;
    std::unique_ptr<TextImage> image_;
};

}  // namespace engine
