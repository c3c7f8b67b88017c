// The encrypted persistent files, the local store, and the device helpers of
// the SDK's utilities.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "game/GameInfo.h"
#include "platform/core/Log.h"
#include "platform/storage/BackgroundWriter.h"
#include "platform/storage/Paths.h"
#include "platform/storage/StorageTestSupport.h"
#include "sdk/util/ControllerRumble.h"
#include "sdk/util/NetworkReachability.h"
#include "sdk/util/QUtil.h"

using namespace QGF;
namespace fs = std::filesystem;

namespace {

// Writes records and plain values through QUtil and LocalStorage into a scratch folder, then
// checks both what reads back and the raw file, whose mark is cut off and whose text is deciphered
// here. The storage cases are table entries run by one test, each in a PersistentFolder that
// redirects the data path and empties the cache. The cipher, the network check and the vibration
// patterns are tested separately after them.
const std::string kBom = "\xEF\xBB\xBF";

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The JSON text inside a persistent file, deciphered by hand.
std::string plainText(const std::string& path) {
    std::string text = readFile(path);
    EXPECT_EQ(text.substr(0, 3), kBom) << path;
    return Crypto::Decrypt(text.substr(3)).value_or("(does not decipher)");
}

std::string hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    // Unsigned, so a byte such as 0x9f splits into 9 and f; a negative char would index before the
    // table.
    for (unsigned char c : bytes) out += {digits[c >> 4], digits[c & 15]};
    return out;
}

// A fresh persistent data folder for each case.
class PersistentFolder {
public:
    PersistentFolder() {
        engine::Paths::setDataDir(dir_.path());
        // The cache outlives a case and wins over the files, so a value left by an earlier case
        // would hide what this one writes.
        LocalStorage::ClearCache();
    }
    ~PersistentFolder() {
        // Pending writes must finish while the data path still names this folder; the scratch
        // folder itself goes only after this body, with dir_.
        engine::BackgroundWriter::shared().flush();
        LocalStorage::ClearCache();
        engine::Paths::setDataDir("");
    }
    std::string file(const std::string& name) const { return dir_.file(name); }
    std::vector<std::string> entries() const { return dir_.entries(); }

private:
    storage_test::ScratchDir dir_;
};

// Sample records with predictable values: points(3) holds (0, 0), (0.295, 0.511) and (0.59,
// 1.022). The y value starts again at 0 after every twelve points.
hexpop::Infos points(int n) {
    hexpop::Infos infos;
    for (int i = 0; i < n; ++i) infos.objList.push_back({0.295f * i, 0.511f * (i % 12)});
    return infos;
}

// One storage rule as a sentence and the check that proves it; the sentence also becomes the
// test's name.
struct StorageCase {
    const char* name;
    std::function<void(PersistentFolder&)> check;
};

const StorageCase kStorageCases[] = {
    {"a record written and read back is the same record",
     [](PersistentFolder&) {
         const hexpop::Infos written = points(3);
         ASSERT_TRUE(QUtil::Instance().WriteToPersistentData("Infos.json", written));
         EXPECT_EQ(QUtil::Instance().ReadFromPersistentData<hexpop::Infos>("Infos.json").objList, written.objList);
     }},
    {"the file is the byte-order mark, then Base64 of the cipher text of the JSON",
     [](PersistentFolder& f) {
         ASSERT_TRUE(QUtil::Instance().WriteToPersistentData("Infos.json", points(1)));
         // Both sides are parsed, so spacing and number format in the file do not matter.
         // points(1) is the single point at the origin.
         EXPECT_EQ(nlohmann::json::parse(plainText(f.file("Infos.json"))),
                   nlohmann::json::parse(R"({"objList": [{"x": 0.0, "y": 0.0}]})"));
     }},
    {"a file without the byte-order mark reads the same",
     [](PersistentFolder& f) {
         // The temporary stream closes at the end of this statement, so the file is complete
         // before it is read.
         std::ofstream(f.file("Infos.json"), std::ios::binary) << Crypto::Encrypt(R"({"objList": [{"x": 1, "y": 2}]})");
         const auto infos = QUtil::Instance().ReadFromPersistentData<hexpop::Infos>("Infos.json");
         ASSERT_EQ(infos.objList.size(), 1u);
         EXPECT_EQ(infos.objList[0], (engine::Vec2{1, 2}));
     }},
    {"a shorter record over a longer file leaves nothing of the old one",
     [](PersistentFolder& f) {
         // The long record goes first: if the second write did not cut the file, the remains of
         // 200 points would break the exact comparison below.
         ASSERT_TRUE(QUtil::Instance().WriteToPersistentData("Infos.json", points(200)));
         ASSERT_TRUE(QUtil::Instance().WriteToPersistentData("Infos.json", points(1)));
         EXPECT_EQ(readFile(f.file("Infos.json")), kBom + Crypto::Encrypt(nlohmann::json(points(1)).dump()));
         EXPECT_EQ(f.entries(), std::vector<std::string>{"Infos.json"}) << "no temporary file left";
     }},
    {"SetItem of a plain value stores it wrapped",
     [](PersistentFolder& f) {
         // The key n becomes the file ls_n.json, and a bare value is put under "data" so that the
         // file holds a JSON object.
         QUtil::Instance().SetItem("n", 5);
         EXPECT_EQ(plainText(f.file("ls_n.json")), R"({"data":5})");
         QUtil::Instance().SetItem("s", "five");
         EXPECT_EQ(plainText(f.file("ls_s.json")), R"({"data":"five"})");
     }},
    {"GetItem with no file gives the default and writes it",
     [](PersistentFolder& f) {
         // The given default is both the result and the new content of the file, so a read can
         // create a file.
         EXPECT_EQ(QUtil::Instance().GetItem("m", 7), 7);
         EXPECT_EQ(plainText(f.file("ls_m.json")), R"({"data":7})");
         EXPECT_EQ(QUtil::Instance().GetItem("flag", true), true);
         EXPECT_EQ(plainText(f.file("ls_flag.json")), R"({"data":true})");
     }},
    {"a record is stored as itself",
     [](PersistentFolder& f) {
         // A record is already a JSON object, so it gets no "data" wrapper and the file equals its
         // own dump.
         QUtil::Instance().SetItem("board", points(1));
         EXPECT_EQ(plainText(f.file("ls_board.json")), nlohmann::json(points(1)).dump());
         EXPECT_EQ(QUtil::Instance().GetItem("board", hexpop::Infos{}).objList, points(1).objList);
     }},
    {"a cached value wins; SetItem updates the cache only for cached keys",
     [](PersistentFolder&) {
         QUtil::Instance().SetItem("a", 1);  // not cached: only the file
         // Changes the file without touching the cache, which is how the two can be made to
         // disagree.
         LocalStorage::WriteItem("a", 2, false);
         EXPECT_EQ(QUtil::Instance().GetItem("a", 0), 2) << "read from the file, then cached";
         LocalStorage::WriteItem("a", 3, false);
         EXPECT_EQ(QUtil::Instance().GetItem("a", 0), 2) << "the cache wins over the file";
         // The key is cached by now, so SetItem has to replace that value too; otherwise the next
         // read would still give 2.
         QUtil::Instance().SetItem("a", 4);
         EXPECT_EQ(QUtil::Instance().GetItem("a", 0), 4);
     }},
    {"a damaged local-store file is kept aside and replaced by the default",
     [](PersistentFolder& f) {
         std::ofstream(f.file("ls_k.json")) << "not base64 at all!";
         std::string log;
         engine::Log::captureTo(&log);
         EXPECT_EQ(QUtil::Instance().GetItem("k", 9), 9);
         // The capture holds the address of a local string, so it has to end before that string
         // goes out of scope.
         engine::Log::captureTo(nullptr);
         EXPECT_NE(log.find("is not Base64"), std::string::npos) << log;
         EXPECT_EQ(plainText(f.file("ls_k.json")), R"({"data":9})");
         // One is the new ls_k.json with the default, the other the damaged file under another
         // name.
         EXPECT_EQ(f.entries().size(), 2u) << "the damaged file is kept beside it";
     }},
    // 4294967297 came back as 1, and 1e300 as whatever the processor made of
    // it (undefined behaviour, which the sanitizer build stops on).
    {"a stored number that does not fit a whole number is kept aside and replaced by the default",
     [](PersistentFolder& f) {
         for (const char* stored : {R"({"data":4294967297})", R"({"data":-1e300})"}) {
             // The first round leaves 7 cached under n; without this the second round would never
             // look at its file.
             LocalStorage::ClearCache();
             std::ofstream(f.file("ls_n.json"), std::ios::binary) << kBom << Crypto::Encrypt(stored);
             std::string log;
             engine::Log::captureTo(&log);
             EXPECT_EQ(QUtil::Instance().GetItem("n", 7), 7) << stored;
             engine::Log::captureTo(nullptr);
             EXPECT_NE(log.find("does not fit a whole number from -2147483648 to 2147483647"), std::string::npos) << log;
             EXPECT_EQ(plainText(f.file("ls_n.json")), R"({"data":7})");
         }
         QUtil::Instance().SetItem("d", 1e300);
         EXPECT_EQ(QUtil::Instance().GetItem("d", 0.5), 1e300) << "a number the store holds as such";
         // The range check also covers cached values, and the type of the default decides it:
         // 1e300 is fine as a double, but asked for as an int it gives the 7.
         EXPECT_EQ(QUtil::Instance().GetItem("d", 7), 7) << "the cached 1e300 asked for as a whole number";
     }},
    {"RemoveFile deletes, and names a missing file",
     [](PersistentFolder& f) {
         QUtil::Instance().SetItem("gone", 1);
         QUtil::Instance().RemoveFile("ls_gone.json");
         EXPECT_FALSE(fs::exists(f.file("ls_gone.json")));
         std::string log;
         engine::Log::captureTo(&log);
         // Removing a file that is not there is only logged, with its name and folder; nothing is
         // thrown.
         QUtil::Instance().RemoveFile("ls_gone.json");
         engine::Log::captureTo(nullptr);
         EXPECT_NE(log.find("File ls_gone.json is not Exist in " + engine::Paths::dataDir() + "!"), std::string::npos)
             << log;
     }},
};

class PersistentFiles : public ::testing::TestWithParam<StorageCase> {};

TEST_P(PersistentFiles, Behave) {
    PersistentFolder folder;
    GetParam().check(folder);
}

INSTANTIATE_TEST_SUITE_P(Cases, PersistentFiles, ::testing::ValuesIn(kStorageCases), [](const auto& info) {
    std::string name;
    // Test names allow only letters, digits and underscores, so spaces and punctuation become
    // underscores; two sentences must still differ after that. The cast is needed because isalnum
    // is undefined for negative values.
    for (char c : std::string(info.param.name)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

// The published cipher: FIPS-197's AES-256 example block, then PKCS7's full
// padding block, so files are readable by any AES implementation.
TEST(Crypto, IsAes256EcbWithPkcs7Padding) {
    // The key is shared by the whole process, and files written by other cases depend on it, so it
    // is put back below.
    const std::string saved = Crypto::m_Key();
    std::string key;
    // The bytes 00 to 1f, 32 in all, which makes 256 bits.
    for (int i = 0; i < 32; ++i) key += static_cast<char>(i);
    ASSERT_TRUE(Crypto::SetKey(key));
    std::string block;
    // The bytes 00, 11, 22 up to ff. With exactly one block of 16, the padding needs a block of
    // its own, so the cipher text is 32 bytes, or 64 hex digits.
    for (int i = 0; i < 16; ++i) block += static_cast<char>(i * 0x11);
    const std::string cipher = Crypto::Encrypt(block);
    EXPECT_EQ(hex(Crypto::FromBase64(cipher).value_or("")),
              "8ea2b7ca516745bfeafc49904b496089"
              "9f3b7504926f8bd36e3118e903a4cd4a");
    EXPECT_EQ(Crypto::Decrypt(cipher), block);
    // Puts the key back and at the same time provides the wrong key for the next check.
    ASSERT_TRUE(Crypto::SetKey(saved));
    std::string error;
    EXPECT_FALSE(Crypto::Decrypt(cipher, &error)) << "another key does not decipher it";
    EXPECT_NE(error.find("another key"), std::string::npos) << error;
    EXPECT_FALSE(Crypto::SetKey("too short"));
}

TEST(NetworkReachability, NeedsAnInterfaceOtherThanLoopbackUpWithAnAddress) {
    struct Case {
        std::vector<NetworkInterface> interfaces;
        bool reaches;
    };
    // After the name come four flags: up, carrier, loopback and address. The cases below turn off
    // one needed flag at a time.
    const NetworkInterface lo{"lo", true, true, true, true};
    const NetworkInterface wifi{"wlan0", true, true, false, true};
    const Case cases[] = {
        {{}, false},
        {{lo}, false},
        {{lo, {"wlan0", true, true, false, false}}, false},  // up, but no address
        {{lo, {"wlan0", true, false, false, true}}, false},  // no carrier
        {{lo, {"eth0", false, false, false, true}}, false},  // down
        {{lo, wifi}, true},
        {{{"rmnet0", true, true, false, true}}, true},  // mobile data
    };
    for (const Case& c : cases) EXPECT_EQ(reachesNetwork(c.interfaces), c.reaches) << c.interfaces.size();
    // The answer depends on the machine running the test, so the two ways of asking are compared
    // with each other and not with a fixed value.
    EXPECT_TRUE(reachesNetwork(networkInterfaces()) == QUtil::Instance().IsNetworkReachability());
}

TEST(Vibration, APatternRumblesItsOnSlots) {
    using R = ControllerRumble::Rumble;
    EXPECT_EQ(ControllerRumble::rumblesOf({0, 25}), (std::vector<R>{{0, 25}}));
    // Slots alternate between wait and rumble, and each result is a start time and a length. The
    // second start is 100 + 200 + 50 = 350.
    EXPECT_EQ(ControllerRumble::rumblesOf({100, 200, 50, 300}), (std::vector<R>{{100, 200}, {350, 300}}));
    // A rumble of length 0 is dropped, and a last wait with no rumble after it adds nothing.
    EXPECT_EQ(ControllerRumble::rumblesOf({100, 0, 50}), std::vector<R>{});
    EXPECT_EQ(ControllerRumble::rumblesOf({}), std::vector<R>{});
    // Without a window there is no controller to rumble: nothing happens, nothing fails.
    QUtil::Instance().Vibrate(25);
    QUtil::Instance().Vibrate({0, 100, 100, 100}, 0);
    QUtil::Instance().Cancel();
}

}  // namespace
