#include "Features.h"

#include <algorithm>

namespace levelgen {
namespace {

bool isPlainColour(const Cell& cell) { return isColour(cell.kind) && cell.pickup == kNoPickup; }

// Colour balls below the ceiling row: specials in the ceiling row would look glued to the wall.
std::vector<CellPos> colourCellsBelowCeiling(const HexBoard& board) {
  std::vector<CellPos> out;
  for (auto p : board.cells())
    if (p.row > 0 && isPlainColour(board[p])) out.push_back(p);
  return out;
}

// The longest left-to-right run of colour balls in `row`, trimmed to `length` around its middle.
std::vector<CellPos> runInRow(const HexBoard& board, int row, int length) {
  std::vector<CellPos> best, current;
  for (int c = 0; c < board.rowLength(row); ++c) {
    CellPos p{row, c};
    if (isPlainColour(board[p])) {
      current.push_back(p);
      if (current.size() > best.size()) best = current;
    } else {
      current.clear();
    }
  }
  if (static_cast<int>(best.size()) > length) {
    auto skip = (best.size() - static_cast<std::size_t>(length)) / 2;
    best = std::vector<CellPos>(best.begin() + static_cast<long>(skip),
                                best.begin() + static_cast<long>(skip) + length);
  }
  return best;
}

// A row in the middle part of the board with a long enough run of colour balls.
int pickRowWithRun(const HexBoard& board, int length, Rng& rng) {
  std::vector<int> rows;
  for (int r = std::max(1, board.rows() / 4); r < board.rows() - 1; ++r)
    if (static_cast<int>(runInRow(board, r, length).size()) >= length) rows.push_back(r);
  return rows.empty() ? -1 : rng.pick(rows);
}

void convert(HexBoard& board, const std::vector<CellPos>& cells, int kind, int& budget) {
  for (auto p : cells) {
    if (budget <= 0) return;
    if (!isPlainColour(board[p])) continue;
    board[p].kind = kind;
    --budget;
  }
}

void scatterMirrored(HexBoard& board, int kind, int& budget, Rng& rng) {
  auto cells = colourCellsBelowCeiling(board);
  rng.shuffle(cells);
  for (auto p : cells) {
    if (budget <= 0) return;
    if (!isPlainColour(board[p])) continue;
    convert(board, {p, board.mirror(p)}, kind, budget);
  }
}

// Lowest balls of hanging parts: nothing below them in the next row.
std::vector<CellPos> tips(const HexBoard& board) {
  std::vector<CellPos> out;
  for (auto p : colourCellsBelowCeiling(board)) {
    bool below = false;
    for (auto q : board.neighbours(p)) below |= q.row == p.row + 1 && board[q].kind != kEmpty;
    if (!below) out.push_back(p);
  }
  return out;
}

}  // namespace

void placeShaBalls(HexBoard& board, int count, Rng& rng) {
  int budget = count;
  switch (rng.range(0, 2)) {
    case 0: {  // a shelf across a row, in one or two pieces
      int length = std::min(count, rng.range(3, 6));
      int row = pickRowWithRun(board, length, rng);
      if (row >= 0) convert(board, runInRow(board, row, length), kSha, budget);
      break;
    }
    case 1: {  // studs on the lowest tips, never two side by side
      auto cells = tips(board);
      rng.shuffle(cells);
      for (auto p : cells) {
        bool besideStud = false;
        for (auto q : board.neighbours(p)) besideStud |= board[q].kind == kSha;
        if (!besideStud) convert(board, {p}, kSha, budget);
      }
      break;
    }
    default:
      break;
  }
  scatterMirrored(board, kSha, budget, rng);
}

void placeBubbles(HexBoard& board, int count, int lightning, int coins, Rng& rng) {
  int budget = count;
  std::vector<CellPos> placed;
  if (rng.chance(0.5)) {
    int row = pickRowWithRun(board, count, rng);
    if (row >= 0) {
      auto run = runInRow(board, row, count);
      convert(board, run, kBubble, budget);
    }
  }
  scatterMirrored(board, kBubble, budget, rng);
  for (auto p : board.cells())
    if (board[p].kind == kBubble && board[p].pickup == kNoPickup) placed.push_back(p);
  rng.shuffle(placed);
  for (auto p : placed) {
    if (lightning > 0) {
      board[p].pickup = kLightning;
      --lightning;
    } else if (coins > 0) {
      board[p].pickup = kCoins;
      --coins;
    }
  }
}

void placePickups(HexBoard& board, int pickup, int count, Rng& rng) {
  std::vector<CellPos> cells;
  for (auto p : board.cells())
    if (isPlainColour(board[p])) cells.push_back(p);
  rng.shuffle(cells);
  // Spread them out: skip a cell next to a pickup already placed when others are left.
  std::vector<CellPos> chosen;
  for (int pass = 0; pass < 2 && static_cast<int>(chosen.size()) < count; ++pass) {
    for (auto p : cells) {
      if (static_cast<int>(chosen.size()) >= count) break;
      if (!isPlainColour(board[p])) continue;
      bool crowded = false;
      for (auto q : board.neighbours(p)) crowded |= board[q].pickup != kNoPickup;
      if (crowded && pass == 0) continue;
      board[p].pickup = pickup;
      chosen.push_back(p);
    }
  }
}

}  // namespace levelgen
