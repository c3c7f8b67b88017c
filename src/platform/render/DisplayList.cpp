/*
 * Records draws as commands with offsets into shared vertex and index arrays, and finds out
 * cheaply whether two recorded commands draw the same. A fresh draw goes through add(), which
 * hashes it, stamps it and files its key; copied stretches go through copyCommands(), which keeps
 * stamps and hashes and shifts the offsets. commands_ and keys_ therefore stay parallel, and
 * coverers_ stays in rising command order, which the covering lookups rely on. Marks are plain
 * array sizes, so they hold only until the next clear().
 */
#include "platform/render/DisplayList.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// A quick hash over raw bytes, eight at a time (vertices and the scalar
// fields have no padding that matters here); equal hashes are still compared in full.
std::uint64_t mix(std::uint64_t hash, const void* data, size_t size) {
    // Words are copied out with memcpy, so the data needs no alignment, and the tail is padded
    // with zeros. Three 20-byte vertices, 60 bytes, make seven full words and a last one from the
    // remaining 4 bytes. The padding can let inputs of different length hash alike, so sameCommand
    // also compares the counts.
    const auto* bytes = static_cast<const unsigned char*>(data);
    auto step = [&](std::uint64_t word) {
        hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
        // The product carries bits only upwards, so the high ones are folded back down for the
        // next word to meet.
        hash ^= hash >> 29;
    };
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        step(word);
    }
    if (i < size) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes + i, size - i);
        step(word);
    }
    return hash;
}

std::uint64_t headerHash(const DrawCommand& c) {
    // The fields that say what a command draws, packed without padding and hashed in one go.
    struct Header {
        std::uint32_t kindAndFlags;
        SDL_Color color;
        const Texture* texture;
        SDL_Rect clip;
        SDL_FRect rect;
    };
    // Padding bytes could hold anything and give equal commands different hashes, so a new field
    // must keep this sum exact.
    static_assert(sizeof(Header) == 4 + 4 + sizeof(void*) + sizeof(SDL_Rect) + sizeof(SDL_FRect));
    // The kind sits above two flag bits: an exact Geometry gives 1, a Clear without flags gives 8.
    const Header header{static_cast<std::uint32_t>(c.kind) << 2 | (c.exact ? 1u : 0u) | (c.reblend ? 2u : 0u), c.color,
                        c.texture, c.clip, c.rect};
    return mix(14695981039346656037ull, &header, sizeof header);
}

// A span from 10.25 to 20.5 becomes 9 up to 22, a width of 13: it is rounded away from the shape
// before the extra pixel is added. The right and bottom edges are exclusive.
SDL_Rect outerPixels(float minX, float minY, float maxX, float maxY) {
    // A pixel beyond the shape's box on each side: filtering may touch it.
    const int x0 = static_cast<int>(std::floor(minX)) - 1, y0 = static_cast<int>(std::floor(minY)) - 1;
    const int x1 = static_cast<int>(std::ceil(maxX)) + 1, y1 = static_cast<int>(std::ceil(maxY)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

// The whole pixels inside a box, less one on each side where filtering may
// blend in what lies around a picture on its atlas page.
SDL_Rect innerPixels(float minX, float minY, float maxX, float maxY) {
    // The span from 10.25 to 20.5 shrinks to 12 up to 19, a width of 7. A shape too small to have
    // an inside, such as 0 to 2, gets width 0 and covers nothing.
    const int x0 = static_cast<int>(std::ceil(minX)) + 1, y0 = static_cast<int>(std::ceil(minY)) + 1;
    const int x1 = static_cast<int>(std::floor(maxX)) - 1, y1 = static_cast<int>(std::floor(maxY)) - 1;
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// An axis-aligned quad of an opaque texture, untinted by alpha, paints over
// everything below it inside its box.
bool paintsOver(const Texture* texture, const SDL_Vertex* v, int count, int indexCount, bool reblend) {
    // A shape that is not recognised just does not count as a cover. That costs some extra
    // drawing, while a false cover would hide what should show.
    if (!texture || !texture->opaque() || reblend || count != 4 || indexCount != 6) return false;
    for (int i = 0; i < 4; ++i) {
        if (v[i].color.a != 255) return false;
        const SDL_FPoint& p = v[i].position;
        const SDL_FPoint& q = v[(i + 1) % 4].position;
        // The corners must run around the quad, each side keeping x or y unchanged. Corners listed
        // in zigzag order give a slanted side and are refused too.
        if (p.x != q.x && p.y != q.y) return false;  // a turned side
    }
    return true;
}

// Shared by all lists, so that a stamp is unique across them. Relaxed ordering is enough because
// only uniqueness counts. The first stamp given is 1, which leaves 0 to commands never recorded.
std::atomic<std::uint64_t> lastStamp{0};

}  // namespace

// Negative sizes count as empty here, while noClip wants both sizes exactly 0: a clip of 0 x 5 is
// empty but still a clip.
bool rectEmpty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }
bool noClip(const SDL_Rect& r) { return r.w == 0 && r.h == 0; }

bool containsRect(const SDL_Rect& outer, const SDL_Rect& inner) {
    return !rectEmpty(outer) && inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

size_t DisplayList::lastCovering(const SDL_Rect& region) const {
    // Searched from the back, so the first match is the latest cover. 0 stands both for no cover
    // and for the first command being the cover; either way drawing can start at command 0.
    for (size_t k = coverers_.size(); k-- > 0;)
        if (containsRect(coverers_[k].covers, region)) return coverers_[k].index;
    return 0;
}

bool DisplayList::coveredAfter(size_t index, const SDL_Rect& region) const {
    // Indices rise along coverers_, so the search can stop at the first one that is not after
    // `index`.
    for (size_t k = coverers_.size(); k-- > 0 && coverers_[k].index > index;)
        if (containsRect(coverers_[k].covers, region)) return true;
    return false;
}

SDL_Rect intersectRect(const SDL_Rect& a, const SDL_Rect& b) {
    // Only `b` is read as a clip, so the order of the arguments matters. An empty result is itself
    // 0 x 0 and must not be passed on as a `b`, where it would mean no clip.
    if (noClip(b)) return a;
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

void DisplayList::add(DrawCommand command, const TexturePtr& hold) {
    if (rectEmpty(command.bounds)) return;
    command.hash = headerHash(command);
    // Needs the vertices and indices stored in the list already. The hash takes in their contents
    // and not their offsets, so the same shape recorded elsewhere in the arrays hashes alike.
    if (command.kind == DrawCommand::Kind::Geometry) {
        command.hash = mix(command.hash, vertices_.data() + command.firstVertex,
                           sizeof(SDL_Vertex) * static_cast<size_t>(command.vertexCount));
        command.hash = mix(command.hash, indices_.data() + command.firstIndex,
                           sizeof(int) * static_cast<size_t>(command.indexCount));
    }
    command.stamp = lastStamp.fetch_add(1, std::memory_order_relaxed) + 1;
    // Compared with the latest hold only: a run of draws from one texture costs one hold, while
    // textures A, B, A cost three.
    if (hold && (holds_.empty() || holds_.back() != hold)) holds_.push_back(hold);
    // Must come before the command is pushed, while the size is still the index it is about to
    // get.
    if (!rectEmpty(command.covers)) coverers_.push_back({commands_.size(), command.covers});
    commands_.push_back(command);
    keys_.push_back({command.stamp, command.hash});
}

void DisplayList::addGeometry(const Texture* texture, const TexturePtr& hold, const SDL_Vertex* vertices, int count,
                              const int* indices, int indexCount, bool exact, bool reblend, const SDL_Rect& clip) {
    if (count <= 0) return;
    DrawCommand c;
    c.kind = DrawCommand::Kind::Geometry;
    c.exact = exact;
    c.reblend = reblend;
    c.texture = texture;
    c.clip = clip;
    c.firstVertex = static_cast<int>(vertices_.size());
    c.vertexCount = count;
    c.firstIndex = static_cast<int>(indices_.size());
    float minX = vertices[0].position.x, maxX = minX, minY = vertices[0].position.y, maxY = minY;
    for (int i = 0; i < count; ++i) {
        minX = std::min(minX, vertices[i].position.x), maxX = std::max(maxX, vertices[i].position.x);
        minY = std::min(minY, vertices[i].position.y), maxY = std::max(maxY, vertices[i].position.y);
    }
    c.bounds = intersectRect(outerPixels(minX, minY, maxX, maxY), clip);
    // Leaves before anything is stored, so a draw clipped away adds no stray vertices or indices.
    if (rectEmpty(c.bounds)) return;
    // Without indices the vertex count stands in for the index count. It cannot be both 4 and 6,
    // so an unindexed draw is never taken as a cover.
    if (paintsOver(texture, vertices, count, indices ? indexCount : count, reblend))
        c.covers = intersectRect(innerPixels(minX, minY, maxX, maxY), clip);
    vertices_.insert(vertices_.end(), vertices, vertices + count);
    if (indices) {
        indices_.insert(indices_.end(), indices, indices + indexCount);
        c.indexCount = indexCount;
    } else {
        for (int i = 0; i < count; ++i) indices_.push_back(i);
        c.indexCount = count;
    }
    add(c, hold);
}

void DisplayList::addFill(const SDL_FRect& rect, SDL_Color color, const SDL_Rect& clip) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Fill;
    c.rect = rect;
    c.color = color;
    c.clip = clip;
    c.bounds = intersectRect(outerPixels(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h), clip);
    // A translucent fill lets what is below show through, so its `covers` stays empty.
    if (color.a == 255) c.covers = intersectRect(innerPixels(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h), clip);
    add(c, nullptr);
}

void DisplayList::addClear(const SDL_FRect& rect, SDL_Color color) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    c.rect = rect;
    c.color = color;
    c.bounds = outerPixels(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
    // Unblended writing replaces what is there whatever the alpha, so unlike addFill() this covers
    // even with a translucent colour.
    c.covers = innerPixels(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h);
    add(c, nullptr);
}

// The arrays must be emptied together, as keys and coverers refer to commands by position.
// Dropping the holds lets go of the textures; the vectors keep their capacity for the next
// recording.
void DisplayList::clear() {
    commands_.clear();
    keys_.clear();
    coverers_.clear();
    vertices_.clear();
    indices_.clear();
    holds_.clear();
    holders_.clear();
}

void KeptDraws::clear() {
    commands.clear();
    vertices.clear();
    indices.clear();
    textures.clear();
}

void DisplayList::keepSince(const Mark& from, KeptDraws& kept, bool pointsToTextures) const {
    const auto first = commands_.begin() + static_cast<std::ptrdiff_t>(from.commands);
    const size_t count = commands_.size() - from.commands;
    if (pointsToTextures) {
        // What was kept there before mostly names the same textures: a live
        // weak pointer to the same address is to the same texture, and stays.
        const size_t before = std::min(kept.commands.size(), kept.textures.size());
        // `before` is taken ahead of this resize, which would make new slots look filled. Draws
        // kept without texture pointers have commands but no slots: 5 commands and 0 slots give 0,
        // and every slot is set afresh.
        kept.textures.resize(count);
        for (size_t i = 0; i < count; ++i) {
            const Texture* texture = first[static_cast<std::ptrdiff_t>(i)].texture;
            std::weak_ptr<const Texture>& weak = kept.textures[i];
            if (!texture) {
                weak.reset();
            } else if (i >= before || kept.commands[i].texture != texture || weak.expired()) {
                weak = texture->weak_from_this();
            }
        }
    } else {
        kept.textures.clear();
    }
    // Replaced only now, as the loop above still compares with the commands kept before.
    kept.commands.assign(first, commands_.end());
    const auto vertexBase = static_cast<int>(from.vertices), indexBase = static_cast<int>(from.indices);
    for (DrawCommand& c : kept.commands) {
        if (c.kind != DrawCommand::Kind::Geometry) continue;
        // With `from` at 40 vertices, a command starting at vertex 44 is kept as starting at 4.
        c.firstVertex -= vertexBase;
        c.firstIndex -= indexBase;
    }
    kept.vertices.assign(vertices_.begin() + static_cast<std::ptrdiff_t>(from.vertices), vertices_.end());
    kept.indices.assign(indices_.begin() + static_cast<std::ptrdiff_t>(from.indices), indices_.end());
}

void DisplayList::keepOver(const Mark& from, const Mark& to, KeptDraws& kept, const Mark& at) const {
    // Nothing grows here: `kept` must already have room for the whole range from `at`. Going from
    // vertex 100 in the list to 20 in the kept draws is a shift of -80, so a command at 104 lands
    // at 24.
    const int vertexShift = static_cast<int>(at.vertices) - static_cast<int>(from.vertices);
    const int indexShift = static_cast<int>(at.indices) - static_cast<int>(from.indices);
    for (size_t i = from.commands; i < to.commands; ++i) {
        DrawCommand c = commands_[i];
        if (c.kind == DrawCommand::Kind::Geometry) {
            c.firstVertex += vertexShift;
            c.firstIndex += indexShift;
        }
        const size_t k = at.commands + (i - from.commands);
        kept.commands[k] = c;
        if (!kept.textures.empty())
            kept.textures[k] = c.texture ? c.texture->weak_from_this() : std::weak_ptr<const Texture>{};
    }
    std::copy(vertices_.begin() + static_cast<std::ptrdiff_t>(from.vertices),
              vertices_.begin() + static_cast<std::ptrdiff_t>(to.vertices),
              kept.vertices.begin() + static_cast<std::ptrdiff_t>(at.vertices));
    std::copy(indices_.begin() + static_cast<std::ptrdiff_t>(from.indices),
              indices_.begin() + static_cast<std::ptrdiff_t>(to.indices),
              kept.indices.begin() + static_cast<std::ptrdiff_t>(at.indices));
}

bool DisplayList::append(const KeptDraws& kept) {
    // Textures are locked before any command is copied, so a failure has only the new holds to
    // take back. The draws must have been kept with their texture pointers, since `textures` is
    // indexed for each command that has a texture.
    const size_t holdsBefore = holds_.size();
    for (size_t i = 0; i < kept.commands.size(); ++i) {
        if (!kept.commands[i].texture) continue;
        const std::weak_ptr<const Texture>& weak = kept.textures[i];
        // Held already by the command before (the same owner: a weak pointer
        // keeps its owner's record, so no other texture can have taken it).
        if (!holds_.empty() && !holds_.back().owner_before(weak) && !weak.owner_before(holds_.back()))
            continue;
        // A texture that no shared pointer owned left an empty weak pointer when it was kept, so
        // its draws end in false here as well.
        TexturePtr hold = std::const_pointer_cast<Texture>(weak.lock());
        if (!hold) {
            holds_.resize(holdsBefore);
            return false;
        }
        holds_.push_back(std::move(hold));
    }
    copyCommands(kept, {}, {kept.commands.size(), kept.vertices.size(), kept.indices.size()});
    return true;
}

void DisplayList::appendHeld(const KeptDraws& kept, const Mark& from, const Mark& to,
                             const std::shared_ptr<const void>& holder) {
    // These textures are not added to holds_, where holdOf() looks. With a null holder nothing is
    // held here, and the caller must keep them alive.
    if (holder && (holders_.empty() || holders_.back() != holder)) holders_.push_back(holder);
    copyCommands(kept, from, to);
}

TexturePtr DisplayList::holdOf(const Texture* texture, size_t holdsFrom) const {
    for (size_t i = holds_.size(); i-- > holdsFrom;)
        if (holds_[i].get() == texture) return holds_[i];
    return nullptr;
}

void DisplayList::copyCommands(const KeptDraws& kept, const Mark& from, const Mark& to) {
    // Worked out before the inserts below change the sizes. A list of 100 vertices taking a range
    // that starts at 20 gets a shift of 80, so a command at 24 moves to 104.
    const int vertexShift = static_cast<int>(vertices_.size()) - static_cast<int>(from.vertices);
    const int indexShift = static_cast<int>(indices_.size()) - static_cast<int>(from.indices);
    const size_t first = commands_.size();
    const auto at = [](const auto& items, size_t n) { return items.begin() + static_cast<std::ptrdiff_t>(n); };
    commands_.insert(commands_.end(), at(kept.commands, from.commands), at(kept.commands, to.commands));
    // Run through once, by pointer: a frame copies a few hundred commands this way.
    for (DrawCommand *c = commands_.data() + first, *end = commands_.data() + commands_.size(); c != end; ++c) {
        // Neither value depends on the offsets, so both are copied as they are. The kept stamp
        // lets sameAt() match a repeated command without comparing its contents.
        keys_.push_back({c->stamp, c->hash});
        if (!rectEmpty(c->covers)) coverers_.push_back({static_cast<size_t>(c - commands_.data()), c->covers});
        if (c->kind != DrawCommand::Kind::Geometry) continue;
        c->firstVertex += vertexShift;
        c->firstIndex += indexShift;
    }
    vertices_.insert(vertices_.end(), at(kept.vertices, from.vertices), at(kept.vertices, to.vertices));
    indices_.insert(indices_.end(), at(kept.indices, from.indices), at(kept.indices, to.indices));
}

namespace {

// Whether two commands draw exactly the same, each with its own list's vertices and indices.
bool sameCommand(const DrawCommand& a, const SDL_Vertex* aVertices, const int* aIndices, const DrawCommand& b,
                 const SDL_Vertex* bVertices, const int* bIndices) {
    // Turns a differing pair away before any vertex is read. Equal counts also mean that one
    // length serves both sides of the comparisons below.
    if (a.hash != b.hash || a.kind != b.kind || a.texture != b.texture || a.exact != b.exact ||
        a.reblend != b.reblend || a.vertexCount != b.vertexCount || a.indexCount != b.indexCount)
        return false;
    // Compared as bits, so 0.0 and -0.0 count as different; the price is a redraw, never a wrong
    // match.
    if (std::memcmp(&a.clip, &b.clip, sizeof a.clip) != 0 || std::memcmp(&a.color, &b.color, sizeof a.color) != 0 ||
        std::memcmp(&a.rect, &b.rect, sizeof a.rect) != 0)
        return false;
    if (a.kind != DrawCommand::Kind::Geometry) return true;
    return std::memcmp(aVertices, bVertices, sizeof(SDL_Vertex) * static_cast<size_t>(a.vertexCount)) == 0 &&
           std::memcmp(aIndices, bIndices, sizeof(int) * static_cast<size_t>(a.indexCount)) == 0;
}

}  // namespace

bool DisplayList::same(const DrawCommand& a, const DisplayList& other, const DrawCommand& b) const {
    return sameCommand(a, vertices(a), indices(a), b, other.vertices(b), other.indices(b));
}

bool DisplayList::sameAt(size_t i, const DisplayList& other, size_t j) const {
    const CommandKey& a = keys_[i];
    const CommandKey& b = other.keys_[j];
    // Equal stamps mean copies of one recording. With different stamps an equal hash is only a
    // hint, and the full comparison decides.
    if (a.stamp == b.stamp) return true;
    return a.hash == b.hash && same(commands_[i], other, other.commands_[j]);
}

int firstDifference(const KeptDraws& a, const KeptDraws& b) {
    const size_t n = std::min(a.commands.size(), b.commands.size());
    for (size_t i = 0; i < n; ++i) {
        const DrawCommand& ca = a.commands[i];
        const DrawCommand& cb = b.commands[i];
        // Out-of-range offsets cannot match: compare the counts before the data.
        const bool geometry = ca.kind == DrawCommand::Kind::Geometry && cb.kind == DrawCommand::Kind::Geometry;
        // Only a pair of geometry commands reads the arrays, so only that pair needs its offsets
        // checked. A negative sum turns into a huge size_t and is caught too.
        if (geometry && (static_cast<size_t>(ca.firstVertex + ca.vertexCount) > a.vertices.size() ||
                         static_cast<size_t>(cb.firstVertex + cb.vertexCount) > b.vertices.size() ||
                         static_cast<size_t>(ca.firstIndex + ca.indexCount) > a.indices.size() ||
                         static_cast<size_t>(cb.firstIndex + cb.indexCount) > b.indices.size()))
            return static_cast<int>(i);
        if (!sameCommand(ca, a.vertices.data() + ca.firstVertex, a.indices.data() + ca.firstIndex, cb,
                         b.vertices.data() + cb.firstVertex, b.indices.data() + cb.firstIndex))
            return static_cast<int>(i);
    }
    // When one stretch runs out first, the first extra command is the difference: 3 commands
    // against 5 that begin alike give 3. Two empty stretches give -1.
    return a.commands.size() == b.commands.size() ? -1 : static_cast<int>(n);
}

}  // namespace engine
