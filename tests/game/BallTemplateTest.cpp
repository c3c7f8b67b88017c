// A ball template's kind and pickup: only whole numbers an int holds are
// taken; anything else is reported with the field and the ball keeps its
// value. 1e300 was cut to an int (undefined behaviour, which the sanitizer
// build stops on) and a text threw out of the build of the ball.
#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "game/GameSceneHarness.h"
#include "game/MyBallInfo.h"
#include "platform/core/Scene.h"
#include "platform/storage/ComponentRegistry.h"
#include "platform/storage/Template.h"

namespace hexpop::testing {
namespace {

TEST(BallTemplate, AKindOrPickupThatIsNotAnIntIsReportedAndLeftAsItWas) {
    struct Case {
        const char* ballType;
        const char* propsType;
        int kind;
        PropsType pickup;
        const char* reported;  // "" when all is well
    };
    const Case cases[] = {
        {"4", "3", 4, PropsType::dollar, ""},
        {"1e300", "1", 0, PropsType::gold, "\"ballType\" must be a whole number"},
        {"2", "4294967297", 2, PropsType::None, "\"propsType\" must be a whole number"},
        {"\"red\"", "-1e300", 0, PropsType::None, "\"ballType\" must be a whole number"},
    };
    engine::ScopedComponentRegistry registry;
    registerBoardComponents();
    TempDir dir;
    for (const Case& c : cases) {
        const auto file = dir.write("balls/red.json", std::string(R"({"name": "red", "components": [{"type": "MyBallInfo", "ballType": )") +
                                                          c.ballType + R"(, "propsType": )" + c.propsType + "}]}");
        engine::TemplateLoadResult loaded = engine::loadTemplateFile(file.string(), "balls/red");
        ASSERT_TRUE(loaded.ref) << c.ballType;
        engine::Scene scene;
        engine::TemplateErrors errors;
        engine::Object& ball = engine::instantiate(scene, loaded.ref, nullptr, &errors);
        const MyBallInfo* info = ball.getComponent<MyBallInfo>();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->ballType(), c.kind) << c.ballType;
        EXPECT_EQ(info->propsType(), c.pickup) << c.propsType;
        std::string described;
        for (const auto& e : errors) described += e.describe() + "\n";
        if (*c.reported) EXPECT_NE(described.find(c.reported), std::string::npos) << described;
        else EXPECT_TRUE(errors.empty()) << described;
    }
}

}  // namespace
}  // namespace hexpop::testing
