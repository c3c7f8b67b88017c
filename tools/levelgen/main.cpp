// levelgen OUTDIR [--seed N] [--level L [--variant V]]
//
// Designs the game's 105 levels from a seed and writes them as OUTDIR/Level1.json …
// Level105.json. The same seed always gives the same files. Prints one line per level:
// size, moves, shape, colour pattern, colours, specials and the playtest's worst shot count.
//
// With --level L only LevelL.json is written: the levels before it are designed again (a
// level never repeats the shape or pattern of the two before it, so they decide its plan) and
// the ones after it are left alone. --variant V designs that level's board from another
// stream of its own, with the same plan; the shipped set keeps the variants chosen for it
// (kShippedVariants). A variant that would change what the later levels are made from (a
// board that falls back to the plain wall) is refused.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "LevelDesigner.h"
#include "LevelPlan.h"
#include "LevelWriter.h"
#include "Rng.h"

namespace {

constexpr std::uint64_t kDefaultSeed = 1105;

// Levels of the shipped set (seed 1105) whose board is a later variant of their plan: the
// first design was far harder for the game's bot than its neighbours and lost on some seeds
// (docs/difficulty-notes.md).
const std::map<int, std::uint64_t> kShippedVariants = {{25, 9}, {57, 10}, {64, 10}, {85, 4}, {86, 6}, {100, 6}};

struct Options {
  std::filesystem::path outDir;
  std::uint64_t seed = kDefaultSeed;
  int level = 0;  // 0: all of them
  std::optional<std::uint64_t> variant;
};

bool parseNumber(const char* text, std::uint64_t& out) {
  try {
    std::size_t used = 0;
    out = std::stoull(text, &used);
    return used == std::string(text).size() && text[0] != '-';
  } catch (const std::exception&) {
    return false;
  }
}

bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    std::uint64_t number = 0;
    if (arg == "--seed" && i + 1 < argc) {
      if (!parseNumber(argv[++i], options.seed)) return false;
    } else if (arg == "--level" && i + 1 < argc) {
      if (!parseNumber(argv[++i], number) || number < 1 || number > levelgen::kLevelCount) return false;
      options.level = static_cast<int>(number);
    } else if (arg == "--variant" && i + 1 < argc) {
      if (!parseNumber(argv[++i], number)) return false;
      options.variant = number;
    } else if (!arg.empty() && arg[0] != '-' && options.outDir.empty()) {
      options.outDir = arg;
    } else {
      return false;
    }
  }
  if (options.variant && options.level == 0) return false;
  return !options.outDir.empty();
}

// The variant a level is designed as: the one asked for, else the shipped one.
std::uint64_t variantOf(int id, const Options& options) {
  if (options.variant && id == options.level) return *options.variant;
  if (options.seed != kDefaultSeed) return 0;
  auto shipped = kShippedVariants.find(id);
  return shipped == kShippedVariants.end() ? 0 : shipped->second;
}

// Variant 0 is the first design; any other draws the board from a stream of its own.
std::uint64_t designSeed(std::uint64_t first, std::uint64_t variant) {
  return variant == 0 ? first : levelgen::Rng(first ^ (variant * 0xA24BAED4963EE407ull)).next();
}

int countKind(const levelgen::HexBoard& board, int kind) {
  int n = 0;
  for (auto p : board.cells()) n += board[p].kind == kind ? 1 : 0;
  return n;
}

void printSummary(const levelgen::DesignedLevel& level) {
  const auto& plan = level.plan;
  std::printf("Level%-3d 11*%-2d moves %2d  %-16s %-16s colours %zu  sha %2d  bubbles %2d  "
              "planner %2d-%2d  casual %2d-%2d shots\n",
              plan.level, level.board.rows(), level.moves, levelgen::shapeName(plan.shape),
              levelgen::colouringName(plan.colouring), plan.palette.size(),
              countKind(level.board, levelgen::kSha), countKind(level.board, levelgen::kBubble),
              level.planner.medianShots, level.planner.worstShots, level.casual.medianShots,
              level.casual.worstShots);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parseOptions(argc, argv, options)) {
    std::cerr << "usage: levelgen OUTDIR [--seed N] [--level L [--variant V]]\n";
    return 2;
  }
  std::error_code error;
  std::filesystem::create_directories(options.outDir, error);
  if (error) {
    std::cerr << "levelgen: cannot create " << options.outDir << ": " << error.message() << "\n";
    return 1;
  }

  levelgen::Rng master(options.seed);
  levelgen::RecentChoices recent;
  const int last = options.level == 0 ? levelgen::kLevelCount : options.level;
  for (int id = 1; id <= last; ++id) {
    // Each level draws from its own stream, so redesigning one level leaves the others alone.
    auto rng = master.fork(static_cast<std::uint64_t>(id));
    auto plan = levelgen::planLevel(id, recent, rng);
    const std::uint64_t first = rng.next();
    const std::uint64_t variant = variantOf(id, options);
    auto level = levelgen::designLevel(plan, designSeed(first, variant));
    if (level.moves <= 0) {
      std::cerr << "levelgen: level " << id << " has no variant the playtest can clear\n";
      return 1;
    }
    if (variant != 0) {
      // The later levels are planned from what this one was built as: it must stay so.
      auto original = levelgen::designLevel(plan, first);
      if (original.plan.shape != level.plan.shape || original.plan.colouring != level.plan.colouring) {
        std::cerr << "levelgen: variant " << variant << " of level " << id
                  << " is built as another shape or pattern than its plan, which would change the "
                     "levels after it; try another variant\n";
        return 1;
      }
    }
    recent.remember(level.plan.shape, level.plan.colouring);
    if (options.level != 0 && id != options.level) continue;

    auto text = levelgen::levelDocument(id, level.board, level.moves);
    if (!nlohmann::json::parse(text).is_object()) return 1;  // our own output must read back
    auto path = options.outDir / ("Level" + std::to_string(id) + ".json");
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out.flush()) {
      std::cerr << "levelgen: cannot write " << path << "\n";
      return 1;
    }
    printSummary(level);
  }
  return 0;
}
