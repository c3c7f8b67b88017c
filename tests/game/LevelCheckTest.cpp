#include "game/LevelCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace {

const std::string kBrokenLevels = std::string(HEXPOP_TEST_FIXTURES) + "/levels_broken";

std::vector<LevelProblem> problemsOf(const LevelCheckReport& report, const std::string& file) {
  std::vector<LevelProblem> out;
  for (const auto& p : report.problems)
    if (p.file == file) out.push_back(p);
  return out;
}

std::string describe(const std::vector<LevelProblem>& problems) {
  std::string text;
  for (const auto& p : problems) text += p.file + ": " + p.message + "\n";
  return text;
}

struct BrokenCase {
  const char* file;
  const char* expected;  // part of the one message reported for the file
};

// Every fixture but sound_even_case.json breaks exactly one rule, so each must give exactly one
// problem: the rule it breaks, nothing more.
const BrokenCase kBrokenCases[] = {
    {"unparseable.json", "is not valid JSON: parse error"},
    {"bad_size.json", "\"levelSize\" must be two positive decimal numbers"},
    {"zero_height.json", "\"levelSize\" must be two positive decimal numbers"},
    {"too_few_blocks.json", "lays out 3 rows = 8 cells, but \"blocks\" holds 7"},
    {"too_few_blocks_even_case.json", "lays out 3 rows = 8 cells, but \"blocks\" holds 7"},
    {"unknown_kind.json", "block 2 (ballType 10, propsType 0): unknown ballType"},
    {"unknown_pickup.json", "block 3 (ballType 2, propsType 6): unknown propsType"},
    {"lightning_on_colour.json", "block 4 (ballType 1, propsType 2): the lightning pickup only"},
    {"pickup_on_empty.json", "block 0 (ballType 0, propsType 3): an empty cell cannot carry"},
    {"pickup_without_template.json", "block 7 (ballType 9, propsType 5): only colour balls"},
    {"missing_level_id.json", "\"levelId\" is missing"},
    {"duplicate_level_id.json", "levelId 2 is also used by bad_size.json"},
};

TEST(LevelCheck, ReportsEachBrokenDocumentByFileName) {
  auto report = checkLevelDirectory(kBrokenLevels);
  EXPECT_EQ(report.documentCount, 13);
  for (const auto& c : kBrokenCases) {
    auto found = problemsOf(report, c.file);
    ASSERT_EQ(found.size(), 1u) << c.file << "\n" << describe(report.problems);
    EXPECT_NE(found[0].message.find(c.expected), std::string::npos)
        << c.file << ": " << found[0].message;
  }
  // 4 rows with 2 moves lay out only 3 rows, which its 8 blocks fill exactly.
  EXPECT_TRUE(problemsOf(report, "sound_even_case.json").empty()) << describe(report.problems);

  auto folder = problemsOf(report, kBrokenLevels);
  ASSERT_EQ(folder.size(), 1u) << describe(report.problems);
  EXPECT_NE(folder[0].message.find("only 13 level documents"), std::string::npos);
}

// Documents the game could barely run or not at all: each gives exactly one problem, that one.
TEST(LevelCheck, RefusesNumbersBeyondTheLevelFormatsLimits) {
  struct Case { const char* size; const char* moves; const char* expected; };
  const Case cases[] = {
      {"1000*1000", "20", "\"levelSize\" 1000*1000 is wider than the board's 11 columns"},
      {"11*101", "20", "\"levelSize\" 11*101 is higher than the 100 rows"},
      {"11*1", "1000000", "\"MoveNum\" must be at most 999 (found 1000000)"},
      {"11*1", "-11", "\"MoveNum\" must be at least 1 (found -11)"},
      {"11*1", "4294967298", "\"MoveNum\" must be a whole number from -2147483648 to 2147483647"},
      {"11*1", "1e400", "is not valid JSON: number overflow parsing '1e400'"},  // too large for a double
  };
  for (const auto& c : cases) {
    const std::string doc = std::string("{\"levelId\": 1, \"levelSize\": \"") + c.size +
                            "\", \"blocks\": [], \"MoveNum\": " + c.moves + "}";
    const auto check = checkLevelDocument(doc);
    ASSERT_EQ(check.problems.size(), 1u) << doc;
    EXPECT_NE(check.problems[0].find(c.expected), std::string::npos) << check.problems[0];
  }
}

TEST(LevelCheck, CountsTheCellsTheBoardLaysOut) {
  struct Case { long long width, height, moves, cells; };
  const Case cases[] = {
      {11, 12, 21, 126},  // 33 odd: all 12 rows, 6 of 11 and 6 of 10
      {11, 12, 20, 116},  // 32 even: the top 11 rows, 6 of 11 and 5 of 10
      {11, 1, 2, 11},     // a single full row
      {11, 1, 1, 0},      // even with one row: nothing is laid out
      {1, 3, 2, 2},       // the short rows of a board one cell wide are empty
  };
  for (const auto& c : cases)
    EXPECT_EQ(laidOutCellCount(c.width, c.height, c.moves), c.cells)
        << c.width << "*" << c.height << " with " << c.moves << " moves";
}

TEST(LevelCheck, CommandReportsProblemLinesThenSummaryAndFails) {
  std::ostringstream out;
  EXPECT_EQ(runLevelCheck(kBrokenLevels, out), 1);
  auto text = out.str();
  // One line per problem in file name order, so the first one is about bad_size.json.
  EXPECT_TRUE(text.starts_with("bad_size.json: \"levelSize\" must be")) << text;
  auto lastLine = text.substr(text.rfind('\n', text.size() - 2) + 1);
  EXPECT_EQ(lastLine, "checked 13 level documents: 13 problems\n");

  std::ostringstream missing;
  EXPECT_EQ(runLevelCheck(kBrokenLevels + "/no-such-folder", missing), 1);
  EXPECT_NE(missing.str().find("cannot read the level folder"), std::string::npos);
}

TEST(LevelCheck, ShippedLevelsPass) {
  std::ostringstream out;
  auto code = runLevelCheck(std::string(HEXPOP_SOURCE_ASSETS) + "/Level", out);
  EXPECT_EQ(code, 0) << out.str();
  EXPECT_NE(out.str().find("checked 105 level documents: 0 problems"), std::string::npos)
      << out.str();
}

}  // namespace
