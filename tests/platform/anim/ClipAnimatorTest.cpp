/*
 * Plays keyframe clips on a small object tree, ticking the scene by hand at 60 frames a second,
 * and checks the poses and the completion reports that come out. One clip is built from inline
 * JSON and put in the shared library, from which the animator finds it by name. The fixture then
 * drives it through single, looping and queued plays, and the other tests cover clips played by
 * name without being added here and JSON that must not parse. Times are counted in ticks, so
 * expected values follow from the key times.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>
#include <vector>

#include "platform/anim/ClipAnimator.h"
#include "platform/anim/ClipLibrary.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"

using namespace engine;

namespace {
constexpr double kStep = 1.0 / 60;

// A swing of the animated object and a lift of its child "Lid", over 0.5 s.
void addSwingClip() {
    // The empty path animates the object that holds the animator, and "Lid" is looked up below it.
    // The alpha channel ends up in the child's CanvasGroup.
    auto clip = AnimationClip::fromJson(nlohmann::json::parse(R"({
        "nodes": [
            {"path": "", "rotation": [[0, 0], [0.25, 30], [0.5, -10]]},
            {"path": "Lid", "position": [[0, [0, 0]], [0.5, [0, 2]]], "alpha": [[0, 0], [0.5, 1]]}
        ]})"), "test-swing");
    ASSERT_TRUE(clip);
    ClipLibrary::instance().add(std::move(*clip));
}

// Members are initialised in the order they are declared, and each reference is made from one
// above it, so the scene must stay first and the box before the lid.
struct ClipTest : ::testing::Test {
    Scene scene;
    Object& box = scene.createObject("Box");
    Object& lid = scene.createObject("Lid", &box);
    ClipAnimator& anim = box.addComponent<ClipAnimator>();
    CanvasGroup& lidGroup = lid.addComponent<CanvasGroup>();
    std::vector<std::pair<int, std::string>> completed;

    void SetUp() override {
        addSwingClip();
        box.transform().setLocalRotationZ(5);  // rest pose
        lid.transform().setLocalPosition({1, 1, 0});
        anim.setCompleteListener([this](int track, const std::string& name) { completed.push_back({track, name}); });
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) scene.tick(kStep);
    }
};
}  // namespace

TEST_F(ClipTest, PlaysOnceRelativeToTheRestPoseThenReportsCompletion) {
    ASSERT_TRUE(anim.play(0, "test-swing", false));
    EXPECT_TRUE(anim.isPlaying(0));
    // 15 ticks are 0.25 s, the middle rotation key: 30 on top of the rest pose's 5 gives 35. The
    // lid is halfway through its lift, so its y is 1 + 1 = 2.
    frames(15);
    EXPECT_NEAR(box.transform().localRotationZ(), 35.f, 1e-3f);
    EXPECT_NEAR(lid.transform().localPosition().y, 2.f, 1e-4f);
    EXPECT_NEAR(lidGroup.alpha(), 0.5f, 1e-4f);
    EXPECT_TRUE(completed.empty());
    frames(15);
    EXPECT_FALSE(anim.isPlaying(0));
    EXPECT_EQ(completed, (std::vector<std::pair<int, std::string>>{{0, "test-swing"}}));
    // The last keys hold once the clip is over: 5 - 10 = -5, and the lid stays at 1 + 2 = 3.
    EXPECT_EQ(box.transform().localRotationZ(), -5.f);
    EXPECT_EQ(lid.transform().localPosition(), (Vec3{1, 3, 0}));
    EXPECT_EQ(lidGroup.alpha(), 1.f);
    frames(30);
    EXPECT_EQ(completed.size(), 1u);
    // Played again, it starts from the same rest pose, not from where it ended.
    anim.play(0, "test-swing", false);
    // No tick runs in between, so play() itself must apply the first key.
    EXPECT_EQ(box.transform().localRotationZ(), 5.f);
}

TEST_F(ClipTest, LoopingClipReportsEveryPassAndQueuedClipFollowsTheCurrentOne) {
    anim.play(1, "test-swing", true);
    // One second holds two passes of the 0.5 s clip, hence two reports.
    frames(60);
    EXPECT_TRUE(anim.isPlaying(1));
    EXPECT_EQ(completed.size(), 2u);

    anim.play(0, "test-swing", false);
    anim.queue(0, "test-swing", true);
    frames(30);
    EXPECT_TRUE(anim.isPlaying(0));  // the looping follow-up took over
    EXPECT_EQ(completed.size(), 4u);  // one pass of each track
}

TEST_F(ClipTest, UnknownClipOrTrackIsRefused) {
    EXPECT_FALSE(anim.play(0, "no-such-clip", false));
    EXPECT_FALSE(anim.play(ClipAnimator::kTracks, "test-swing", false));
    EXPECT_FALSE(anim.isPlaying(0));
}

TEST(ClipFiles, TheGamesClipsLoadAndRunToTheirEnd) {
    struct Case {
        const char* name;
        int frames;  // the clip's length at 60 frames a second
    };
    for (Case c : {Case{"chuizi-qiao2", 42}, Case{"animation1-11", 60}, Case{"animation1-daiji", 96}}) {
        SCOPED_TRACE(c.name);
        Scene scene;
        Object& o = scene.createObject("Animated");
        auto& anim = o.addComponent<ClipAnimator>();
        int done = 0;
        anim.setCompleteListener([&](int, const std::string&) { ++done; });
        ASSERT_TRUE(anim.play(0, c.name, false));
        // Stopping one tick short and then ticking once more pins the length from both sides: a
        // clip a frame shorter or longer fails.
        for (int i = 0; i < c.frames - 1; ++i) scene.tick(kStep);
        EXPECT_EQ(done, 0);
        scene.tick(kStep);
        EXPECT_EQ(done, 1);
        EXPECT_FALSE(anim.isPlaying(0));
    }
}

TEST(ClipData, MalformedClipsAreRefusedWithAReason) {
    // Each message must point at the fault, so a case gives a part of the expected text; nodes and
    // keys are counted from 0.
    const struct {
        const char* data;
        const char* mentions;
    } cases[] = {
        {R"({"nodes": [{"rotaton": [[0, 1]]}]})", "unknown channel \"rotaton\""},
        {R"({"nodes": [{"scale": [[0, 1]]}]})", "node 0 \"scale\" key 0"},
        {R"({"nodes": [{"rotation": [[0, 1, "Wobbly"]]}]})", "unknown ease"},
        {R"({"duration": -1, "nodes": []})", "duration"},
        {R"([])", "object"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimationClip::fromJson(nlohmann::json::parse(c.data), "bad", &error)) << c.data;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}
