// Recording the screen layer of a frame: a canvas of 150 elements (100
// images, 50 labels) and a small one beside it, into a software renderer's
// display list. /0: nothing changed, so both canvases record their last draws
// again without being walked. /1: one label changes its colour every frame,
// so its canvas is walked (every other element repeats its own kept draws).
// On the game's machine the difference is mostly cache lines not touched:
// warm here, the figures understate it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>

#include "UiElement.h"
#include "platform/core/Scene.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRenderer.h"

namespace {

using namespace engine;

// Returns the label whose colour the marked variant changes.
Text& buildScreens(Scene& scene) {
    Text& first = benchScreenOf150(scene, "HUD");
    Object& arrow = scene.createObject("Arrow");
    arrow.addComponent<Canvas>().setSortingOrder(-1);
    benchUiElement(scene, arrow, {0, -400}, {80, 120}).addComponent<Image>().setSprite("icon_coin");
    return first;
}

void BM_RecordScreens(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, RenderContext::kWidth, RenderContext::kHeight, 32,
                                                          SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        state.SkipWithError("no software renderer");
        if (surface) SDL_FreeSurface(surface);
        return;
    }
    {
        RenderContext context(renderer);
        Scene scene;
        Text& label = buildScreens(scene);
        const bool marked = state.range(0) == 1;
        auto frame = [&] {
            context.beginFrame();
            drawUi(scene, context);
            context.recycle(context.takeFrame());
        };
        for (int i = 0; i < 4; ++i) frame();  // the sprites settle
        float shade = 0;
        for (auto _ : state) {
            if (marked) label.setColor({1, 1, shade = 1 - shade, 1});
            frame();
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RecordScreens)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
