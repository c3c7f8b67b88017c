// Drawing cost of a busy play frame at 720 x 1280: a full board of 300 balls,
// the aim line (two lines, ten dots, the aim sparks) and a screen of 150 UI
// elements. "software" draws offscreen with the software renderer; "window"
// opens a real window with the hardware renderer, the game's own 450 x 800
// and one as large as the logical screen (needs a display, e.g. `Xvfb :99 &`
// and DISPLAY=:99) and is skipped without one. Vsync is off so the figure is
// the drawing time, not the display's refresh. Every frame is drawn whole
// here: a window draws only what changed (bench/peer measures that as a
// player sees it).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/backend/sdl/SdlBackend.h"
#include "UiElement.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace engine;

constexpr float kBallRadius = 0.295f;
const char* const kBallSprites[] = {"ball_red", "ball_yellow", "ball_lv", "ball_blue", "ball_zi"};
const char* const kDotSprites[] = {"dot_red", "dot_yellow", "dot_lv", "dot_blue", "dot_zi"};

void buildPlayFrame(Scene& scene) {
    Object& camObj = scene.createObject("Main Camera");
    camObj.tag = "MainCamera";
    camObj.transform().setPosition({10 * kBallRadius, 5.5f, -10});
    auto& camera = camObj.addComponent<Camera>();
    camera.orthographicSize = 5.787f;  // the fitted width of 6.51 units

    auto& bg = scene.createObject("board_bg").addComponent<SpriteRenderer>();
    bg.setSprite("board_bg");
    bg.setSize({6.6f, 11.7f});
    bg.transform().setPosition({10 * kBallRadius, 5.5f, 5});
    bg.setSortingOrder(-10);

    // 300 balls, every one on screen: 11 a row, rows packed closer than the
    // board's so that none is culled.
    Object& board = scene.createObject("board");
    for (int i = 0; i < 300; ++i) {
        int row = i / 11, col = i % 11;
        Object& ball = scene.createObject("ball", &board);
        ball.transform().setPosition({2 * kBallRadius * col + (row % 2 ? kBallRadius : 0), 11.f - row * 0.36f, 0});
        auto& r = ball.addComponent<SpriteRenderer>();
        r.setSprite(kBallSprites[(row * 7 + col * 3) % 5]);
        r.setSize({2 * kBallRadius, 2 * kBallRadius});
    }

    // The aim: outer and inner line along a trace with one bounce, ten dots, sparks.
    std::vector<Vec3> trace{{2.95f, 0.4f, 0}, {5.9f, 4.f, 0}, {2.2f, 8.5f, 0}};
    Object& materials = scene.createObject("materials");
    auto& red = scene.createObject("redLine", &materials).addComponent<Material>();
    red.color = {0.75f, 0.03f, 0.1f, 0.8f};
    auto& white = scene.createObject("whitLine", &materials).addComponent<Material>();
    white.color = {1, 1, 1, 0.9f};
    for (auto [material, start, end] : {std::tuple{&red, 0.4f, 0.3f}, std::tuple{&white, 0.1f, 0.05f}}) {
        auto& line = scene.createObject("aimLine").addComponent<LineRenderer>();
        line.setPositions(trace);
        line.setWidth(start, end);
        line.material = material;
        line.setSortingOrder(5);
    }
    for (int i = 0; i < 10; ++i) {
        auto& dot = scene.createObject("dian").addComponent<SpriteRenderer>();
        dot.setSprite(kDotSprites[0]);
        dot.setSize({0.25f, 0.25f});
        dot.transform().setPosition(Vec3::lerp(trace[1], trace[2], i / 10.f));
        dot.setSortingOrder(6);
    }
    auto& sparks = scene.createObject("shexianlizi").addComponent<ParticleEmitter>();
    sparks.transform().setPosition(trace[0]);
    sparks.transform().setRotationZ(50);
    sparks.emissionRate = 60;
    sparks.lifetime = 0.5f;
    sparks.startSpeed = 3;
    sparks.spreadAngle = 25;
    sparks.startColor = {0.75f, 0.03f, 0.1f, 1};
    sparks.setSortingOrder(7);

    // A screen of 150 UI elements: 100 images (panels, buttons, icons) and 50 labels.
    benchScreenOf150(scene, "UIRoot");
    // Let the sparks fill up.
    for (int i = 0; i < 60; ++i) scene.tick(1.0 / 60);
}

struct Session {
    SdlBackend backend;
    std::unique_ptr<Scene> scene;
    ~Session() {
        scene.reset();
        backend.close();
    }
};

bool openSession(Session& s, bool offscreen, benchmark::State& state, int windowWidth = 450, int windowHeight = 800) {
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    if (!offscreen && !std::getenv("DISPLAY")) {
        state.SkipWithError("no display: run under Xvfb with DISPLAY set");
        return false;
    }
    BackendOptions options;
    options.offscreen = offscreen;
    options.keepFrame = offscreen;  // a window draws at its own size, as the game does
    options.windowWidth = windowWidth;
    options.windowHeight = windowHeight;
    if (!s.backend.open(options)) {
        state.SkipWithError("cannot open the backend");
        return false;
    }
    s.scene = std::make_unique<Scene>();
    buildPlayFrame(*s.scene);
    return true;
}

void drawPlayFrame(benchmark::State& state, bool offscreen, int windowWidth = 450, int windowHeight = 800) {
    Session s;
    if (!openSession(s, offscreen, state, windowWidth, windowHeight)) return;
    s.backend.draw(*s.scene);  // rasterise sprites and labels once
    for (auto _ : state) {
        s.scene->tick(1.0 / 60);
        s.backend.redrawAll();
        s.backend.draw(*s.scene);
    }
    RenderContext& context = *s.backend.context();
    state.SetLabel(s.backend.name() + ", " + std::to_string(context.drawCalls()) + " draws in " +
                   std::to_string(context.batches()) + " batches");
}

void BM_PlayFrameSoftware(benchmark::State& state) { drawPlayFrame(state, true); }
void BM_PlayFrameWindow(benchmark::State& state) {
    drawPlayFrame(state, false, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
// Real time: with the hardware renderer much of the work runs outside this thread.
BENCHMARK(BM_PlayFrameSoftware)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
// The game's default window, and one as large as the logical screen.
BENCHMARK(BM_PlayFrameWindow)->Args({450, 800})->Args({720, 1280})->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();

// Opening the window, building the frame and drawing it the first time (every
// sprite and label rasterised from its file): the part of start-up that is ours.
void BM_OpenToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Session s;
        if (!openSession(s, true, state)) return;
        s.backend.draw(*s.scene);
    }
}
BENCHMARK(BM_OpenToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
