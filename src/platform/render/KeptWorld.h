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

namespace engine {

class Camera;
class RenderContext;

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
    void walk(RendererList& list, RenderContext& context, const Camera& camera, const DisplayList::Mark& start);
    // Copies the draws of the run of unmarked renderers order[from, to).
    void copyRun(const std::vector<int>& order, std::vector<RendererList::Slot>& slots, RenderContext& context,
                 const DisplayList::Mark& start, size_t from, size_t to);
    void drawAfresh(RendererList::Slot& slot, RenderContext& context, const Camera& camera,
                    const DisplayList::Mark& start);

    // Holds every texture the kept world draws (one hold for a frame's list
    // to take instead of one per command); false when one has no owner to hold.
    bool holdTextures(const DisplayList& recording, size_t holdsFrom);

    Scene& scene_;
    KeptDraws kept_;  // the last frame's world, counted from its own start
    std::shared_ptr<const std::vector<TexturePtr>> holder_;
    std::vector<const Texture*> held_;  // holder_'s textures, in address order like it
    std::vector<const Texture*> drawn_;
    View view_;
    bool viewKept_ = false;
    int touchEvery_ = kTouchSpritesEvery;
    int framesSinceTouch_ = 0;
    int freshDraws_ = 0;
};

}  // namespace engine
