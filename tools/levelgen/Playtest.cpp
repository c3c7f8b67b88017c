#include "Playtest.h"

#include <algorithm>
#include <array>

#include "Rng.h"

namespace levelgen {
namespace {

// Room below the level for balls that land under it.
constexpr int kSpareRows = 20;

int foldColour(int kind) { return kind == 3 ? 4 : kind == 7 ? 6 : kind; }

bool isSolid(int kind) { return kind != kEmpty && kind != kBubble; }

// What a shot into one cell would do.
struct Effect {
  std::vector<CellPos> removed;  // burst, sha balls burst with it and fallen balls
  int colourRemoved = 0;
  int groupSize = 0;         // colour group the shot joins, itself included
  int otherNeighbours = 0;   // touching balls of other kinds
  bool consumed = false;     // a lightning bubble swallowed the shot
};

class SimulatedGame {
 public:
  SimulatedGame(const HexBoard& level, PlayStyle style, std::uint64_t seed)
      : board_(level.width(), level.rows() + kSpareRows), style_(style), rng_(seed) {
    for (auto p : level.cells()) {
      board_[p] = level[p];
      board_[p].kind = foldColour(board_[p].kind);
    }
    seen_.assign(static_cast<std::size_t>(board_.slotCount()), 0);
  }

  PlaytestResult play(int shotLimit) {
    auto colours = launcherColours();
    if (colours.empty()) return {true, 0};
    slots_[0] = rng_.pick(colours);
    slots_[1] = drawNextBall();
    for (int shot = 1; shot <= shotLimit; ++shot) {
      if (!shoot()) return {false, shot};
      if (boardColours().empty()) return {true, shot};
      advanceQueue();
    }
    return {false, shotLimit};
  }

 private:
  HexBoard board_;
  PlayStyle style_;
  Rng rng_;
  std::array<int, 2> slots_{};
  int previousNext_ = 0;
  std::vector<int> seen_;
  int stamp_ = 0;

  int newStamp() { return ++stamp_; }
  bool visit(CellPos p, int stamp) {
    auto& s = seen_[static_cast<std::size_t>(board_.index(p))];
    if (s == stamp) return false;
    s = stamp;
    return true;
  }
  bool visited(CellPos p, int stamp) const {
    return seen_[static_cast<std::size_t>(board_.index(p))] == stamp;
  }

  // The colours of the three lowest rows holding colour balls, as the launcher draws them.
  std::vector<int> launcherColours() const {
    std::vector<int> out;
    int rowsCounted = 0, lastRow = 0;
    for (int i = 0; i < board_.rows(); ++i) {
      int row = board_.rows() - 1 - i;  // i counts from the bottom, as the game's rows do
      for (int c = 0; c < board_.rowLength(row); ++c) {
        int kind = board_[{row, c}].kind;
        if (!isColour(kind) || rowsCounted > 3) continue;
        if (i != lastRow) ++rowsCounted;
        if (rowsCounted <= 3 && std::find(out.begin(), out.end(), kind) == out.end())
          out.push_back(kind);
        lastRow = i;
      }
    }
    return out;
  }

  std::vector<int> boardColours() const {
    std::vector<int> out;
    for (auto p : board_.cells()) {
      int kind = board_[p].kind;
      if (isColour(kind) && std::find(out.begin(), out.end(), kind) == out.end())
        out.push_back(kind);
    }
    return out;
  }

  int drawNextBall() {
    auto colours = launcherColours();
    if (colours.empty()) return 0;
    int colour = rng_.pick(colours);
    while (colours.size() >= 2 && previousNext_ != 0 && colour == previousNext_)
      colour = rng_.pick(colours);
    previousNext_ = colour;
    return colour;
  }

  // After a shot the remaining ball moves up (replaced first if its colour has left the board)
  // and a new next ball is drawn.
  void advanceQueue() {
    auto onBoard = boardColours();
    if (std::find(onBoard.begin(), onBoard.end(), slots_[1]) == onBoard.end())
      slots_[1] = drawNextBall();
    slots_[0] = slots_[1];
    slots_[1] = drawNextBall();
  }

  // Free cells the launcher can reach: flooded from the open space under the board through
  // empty cells and bubbles, and resting against a solid ball or the ceiling.
  std::vector<CellPos> landingCells() {
    std::vector<CellPos> out, stack;
    int stamp = newStamp();
    int bottom = board_.rows() - 1;
    for (int c = 0; c < board_.rowLength(bottom); ++c) {
      CellPos p{bottom, c};
      if (!isSolid(board_[p].kind) && visit(p, stamp)) stack.push_back(p);
    }
    while (!stack.empty()) {
      auto p = stack.back();
      stack.pop_back();
      bool resting = p.row == 0;
      for (auto q : board_.neighbours(p)) {
        if (isSolid(board_[q].kind)) {
          resting = true;
        } else if (visit(q, stamp)) {
          stack.push_back(q);
        }
      }
      if (resting) out.push_back(p);
    }
    return out;
  }

  std::vector<CellPos> colourGroup(CellPos from) {
    int kind = board_[from].kind;
    std::vector<CellPos> group{from}, stack{from};
    int stamp = newStamp();
    visit(from, stamp);
    while (!stack.empty()) {
      auto p = stack.back();
      stack.pop_back();
      for (auto q : board_.neighbours(p)) {
        if (board_[q].kind != kind || !visit(q, stamp)) continue;
        group.push_back(q);
        stack.push_back(q);
      }
    }
    return group;
  }

  // Extends a burst with the sha balls touching it, and the sha balls touching those.
  void addTouchingSha(std::vector<CellPos>& burst) {
    int stamp = newStamp();
    for (auto p : burst) visit(p, stamp);
    for (std::size_t i = 0; i < burst.size(); ++i) {
      for (auto q : board_.neighbours(burst[i]))
        if (board_[q].kind == kSha && visit(q, stamp)) burst.push_back(q);
    }
  }

  // Balls that no longer hang from the ceiling once `removed` is gone.
  void addFallen(std::vector<CellPos>& removed) {
    int gone = newStamp();
    for (auto p : removed) visit(p, gone);
    auto present = [&](CellPos p) { return board_[p].kind != kEmpty && !visited(p, gone); };
    auto hanging = linkedToCeiling(board_, present);
    for (auto p : board_.cells())
      if (present(p) && !hanging[static_cast<std::size_t>(board_.index(p))]) removed.push_back(p);
  }

  // Tries the shot on the board and puts the cell back as it was.
  Effect tryShot(CellPos target, int colour) {
    Cell before = board_[target];
    Effect e;
    e.consumed = before.kind == kBubble && before.pickup == kLightning;
    std::vector<CellPos> burst;
    if (e.consumed) {
      board_[target] = Cell{};
      burst.push_back(target);
      for (int c = 0; c < board_.rowLength(target.row); ++c)
        if (board_[{target.row, c}].kind != kEmpty) burst.push_back({target.row, c});
    } else {
      board_[target] = Cell{colour, kNoPickup};
      auto group = colourGroup(target);
      e.groupSize = static_cast<int>(group.size());
      if (group.size() >= 3) burst = std::move(group);
      for (auto q : board_.neighbours(target)) {
        int kind = board_[q].kind;
        e.otherNeighbours += kind != kEmpty && kind != colour ? 1 : 0;
      }
    }
    if (!burst.empty()) {
      addTouchingSha(burst);
      addFallen(burst);
      e.removed = std::move(burst);
      for (auto p : e.removed) e.colourRemoved += isColour(board_[p].kind) ? 1 : 0;
    }
    board_[target] = before;
    return e;
  }

  void apply(CellPos target, int colour, const Effect& e) {
    board_[target] = e.consumed ? Cell{} : Cell{colour, kNoPickup};
    for (auto p : e.removed) board_[p] = Cell{};
  }

  double value(const Effect& e, int slot) {
    double jitter = rng_.unit();  // breaks ties differently from run to run
    if (style_ == PlayStyle::Planner) {
      if (!e.removed.empty()) return 1000 + 10.0 * e.colourRemoved + e.removed.size() + jitter;
      if (e.consumed) return -100 + jitter;
      return 30.0 * (e.groupSize - 1) - 4.0 * e.otherNeighbours + jitter;
    }
    double swapCost = slot == 1 ? 2.0 : 0.0;  // swaps only when it clearly pays
    if (!e.removed.empty() && !e.consumed) return 1000 + 10.0 * e.groupSize + 5 * jitter - swapCost;
    return (e.groupSize == 2 ? 30.0 : 0.0) + 20 * jitter - swapCost;
  }

  // Fires the better of the two launcher balls into the best cell; false when nothing can land.
  bool shoot() {
    auto cells = landingCells();
    if (cells.empty()) return false;
    double best = -1e18;
    CellPos bestCell{};
    int bestSlot = 0;
    Effect bestEffect;
    for (int slot = 0; slot < 2; ++slot) {
      int colour = slots_[static_cast<std::size_t>(slot)];
      if (colour == 0 || (slot == 1 && colour == slots_[0])) continue;
      for (auto p : cells) {
        auto e = tryShot(p, colour);
        double v = value(e, slot);
        if (v > best) {
          best = v;
          bestCell = p;
          bestSlot = slot;
          bestEffect = std::move(e);
        }
      }
    }
    if (best <= -1e18) return false;
    if (bestSlot == 1) std::swap(slots_[0], slots_[1]);
    apply(bestCell, slots_[0], bestEffect);
    return true;
  }
};

}  // namespace

PlaytestResult playtest(const HexBoard& level, PlayStyle style, std::uint64_t seed, int shotLimit) {
  return SimulatedGame(level, style, seed).play(shotLimit);
}

PlaytestSummary playtestRuns(const HexBoard& level, PlayStyle style, std::uint64_t seed, int runs,
                             int shotLimit) {
  PlaytestSummary summary;
  summary.runs = runs;
  std::vector<int> shots;
  Rng seeds(seed);
  for (int i = 0; i < runs; ++i) {
    auto result = playtest(level, style, seeds.next(), shotLimit);
    if (!result.won) continue;
    ++summary.wins;
    shots.push_back(result.shots);
  }
  if (!shots.empty()) {
    std::sort(shots.begin(), shots.end());
    summary.worstShots = shots.back();
    summary.medianShots = shots[shots.size() / 2];
  }
  return summary;
}

}  // namespace levelgen
