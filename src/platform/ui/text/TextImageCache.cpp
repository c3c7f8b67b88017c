/*
 * Keeps the image of the last text request and rasterises again only when the request differs. The
 * returned pointer belongs to the cache and lasts until a different request arrives.
 */
#include "platform/ui/text/TextImageCache.h"

namespace engine {

namespace {

TextLayout layoutFor(const TextRequest& r, int size) {
    return layoutText(r.text, TextStyle{r.font, size, r.lineSpacing}, r.wrapWidth);
}

bool fits(const TextLayout& layout, const TextRequest& r) {
    // Wrapped text is held to the height alone.
    return layout.height <= r.fitHeight && (r.wrapWidth > 0 || layout.width <= r.fitWidth);
}

TextLayout bestFitLayout(const TextRequest& r) {
    int lo = r.minSize, hi = r.fontSize;  // search the largest fitting size
    TextLayout best = layoutFor(r, lo);
    // Even the smallest size may not fit; it is used anyway.
    if (!fits(best, r)) return best;
    while (lo < hi) {
        // Rounds up so the range always shrinks: with lo 19 and hi 20, mid is 20, whereas 19 could
        // repeat forever.
        int mid = lo + (hi - lo + 1) / 2;
        TextLayout candidate = layoutFor(r, mid);
        if (fits(candidate, r)) {
            lo = mid;
            best = std::move(candidate);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

}  // namespace

TextImage* TextImageCache::get(const TextRequest& request) {
    if (valid_ && request == key_) return image_.get();
    key_ = request;
    valid_ = true;
    image_.reset();
    if (request.text.empty() || request.fontSize <= 0) return nullptr;
    bool bestFit = request.minSize > 0 && request.minSize < request.fontSize;
    TextLayout layout = bestFit ? bestFitLayout(request) : layoutFor(request, request.fontSize);
    image_ = rasterizeText(layout, request.horizontalAlign);
    return image_.get();
}

}  // namespace engine
