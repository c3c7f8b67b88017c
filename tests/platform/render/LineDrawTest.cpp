/*
 * Draws world-space strokes and particles through the offscreen backend and judges them by single
 * pixels read back from the frame. Each test fills the scene, calls drawFrame(), then samples
 * points whose distance from the stroke or emitter is known. The camera shows 128 pixels per unit,
 * so a 0.2 wide line is about 26 pixels across and a sample cut down to a whole pixel stays well
 * inside it.
 */
#include "platform/render/LineRenderer.h"

#include "OffscreenFrame.h"
#include "platform/render/ParticleEmitter.h"

namespace rendertest {
namespace {

using engine::Color;
using engine::LineRenderer;
using engine::Vec3;

class LineDraw : public OffscreenFrame {
protected:
    // The material sits on an object of its own and the line keeps only a pointer to it, so both
    // live in the scene until TearDown.
    LineRenderer& line(std::vector<Vec3> points, float startWidth, float endWidth, Color materialColor) {
        engine::Object& matObj = scene->createObject("lineMaterial");
        auto& material = matObj.addComponent<engine::Material>();
        material.color = materialColor;
        engine::Object& obj = scene->createObject("line");
        auto& l = obj.addComponent<LineRenderer>();
        l.setPositions(std::move(points));
        l.setWidth(startWidth, endWidth);
        l.material = &material;
        return l;
    }
    static bool isGreen(Rgba c) { return c.g > 200 && c.r < 40 && c.b < 40; }
};

TEST_F(LineDraw, RunsBetweenItsWorldPointsInTheMaterialColour) {
    line({{-2, -1, 0}, {2, 1, 0}}, 0.2f, 0.2f, Color{0, 1, 0, 1});
    drawFrame();
    for (float t : {0.1f, 0.5f, 0.9f}) {
        Vec3 on{-2 + 4 * t, -1 + 2 * t, 0};
        EXPECT_TRUE(isGreen(atWorld(on))) << "at t = " << t << ": " << atWorld(on);
        // 0.3 units off the line, beyond its half width of 0.1.
        Vec3 off = on + Vec3{-1, 2, 0}.normalized() * 0.3f;
        // The offset {-1, 2} is perpendicular to the line's direction {4, 2}, so the sample leaves
        // the stroke by the shortest way.
        EXPECT_TRUE(isClear(atWorld(off))) << "beside t = " << t;
    }
    EXPECT_TRUE(isClear(atWorld({2.5f, 1.25f, 0}))) << "past the end point";
}

TEST_F(LineDraw, WidthAndColourRunFromStartToEndAcrossABounce) {
    // A bounce trace: up-right to a wall, then up-left, tapering like the aim line.
    auto& l = line({{0, -3, 0}, {2, 0, 0}, {0, 3, 0}}, 0.6f, 0.1f, Color::white());
    l.startColor = Color{1, 0, 0, 1};
    l.endColor = Color{0, 0, 1, 1};
    drawFrame();
    // Near the start, 0.2 units beside the axis is inside the 0.6-wide stroke.
    Vec3 nearStart{0.2f, -2.7f, 0};
    // The sample lies 5% along the whole trace, where the width is about 0.575, so its half of
    // 0.29 still covers 0.2.
    Vec3 side = Vec3{-3, 2, 0}.normalized() * 0.2f;
    EXPECT_TRUE(isRed(atWorld(nearStart))) << atWorld(nearStart);
    EXPECT_FALSE(isClear(atWorld(nearStart + side)));
    // Near the end the stroke is thin and blue.
    Vec3 nearEnd{0.2f, 2.7f, 0};
    // At 95% the width has shrunk to about 0.125, and 0.2 beside the axis is outside.
    Vec3 sideEnd = Vec3{3, 2, 0}.normalized() * 0.2f;
    EXPECT_TRUE(isBlue(atWorld(nearEnd))) << atWorld(nearEnd);
    EXPECT_TRUE(isClear(atWorld(nearEnd + sideEnd)));
    // The corner at the wall is covered, not cut open.
    EXPECT_FALSE(isClear(atWorld({1.95f, 0, 0})));
}

TEST_F(LineDraw, ZeroWidthOrOnePointDrawsNothing) {
    line({{-2, 0, 0}, {2, 0, 0}}, 0, 0, Color{0, 1, 0, 1});  // how aiming hides its lines
    // A lone point has no segment to stroke, whatever its width.
    line({{0, 1, 0}}, 0.5f, 0.5f, Color{0, 1, 0, 1});
    drawFrame();
    EXPECT_TRUE(isClear(atWorld({0, 0, 0})));
    EXPECT_TRUE(isClear(atWorld({0, 1, 0})));
}

TEST_F(LineDraw, ParticlesAreDrawnInTheirStartColourAndDieAfterTheirLifetime) {
    engine::Object& obj = scene->createObject("sparks");
    obj.transform().setPosition({1, 1, 0});
    auto& emitter = obj.addComponent<engine::ParticleEmitter>();
    emitter.emissionRate = 60;
    // Without speed the particles stay on the emitter, where the pixel is sampled.
    emitter.startSpeed = 0;
    emitter.startSize = 0.5f;
    emitter.lifetime = 0.5f;
    emitter.fadeOut = false;
    emitter.startColor = Color{0, 0, 1, 1};
    ASSERT_TRUE(emitter.isPlaying()) << "plays on awake";
    for (int i = 0; i < 10; ++i) scene->tick(1.0 / 60);
    EXPECT_GT(emitter.particleCount(), 0);
    drawFrame();
    EXPECT_TRUE(isBlue(atWorld({1, 1, 0}))) << atWorld({1, 1, 0});

    emitter.stop();
    // 40 ticks are 0.67 s, longer than the 0.5 s lifetime, so even the youngest particle has
    // expired.
    for (int i = 0; i < 40; ++i) scene->tick(1.0 / 60);
    EXPECT_EQ(emitter.particleCount(), 0);
    drawFrame();
    EXPECT_TRUE(isClear(atWorld({1, 1, 0})));
}

}  // namespace
}  // namespace rendertest
