// In a test process with the world redraw check on, a test during which the
// kept world differed from a fresh drawing fails at the end, even when it
// asserted nothing about drawing.
#include <gtest/gtest.h>

#include "platform/render/WorldRedrawCheck.h"

namespace {

class WorldRedrawCheckEnvironment : public ::testing::Environment {
public:
    void TearDown() override {
        EXPECT_EQ(engine::WorldRedrawCheck::failures(), 0) << "the world redraw check found unmarked changes (see the log)";
    }
};

[[maybe_unused]] const auto* const g_environment = ::testing::AddGlobalTestEnvironment(new WorldRedrawCheckEnvironment);

}  // namespace
