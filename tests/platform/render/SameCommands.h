#pragma once
// Checks that two recorded frames draw the same, command for command.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/render/DisplayList.h"

namespace rendertest {

inline void expectSameCommands(const engine::DisplayList& a, const engine::DisplayList& b) {
    EXPECT_EQ(a.commands().size(), b.commands().size());
    for (size_t i = 0; i < std::min(a.commands().size(), b.commands().size()); ++i)
        EXPECT_TRUE(a.same(a.commands()[i], b, b.commands()[i])) << "command " << i;
}

}  // namespace rendertest
