// A frame is drawn again where, and only where, something in it changed: the
// composer lines the new display list up with the last one and draws the
// changed rectangles, clipped; the picture must come out as if drawn whole.
#include <gtest/gtest.h>
#include <SDL.h>

#include <cmath>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "platform/render/FrameComposer.h"
#include "platform/render/RenderContext.h"
#include "platform/render/Texture.h"

namespace {

using namespace engine;

constexpr int kW = RenderContext::kWidth, kH = RenderContext::kHeight;

// A software renderer drawing into a surface of the logical screen's size.
struct SurfaceTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<RenderContext> context = std::make_unique<RenderContext>(renderer);
    ~SurfaceTarget() {
        context.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // Pixels differing from another target's (after both have drawn what they were sent).
    int differingPixels(const SurfaceTarget& other) const {
        SDL_RenderFlush(renderer);
        SDL_RenderFlush(other.renderer);
        int differing = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                differing += static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] !=
                             static_cast<const Uint32*>(other.surface->pixels)[y * other.surface->pitch / 4 + x];
        return differing;
    }
};

// What a test frame shows; each case changes one thing between two frames.
struct Frame {
    Color background{0.1f, 0.2f, 0.3f, 1};
    PixelRect box{100, 100, 80, 60};
    Color boxColor{1, 0, 0, 1};
    bool second = true;  // a second box far away, left alone
    bool cover = false;  // an opaque panel over the first box, drawn last
};

void record(RenderContext& context, const Frame& f) {
    context.beginFrame();
    context.clear(f.background);
    context.fillRect(f.box, f.boxColor);
    if (f.second) context.fillRect({500, 1000, 100, 100}, {0, 1, 0, 1});
    if (f.cover) context.fillRect({50, 50, 300, 300}, {1, 1, 1, 1});
}

bool inside(const SDL_Rect& outer, int x, int y) {
    return x >= outer.x && y >= outer.y && x < outer.x + outer.w && y < outer.y + outer.h;
}

bool anyRectHas(const FrameDamage& d, int x, int y) {
    for (const SDL_Rect& r : d.rects)
        if (inside(r, x, y)) return true;
    return false;
}

struct DamageCase {
    const char* name;
    std::function<void(Frame&)> change;
    bool changed;
    bool full;  // so much changed that the frame is drawn whole
    std::vector<SDL_Point> redrawn;    // points inside the rectangles drawn again
    std::vector<SDL_Point> untouched;  // points outside them
};

class ComposerDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(ComposerDamage, DrawsAgainOnlyWhereTheFrameChanged) {
    const DamageCase& c = GetParam();
    SurfaceTarget t;
    FrameComposer composer;
    Frame frame;
    record(*t.context, frame);
    EXPECT_TRUE(composer.compose(*t.context, t.context->takeFrame(), {0, 0, kW, kH}, true).full)
        << "the first frame is drawn whole";

    c.change(frame);
    record(*t.context, frame);
    const FrameDamage& d = composer.compose(*t.context, t.context->takeFrame(), {0, 0, kW, kH}, true);
    EXPECT_EQ(d.full, c.full);
    EXPECT_EQ(d.changed(), c.changed);
    if (!c.changed) EXPECT_EQ(d.commandsDrawn, 0);
    for (const SDL_Point& p : c.redrawn) EXPECT_TRUE(anyRectHas(d, p.x, p.y)) << p.x << "," << p.y;
    for (const SDL_Point& p : c.untouched) EXPECT_FALSE(anyRectHas(d, p.x, p.y)) << p.x << "," << p.y;
}

INSTANTIATE_TEST_SUITE_P(
    Frames, ComposerDamage,
    ::testing::Values(
        DamageCase{"Unchanged", [](Frame&) {}, false, false, {}, {{140, 130}, {550, 1050}}},
        DamageCase{"Recoloured", [](Frame& f) { f.boxColor = {0, 0, 1, 1}; }, true, false, {{140, 130}}, {{550, 1050}, {600, 300}}},
        DamageCase{"Moved", [](Frame& f) { f.box.x = 300; }, true, false, {{110, 130}, {370, 130}}, {{550, 1050}, {140, 700}}},
        DamageCase{"Removed", [](Frame& f) { f.second = false; }, true, false, {{550, 1050}}, {{140, 130}}},
        DamageCase{"ChangedUnderAnOpaquePanel",
                   [](Frame& f) {
                       f.cover = true;
                       f.boxColor = {0, 0, 1, 1};
                   },
                   true, false, {{60, 60}}, {{550, 1050}}},
        DamageCase{"BackgroundEverywhere", [](Frame& f) { f.background = {0, 0, 0, 1}; }, true, true, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameComposer, AChangeHiddenUnderAnOpaquePanelDrawsNothing) {
    SurfaceTarget t;
    FrameComposer composer;
    Frame frame;
    frame.cover = true;
    record(*t.context, frame);
    composer.compose(*t.context, t.context->takeFrame(), {0, 0, kW, kH}, true);
    frame.boxColor = {0, 0, 1, 1};  // the box lies wholly under the panel
    record(*t.context, frame);
    EXPECT_FALSE(composer.compose(*t.context, t.context->takeFrame(), {0, 0, kW, kH}, true).changed());
}

// Kept draws copied into frame after frame keep their stamps, so the frames
// line up by them without a look at the vertices; a fresh draw gets a new
// stamp and is lined up by what it draws, and an opaque panel that came in
// copied still hides what changes under it.
TEST(FrameComposer, LinesUpCopiedDrawsByTheirStampsAndFreshOnesByWhatTheyDraw) {
    SurfaceTarget t;
    RenderContext& context = *t.context;
    KeptDraws panel;
    const RenderContext::KeepFrom from = context.keepFrom();
    context.fillRect({50, 50, 300, 300}, {1, 1, 1, 1});
    context.keepSince(from, panel);
    context.takeFrame();
    auto record = [&](Color under, Color far) {
        context.beginFrame();
        context.clear({0.1f, 0.2f, 0.3f, 1});
        context.fillRect({100, 100, 80, 60}, under);  // under the panel
        ASSERT_TRUE(context.repeat(panel));
        context.fillRect({500, 1000, 100, 100}, far);
    };
    FrameComposer composer;
    record({1, 0, 0, 1}, {0, 1, 0, 1});
    composer.compose(context, context.takeFrame(), {0, 0, kW, kH}, true);
    const std::vector<CommandKey> first = composer.lastFrame().keys();

    record({1, 0, 0, 1}, {0, 1, 0, 1});
    EXPECT_FALSE(composer.compose(context, context.takeFrame(), {0, 0, kW, kH}, true).changed())
        << "drawn afresh the same, copied the same";
    const std::vector<CommandKey>& second = composer.lastFrame().keys();
    ASSERT_EQ(first.size(), 4u);
    ASSERT_EQ(second.size(), 4u);
    EXPECT_EQ(second[2].stamp, first[2].stamp) << "the copied panel";
    for (size_t k : {0u, 1u, 3u}) EXPECT_NE(second[k].stamp, first[k].stamp) << "fresh draw " << k;

    record({0, 0, 1, 1}, {1, 1, 0, 1});
    const FrameDamage& d = composer.compose(context, context.takeFrame(), {0, 0, kW, kH}, true);
    EXPECT_TRUE(anyRectHas(d, 550, 1050));
    EXPECT_FALSE(anyRectHas(d, 140, 130)) << "changed under the copied panel";
}

// A box moving over an opaque picture (a screen's panel, the board's
// background): the rectangles drawn again start from the picture, and the
// clear below it is not drawn there, yet the frame comes out as drawn whole.
TEST(FrameComposer, WhatAnOpaquePictureHidesIsNotDrawnAgain) {
    SurfaceTarget pieces, whole;
    SDL_Surface* panel = SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < panel->h; ++y)
        for (int x = 0; x < panel->w; ++x)
            static_cast<Uint32*>(panel->pixels)[y * panel->pitch / 4 + x] =
                SDL_MapRGBA(panel->format, static_cast<Uint8>(x), static_cast<Uint8>(y), 90, 255);
    TexturePtr a = pieces.context->textureFromSurface(panel), b = whole.context->textureFromSurface(panel);
    SDL_FreeSurface(panel);
    ASSERT_TRUE(a && b);
    for (const TexturePtr& t : {a, b}) t->setOpaque(true);
    auto draw = [](RenderContext& context, const Texture* texture, float boxX) {
        context.beginFrame();
        context.clear({0.2f, 0.2f, 0.25f, 1});
        context.drawImage(texture, {100, 200, 400, 300}, {1, 1, 1, 1});
        context.fillRect({boxX, 300, 40, 40}, {1, 0.5f, 0, 0.6f});
    };
    FrameComposer composer;
    for (int step = 0; step < 3; ++step) {
        draw(*pieces.context, a.get(), 200.f + step * 50);
        const FrameDamage& d = composer.compose(*pieces.context, pieces.context->takeFrame(), {0, 0, kW, kH}, true);
        if (step > 0) {
            EXPECT_FALSE(d.full);
            EXPECT_EQ(d.commandsDrawn, 2 * static_cast<int>(d.rects.size())) << "the panel and the box, not the clear";
        }
        draw(*whole.context, b.get(), 200.f + step * 50);
        whole.context->flush();
        EXPECT_EQ(pieces.differingPixels(whole), 0) << "step " << step;
    }
}

TEST(FrameComposer, ATargetThatKeepsNothingIsDrawnWholeOrNotAtAll) {
    SurfaceTarget t;
    FrameComposer composer;
    Frame frame;
    record(*t.context, frame);
    composer.compose(*t.context, t.context->takeFrame(), {0, 0, kW, kH}, false);
    record(*t.context, frame);
    EXPECT_FALSE(composer.compose(*t.context, t.context->takeFrame(), {0, 0, kW, kH}, false).changed());
    frame.boxColor = {0, 0, 1, 1};
    record(*t.context, frame);
    EXPECT_TRUE(composer.compose(*t.context, t.context->takeFrame(), {0, 0, kW, kH}, false).full);
}

// A picture with sprites turned, scaled, at their own size and translucent,
// its pieces moving frame by frame: every frame drawn in pieces must equal
// A 37 x 29 picture of every shade of translucency, in colours that tell its texels apart.
TexturePtr checker(RenderContext& context) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 37, 29, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < surface->h; ++y)
        for (int x = 0; x < surface->w; ++x)
            static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
                SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 7), static_cast<Uint8>(y * 9),
                            ((x / 4 + y / 4) % 2) ? 255 : 40, static_cast<Uint8>(120 + x * 3));
    TexturePtr texture = context.textureFromSurface(surface);
    SDL_FreeSurface(surface);
    return texture;
}

// The corners of a w x h rectangle centred on (cx, cy), turned by `angle`.
std::array<Vec2, 4> turnedCorners(float cx, float cy, float w, float h, float angle) {
    std::array<Vec2, 4> corners;
    const Vec2 half[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    for (int k = 0; k < 4; ++k)
        corners[static_cast<size_t>(k)] = {cx + half[k].x * std::cos(angle) - half[k].y * std::sin(angle),
                                           cy + half[k].x * std::sin(angle) + half[k].y * std::cos(angle)};
    return corners;
}

// A target composed piecewise and one drawn whole to compare it with. With
// `straightIntoPixels`, as the software window has it: textures it can
// read, its surface to draw into.
struct PiecewiseAndWhole {
    SurfaceTarget piecewise, whole;
    explicit PiecewiseAndWhole(bool straightIntoPixels = true) : direct(straightIntoPixels) {
        if (!direct) return;
        for (SurfaceTarget* t : {&piecewise, &whole}) {
            setReadableTextures(t->renderer, true);
            t->context->setDirectTarget(t->surface);
        }
    }
    ~PiecewiseAndWhole() {
        if (direct)
            for (SurfaceTarget* t : {&piecewise, &whole}) setReadableTextures(t->renderer, false);
    }

private:
    bool direct;
};

// the same frame drawn whole, through SDL or, as a software window draws
// slanted triangles and unscaled sprites, straight into the pixels.
class ComposerPieces : public ::testing::TestWithParam<bool> {};

TEST_P(ComposerPieces, DrawingOnlyTheChangesGivesTheSamePictureAsDrawingItWhole) {
    const bool straightIntoPixels = GetParam();
    PiecewiseAndWhole targets(straightIntoPixels);
    SurfaceTarget &piecewise = targets.piecewise, &whole = targets.whole;
    TexturePtr a = checker(*piecewise.context), b = checker(*whole.context);
    ASSERT_TRUE(a && b);

    auto draw = [](RenderContext& context, const Texture* texture, int step) {
        context.beginFrame();
        context.clear({0.2f, 0.2f, 0.25f, 1});
        for (int i = 0; i < 6; ++i) {
            // Scaled (not at the texture's size, so resampled), some of them moving.
            const float x = 40.f + i * 110 + (i % 2 ? step * 7.f : 0), y = 200.f + i * 60;
            context.drawImage(texture, {x, y, 90.5f, 70.25f}, {1, 1, 1, i % 3 ? 1.f : 0.6f});
        }
        // Turned, turning.
        context.drawQuad(texture, turnedCorners(360, 800, 300, 80, 0.3f + step * 0.11f),
                         {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, {1, 1, 1, 0.8f});
        context.fillRect({300.f + step * 13, 1100, 120, 40}, {1, 0.5f, 0, 0.5f});
        // At its own size on whole pixels, plain and tinted, one of them moving.
        context.drawImage(texture, {500.f + step * 5, 150, 37, 29}, {1, 1, 1, 1});
        context.drawImage(texture, {600, 170, 37, 29}, {1, 0.6f, 0.3f, 0.7f});
    };
    FrameComposer composer;
    for (int step = 0; step < 6; ++step) {
        draw(*piecewise.context, a.get(), step);
        const FrameDamage& d = composer.compose(*piecewise.context, piecewise.context->takeFrame(), {0, 0, kW, kH}, true);
        if (step > 0) EXPECT_FALSE(d.full) << "step " << step;
        draw(*whole.context, b.get(), step);
        whole.context->flush();
        EXPECT_EQ(piecewise.differingPixels(whole), 0) << "step " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, ComposerPieces, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "StraightIntoPixels" : "ThroughSdl"; });

// A software window keeps the pixels under a rectangle's first changed
// command: a picture turning over still ones (the hint arrow over the
// board's background, the launcher and its ball) is drawn by copying them
// back and drawing the turning picture alone, while nothing under it
// changes, and a box changing lower in the list, elsewhere, keeps its own; a
// change under it, a shift of the list below it or a lost target draws
// everything again. Each frame must match the frame drawn whole.
struct BackdropScene {
    float turn = 0;                    // the turning picture on top
    float under = 0;                   // the still picture under it moves right
    Color far{0, 1, 0, 1};             // a box far from it
    bool extraBelow = false;           // one more box, far away, low in the list
};

struct BackdropStep {
    const char* what;
    std::function<void(BackdropScene&)> change;
    bool invalidate;      // the target lost its pixels first
    int fromBackdrop;     // rectangles drawn over kept pixels
    int commandsDrawn;    // -1: not counted
};

TEST(FrameComposer, KeepsThePixelsUnderTheFirstChangeOnlyWhileTheyStayTheSame) {
    PiecewiseAndWhole targets;
    SurfaceTarget &piecewise = targets.piecewise, &whole = targets.whole;
    TexturePtr a = checker(*piecewise.context), b = checker(*whole.context);
    ASSERT_TRUE(a && b);
    auto draw = [](RenderContext& context, const Texture* texture, const BackdropScene& s) {
        context.beginFrame();
        context.clear({0.2f, 0.2f, 0.25f, 1});
        if (s.extraBelow) context.fillRect({40, 1200, 30, 30}, {1, 1, 0, 1});
        context.drawImage(texture, {120 + s.under, 120, 37, 29}, {1, 1, 1, 1});
        context.fillRect({100, 100, 90, 70}, {0.8f, 0.3f, 0.9f, 0.5f});
        context.fillRect({590, 990, 70, 70}, {0.5f, 0.5f, 0.5f, 0.6f});
        context.fillRect({600, 1000, 50, 50}, s.far);
        context.drawQuad(texture, turnedCorners(140, 135, 20, 20, s.turn), {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}},
                         {1, 1, 1, 1});
    };
    auto turn = [](BackdropScene& s) { s.turn += 0.2f; };
    const std::vector<BackdropStep> steps = {
        {"the first frame", [](BackdropScene&) {}, false, 0, -1},
        {"turned: the pixels under it are kept", turn, false, 0, 4},
        {"turned again: drawn over them alone", turn, false, 1, 1},
        {"and again", turn, false, 1, 1},
        {"the far box changes too: kept there under it", [&](BackdropScene& s) { turn(s), s.far = {0, 0, 1, 1}; }, false,
         1, 4},
        {"both change again: each drawn over its own", [&](BackdropScene& s) { turn(s), s.far = {1, 0, 1, 1}; }, false,
         2, 2},
        {"the picture under it moves", [&](BackdropScene& s) { turn(s), s.under += 3; }, false, 0, -1},
        {"turned: kept again", turn, false, 0, 4},
        {"turned: drawn over them", turn, false, 1, 1},
        {"a box comes in below", [&](BackdropScene& s) { turn(s), s.extraBelow = true; }, false, 0, -1},
        {"the target lost its pixels", turn, true, 0, -1},
        {"turned after that", turn, false, 0, 4},
        {"and kept from then on", turn, false, 1, 1},
    };
    FrameComposer composer;
    BackdropScene scene;
    for (const BackdropStep& step : steps) {
        step.change(scene);
        if (step.invalidate) composer.invalidate();
        draw(*piecewise.context, a.get(), scene);
        const FrameDamage& d = composer.compose(*piecewise.context, piecewise.context->takeFrame(), {0, 0, kW, kH}, true);
        EXPECT_EQ(d.fromBackdrop, step.fromBackdrop) << step.what;
        if (step.commandsDrawn >= 0) EXPECT_EQ(d.commandsDrawn, step.commandsDrawn) << step.what;
        draw(*whole.context, b.get(), scene);
        whole.context->flush();
        EXPECT_EQ(piecewise.differingPixels(whole), 0) << step.what;
    }
}

// Over kept pixels only what the last frame drew above them is copied back:
// a picture sliding over a still one is undone in its old place, not in all
// the rectangle its old and new places make; where the last frame drew
// nothing above them (the picture was hidden), nothing is copied at all.
TEST(FrameComposer, CopiesBackOnlyWhatTheLastFrameDrewOverTheKeptPixels) {
    PiecewiseAndWhole targets;
    SurfaceTarget &piecewise = targets.piecewise, &whole = targets.whole;
    TexturePtr a = checker(*piecewise.context), b = checker(*whole.context);
    ASSERT_TRUE(a && b);
    struct Slide {
        const char* what;
        float x;      // where the sliding picture is
        bool shown;
        bool fromBackdrop;
        bool lastPlaceOnly;  // copied back: the last frame's place of the picture in the rectangle, or nothing
    };
    const std::vector<Slide> steps = {
        {"the first frame", 200, true, false, false},
        {"slid: the pixels under it are kept", 208, true, false, false},
        {"slid again: its last place copied back", 216, true, true, true},
        {"hidden: its last place copied back", 216, false, true, true},
        {"shown again: nothing to copy back", 216, true, true, false},
        {"slid back: its last place copied back", 208, true, true, true},
    };
    auto draw = [](RenderContext& context, const Texture* texture, const Slide& s) {
        context.beginFrame();
        context.clear({0.2f, 0.2f, 0.25f, 1});
        context.drawImage(texture, {180, 180, 37, 29}, {1, 1, 1, 1});
        context.fillRect({170, 170, 120, 60}, {0.8f, 0.3f, 0.9f, 0.5f});
        if (s.shown)
            context.drawQuad(texture, turnedCorners(s.x, 200, 30, 20, 0.4f),
                             {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}, {1, 1, 1, 1});
    };
    FrameComposer composer;
    for (const Slide& step : steps) {
        SDL_Rect lastPlace{};
        if (composer.lastFrame().commands().size() > 3) lastPlace = composer.lastFrame().commands()[3].bounds;
        draw(*piecewise.context, a.get(), step);
        const FrameDamage& d = composer.compose(*piecewise.context, piecewise.context->takeFrame(), {0, 0, kW, kH}, true);
        EXPECT_EQ(d.fromBackdrop, step.fromBackdrop ? 1 : 0) << step.what;
        long long expected = 0;
        if (step.lastPlaceOnly) {
            ASSERT_EQ(d.rects.size(), 1u) << step.what;
            const SDL_Rect r = intersectRect(lastPlace, d.rects[0]);
            expected = static_cast<long long>(r.w) * r.h;
            EXPECT_LT(expected, static_cast<long long>(d.rects[0].w) * d.rects[0].h) << step.what;
        }
        EXPECT_EQ(d.pixelsRestored, expected) << step.what;
        draw(*whole.context, b.get(), step);
        whole.context->flush();
        EXPECT_EQ(piecewise.differingPixels(whole), 0) << step.what;
    }
}

}  // namespace
