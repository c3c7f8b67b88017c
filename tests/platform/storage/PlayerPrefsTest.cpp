#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/StorageTestSupport.h"

using namespace engine;
using namespace storage_test;
namespace fs = std::filesystem;

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

size_t countLines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(PlayerPrefsTest, ValuesSurviveSaveAndReloadInTheDocumentedShape) {
    ScratchDir dir;
    {
        PlayerPrefs prefs(dir.path());
        EXPECT_FALSE(prefs.hasKey("gold"));
        EXPECT_EQ(prefs.getInt("gold", 7), 7);
        prefs.setInt("gold", 120);
        prefs.setInt("m_boxInfo3", -4);
        prefs.setFloat("dollarNumber", 0.1f);
        prefs.setString("Language", "zh \"CN\" \u4e2d");
        prefs.setString("temp", "x");
        prefs.deleteKey("temp");
        EXPECT_TRUE(prefs.dirty());
        ASSERT_TRUE(prefs.save());
        EXPECT_FALSE(prefs.dirty());
    }
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"prefs.json"});  // no temporary file left

    nlohmann::json file = nlohmann::json::parse(readFile(dir.file("prefs.json")));
    EXPECT_EQ(file, nlohmann::json::parse(R"({"int": {"gold": 120, "m_boxInfo3": -4},
                                              "float": {"dollarNumber": 0.1},
                                              "string": {"Language": "zh \"CN\" \u4e2d"}})"));

    PlayerPrefs again(dir.path());
    EXPECT_EQ(again.getInt("gold"), 120);
    EXPECT_EQ(again.getInt("m_boxInfo3"), -4);
    EXPECT_EQ(again.getFloat("dollarNumber"), 0.1f);
    EXPECT_EQ(again.getString("Language"), "zh \"CN\" \u4e2d");
    EXPECT_FALSE(again.hasKey("temp"));
    EXPECT_FALSE(again.dirty());
}

TEST(PlayerPrefsTest, AKeyHoldsOneValueOfOneType) {
    ScratchDir dir;
    PlayerPrefs prefs(dir.path());
    prefs.setInt("k", 5);
    prefs.setString("k", "five");
    EXPECT_EQ(prefs.getInt("k", -1), -1);
    EXPECT_EQ(prefs.getString("k"), "five");
    EXPECT_EQ(prefs.toJson()["int"].size(), 0u);
    prefs.deleteAll();
    EXPECT_FALSE(prefs.hasKey("k"));
    ASSERT_TRUE(prefs.save());
    prefs.setInt("same", 1);
    ASSERT_TRUE(prefs.saveIfDirty());
    prefs.setInt("same", 1);  // no change, nothing to save
    EXPECT_FALSE(prefs.dirty());
}

TEST(PlayerPrefsTest, ValuesOfTheWrongTypeAreSkippedAndTheRestKept) {
    ScratchDir dir;
    fs::copy_file(fixture("prefs/mixed_types.json"), dir.file("prefs.json"));
    std::string log;
    Log::captureTo(&log);
    PlayerPrefs prefs(dir.path());
    Log::captureTo(nullptr);

    EXPECT_EQ(prefs.getInt("gold"), 120);
    EXPECT_EQ(prefs.getInt("hightScore"), 7);
    EXPECT_EQ(prefs.getFloat("dollarNumber"), 1.5f);
    EXPECT_EQ(prefs.getFloat("whole"), 3.f);
    EXPECT_EQ(prefs.getString("Language"), "en");
    for (const char* bad : {"broken", "huge", "bad", "notText"}) {
        EXPECT_FALSE(prefs.hasKey(bad)) << bad;
        EXPECT_NE(log.find("\"" + std::string(bad) + "\""), std::string::npos) << bad;
    }
    EXPECT_EQ(countLines(log), 4u);
    EXPECT_TRUE(fs::exists(dir.file("prefs.json")));  // not damaged, not moved
}

TEST(PlayerPrefsTest, ADamagedFileIsMovedAsideAndTheGameStartsWithDefaults) {
    struct Case {
        const char* fixture;
        const char* reason;  // part of the one log line
    };
    const Case cases[] = {
        {"prefs/truncated.json", "parse error"},
        {"prefs/wrong_section.json", "\"int\" is not an object"},
        {"prefs/not_an_object.json", "the top level is not an object"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        std::string damaged = readFile(fixture(c.fixture));
        writeFile(dir.file("prefs.json"), damaged);
        std::string log;
        Log::captureTo(&log);
        PlayerPrefs prefs(dir.path());
        Log::captureTo(nullptr);

        EXPECT_EQ(countLines(log), 1u) << c.fixture << ": " << log;
        EXPECT_NE(log.find(dir.file("prefs.json")), std::string::npos) << log;
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
        EXPECT_NE(log.find("prefs.json.bad"), std::string::npos) << log;
        EXPECT_FALSE(fs::exists(dir.file("prefs.json")));
        EXPECT_EQ(readFile(dir.file("prefs.json.bad")), damaged);
        EXPECT_EQ(prefs.getInt("gold", 42), 42);

        prefs.setInt("gold", 1);
        ASSERT_TRUE(prefs.save());
        EXPECT_EQ(PlayerPrefs(dir.path()).getInt("gold"), 1);
    }
}

// Each case makes the next save fail; the old file must stay as it was and
// no temporary file may be left behind.
TEST(PlayerPrefsTest, AFailedSaveLeavesTheOldFileIntact) {
    struct Case {
        const char* name;
        std::function<bool(const ScratchDir&)> breakIt;  // false: cannot be set up here
        std::function<void()> repair;
    };
    const std::string big(64 * 1024, 'x');
    rlimit oldLimit{};
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    const Case cases[] = {
        {"disk full (file size limit)",
         [&](const ScratchDir&) {
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit small = oldLimit;
             small.rlim_cur = 4096;
             return setrlimit(RLIMIT_FSIZE, &small) == 0;
         },
         [&] { setrlimit(RLIMIT_FSIZE, &oldLimit); }},
        {"read-only data folder",
         [](const ScratchDir& d) {
             if (geteuid() == 0) return false;  // root writes anyway
             fs::permissions(d.path(), fs::perms::owner_read | fs::perms::owner_exec);
             return true;
         },
         [] {}},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        {
            PlayerPrefs first(dir.path());
            first.setInt("gold", 5);
            ASSERT_TRUE(first.save());
        }
        const std::string before = readFile(dir.file("prefs.json"));
        PlayerPrefs prefs(dir.path());
        prefs.setString("huge", big);
        if (!c.breakIt(dir)) {
            c.repair();
            continue;
        }
        std::string log;
        Log::captureTo(&log);
        bool saved = prefs.save();
        Log::captureTo(nullptr);
        c.repair();
        fs::permissions(dir.path(), fs::perms::owner_all);

        EXPECT_FALSE(saved) << c.name;
        EXPECT_TRUE(prefs.dirty()) << c.name;
        EXPECT_NE(log.find("preferences not saved"), std::string::npos) << c.name;
        EXPECT_EQ(readFile(dir.file("prefs.json")), before) << c.name;
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"prefs.json"}) << c.name;
    }
}

TEST(PlayerPrefsTest, APrefsPathThatIsAFolderIsReportedNotFatal) {
    ScratchDir dir;
    fs::create_directory(dir.file("prefs.json"));
    std::string log;
    Log::captureTo(&log);
    PlayerPrefs prefs(dir.path());
    prefs.setInt("gold", 3);
    bool saved = prefs.save();
    Log::captureTo(nullptr);
    EXPECT_FALSE(saved);
    EXPECT_NE(log.find("cannot be read"), std::string::npos);
    EXPECT_NE(log.find("preferences not saved"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(dir.file("prefs.json")));
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"prefs.json"});
}

}  // namespace
