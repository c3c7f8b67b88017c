// The shipped text table is complete: every key that a template's label or
// the code looks up has a row, with a text in all six languages, and every
// placeholder of the English text ("XX", "{0}") is in each translation.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

namespace hexpop {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kAssets = HEXPOP_SOURCE_ASSETS;
const fs::path kSources = fs::path(HEXPOP_SOURCE_ASSETS).parent_path() / "src";
const char* const kColumns[] = {"English", "Portuguese", "Vietnamese", "Thai", "Indonesian", "Malaysia"};

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::map<std::string, json> table() {
    std::map<std::string, json> rows;
    const json doc = json::parse(readAll(kAssets / "Localization/Localization.json"));
    for (const json& row : doc.at("Data")) rows[row.at("Key").get<std::string>()] = row;
    return rows;
}

// Keys of the LocalizationText labels of a template or scene, with where they are.
void templateKeys(const json& node, const std::string& file, std::map<std::string, std::string>& out) {
    if (node.is_object()) {
        auto type = node.find("type");
        if (type != node.end() && *type == "LocalizationText" && node.contains("key"))
            out[node.at("key").get<std::string>()] = file;
        for (const auto& [name, value] : node.items()) templateKeys(value, file, out);
    } else if (node.is_array()) {
        for (const json& value : node) templateKeys(value, file, out);
    }
}

// Keys the code names as literals (Localization.h says how).
void codeKeys(const std::string& source, const std::string& file, std::map<std::string, std::string>& out) {
    static const std::regex call(R"re((?:GetValue|textWith|setKey)\(\s*"([^"]+)")re");
    static const std::regex range(R"re(TextKeyRange\s*\w*\s*\{\s*"([^"]+)"\s*,\s*(\d+)\s*,\s*(\d+)\s*\})re");
    for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) out[(*it)[1]] = file;
    for (std::sregex_iterator it(source.begin(), source.end(), range), end; it != end; ++it)
        for (int n = std::stoi((*it)[2]); n <= std::stoi((*it)[3]); ++n) out[(*it)[1].str() + std::to_string(n)] = file;
}

std::map<std::string, std::string> usedKeys() {
    std::map<std::string, std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
        if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "Localization") continue;
        const json doc = json::parse(readAll(entry.path()), nullptr, false);
        templateKeys(doc, fs::relative(entry.path(), kAssets).string(), keys);
    }
    for (const auto& entry : fs::recursive_directory_iterator(kSources)) {
        const auto ext = entry.path().extension();
        if (ext == ".cpp" || ext == ".h") codeKeys(readAll(entry.path()), fs::relative(entry.path(), kSources).string(), keys);
    }
    return keys;
}

TEST(TextTable, EveryRowHasTheSixLanguagesAndItsPlaceholders) {
    const json doc = json::parse(readAll(kAssets / "Localization/Localization.json"));
    std::set<std::string> seen;
    for (const json& row : doc.at("Data")) {
        const std::string key = row.value("Key", "");
        EXPECT_FALSE(key.empty()) << row.dump();
        EXPECT_TRUE(seen.insert(key).second) << "two rows for \"" << key << "\": the later one wins";
        const std::string english = row.value("English", "");
        for (const char* column : kColumns) {
            const auto text = row.find(column);
            ASSERT_TRUE(text != row.end() && text->is_string()) << key << ": no " << column;
            EXPECT_FALSE(text->get<std::string>().empty()) << key << ": empty " << column;
            for (const char* placeholder : {"XX", "{0}"})
                if (english.find(placeholder) != std::string::npos) {
                    EXPECT_NE(text->get<std::string>().find(placeholder), std::string::npos)
                        << key << ": the " << column << " text lost " << placeholder;
                }
        }
    }
}

TEST(TextTable, EveryKeyOfATemplateOrTheCodeHasARow) {
    const auto rows = table();
    const auto keys = usedKeys();
    // The search itself finds what it must: a template label, a plain call,
    // a number filled in, and a numbered range.
    for (const char* known : {"主界面-开始游戏", "提现界面-提示1", "实物兑换界面-兑换弹窗4", "实物兑换界面-物品标签12"})
        EXPECT_TRUE(keys.count(known)) << "the search missed " << known;
    for (const auto& [key, where] : keys) EXPECT_TRUE(rows.count(key)) << "\"" << key << "\" (" << where << ") has no row";
}

}  // namespace
}  // namespace hexpop
