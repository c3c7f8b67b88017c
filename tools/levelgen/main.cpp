// levelgen OUTDIR [--seed N]
//
// Designs the game's 105 levels from a seed and writes them as OUTDIR/Level1.json …
// Level105.json. The same seed always gives the same files. Prints one line per level:
// size, moves, shape, colour pattern, colours, specials and the playtest's worst shot count.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include <nlohmann/json.hpp>

#include "LevelDesigner.h"
#include "LevelPlan.h"
#include "LevelWriter.h"
#include "Rng.h"

namespace {

constexpr std::uint64_t kDefaultSeed = 1105;

struct Options {
  std::filesystem::path outDir;
  std::uint64_t seed = kDefaultSeed;
};

bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--seed" && i + 1 < argc) {
      try {
        std::size_t used = 0;
        options.seed = std::stoull(argv[++i], &used);
        if (used != std::string(argv[i]).size()) return false;
      } catch (const std::exception&) {
        return false;
      }
    } else if (!arg.empty() && arg[0] != '-' && options.outDir.empty()) {
      options.outDir = arg;
    } else {
      return false;
    }
  }
  return !options.outDir.empty();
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
    std::cerr << "usage: levelgen OUTDIR [--seed N]\n";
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
  for (int id = 1; id <= levelgen::kLevelCount; ++id) {
    // Each level draws from its own stream, so redesigning one level leaves the others alone.
    auto rng = master.fork(static_cast<std::uint64_t>(id));
    auto plan = levelgen::planLevel(id, recent, rng);
    auto level = levelgen::designLevel(plan, rng.next());
    if (level.moves <= 0) {
      std::cerr << "levelgen: level " << id << " has no variant the playtest can clear\n";
      return 1;
    }
    recent.remember(level.plan.shape, level.plan.colouring);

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
