// Every level-end screen's template meets its screen's layout contract: it
// carries the screen class under its own type, and the screen finds every
// widget it looks up.
#include <gtest/gtest.h>

#include <string>

#include "app/GameComponents.h"
#include "platform/app/EngineComponents.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Template.h"
#include "ui/SUIBase.h"

namespace hexpop::testing {
namespace {

// Runs one check per level-end screen against the source assets: load the template by the type's
// name, instantiate it, let the screen look up its widgets with prepare, and compare its type and
// out type. The log is captured from loading through prepare and must stay empty, so a complaint
// from any of these steps fails the case.
class ScreenTemplate : public ::testing::TestWithParam<EUITYPE> {
protected:
    void SetUp() override {
        engine::Paths::setAssetsDir(HEXPOP_SOURCE_ASSETS);
        engine::Resources::clearCache();
        engine::registerEngineComponents();
        registerGameComponents();
    }
    void TearDown() override { engine::Resources::clearCache(); }
};

TEST_P(ScreenTemplate, MeetsItsLayoutContract) {
    const std::string name = toString(GetParam());
    engine::Scene scene;
    std::string log;
    engine::Log::captureTo(&log);
    engine::TemplateRef tmpl = engine::Resources::loadTemplate("UIPrefabs/" + name);
    ASSERT_TRUE(tmpl) << name;
    engine::Object& obj = engine::instantiate(tmpl, nullptr);
    // Asking for the base class lets one test body serve all the screen classes.
    SUIBase* screen = obj.getComponent<SUIBase>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->prepare());
    engine::Log::captureTo(nullptr);
    EXPECT_EQ(screen->UIType, GetParam());
    // UIScore is the only type in the list that is kept on closing; the others are destroyed.
    EXPECT_EQ(screen->UIOutType, GetParam() == EUITYPE::UIScore ? EUIOUTTYPE::Hide : EUIOUTTYPE::Destroy);
    EXPECT_EQ(log, "") << name;
}

// The type's name becomes the case's name, which must be unique within the suite, and also the
// template's file name under UIPrefabs.
INSTANTIATE_TEST_SUITE_P(
    LevelEndScreens, ScreenTemplate,
    ::testing::Values(EUITYPE::UIWin, EUITYPE::StepsNumber, EUITYPE::InadequateSteps, EUITYPE::GameFailure,
                      EUITYPE::DollarDouble, EUITYPE::OpenBox, EUITYPE::UISetting, EUITYPE::Suspended,
                      EUITYPE::GetTips, EUITYPE::UIScore, EUITYPE::UIFiveStar, EUITYPE::Mask, EUITYPE::UIThank,
                      EUITYPE::Background, EUITYPE::Debris, EUITYPE::Rules, EUITYPE::Test),
    [](const auto& info) { return std::string(toString(info.param)); });

}  // namespace
}  // namespace hexpop::testing
