// The world pass copies what a renderer drew last frame until something
// marks it: each kind of write draws exactly the renderers it touches afresh,
// and every frame must match the same world drawn wholly afresh (every
// sprite's kept draws forgotten), command for command.
#include <functional>
#include <string>
#include <vector>

#include "OffscreenFrame.h"
#include "SameCommands.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/render/KeptWorld.h"
#include "platform/render/RenderContext.h"
#include "platform/render/RendererList.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/RedrawCheck.h"
#include "platform/render/WorldRenderer.h"

namespace rendertest {
namespace {

using engine::Camera;
using engine::Object;
using engine::SpriteRenderer;
using engine::Vec3;

class WorldMarks : public OffscreenFrame {
protected:
    void SetUp() override {
        OffscreenFrame::SetUp();
        // No frame of these tests is one where every renderer draws to keep its sprites in use.
        scene->system<engine::KeptWorld>().setTouchSpritesEvery(1 << 30);
    }

    SpriteRenderer& sprite(const std::string& name, Vec3 at, Object* parent = nullptr) {
        Object& obj = scene->createObject(name, parent);
        obj.transform().setPosition(at);
        auto& r = obj.addComponent<SpriteRenderer>();
        r.setSprite(name);
        return r;
    }

    // One frame through the kept world; checks it against the same world
    // drawn afresh and returns how many renderers drew afresh.
    int frame() {
        engine::RenderContext& context = *backend.context();
        context.beginFrame();
        engine::drawWorld(*scene, context);
        engine::DisplayList kept = context.takeFrame();
        const int fresh = scene->system<engine::KeptWorld>().freshDraws();

        context.clear(camera->clearColor);
        engine::RendererList& list = scene->system<engine::RendererList>();
        for (int at : list.drawOrder()) {
            engine::Renderer* r = list.slots()[static_cast<size_t>(at)].renderer;
            if (auto* s = dynamic_cast<SpriteRenderer*>(r)) s->drawMemo.forget();
            r->draw(context, *camera);
        }
        expectSameCommands(kept, context.takeFrame());
        return fresh;
    }

    // Frames until nothing draws afresh.
    void settle() {
        int fresh = -1;
        for (int n = 0; n < 5 && fresh != 0; ++n) fresh = frame();
        ASSERT_EQ(fresh, 0) << "an unchanged world is copied whole";
    }
};

struct WriteCase {
    const char* name;
    std::function<void(SpriteRenderer& target, Object& parent, Camera& camera)> write;
    int drawnAfresh;
};

// Three sprites: the target, one beside it under the same parent, one elsewhere.
const std::vector<WriteCase> kWrites = {
    {"nothing written", [](SpriteRenderer&, Object&, Camera&) {}, 0},
    {"the same colour again", [](SpriteRenderer& r, Object&, Camera&) { r.setColor(r.color()); }, 0},
    {"moved", [](SpriteRenderer& r, Object&, Camera&) { r.transform().setPosition({1.1f, 0, 0}); }, 1},
    {"turned", [](SpriteRenderer& r, Object&, Camera&) { r.transform().setRotationZ(45); }, 1},
    {"scaled", [](SpriteRenderer& r, Object&, Camera&) { r.transform().setLocalScale({0.5f, 0.5f, 1}); }, 1},
    {"colour", [](SpriteRenderer& r, Object&, Camera&) { r.setColor({1, 1, 1, 0.5f}); }, 1},
    {"sprite", [](SpriteRenderer& r, Object&, Camera&) { r.setSprite("red"); }, 1},
    {"flipped", [](SpriteRenderer& r, Object&, Camera&) { r.setFlipY(true); }, 1},
    {"size", [](SpriteRenderer& r, Object&, Camera&) { r.setSize({0.5f, 1}); }, 1},
    {"sorted in front", [](SpriteRenderer& r, Object&, Camera&) { r.setSortingOrder(5); }, 1},
    {"moved behind by z", [](SpriteRenderer& r, Object&, Camera&) { r.transform().setPosition({0.2f, 0, 3}); }, 1},
    {"disabled", [](SpriteRenderer& r, Object&, Camera&) { r.setEnabled(false); }, 0},
    {"enabled again", [](SpriteRenderer& r, Object&, Camera&) { r.setEnabled(true); }, 1},
    {"the parent moved", [](SpriteRenderer&, Object& p, Camera&) { p.transform().setPosition({0, 1, 0}); }, 2},
    {"the parent scaled", [](SpriteRenderer&, Object& p, Camera&) { p.transform().setLocalScale({1.5f, 1, 1}); }, 2},
    {"the camera moved", [](SpriteRenderer&, Object&, Camera& c) { c.transform().setPosition({0.5f, 0, -10}); }, 3},
    {"the camera zoomed", [](SpriteRenderer&, Object&, Camera& c) { c.orthographicSize = 4; }, 3},
};

TEST_F(WorldMarks, EachWriteDrawsExactlyTheRenderersItChanges) {
    Object& parent = scene->createObject("parent");
    SpriteRenderer& target = sprite("split", {1, 0, 0}, &parent);
    sprite("split", {-1, 0, 0}, &parent);
    sprite("red", {0, -2, 0});
    for (const WriteCase& c : kWrites) {
        SCOPED_TRACE(c.name);
        settle();
        c.write(target, parent, *camera);
        EXPECT_EQ(frame(), c.drawnAfresh);
    }
    settle();
}

// Frame after frame with a few renderers marked, the others are copied in
// stretches between them: a fresh draw that records less or more than the
// one it replaces, or a new drawing order, moves everything after it, and
// each frame must still come out as a whole fresh drawing.
TEST_F(WorldMarks, RenderersMarkedFrameAfterFrameDrawAloneInAnyOrder) {
    std::vector<SpriteRenderer*> row;
    for (int i = 0; i < 6; ++i) row.push_back(&sprite(i % 2 ? "red" : "split", {-2.5f + static_cast<float>(i), 0, 0}));
    struct Step {
        const char* name;
        std::function<void(int frame)> write;  // the same value again after the first frame for a one-off change
        int drawnAfresh;
        bool everyFrame;
    };
    auto pulse = [&](int at) {
        return [&, at](int n) {
            const float s = 0.5f + 0.05f * static_cast<float>(n);
            row[static_cast<size_t>(at)]->transform().setLocalScale({s, s, 1});
        };
    };
    const std::vector<Step> steps = {
        {"one pulsing", pulse(2), 1, true},
        {"the first and the last pulsing", [&](int n) { pulse(0)(n), pulse(5)(n); }, 2, true},
        {"hidden: records nothing", [&](int) { row[1]->setColor({1, 1, 1, 0}); }, 1, false},
        {"one after the hidden pulsing", pulse(3), 1, true},
        {"shown again: records again", [&](int) { row[1]->setColor(engine::Color::white()); }, 1, false},
        {"sorted in front", [&](int) { row[0]->setSortingOrder(3); }, 1, false},
        {"one pulsing in the new order", pulse(4), 1, true},
        {"moved farther: in front of the others, then moving without passing one",
         [&](int n) { row[3]->transform().setPosition({0.5f, 0, 0.1f + 0.01f * static_cast<float>(n)}); }, 1, true},
        {"two sprites swapped", [&](int n) { pulse(1)(n), row[2]->setSprite(n % 2 ? "split" : "red"); }, 2, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        settle();
        for (int n = 0; n < 4; ++n) {
            step.write(n);
            EXPECT_EQ(frame(), n == 0 || step.everyFrame ? step.drawnAfresh : 0) << "frame " << n;
        }
    }
    settle();
}

TEST_F(WorldMarks, ADifferentOutputDrawsEverythingAfresh) {
    sprite("split", {1, 0, 0});
    sprite("red", {-1, 0, 0});
    settle();
    backend.context()->setOutputTransform(1, {10, 0});
    EXPECT_EQ(frame(), 2);
    EXPECT_EQ(frame(), 0);
    backend.context()->setOutputTransform(0.5f, {});
    EXPECT_EQ(frame(), 2);
    settle();  // the sprites at their new size settle, and are copied again
}

TEST_F(WorldMarks, MadeAndDestroyedRenderersKeepTheOthersCopied) {
    sprite("split", {1, 0, 0});
    SpriteRenderer& doomed = sprite("red", {-1, 0, 0});
    settle();
    sprite("red", {0, 2, 0});
    EXPECT_EQ(frame(), 1) << "only the new one draws";
    scene->destroy(doomed.object());
    scene->flushDestroyed();
    EXPECT_EQ(frame(), 0);
}

TEST_F(WorldMarks, KeptSpritesStayInTheCacheThroughItsSweeps) {
    SpriteRenderer& r = sprite("split", {1, 0, 0});
    scene->system<engine::KeptWorld>().setTouchSpritesEvery(engine::KeptWorld::kTouchSpritesEvery);
    settle();
    engine::RenderContext& context = *backend.context();
    const int loads = context.spriteLoads();
    const auto generation = context.spriteGeneration();
    for (int n = 0; n < 700; ++n) {  // beyond the 600 frames after which the cache lets an unused size go
        context.beginFrame();
        engine::drawWorld(*scene, context);
        context.takeFrame();
    }
    EXPECT_EQ(context.spriteGeneration(), generation) << "no size was let go";
    r.transform().setPosition({0.5f, 0, 0});
    frame();
    EXPECT_EQ(context.spriteLoads(), loads) << "the sprite was not rasterised again";
}

// A renderer that claims its drawing is kept but reads a field nothing marks.
class UnmarkedFill : public engine::Renderer {
public:
    engine::Color color = engine::Color::white();
    bool drawingKept() const override { return true; }
    void draw(engine::RenderContext& context, const Camera&) override { context.fillRect({10, 10, 50, 50}, color); }
};

TEST_F(WorldMarks, TheCheckNamesARendererWhoseChangeWasNotMarked) {
    const bool wasChecking = engine::redrawCheckOn();
    engine::setRedrawCheck(true);
    sprite("red", {1, 0, 0});
    auto& fill = scene->createObject("unmarked").addComponent<UnmarkedFill>();
    settle();
    const int before = engine::missedRedraws();
    std::string log;
    engine::Log::captureTo(&log);
    fill.color = {0, 1, 0, 1};
    backend.context()->beginFrame();
    engine::drawWorld(*scene, *backend.context());
    backend.context()->takeFrame();
    engine::Log::captureTo(nullptr);
    const int failures = engine::missedRedraws() - before;
    engine::forgetMissedRedraws();  // this process's later runs must not end as failed
    engine::setRedrawCheck(wasChecking);
    EXPECT_EQ(failures, 1);
    EXPECT_NE(log.find("'unmarked'"), std::string::npos) << log;
}

}  // namespace
}  // namespace rendertest
