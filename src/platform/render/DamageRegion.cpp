/*
 * Gathers changed rectangles as marks on a grid of square tiles laid over limit_, and gives them
 * back as rectangles that cover every marked tile. add rounds each rectangle outward to whole
 * tiles and widens the range of marked rows and columns, and rects scans only that range. It first
 * joins tiles into exact pieces, and falls back to one span per row when there are more than
 * kMaxRects of them.
 */
#include "platform/render/DamageRegion.h"

#include <algorithm>

#include "platform/render/DisplayList.h"

namespace engine {

// The division rounds up so that a partial tile at the right or bottom edge gets its own column or
// row. tiles_ is sized from columns_ and rows_, so those must stay declared before it.
DamageRegion::DamageRegion(SDL_Rect limit)
    : limit_(limit),
      columns_(std::max(0, (limit.w + kTile - 1) / kTile)),
      rows_(std::max(0, (limit.h + kTile - 1) / kTile)),
      tiles_(static_cast<size_t>(columns_) * static_cast<size_t>(rows_), 0) {}

bool DamageRegion::tileRange(const SDL_Rect& rect, int& c0, int& r0, int& c1, int& r1) const {
    const SDL_Rect r = intersectRect(rect, limit_);
    if (rectEmpty(r)) return false;
    c0 = (r.x - limit_.x) / kTile, r0 = (r.y - limit_.y) / kTile;
    // x + w is one past the last pixel, hence the -1: a rectangle ending exactly on a tile edge
    // does not mark the next tile. Clipping first keeps the values from going negative, where
    // integer division would round the wrong way.
    c1 = (r.x + r.w - 1 - limit_.x) / kTile, r1 = (r.y + r.h - 1 - limit_.y) / kTile;
    return true;
}

SDL_Rect DamageRegion::tileRect(int c0, int r0, int c1, int r1) const {
    const SDL_Rect r{limit_.x + c0 * kTile, limit_.y + r0 * kTile, (c1 - c0 + 1) * kTile, (r1 - r0 + 1) * kTile};
    // Tiles in the last column or row may stick out past the limit, so the result is cut back to
    // it.
    return intersectRect(r, limit_);
}

void DamageRegion::add(const SDL_Rect& rect) {
    int c0, r0, c1, r1;
    if (!tileRange(rect, c0, r0, c1, r1)) return;
    // A last row below the first one means nothing is marked yet, so the first rectangle sets the
    // range outright.
    if (lastRow_ < firstRow_) firstRow_ = r0, lastRow_ = r1, firstColumn_ = c0, lastColumn_ = c1;
    firstRow_ = std::min(firstRow_, r0), lastRow_ = std::max(lastRow_, r1);
    firstColumn_ = std::min(firstColumn_, c0), lastColumn_ = std::max(lastColumn_, c1);
    for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) {
            unsigned char& t = tiles_[static_cast<size_t>(r * columns_ + c)];
            // Counted before the tile is set, so a tile covered by several rectangles counts once.
            marked_ += t == 0;
            t = 1;
        }
}

std::vector<SDL_Rect> DamageRegion::rects() const {
    struct Run {
        int c0, c1, r0, r1;
    };
    // open holds the pieces that reach the row above and may still grow, done those that cannot.
    std::vector<Run> done, open, row, next;
    // Rows and columns outside the marked ones hold no runs.
    for (int r = firstRow_; r <= lastRow_; ++r) {
        row.clear();
        for (int c = firstColumn_; c <= lastColumn_;) {
            if (!tiles_[static_cast<size_t>(r * columns_ + c)]) {
                ++c;
                continue;
            }
            int end = c;
            while (end + 1 <= lastColumn_ && tiles_[static_cast<size_t>(r * columns_ + end + 1)]) ++end;
            row.push_back({c, end, r, r});
            c = end + 1;
        }
        // A run the same as one just above grows that one down.
        next.clear();
        for (Run& run : row) {
            auto above = std::find_if(open.begin(), open.end(), [&](const Run& o) { return o.c0 == run.c0 && o.c1 == run.c1; });
            if (above != open.end()) {
                above->r1 = r;
                next.push_back(*above);
                // Taking the match out leaves in open only pieces that end above this row. If rows
                // 0 and 1 mark columns 2 to 4 and row 2 marks 2 to 3, the first piece closes at
                // row 1 and a new one starts.
                open.erase(above);
            } else {
                next.push_back(run);
            }
        }
        done.insert(done.end(), open.begin(), open.end());
        std::swap(open, next);
    }
    done.insert(done.end(), open.begin(), open.end());

    std::vector<SDL_Rect> out;
    if (done.size() <= static_cast<size_t>(kMaxRects)) {
        for (const Run& run : done) out.push_back(tileRect(run.c0, run.r0, run.c1, run.r1));
        return out;
    }
    // Too many pieces: each row's marked span, rows of the same span joined.
    int bandStart = -1, bandC0 = 0, bandC1 = 0;
    // Runs one row past the end: that row reads no tiles and counts as blank, which closes the
    // last band.
    for (int r = firstRow_; r <= lastRow_ + 1; ++r) {
        int c0 = columns_, c1 = -1;
        // The span includes unmarked gaps: marks in columns 1 and 6 give 1 to 6. A blank row keeps
        // c1 at -1.
        for (int c = firstColumn_; r <= lastRow_ && c <= lastColumn_; ++c)
            if (tiles_[static_cast<size_t>(r * columns_ + c)]) c0 = std::min(c0, c), c1 = std::max(c1, c);
        const bool same = bandStart >= 0 && c1 >= 0 && c0 == bandC0 && c1 == bandC1;
        if (same) continue;
        if (bandStart >= 0) out.push_back(tileRect(bandC0, bandStart, bandC1, r - 1));
        bandStart = c1 >= 0 ? r : -1;
        bandC0 = c0, bandC1 = c1;
    }
    return out;
}

}  // namespace engine
