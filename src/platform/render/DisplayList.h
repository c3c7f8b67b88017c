#pragma once
// One frame's drawing as a list of commands in render-target pixels: the
// render context records into it, and the frame composer compares it with the
// last frame's so that only what changed is drawn again. The list keeps every
// texture it draws alive, so an unchanged command of the last frame still
// names the same pixels (an atlas span is not reused while a list holds it).
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace engine {

struct DrawCommand {
    enum class Kind : std::uint8_t { Geometry, Fill, Clear };
    Kind kind = Kind::Geometry;
    bool exact = false;    // every quad on whole pixels at its texture's size: nearest sampling
    bool reblend = false;  // an opaque texture tinted translucent: blended for this draw
    SDL_Color color{};     // Fill and Clear
    const Texture* texture = nullptr;
    SDL_Rect clip{};       // render-target pixels; 0 x 0: none (see noClip)
    SDL_FRect rect{};      // Fill and Clear
    int firstVertex = 0, vertexCount = 0;  // Geometry
    int firstIndex = 0, indexCount = 0;    // Geometry, relative to the first vertex
    SDL_Rect bounds{};     // the pixels it may touch
    SDL_Rect covers{};     // pixels it paints over completely, hiding what is below (often none)
    std::uint64_t hash = 0;  // of everything above but the offsets and bounds
    // Given when the command is recorded, never again to another, and kept by
    // every copy: two commands with the same stamp draw exactly the same.
    std::uint64_t stamp = 0;
};

// What the frame composer lines two lists up by, one to a command, packed
// apart from the commands so that lining up a frame reads little memory.
struct CommandKey {
    std::uint64_t stamp = 0, hash = 0;
};

// A stretch of a list's commands kept aside, to be appended again as it
// stands in a later frame (a screen element that draws what it drew the
// frame before). Offsets count from its own first vertex and index; it holds
// its textures weakly, so keeping it pins no pixels.
struct KeptDraws {
    std::vector<DrawCommand> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    std::vector<std::weak_ptr<const Texture>> textures;  // one per command; empty for none
    int drawCalls = 0;  // the render context's draws that recorded them
    void clear();
};

class DisplayList {
public:
    // Where the list ends now: what is recorded after it can be kept (keepSince).
    struct Mark {
        size_t commands = 0, vertices = 0, indices = 0;
    };
    // Vertices are in render-target pixels with final uvs; `indices` (or, when
    // null, the vertices in order) count from the first vertex. A draw that
    // falls wholly outside its clip is not kept.
    // `hold` keeps the texture alive (null when no shared pointer owns it).
    void addGeometry(const Texture* texture, const TexturePtr& hold, const SDL_Vertex* vertices, int count,
                     const int* indices, int indexCount, bool exact, bool reblend, const SDL_Rect& clip);
    void addFill(const SDL_FRect& rect, SDL_Color color, const SDL_Rect& clip);
    // Fills `rect` unblended, whatever the clip.
    void addClear(const SDL_FRect& rect, SDL_Color color);
    void clear();

    Mark mark() const { return {commands_.size(), vertices_.size(), indices_.size()}; }
    // Copies what was recorded since `from` into `kept` (replacing what it
    // held); without weak pointers to the textures when the keeper holds them itself.
    void keepSince(const Mark& from, KeptDraws& kept, bool pointsToTextures = true) const;
    // Writes what was recorded in [from, to) over as much of `kept` from `at`
    // (marks counted from the kept draws' own start), as keepSince would have kept it.
    void keepOver(const Mark& from, const Mark& to, KeptDraws& kept, const Mark& at) const;
    // Appends kept commands exactly as they were recorded; false, and nothing
    // appended, when one of their textures is gone.
    bool append(const KeptDraws& kept);
    // Appends the kept commands from `from` up to `to` (marks counted from
    // the kept draws' own start), their textures held by `holder` rather than
    // each on its own: a run of unchanged commands costs one hold.
    void appendHeld(const KeptDraws& kept, const Mark& from, const Mark& to, const std::shared_ptr<const void>& holder);
    // The hold this list keeps on `texture` since `from` was marked, or null.
    TexturePtr holdOf(const Texture* texture, size_t holdsFrom) const;
    size_t holdCount() const { return holds_.size(); }

    bool empty() const { return commands_.empty(); }
    const std::vector<DrawCommand>& commands() const { return commands_; }
    // One to a command: its stamp and hash.
    const std::vector<CommandKey>& keys() const { return keys_; }
    const SDL_Vertex* vertices(const DrawCommand& c) const { return vertices_.data() + c.firstVertex; }
    const int* indices(const DrawCommand& c) const { return indices_.data() + c.firstIndex; }

    // The last command that paints over all of `region` (hiding everything
    // drawn before it there), or 0 when none does.
    size_t lastCovering(const SDL_Rect& region) const;
    // Whether a command after `index` paints over all of `region`.
    bool coveredAfter(size_t index, const SDL_Rect& region) const;
    // Whether command `a` of this list draws exactly what command `b` of `other` draws.
    bool same(const DrawCommand& a, const DisplayList& other, const DrawCommand& b) const;
    // The same for commands `i` of this list and `j` of `other`, by their
    // keys first: equal stamps need no look at the commands, unequal hashes neither.
    bool sameAt(size_t i, const DisplayList& other, size_t j) const;

private:
    void add(DrawCommand command, const TexturePtr& hold);
    void copyCommands(const KeptDraws& kept, const Mark& from, const Mark& to);

    std::vector<DrawCommand> commands_;
    std::vector<CommandKey> keys_;
    // The commands that paint over something, in order: few in a frame, so
    // asking what hides a region does not read every command.
    struct Coverer {
        size_t index;
        SDL_Rect covers;
    };
    std::vector<Coverer> coverers_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<TexturePtr> holds_;
    std::vector<std::shared_ptr<const void>> holders_;  // of appendHeld
};

// The first command in which two kept stretches differ (one that only one of
// them has counts too); -1 when they draw exactly the same.
int firstDifference(const KeptDraws& a, const KeptDraws& b);

// The intersection of two rectangles (empty when they do not meet); a `b` of
// 0 x 0 is no clip at all and leaves `a` as it is.
SDL_Rect intersectRect(const SDL_Rect& a, const SDL_Rect& b);
bool rectEmpty(const SDL_Rect& r);
// A clip of 0 x 0 stands for none; any other empty clip lets nothing through.
bool noClip(const SDL_Rect& r);
// Whether `inner` lies inside `outer` (never inside an empty one).
bool containsRect(const SDL_Rect& outer, const SDL_Rect& inner);

}  // namespace engine
