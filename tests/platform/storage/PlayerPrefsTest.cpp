/*
 * Checks a key-value store kept as prefs.json in a folder: what it writes, what it salvages from
 * bad files and when it refuses to write. The tests prepare a scratch folder, open a store on it,
 * and compare the returned values, the folder's entries and the captured log. Opening reads the
 * file and may move it aside, so the file has to be in place first. The log goes to a local
 * string, so capture has to end before that string is gone.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/DamagedFile.h"
#include "platform/storage/FileReader.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/StorageTestSupport.h"

using namespace engine;
using namespace storage_test;
namespace fs = std::filesystem;

namespace {

// Binary, so that comparisons with a kept copy are byte for byte. A file that cannot be opened
// gives an empty string, not an error.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The temporary stream is closed at the end of the statement, so the text is in the file before
// the caller goes on.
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
    // The string replaced the integer, so asking for an integer gives the caller's default, not 5.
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

// The files kept aside for `name` in `dir`, by name.
std::vector<std::string> keptAside(const ScratchDir& dir, const std::string& name = "prefs.json") {
    std::vector<std::string> kept;
    // rfind limited to position 0 tests for a prefix. The dash belongs to it: prefs.json.bad-1
    // counts, while a plain prefs.json.bad does not.
    for (const std::string& entry : dir.entries())
        if (entry.rfind(name + ".bad-", 0) == 0) kept.push_back(entry);
    return kept;
}

TEST(PlayerPrefsTest, EntriesOfTheWrongTypeAreDroppedOnlyAfterTheFileIsKeptAside) {
    ScratchDir dir;
    fs::copy_file(fixture("prefs/mixed_types.json"), dir.file("prefs.json"));
    const std::string original = readFile(dir.file("prefs.json"));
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
        // The quotes matter for "bad": without them the .bad- in the logged name of the kept file
        // would satisfy the search.
        EXPECT_NE(log.find("\"" + std::string(bad) + "\""), std::string::npos) << bad;
    }
    // One line per dropped entry, and one saying where the copy is.
    EXPECT_EQ(countLines(log), 5u) << log;
    const auto kept = keptAside(dir);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(log.find(kept[0]), std::string::npos) << log;
    EXPECT_EQ(readFile(dir.file(kept[0])), original);

    ASSERT_TRUE(prefs.save());  // drops them on disk; the copy stays
    EXPECT_EQ(readFile(dir.file(kept[0])), original);
    EXPECT_FALSE(PlayerPrefs(dir.path()).hasKey("broken"));
}

TEST(PlayerPrefsTest, ADamagedFileIsMovedAsideAndTheGameStartsWithDefaults) {
    struct Case {
        const char* name;
        std::function<bool(const std::string& file)> make;  // false: cannot be set up here
        const char* reason;  // part of the one log line
    };
    const Case cases[] = {
        {"truncated", [](const std::string& f) { return fs::copy_file(fixture("prefs/truncated.json"), f); },
         "parse error"},
        {"wrong section", [](const std::string& f) { return fs::copy_file(fixture("prefs/wrong_section.json"), f); },
         "\"int\" is not an object"},
        {"not an object", [](const std::string& f) { return fs::copy_file(fixture("prefs/not_an_object.json"), f); },
         "the top level is not an object"},
        {"a number no double holds", [](const std::string& f) { writeFile(f, R"({"int": {"gold": 1e400}})"); return true; },
         "number overflow"},
        {"far too large (sparse, nothing is read)",
         [](const std::string& f) {
             writeFile(f, "{}");
             fs::resize_file(f, kMaxReadBytes + 1);
             return true;
         },
         "too large"},
        {"no read permission",
         [](const std::string& f) {
             if (geteuid() == 0) return false;  // root reads anyway
             writeFile(f, R"({"int": {"gold": 5}})");
             // Takes reading away from the file, not from its folder. A rename needs rights on the
             // folder, so this file can still be moved aside.
             fs::permissions(f, fs::perms::owner_write);
             return true;
         },
         "Permission denied"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        if (!c.make(dir.file("prefs.json"))) continue;
        // Sizes are compared instead of contents, because the file without read permission cannot
        // be read back after the move.
        const auto size = fs::file_size(dir.file("prefs.json"));
        std::string log;
        Log::captureTo(&log);
        PlayerPrefs prefs(dir.path());
        Log::captureTo(nullptr);

        EXPECT_EQ(countLines(log), 1u) << c.name << ": " << log;
        EXPECT_NE(log.find(dir.file("prefs.json")), std::string::npos) << log;
        EXPECT_NE(log.find(c.reason), std::string::npos) << c.name << ": " << log;
        EXPECT_FALSE(fs::exists(dir.file("prefs.json"))) << c.name;
        const auto kept = keptAside(dir);
        ASSERT_EQ(kept.size(), 1u) << c.name;
        EXPECT_NE(log.find(kept[0]), std::string::npos) << log;
        EXPECT_EQ(fs::file_size(dir.file(kept[0])), size) << c.name;
        EXPECT_TRUE(prefs.writable()) << c.name;
        // The default comes back even where the file held a 5 for this key: nothing is taken over
        // from a file that was moved aside.
        EXPECT_EQ(prefs.getInt("gold", 42), 42) << c.name;

        prefs.setInt("gold", 1);
        ASSERT_TRUE(prefs.save()) << c.name;
        EXPECT_EQ(PlayerPrefs(dir.path()).getInt("gold"), 1) << c.name;
    }
}

TEST(PlayerPrefsTest, EachDamagedFileIsKeptUnderItsOwnNameUpToAFew) {
    ScratchDir dir;
    writeFile(dir.file("prefs.json.bad"), "from an earlier version");  // the oldest of all
    // Two more than are kept, so the oldest have to go. If the limit were 3, files 0 to 4 would be
    // written and 2 to 4 would remain.
    const int damaged = kKeptDamagedFiles + 2;
    for (int i = 0; i < damaged; ++i) {
        writeFile(dir.file("prefs.json"), "{ damaged " + std::to_string(i));
        std::string log;
        Log::captureTo(&log);
        PlayerPrefs prefs(dir.path());
        Log::captureTo(nullptr);
    }
    const auto kept = keptAside(dir);
    ASSERT_EQ(kept.size(), static_cast<size_t>(kKeptDamagedFiles));
    EXPECT_FALSE(fs::exists(dir.file("prefs.json.bad")));
    std::vector<std::string> texts;
    for (const auto& name : kept) texts.push_back(readFile(dir.file(name)));
    // The order of the names need not be the order of writing. Sorting as text gives the order of
    // the numbers as long as they have equally many digits.
    std::sort(texts.begin(), texts.end());
    for (int i = 0; i < kKeptDamagedFiles; ++i)
        EXPECT_EQ(texts[static_cast<size_t>(i)], "{ damaged " + std::to_string(damaged - kKeptDamagedFiles + i));
}

// Each case makes the next save fail; the old file must stay as it was and
// no temporary file may be left behind.
TEST(PlayerPrefsTest, AFailedSaveLeavesTheOldFileIntact) {
    struct Case {
        const char* name;
        std::function<bool(const ScratchDir&)> breakIt;  // false: cannot be set up here
        std::function<void()> repair;
    };
    // Far more than the 4096 bytes the limit below allows, so the file cannot be written whole.
    const std::string big(64 * 1024, 'x');
    rlimit oldLimit{};
    getrlimit(RLIMIT_FSIZE, &oldLimit);
    const Case cases[] = {
        {"disk full (file size limit)",
         [&](const ScratchDir&) {
             // Exceeding the limit raises SIGXFSZ, which by default ends the process; with the
             // signal ignored, the write fails with an error the store can report.
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit small = oldLimit;
             // Lowering the soft limit alone lets an unprivileged process raise it again in
             // repair; a lowered hard limit could not be raised back.
             small.rlim_cur = 4096;
             return setrlimit(RLIMIT_FSIZE, &small) == 0;
         },
         [&] { setrlimit(RLIMIT_FSIZE, &oldLimit); }},
        {"read-only data folder",
         [](const ScratchDir& d) {
             if (geteuid() == 0) return false;  // root writes anyway
             // Without write permission on the folder no temporary file can be created in it,
             // while prefs.json can still be read.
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
        // Opened before anything is broken, so that the failure comes from saving and not from
        // loading.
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
        // The size limit belongs to the whole process, so it is lifted before anything else is
        // written, such as test output going to a file.
        c.repair();
        fs::permissions(dir.path(), fs::perms::owner_all);

        EXPECT_FALSE(saved) << c.name;
        EXPECT_TRUE(prefs.dirty()) << c.name;
        EXPECT_NE(log.find("preferences not saved"), std::string::npos) << c.name;
        EXPECT_EQ(readFile(dir.file("prefs.json")), before) << c.name;
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"prefs.json"}) << c.name;
    }
}

// Something that is not a file of ours under the store's name is neither
// read (a FIFO would block the start for ever) nor replaced.
TEST(PlayerPrefsTest, AStoreThatIsNotARegularFileIsRefusedAndNeverOverwritten) {
    struct Case {
        const char* name;
        // Returns nothing because ASSERT_EQ in the FIFO case needs a void function; a failure
        // there leaves the lambda, not the test.
        std::function<void(const std::string&)> make;
        const char* what;
    };
    const Case cases[] = {
        {"folder", [](const std::string& p) { fs::create_directory(p); }, "is a folder"},
        {"FIFO", [](const std::string& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }, "is a FIFO"},
    };
    for (const Case& c : cases) {
        ScratchDir dir;
        c.make(dir.file("prefs.json"));
        std::string log;
        Log::captureTo(&log);
        PlayerPrefs prefs(dir.path());
        prefs.setInt("gold", 3);
        const bool saved = prefs.save();
        Log::captureTo(nullptr);
        EXPECT_FALSE(saved) << c.name;
        EXPECT_FALSE(prefs.writable()) << c.name;
        EXPECT_NE(log.find(c.what), std::string::npos) << log;
        EXPECT_NE(log.find("preferences not saved"), std::string::npos) << log;
        EXPECT_FALSE(fs::is_regular_file(dir.file("prefs.json"))) << c.name;
        // Unlike a damaged file, the folder or FIFO is not moved aside: it stays under its name,
        // with nothing beside it.
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"prefs.json"}) << c.name;
    }
}

TEST(PlayerPrefsTest, AnUnreadableStoreThatCannotBeMovedAsideIsNeverOverwritten) {
    if (geteuid() == 0) GTEST_SKIP() << "root reads and renames regardless of permissions";
    ScratchDir dir;
    writeFile(dir.file("prefs.json"), R"({"int": {"gold": 900}})");
    fs::permissions(dir.file("prefs.json"), fs::perms::none);
    // With the folder read-only the rename fails too, which separates this from the unreadable
    // file that could be moved aside.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    std::string log;
    Log::captureTo(&log);
    PlayerPrefs prefs(dir.path());
    prefs.setInt("gold", 0);
    const bool saved = prefs.save();
    Log::captureTo(nullptr);
    // Rights come back before the checks, as readFile would otherwise give an empty string.
    fs::permissions(dir.path(), fs::perms::owner_all);
    fs::permissions(dir.file("prefs.json"), fs::perms::owner_all);
    EXPECT_FALSE(saved);
    EXPECT_NE(log.find("will not be saved over it"), std::string::npos) << log;
    EXPECT_EQ(readFile(dir.file("prefs.json")), R"({"int": {"gold": 900}})");
}

TEST(PlayerPrefsTest, TemporaryFilesOfAnInterruptedSaveAreRemovedWhenTheStoreOpens) {
    ScratchDir dir;
    writeFile(dir.file("prefs.json"), R"({"int": {"gold": 8}})");
    // Infos.json is not this store's file, yet its leftover has to go as well.
    for (const char* stale : {"prefs.json.tmp-Ab12Cd", "Infos.json.tmp-x9Y8z7"}) writeFile(dir.file(stale), "half");
    // It has .tmp- in its name too, so the sweep has to look at more than that part.
    writeFile(dir.file("notes.tmp-1"), "not ours");
    PlayerPrefs& prefs = PlayerPrefs::open(dir.path());
    EXPECT_EQ(prefs.getInt("gold"), 8);
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"notes.tmp-1", "prefs.json"}));
}

// The main loop hands a changed store to the background writer at most every
// kAutosaveInterval of real time; the clock is the caller's.
TEST(PlayerPrefsTest, AChangeReachesTheDiskWithoutASave) {
    ScratchDir dir;
    PlayerPrefs prefs(dir.path());
    // autosave just hands the change over, so the writer is flushed before a fresh store reads the
    // file. A result of -1 would mean that gold is not there.
    const auto onDisk = [&] {
        BackgroundWriter::shared().flush();
        return PlayerPrefs(dir.path()).getInt("gold", -1);
    };
    prefs.autosave(0);
    EXPECT_FALSE(fs::exists(dir.file("prefs.json"))) << "nothing changed, nothing written";
    prefs.setInt("gold", 1);
    prefs.autosave(10);
    // The store counts as clean from the hand-over on, before the writer is flushed.
    EXPECT_FALSE(prefs.dirty());
    EXPECT_EQ(onDisk(), 1);
    prefs.setInt("gold", 2);
    // Half an interval after the hand-over at 10 is too early; at 10 plus the whole interval the
    // change is due, the exact boundary included.
    prefs.autosave(10 + PlayerPrefs::kAutosaveInterval / 2);
    EXPECT_EQ(onDisk(), 1) << "a second hand-over waits for the interval";
    prefs.autosave(10 + PlayerPrefs::kAutosaveInterval);
    EXPECT_EQ(onDisk(), 2);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"prefs.json"});
}

}  // namespace
