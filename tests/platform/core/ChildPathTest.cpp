/*
 * Builds a screen, content, bar tree and walks it by child indices, checking that a lookup that
 * succeeds logs nothing, while one that fails gives null and logs the root's name, the path and
 * the caller's label. Capture is on before the first lookup and off before the log is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/ChildPath.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

using namespace engine;

namespace {
struct Marker : Component {};
}  // namespace

TEST(ChildPath, AMissingChildIsLoggedWithItsPathAndGivesNothing) {
    Scene scene;
    Object& screen = scene.createObject("UITopMenu");
    Object& content = scene.createObject("content");
    content.transform().setParent(&screen.transform());
    Object& bar = scene.createObject("bar");
    bar.transform().setParent(&content.transform());
    bar.addComponent<Marker>();

    std::string log;
    Log::captureTo(&log);
    EXPECT_EQ(childAt(screen, {0, 0}, "bar"), &bar);
    EXPECT_NE(componentAt<Marker>(screen, {0, 0}, "bar"), nullptr);
    EXPECT_EQ(log, "");

    // The screen has one child, so 1 is past the end at the first step, yet the log shows the
    // whole path.
    EXPECT_EQ(childAt(screen, {1, 1, 1}, "progress fill"), nullptr);
    EXPECT_EQ(childAt(screen, {0, -1}, "negative"), nullptr);
    EXPECT_EQ(componentAt<Marker>(screen, {0}, "content marker"), nullptr);
    Log::captureTo(nullptr);
    EXPECT_NE(log.find("UITopMenu: no child 1/1/1 (progress fill)"), std::string::npos) << log;
    EXPECT_NE(log.find("UITopMenu: no child 0/-1 (negative)"), std::string::npos) << log;
    EXPECT_NE(log.find("UITopMenu: no component on child 0 (content marker)"), std::string::npos) << log;
}
