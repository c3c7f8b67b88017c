/*
 * Checks the camera's conversions between world, screen and viewport space, and how the main
 * camera is picked. The parameterised tests build one camera per case in the fixture's scene, then
 * convert points there and back and compare known points with values worked out by hand. The last
 * test uses a scene of its own and changes its cameras between lookups.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"

namespace {

using engine::Camera;
using engine::Vec3;

struct CameraCase {
    // The z of -10 in each case puts the world plane z = 0 at depth 10, the z used for screen
    // points below.
    Vec3 position;
    // In degrees; the expected values convert it to radians.
    float rotation;
    // Half the visible height in world units.
    float size;
};

class CameraConversions : public ::testing::TestWithParam<CameraCase> {
protected:
    // Owned by the fixture, so it outlives the reference that make() returns.
    engine::Scene scene;
    Camera& make() {
        const CameraCase& c = GetParam();
        engine::Object& obj = scene.createObject("cam");
        obj.transform().setPosition(c.position);
        obj.transform().setRotationZ(c.rotation);
        auto& cam = obj.addComponent<Camera>();
        cam.orthographicSize = c.size;
        return cam;
    }
};

void expectNear(Vec3 a, Vec3 b, float tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_P(CameraConversions, RoundTripBetweenWorldScreenAndViewport) {
    Camera& cam = make();
    for (Vec3 world : {Vec3{0, 0, 0}, Vec3{2.95f, 4.1f, 0}, Vec3{-7, 12, 3}, Vec3{100, -50, 0}}) {
        expectNear(cam.screenToWorldPoint(cam.worldToScreenPoint(world)), world, 1e-3f);
        expectNear(cam.viewportToWorldPoint(cam.worldToViewportPoint(world)), world, 1e-3f);
    }
    for (Vec3 screen : {Vec3{0, 0, 10}, Vec3{720, 1280, 10}, Vec3{216, 384, 10}}) {
        expectNear(cam.worldToScreenPoint(cam.screenToWorldPoint(screen)), screen, 1e-2f);
    }
}

TEST_P(CameraConversions, TheCameraLooksAtTheScreenCentreAndSeesItsSizeUpAndDown) {
    Camera& cam = make();
    const CameraCase& c = GetParam();
    expectNear(cam.worldToScreenPoint(c.position + Vec3{0, 0, 10}), {360, 640, 10}, 1e-3f);
    // The top middle of the screen is orthographicSize above the camera, turned with it.
    float r = c.rotation * engine::kDegToRad;
    // For rotation 30 and size 2 this is about (-1, 1.732, 10), so from (-3, 1, -10) the point is
    // (-4, 2.732, 0).
    Vec3 up{-std::sin(r) * c.size, std::cos(r) * c.size, 10};
    expectNear(cam.screenToWorldPoint({360, 1280, 10}), c.position + up, 1e-3f);
    expectNear(cam.worldToViewportPoint(c.position + up), {0.5f, 1, 10}, 1e-4f);
    // The visible width follows the 720 x 1280 screen's aspect.
    Vec3 left = cam.viewportToWorldPoint({0, 0.5f, 0}), right = cam.viewportToWorldPoint({1, 0.5f, 0});
    // Size 5.787 gives 2 * 5.787 * 0.5625, about 6.51 units; a distance holds for the turned
    // camera too.
    EXPECT_NEAR(Vec3::distance(left, right), 2 * c.size * 720.f / 1280.f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cameras, CameraConversions,
                         ::testing::Values(CameraCase{{0, 0, -10}, 0, 5},
                                           // the play camera over the board's middle, fitted to 6.51 units
                                           CameraCase{{2.95f, 4.5f, -10}, 0, 5.787f},
                                           CameraCase{{-3, 1, -10}, 30, 2}));

TEST(MainCamera, IsTheActiveTaggedCameraWithTheLowestDepth) {
    engine::Scene scene;
    auto add = [&](const char* name, const char* tag, float depth) -> Camera& {
        engine::Object& obj = scene.createObject(name);
        obj.tag = tag;
        auto& cam = obj.addComponent<Camera>();
        cam.depth = depth;
        return cam;
    };
    EXPECT_EQ(Camera::main(scene), nullptr);
    // Has the lowest depth of all, so it would win if the tag were ignored.
    add("UICamera", "Untagged", -5);
    Camera& deep = add("deep", "MainCamera", 3);
    Camera& shallow = add("shallow", "MainCamera", 1);
    EXPECT_EQ(Camera::main(scene), &shallow);
    shallow.object().setActive(false);
    EXPECT_EQ(Camera::main(scene), &deep);
}

}  // namespace
