#pragma once
// A scene stepped at 60 frames a second, with a few objects to tween.
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/tween/TweenShortcuts.h"

namespace tweentest {

constexpr double kStep = 1.0 / 60;

// A component with plain values for getter/setter tweens.
struct Gauge : engine::Component {
    float level = 0;
    engine::Color tint = engine::Color::white();
};

class TweenTest : public ::testing::Test {
protected:
    engine::Scene scene;
    engine::Object& ball = scene.createObject("Ball");
    engine::TweenScheduler& tweens = scene.system<engine::TweenScheduler>();

    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.tick(kStep);
    }
};

}  // namespace tweentest
