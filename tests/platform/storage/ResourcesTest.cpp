/*
 * Checks how names are turned into asset files and how the assets and data folders are chosen.
 * Names are tried directly and through the loaders, which answer a refused name with an empty
 * result and a log line. Both folders are process-wide settings, so a change made by one test
 * would reach the next unless it is undone.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Resources.h"
#include "platform/storage/StorageTestSupport.h"

using namespace engine;
using namespace storage_test;

namespace {

TEST(ResourcesTest, NamesThatLeaveTheAssetsFolderAreRefused) {
    struct Case {
        const char* name;
        bool allowed;
    };
    // A .. is refused as a whole part of the path, wherever the path leads: templates/.. is just
    // the assets folder itself and is still refused. Dots within a longer name, as in ..effect,
    // are ordinary characters.
    const Case cases[] = {
        {"../prefs/truncated", false},          {"templates/../../etc/passwd", false},
        {"/etc/passwd", false},                 {"templates/..", false},
        {"..", false},                          {"", false},
        {"templates/effect", true},             {"templates/..effect", true},
        {"templates/effect..", true},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(Paths::checkResourceName(c.name, why), c.allowed) << c.name;
        if (!c.allowed) {
            EXPECT_FALSE(why.empty()) << c.name;
        }
    }

    // Every way in refuses them, with a clear line, even when the file exists.
    StorageScope storage;
    ASSERT_TRUE(std::filesystem::exists(fixture("templates/../prefs/truncated.json")));
    std::string log;
    Log::captureTo(&log);
    EXPECT_FALSE(Resources::loadText("templates/../prefs/truncated"));
    // This path leads to a template that loads under its plain name, so the result shows the
    // spelling being refused, not a missing file.
    EXPECT_FALSE(Resources::loadTemplate("templates/../templates/effect"));
    EXPECT_TRUE(Resources::loadTextAssets("templates/../prefs").empty());
    EXPECT_EQ(Resources::spriteFile("../../etc/passwd"), "");
    EXPECT_EQ(Resources::fontFile("/etc/passwd"), "");
    Log::captureTo(nullptr);
    EXPECT_NE(log.find("refused: resource name \"templates/../prefs/truncated\" leaves the assets folder"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("is an absolute path"), std::string::npos);
}

TEST(ResourcesTest, TextAssetsOfAFolderComeSortedByFileName) {
    StorageScope storage;
    auto assets = Resources::loadTextAssets("templates/TextAssets");
    ASSERT_EQ(assets.size(), 3u);  // notes.md is not a text asset
    EXPECT_EQ(assets[0].name, "1");
    // Text order, not numeric: 10 comes between 1 and 2.
    EXPECT_EQ(assets[1].name, "10");
    EXPECT_EQ(assets[2].name, "2");
    EXPECT_EQ(assets[1].text, "{\"level\": 10}\n");
    EXPECT_EQ(Resources::loadText("templates/TextAssets/1").value_or(""), "one\n");
    EXPECT_FALSE(Resources::loadText("templates/TextAssets/none"));
}

// A FIFO or a folder among the level documents was left out without a word,
// so a level went missing from the catalogue and nobody learnt why.
TEST(ResourcesTest, TextAssetsThatAreNotRegularFilesAreNamedInTheLog) {
    ScratchDir assets;
    // Makes Level as well, which has to exist before the FIFO and the file are put into it.
    std::filesystem::create_directories(assets.file("Level/5.json"));
    ASSERT_EQ(mkfifo(assets.file("Level/3.json").c_str(), 0644), 0);
    std::ofstream(assets.file("Level/1.json")) << "{}";
    const std::string previous = Paths::assetsDir();
    Paths::setAssetsDir(assets.path());
    std::string log;
    Log::captureTo(&log);
    auto loaded = Resources::loadTextAssets("Level");
    Log::captureTo(nullptr);
    // Restored before the assertions, since a failing ASSERT returns from the test and would leave
    // later tests with this folder.
    Paths::setAssetsDir(previous);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].name, "1");
    EXPECT_NE(log.find(assets.file("Level/3.json") + " is a FIFO"), std::string::npos) << log;
    EXPECT_NE(log.find(assets.file("Level/5.json") + " is a folder"), std::string::npos) << log;
}

TEST(ResourcesTest, TemplatesAreParsedOnceAndShared) {
    StorageScope storage;
    TemplateRef first = Resources::loadTemplate("templates/effect");
    ASSERT_TRUE(first);
    EXPECT_EQ(first.rootName(), "Spark");
    EXPECT_EQ(Resources::loadTemplate("templates/effect"), first);
    EXPECT_FALSE(Resources::loadTemplate("templates/absent"));
}

TEST(ResourcesTest, DataFolderFollowsXdgAndIsCreatedOnDemand) {
    ScratchDir scratch;
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // A copy, because setenv may invalidate the pointer from getenv; afterwards oldXdg just tells
    // whether the variable was set.
    std::string saved = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", scratch.path().c_str(), 1);
    Paths::setDataDir("");
    EXPECT_EQ(Paths::dataDir(), scratch.file("hexpop"));
    EXPECT_TRUE(std::filesystem::is_directory(scratch.file("hexpop")));

    // Neither given nor deeper exists yet, so the parent has to be created too.
    Paths::setDataDir(scratch.file("given/deeper"));  // --data-dir wins
    EXPECT_EQ(Paths::dataDir(), scratch.file("given/deeper"));
    EXPECT_TRUE(std::filesystem::is_directory(scratch.file("given/deeper")));

    setenv("XDG_DATA_HOME", "relative/path", 1);  // ignored, as XDG asks
    // Tests for an ending: with /home/a in front, the suffix is found at 7, and 27 - 20 is 7 as
    // well.
    EXPECT_EQ(Paths::defaultDataDir().rfind("/.local/share/hexpop"),
              Paths::defaultDataDir().size() - std::string("/.local/share/hexpop").size());
    if (oldXdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    Paths::setDataDir("");
}

}  // namespace
