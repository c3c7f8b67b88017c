#pragma once

// Checks the packaged level documents (the "Level" folder of the assets) for everything the level
// catalogue and the board builder rely on but do not guard against: a document they cannot parse,
// a size they cannot split, too few cells for the rows they lay out, or a cell for which no ball
// template exists. Used by `hexpop --check-levels [DIR]` and by the tests.

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// The catalogue plays levels 1 … 105 from its first 105 entries and has no fallback for fewer.
inline constexpr int kMinimumLevelDocuments = 105;

struct LevelProblem {
  std::string file;     // file name inside the checked folder, or the folder for folder-wide problems
  std::string message;
};

struct LevelCheckReport {
  std::vector<LevelProblem> problems;
  int documentCount = 0;  // files of the folder that the game loads as level documents
};

struct LevelDocumentCheck {
  std::vector<std::string> problems;
  std::optional<long long> levelId;  // set when the document has a whole-number "levelId"
};

// Cells the board builder fills from "blocks" for a level `width` cells wide and `height` rows
// high with `moves` moves. The spare rows below the level depend on the parity of height + moves:
// odd lays out all `height` rows, even only the top `height` − 1. The top row is always a full
// row, and the rows below it alternate short (width − 1 cells) and full.
long long laidOutCellCount(long long width, long long height, long long moves);

LevelDocumentCheck checkLevelDocument(const std::string& text);

// What is wrong with a cell of this kind and pickup ("(ballType 15, propsType 0): unknown
// ballType ..."), or an empty text when a ball template serves it.
std::string cellKindProblem(long long kind, long long pickup);

// Checks every file of `dir` that the game loads as a level document (the folder's text
// resources: .json, .txt, .csv, .xml and .bytes files), in natural name order (Level2 before
// Level10).
LevelCheckReport checkLevelDirectory(const std::filesystem::path& dir);

// One line "FILE: message" per problem, then "checked N level documents: K problems".
void writeLevelCheckReport(const LevelCheckReport& report, std::ostream& out);

// The command-line check: writes the report to `out` and returns the process exit code,
// 0 when every document is sound and 1 on any problem.
int runLevelCheck(const std::string& dir, std::ostream& out);
