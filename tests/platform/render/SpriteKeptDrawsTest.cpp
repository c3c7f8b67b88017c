// A world sprite that draws what it drew the frame before records its kept
// draws again; one whose drawing reads anything changed draws afresh. Each
// frame is recorded twice, with the kept draws and with none, and the two
// lists must match command for command.
#include <functional>
#include <vector>

#include "OffscreenFrame.h"
#include "SameCommands.h"
#include "platform/render/RenderContext.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WorldRenderer.h"

namespace rendertest {
namespace {

using engine::SpriteRenderer;
using engine::Vec3;

class SpriteKeptDraws : public OffscreenFrame {
protected:
    SpriteRenderer& sprite(const std::string& name, Vec3 at) {
        engine::Object& obj = scene->createObject(name);
        obj.transform().setPosition(at);
        auto& r = obj.addComponent<SpriteRenderer>();
        r.sprite = name;
        sprites.push_back(&r);
        return r;
    }

    // One frame recorded with the kept draws; returns how many sprites
    // answered from them, and checks it against the same frame recorded afresh.
    int frameMatchingFresh() {
        engine::RenderContext& context = *backend.context();
        context.beginFrame();
        const int before = context.drawsRepeated();
        engine::drawWorld(*scene, context);
        engine::DisplayList kept = context.takeFrame();
        const int repeated = context.drawsRepeated() - before;
        for (SpriteRenderer* r : sprites) r->drawMemo.forget();
        engine::drawWorld(*scene, context);
        engine::DisplayList fresh = context.takeFrame();
        expectSameCommands(kept, fresh);
        return repeated;
    }

    void settle() {
        int repeated = 0;
        for (int frame = 0; frame < 5 && repeated < 2; ++frame) repeated = frameMatchingFresh();
        ASSERT_EQ(repeated, 2) << "unchanged sprites are recorded from their kept draws";
    }

    std::vector<SpriteRenderer*> sprites;
};

struct ChangeCase {
    const char* name;
    std::function<void(SpriteRenderer& changed, engine::Camera& camera)> change;
    int drawnAfresh;
};

const std::vector<ChangeCase> kChanges = {
    {"moved", [](SpriteRenderer& r, engine::Camera&) { r.transform().setPosition({1.1f, 0, 0}); }, 1},
    {"turned", [](SpriteRenderer& r, engine::Camera&) { r.transform().setRotationZ(45); }, 1},
    {"scaled", [](SpriteRenderer& r, engine::Camera&) { r.transform().setLocalScale({0.5f, 0.5f, 1}); }, 1},
    {"colour", [](SpriteRenderer& r, engine::Camera&) { r.color = {1, 1, 1, 0.5f}; }, 1},
    {"sprite", [](SpriteRenderer& r, engine::Camera&) { r.sprite = "red"; }, 1},
    {"flipped", [](SpriteRenderer& r, engine::Camera&) { r.flipX = true; }, 1},
    {"size", [](SpriteRenderer& r, engine::Camera&) { r.size = {0.5f, 1}; }, 1},
    {"camera moved", [](SpriteRenderer&, engine::Camera& c) { c.transform().setPosition({0.5f, 0, -10}); }, 2},
    {"camera zoomed", [](SpriteRenderer&, engine::Camera& c) { c.orthographicSize = 4; }, 2},
};

TEST_F(SpriteKeptDraws, AChangedSpriteDrawsAfreshAndTheOthersRepeatTheirKeptDraws) {
    SpriteRenderer& changing = sprite("split", {1, 0, 0});
    sprite("split", {-1, 0, 0});
    for (const ChangeCase& c : kChanges) {
        SCOPED_TRACE(c.name);
        settle();
        c.change(changing, *camera);
        EXPECT_EQ(frameMatchingFresh(), 2 - c.drawnAfresh);
    }
    settle();
}

}  // namespace
}  // namespace rendertest
