/*
 * Pins down how an animation curve is read from JSON and evaluated, with expected values worked
 * out by hand from the cubic Hermite formula. A key is [time, value], optionally followed by the
 * slopes arriving at and leaving it, which are flat when left out. The last test goes through the
 * template field codec, where a refused curve becomes a template error.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "platform/tween/AnimationCurve.h"
#include "platform/tween/AnimationCurveField.h"

using namespace engine;
using nlohmann::json;

TEST(AnimationCurve, HitsItsKeysAndBlendsBetweenThemAsHermite) {
    // Flat tangents: a smooth step up and down.
    auto hill = AnimationCurve::fromJson(json::parse("[[0, 0], [0.5, 1], [1, 0]]"));
    ASSERT_TRUE(hill);
    EXPECT_EQ(hill->evaluate(0), 0.f);
    EXPECT_EQ(hill->evaluate(0.5f), 1.f);
    EXPECT_EQ(hill->evaluate(1), 0.f);
    // The segment runs from 0 to 0.5, so s = 0.25 / 0.5 = 0.5 and 3 * 0.25 - 2 * 0.125 = 0.5.
    EXPECT_NEAR(hill->evaluate(0.25f), 0.5f, 1e-6f);     // half way up a smoothstep
    EXPECT_NEAR(hill->evaluate(0.125f), 0.15625f, 1e-6f);  // 3s^2 - 2s^3 at s = 1/4
    // Before the first and after the last key: the end values.
    EXPECT_EQ(hill->evaluate(-1), 0.f);
    // Times outside the keys do not extrapolate or wrap round.
    EXPECT_EQ(hill->evaluate(2), 0.f);

    // Tangents matter: slope 1 at both ends of 0..1 is the straight line;
    // slope 0 in and 3 out bends it.
    auto line = AnimationCurve::fromJson(json::parse("[[0, 0, 1, 1], [1, 1, 1, 1]]"));
    EXPECT_NEAR(line->evaluate(0.3f), 0.3f, 1e-6f);
    auto bent = AnimationCurve::fromJson(json::parse("[[0, 0, 0, 3], [1, 1, 0, 0]]"));
    // h10 * 3 + h01 at s = 0.5: 0.125 * 3 + 0.5
    EXPECT_NEAR(bent->evaluate(0.5f), 0.875f, 1e-6f);
}

// The later key comes first in the data. Evaluation and startTime() must go by time, not by
// position in the file.
TEST(AnimationCurve, KeysGivenOutOfOrderAreSorted) {
    auto c = AnimationCurve::fromJson(json::parse("[[1, 4], [0, 2]]"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->startTime(), 0.f);
    EXPECT_EQ(c->evaluate(0), 2.f);
    EXPECT_EQ(c->evaluate(1), 4.f);
}

TEST(AnimationCurve, MalformedDataIsRefusedWithAReason) {
    // Key numbers in the messages count from zero. A key with one or three numbers is refused; two
    // and four are accepted.
    const struct {
        const char* data;
        const char* mentions;
    } cases[] = {
        {R"({"keys": []})", "array of keys"},
        {"[[0, 1], [0.5]]", "curve key 1"},
        {"[[0, 1, 2]]", "curve key 0"},
        {R"([[0, "one"]])", "not a number"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(AnimationCurve::fromJson(json::parse(c.data), &error)) << c.data;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    // A curve without keys evaluates to 0 rather than failing.
    EXPECT_EQ(AnimationCurve().evaluate(0.5f), 0.f);
}

TEST(AnimationCurve, TemplateFieldReadsACurveAndReportsABadOne) {
    TemplateErrors errors;
    // The context supplies the file name and the current node to each error, and adds it to the
    // list passed in here.
    TemplateLoadContext ctx("scene/Main.json", {}, errors);
    ctx.enterNode("GameManager");
    AnimationCurve curve;
    EXPECT_TRUE(FieldCodec<AnimationCurve>::prepare(json::parse("[[0, 0], [1, 2]]"), curve, ctx));
    EXPECT_EQ(curve.evaluate(1), 2.f);
    EXPECT_FALSE(FieldCodec<AnimationCurve>::prepare(json::parse("[[0]]"), curve, ctx));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].file, "scene/Main.json");
    EXPECT_EQ(errors[0].nodePath, "GameManager");
    EXPECT_NE(errors[0].message.find("curve key 0"), std::string::npos);
}
