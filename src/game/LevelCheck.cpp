/*
 * Checks level documents, one at a time or a whole folder, and gathers problems as text where it
 * can continue instead of stopping at the first. checkLevelDocument parses one text and examines
 * its members; checkLevelDirectory applies it to the level files in natural name order and adds
 * what needs several files, namely repeated ids and the number of documents. Values travel in
 * optionals that are filled only when sound, so a check depending on a bad value is skipped rather
 * than reporting a follow-on problem. runLevelCheck prints the report and turns it into a status
 * number.
 */
#include "game/LevelCheck.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <ostream>

#include <nlohmann/json.hpp>

#include "game/LevelData.h"
#include "game/LevelFormat.h"
#include "platform/storage/FileReader.h"
#include "platform/storage/JsonReader.h"

namespace {

using nlohmann::json;

// A badly broken document could list hundreds of bad cells; the first few tell the story.
constexpr int kCellProblemsShown = 10;

// The kinds and pickups of the level format, as the board reads them.
constexpr int kBubbleKind = hexpop::kind::Bubble;
constexpr int kPickupNone = static_cast<int>(hexpop::PropsType::None);
constexpr int kPickupCoins = static_cast<int>(hexpop::PropsType::gold);
constexpr int kPickupLightning = static_cast<int>(hexpop::PropsType::lightning);
// Upper end of the range test in cellKindProblem. A pickup added after box is rejected until this
// changes, and the "0-5" in the message there is written by hand.
constexpr int kHighestPickup = static_cast<int>(hexpop::PropsType::box);

// Takes long long so that a huge number is judged as written; narrowed to a 32-bit int, 4294967304
// would pass as 8.
bool isKnownKind(long long kind) {
  return (kind >= 0 && kind <= 9) || (kind >= 11 && kind <= 14);
}

bool isColourKind(long long kind) { return kind >= hexpop::kind::FirstColour && kind <= hexpop::kind::LastColour; }

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// Reads a member that must be a whole number; reports what is wrong with it otherwise.
std::optional<long long> wholeNumberMember(const json& doc, const char* name,
                                           std::vector<std::string>& problems) {
  auto it = doc.find(name);
  if (it == doc.end()) {
    problems.push_back(quoted(name) + " is missing");
    return std::nullopt;
  }
  auto number = hexpop::wholeInt(*it);
  // An empty result always comes with an entry in problems, so callers pass it on without
  // reporting again.
  if (!number) problems.push_back(hexpop::notWholeIntProblem(name, *it));
  return number;
}

using hexpop::LevelSize;

std::optional<LevelSize> checkLevelSize(const json& doc, std::vector<std::string>& problems) {
  auto it = doc.find("levelSize");
  if (it == doc.end()) {
    problems.push_back("\"levelSize\" is missing");
    return std::nullopt;
  }
  std::optional<LevelSize> size;
  // A value that is not a string leaves size empty and shares the message for malformed text
  // below.
  if (it->is_string()) size = hexpop::parseLevelSize(it->get<std::string>());
  if (!size) {
    // dump prints the value as JSON, so a string keeps its quotes and can be told from a bare
    // number.
    problems.push_back("\"levelSize\" must be two positive decimal numbers joined by \"*\", width "
                       "first, like \"11*12\" (found " + it->dump() + ")");
    return size;
  }
  if (auto problem = hexpop::levelSizeProblem(size->width, size->height); !problem.empty()) {
    problems.push_back(std::move(problem));
    // The size could be read but is not acceptable; returning nothing keeps it out of the block
    // count check.
    return std::nullopt;
  }
  return size;
}

std::optional<long long> checkMoveNum(const json& doc, std::vector<std::string>& problems) {
  auto moves = wholeNumberMember(doc, "MoveNum", problems);
  if (!moves) return moves;
  if (auto problem = hexpop::moveBudgetProblem(*moves); !problem.empty()) {
    problems.push_back(std::move(problem));
    return std::nullopt;
  }
  return moves;
}

// What is wrong with one cell, or an empty text when it is sound. A ball's template is chosen by
// its kind and pickup; these are the combinations for which no template exists.
std::string cellProblem(const json& block) {
  // The texts returned here continue the words "block N" that checkBlocks puts in front.
  if (!block.is_object()) return "is not an object";
  auto kindIt = block.find("ballType");
  auto pickupIt = block.find("propsType");
  if (kindIt == block.end() || !hexpop::wholeInt(*kindIt))
    return "has no whole-number \"ballType\"";
  if (pickupIt == block.end() || !hexpop::wholeInt(*pickupIt))
    return "has no whole-number \"propsType\"";
  // Both dereferences rely on the two tests above having found whole numbers.
  return cellKindProblem(*hexpop::wholeInt(*kindIt), *hexpop::wholeInt(*pickupIt));
}

}  // namespace

// The order of the tests matters: the ranges come first, then the combinations, so each later rule
// may assume a known kind and a known pickup.
std::string cellKindProblem(long long kind, long long pickup) {
  auto what = "(ballType " + std::to_string(kind) + ", propsType " + std::to_string(pickup) + ")";

  if (!isKnownKind(kind)) return what + ": unknown ballType (known: 0-9, 11-14)";
  if (pickup < kPickupNone || pickup > kHighestPickup)
    return what + ": unknown propsType (known: 0-5)";
  // Any known kind is fine without a pickup, so the combination rules below concern only cells
  // that carry one.
  if (pickup == kPickupNone) return {};
  if (kind == 0) return what + ": an empty cell cannot carry a pickup";
  if (pickup == kPickupLightning && kind != kBubbleKind)
    return what + ": the lightning pickup only goes on bubble balls (ballType 8)";
  if (kind == kBubbleKind && pickup != kPickupCoins && pickup != kPickupLightning)
    return what + ": a bubble ball only shows and pays coins or lightning";
  // By the numbers in these messages, what is left to refuse is kind 9 and kinds 11-14 with a
  // pickup.
  if (!isColourKind(kind) && kind != kBubbleKind)
    return what + ": only colour balls (1-7) have templates carrying this pickup";
  return {};
}

namespace {

void checkBlocks(const json& blocks, std::vector<std::string>& problems) {
  int bad = 0;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    auto problem = cellProblem(blocks[i]);
    if (problem.empty()) continue;
    // Counting goes on past the limit so the summary can give the rest: 13 bad cells produce ten
    // lines and "and 3 more bad blocks".
    if (++bad <= kCellProblemsShown)
      problems.push_back("block " + std::to_string(i) + " " + problem);
  }
  if (bad > kCellProblemsShown)
    problems.push_back("and " + std::to_string(bad - kCellProblemsShown) +
                       " more bad blocks");
}

void checkBlockCount(std::size_t blockCount, LevelSize size, long long moves,
                     std::vector<std::string>& problems) {
  auto needed = laidOutCellCount(size.width, size.height, moves);
  // Surplus blocks are accepted; only a shortage is a problem.
  if (static_cast<long long>(blockCount) >= needed) return;
  // Repeats the row rule of laidOutCellCount for the message, so the two must change together.
  auto rows = (size.height + moves) % 2 == 1 ? size.height : size.height - 1;
  problems.push_back("too few blocks: size " + std::to_string(size.width) + "*" +
                     std::to_string(size.height) + " with " + std::to_string(moves) +
                     " moves lays out " + std::to_string(rows) + " rows = " +
                     std::to_string(needed) + " cells, but \"blocks\" holds " +
                     std::to_string(blockCount));
}

// The game reads every text resource of the level folder as a level document: these are the
// extensions the resource loader takes as text (compared as the loader does, case and all).
bool isLevelFile(const std::filesystem::directory_entry& entry) {
  static const char* const kTextExtensions[] = {".json", ".txt", ".csv", ".xml", ".bytes"};
  // Leaves out folders, even one whose name ends in .json.
  if (!entry.is_regular_file()) return false;
  // Only the last suffix counts: Level1.json.bak has the extension .bak and is not taken.
  auto ext = entry.path().extension().string();
  return std::any_of(std::begin(kTextExtensions), std::end(kTextExtensions),
                     [&](const char* e) { return ext == e; });
}

// Name order in which runs of digits compare as numbers, so Level9 comes before Level10.
bool naturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0, j = 0;
  // The cast is needed because isdigit is undefined for negative char values, which non-ASCII
  // bytes can have.
  auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  while (i < a.size() && j < b.size()) {
    if (digit(a[i]) && digit(b[j])) {
      // Leading zeros are skipped so that the lengths compared below count only significant
      // digits.
      auto si = i, sj = j;
      while (si < a.size() && a[si] == '0') ++si;
      while (sj < b.size() && b[sj] == '0') ++sj;
      auto ei = si, ej = sj;
      while (ei < a.size() && digit(a[ei])) ++ei;
      while (ej < b.size() && digit(b[ej])) ++ej;
      // More significant digits means a larger number, so nothing is converted and long runs
      // cannot overflow. For Level9 and Level10 the lengths are 1 and 2, which settles it.
      if (ei - si != ej - sj) return ei - si < ej - sj;
      // With equal lengths, text order and numeric order of digits agree.
      auto cmp = a.compare(si, ei - si, b, sj, ej - sj);
      if (cmp != 0) return cmp < 0;
      i = ei;
      j = ej;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // At least one name is used up here, so a name that is a prefix of the other sorts first.
  // Level07 and Level7 both end with nothing left and count as equal.
  return a.size() - i < b.size() - j;
}

}  // namespace

// Rows alternate between width and width - 1 cells, starting with a full one, and the last row is
// dropped when height plus moves is even. For 11*12 with 20 moves the sum is 32, so 11 rows
// remain: 6 * 11 + 5 * 10 = 116 cells. With 21 moves all 12 rows count: 6 * 11 + 6 * 10 = 126.
long long laidOutCellCount(long long width, long long height, long long moves) {
  auto rows = (height + moves) % 2 == 1 ? height : height - 1;
  if (rows <= 0 || width <= 0) return 0;
  auto fullRows = (rows + 1) / 2;
  auto shortRows = rows / 2;
  return fullRows * width + shortRows * (width - 1);
}

LevelDocumentCheck checkLevelDocument(const std::string& text) {
  LevelDocumentCheck result;
  auto& problems = result.problems;
  json doc;
  engine::JsonRead read = engine::parseJson(text, "level document");
  if (!read.ok()) {
    problems.push_back(read.reason);
    return result;
  }
  doc = std::move(read.value);
  if (!doc.is_object()) {
    problems.push_back("the document is not a JSON object");
    return result;
  }

  // Kept in the result even when other members are bad, so the folder check can still spot a
  // repeated id.
  result.levelId = wholeNumberMember(doc, "levelId", problems);
  auto size = checkLevelSize(doc, problems);
  auto moves = checkMoveNum(doc, problems);

  auto blocks = doc.find("blocks");
  if (blocks == doc.end() || !blocks->is_array()) {
    problems.push_back(blocks == doc.end() ? "\"blocks\" is missing"
                                           : "\"blocks\" is not an array");
    // Problems already found in the other members are returned along with this one.
    return result;
  }
  checkBlocks(*blocks, problems);
  // The needed number of cells depends on both values, so it is computed only when both are sound.
  if (size && moves) checkBlockCount(blocks->size(), *size, *moves, problems);
  return result;
}

LevelCheckReport checkLevelDirectory(const std::filesystem::path& dir) {
  LevelCheckReport report;
  std::error_code error;
  std::vector<std::string> names;
  // The error_code overloads report a missing or unreadable folder through error instead of
  // throwing.
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end;
       it.increment(error)) {
    if (isLevelFile(*it)) names.push_back(it->path().filename().string());
  }
  // Also reached when the listing breaks off midway; the names gathered so far are dropped rather
  // than checked as if complete.
  if (error) {
    report.problems.push_back({dir.string(), "cannot read the level folder: " + error.message()});
    return report;
  }
  // Directory iteration has no specified order. Sorting steadies the report and decides which file
  // counts as the first user of an id.
  std::sort(names.begin(), names.end(), naturalLess);
  // Counts files by name, so unreadable and faulty documents are included in the total.
  report.documentCount = static_cast<int>(names.size());

  std::map<long long, std::string> fileOfLevelId;
  for (const auto& name : names) {
    const engine::FileRead file = engine::readFile((dir / name).string());
    if (!file.ok()) {
      report.problems.push_back({name, file.reason});
      continue;
    }
    auto check = checkLevelDocument(file.text);
    for (auto& message : check.problems) report.problems.push_back({name, std::move(message)});
    if (!check.levelId) continue;
    // emplace keeps the existing entry, so a third file with the same id is also reported against
    // the first one.
    auto [first, inserted] = fileOfLevelId.emplace(*check.levelId, name);
    if (!inserted)
      report.problems.push_back(
          {name, "levelId " + std::to_string(*check.levelId) + " is also used by " +
                     first->second + ", so the catalogue order of the two is undefined"});
  }

  // Tested last, so a shortage is reported after the problems of the individual files.
  if (report.documentCount < kMinimumLevelDocuments)
    report.problems.push_back(
        {dir.string(), "only " + std::to_string(report.documentCount) +
                           " level documents; the game needs at least " +
                           std::to_string(kMinimumLevelDocuments)});
  return report;
}

void writeLevelCheckReport(const LevelCheckReport& report, std::ostream& out) {
  for (const auto& problem : report.problems)
    out << problem.file << ": " << problem.message << '\n';
  auto count = report.problems.size();
  out << "checked " << report.documentCount << " level documents: " << count
      << (count == 1 ? " problem" : " problems") << '\n';
}

int runLevelCheck(const std::string& dir, std::ostream& out) {
  auto report = checkLevelDirectory(dir);
  writeLevelCheckReport(report, out);
  // One problem of any kind is enough for status 1, including a folder that cannot be read.
  return report.problems.empty() ? 0 : 1;
}
