// In a test process with the redraw check on, a test run during which a kept
// drawing (a canvas of the screen layer, the world) differed from a fresh one
// fails at the end, even when no test asserted anything about drawing.
#include <gtest/gtest.h>

#include "platform/render/RedrawCheck.h"

namespace {

class WorldRedrawCheckEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        EXPECT_EQ(engine::missedRedraws(), 0) << "the redraw check found unmarked changes (see the log)";
    }
};

[[maybe_unused]] const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new WorldRedrawCheckEnvironment);

}  // namespace
