#pragma once
// The world's recording kept from frame to frame. A frame in which no
// renderer was marked, seen through the same camera into the same render
// context, appends the whole kept recording; otherwise it goes through the
// renderers in drawing order, copying each unmarked one's draws from the last
// recording (runs of them in one copy, without visiting the renderers) and
// drawing the marked ones afresh. See RendererList for the marks.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/render/DisplayList.h"
#include "platform/render/DrawMemo.h"
#include "platform/render/RendererList.h"
#include "platform/render/RenderContext.h"
#include "platform/render/TextureHold.h"

namespace engine {

class Camera;

class KeptWorld final : public SceneSystem {
public:
    // Every this many frames all renderers draw through their own kept draws,
    // which counts their sprites as used (the sprite cache lets go of sizes
    // unused for 600 frames).
    static constexpr int kTouchSpritesEvery = 60;

    explicit KeptWorld(Scene& scene) : scene_(scene) {}

    // Records the enabled renderers through `camera` into the context's list.
    void record(RenderContext& context, const Camera& camera);
    // Renderers that drew afresh in the last frame.
    int freshDraws() const { return freshDraws_; }
    // Tests: how often every renderer draws through its own kept draws.
    void setTouchSpritesEvery(int frames) { touchEvery_ = frames; }

private:
    // What every renderer's drawing reads besides its own fields and transforms.
    struct View {
        DrawnContext drawn;
        const Camera* camera = nullptr;
        Vec3 cameraPosition{};
        float cameraTurn = 0, cameraSize = 0;
    };
    static View viewOf(const RenderContext& context, const Camera& camera);
    static bool sameView(const View& a, const View& b);

    // Goes through the renderers in drawing order; `start` is where the world begins in the list.
    void walk(RendererList& list, const std::vector<int>& order, RenderContext& context, const Camera& camera,
              const DisplayList::Mark& start);
    // Draws only the marked renderers afresh, copying the stretches between
    // them whole, when the kept world is laid out in today's drawing order;
    // false when its textures could not all be held.
    bool walkMarked(RendererList& list, const std::vector<int>& order, RenderContext& context, const Camera& camera,
                    const RenderContext::KeepFrom& start, size_t holdsFrom);
    // Copies the kept draws [from, to), made by `drawCalls` draws.
    void copyKept(RenderContext& context, const DisplayList::Mark& from, const DisplayList::Mark& to, int drawCalls);
    // Keeps this frame's world and places every renderer's draws in it.
    void keepWhole(RendererList& list, const std::vector<int>& order, RenderContext& context,
                   const RenderContext::KeepFrom& start);
    // Copies the draws of the run of unmarked renderers order[from, to).
    void copyRun(const std::vector<int>& order, std::vector<RendererList::Slot>& slots, RenderContext& context,
                 size_t from, size_t to);
    void drawAfresh(RendererList::Slot& slot, RenderContext& context, const Camera& camera,
                    const DisplayList::Mark& start);

    // Holds every texture the kept world draws (one hold for a frame's list
    // to take instead of one per command); false when one has no owner to hold.
    bool holdTextures(const DisplayList& recording, size_t holdsFrom);

    Scene& scene_;
    KeptDraws kept_;  // the last frame's world, counted from its own start
    TextureHold hold_;  // of every texture kept_ names
    std::vector<int> fresh_;          // the renderers walkMarked() draws afresh
    std::uint64_t keptOrder_ = ~std::uint64_t{0};  // the drawing order kept_ is laid out in

    View view_;
    bool viewKept_ = false;
    int touchEvery_ = kTouchSpritesEvery;
    int framesSinceTouch_ = 0;
    int freshDraws_ = 0;
};

}  // namespace engine
