#pragma once
// Window tests that run themselves again in a process of their own, under
// xvfb-run on a virtual display where they need one: SDL's video drivers keep
// memory to the end of a process, which the leak check would count against
// the tests, and a display of their own keeps them from each other's events.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace innerrun {

inline constexpr const char* kInner = "HEXPOP_WINDOW_TEST_INNER";

inline bool inside() { return std::getenv(kInner) != nullptr; }

// True in the run the test started; otherwise runs the test again there
// (under xvfb-run with `onDisplay`) and reports whether that run failed.
inline bool inInnerRun(bool onDisplay) {
    if (inside()) return true;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string command = std::string(kInner) + "=1 ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ";
    if (onDisplay) command += "xvfb-run -a -s '-screen 0 640x480x24' ";
    command += "'" + self + "' --gtest_filter=" + test->test_suite_name() + "." + test->name();
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run of its own failed: " << command;
    return false;
}

// Whether a virtual display can be had here; the test skips when not.
inline bool displayAvailable() { return inside() || std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

}  // namespace innerrun
