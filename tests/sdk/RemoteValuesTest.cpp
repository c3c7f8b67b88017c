#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "sdk/facade/QSDKManager.h"

using hexpop::QSDKManager;

namespace {
std::string writeFile(const std::string& text) {
    char path[] = "/tmp/hexpop-remote-XXXXXX";
    int fd = mkstemp(path);
    close(fd);
    std::ofstream(path) << text;
    return path;
}
}  // namespace

// A folder by that name in the data folder aborted the game.
TEST(RemoteValues, AFolderInTheFilesPlaceIsIgnored) {
    QSDKManager::clearRemoteValues();
    char path[] = "/tmp/hexpop-remote-dir-XXXXXX";
    ASSERT_NE(mkdtemp(path), nullptr);
    EXPECT_FALSE(QSDKManager::loadRemoteValues(path));
    EXPECT_FALSE(QSDKManager::IsFunOpen());
    rmdir(path);
}

TEST(RemoteValues, AFileStandsInForTheNativeSide) {
    QSDKManager::clearRemoteValues();
    EXPECT_FALSE(QSDKManager::loadRemoteValues("/nonexistent/remote_config.json"));
    EXPECT_FALSE(QSDKManager::IsFunOpen()) << "without remote content the reward economy is off";
    EXPECT_EQ(QSDKManager::GetAB("progress_bar_first", 2), 2);

    std::string good = writeFile(R"({"lucky_gold_switch": 1, "progress_bar_first": 3, "numerical_switch": "x"})");
    EXPECT_TRUE(QSDKManager::loadRemoteValues(good));
    EXPECT_TRUE(QSDKManager::IsFunOpen());
    EXPECT_EQ(QSDKManager::GetAB("progress_bar_first", 2), 3);
    EXPECT_EQ(QSDKManager::GetAB("numerical_switch", 2), 2) << "a value that is not a whole number is skipped";

    QSDKManager::clearRemoteValues();
    std::string damaged = writeFile("{\"lucky_gold_switch\": ");
    EXPECT_FALSE(QSDKManager::loadRemoteValues(damaged));
    EXPECT_FALSE(QSDKManager::IsFunOpen());
    std::remove(good.c_str());
    std::remove(damaged.c_str());
    QSDKManager::clearRemoteValues();
}
