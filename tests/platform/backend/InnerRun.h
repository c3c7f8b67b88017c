#pragma once
// Window tests that run themselves again in a process of their own, under
// xvfb-run on a virtual display where they need one: SDL's video drivers keep
// memory to the end of a process, which the leak check would count against
// the tests, and a display of their own keeps them from each other's events.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace innerrun {

inline constexpr const char* kInner = "HEXPOP_WINDOW_TEST_INNER";

inline bool inside() { return std::getenv(kInner) != nullptr; }

// The start of an xvfb-run command for a display of `screen` ("640x480x24").
// xvfb-run -a takes the first display number it finds free, and two started
// at the same moment can both take the same one: one game then talks to the
// other's server and loses it when that run ends. The search starts at a
// number of this process's own, so tests run side by side do not meet.
inline std::string xvfbRun(const std::string& screen) {
    const int first = 200 + static_cast<int>(getpid() % 2000) * 4;
    return "xvfb-run -a -n " + std::to_string(first) + " -s '-screen 0 " + screen + "' ";
}

// True in the run the test started; otherwise runs the test again there
// (under xvfb-run with `onDisplay`) and reports whether that run failed.
inline bool inInnerRun(bool onDisplay) {
    if (inside()) return true;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string command = std::string(kInner) + "=1 ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 ";
    if (onDisplay) command += xvfbRun("640x480x24");
    command += "'" + self + "' --gtest_filter=" + test->test_suite_name() + "." + test->name();
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run of its own failed: " << command;
    return false;
}

// Whether a virtual display can be had here; the test skips when not.
inline bool displayAvailable() { return inside() || std::system("command -v xvfb-run > /dev/null 2>&1") == 0; }

}  // namespace innerrun
