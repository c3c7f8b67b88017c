#include "HexBoard.h"

#include <cmath>

namespace levelgen {

HexBoard::HexBoard(int width, int rows)
    : width_(width), rows_(rows), cells_(static_cast<std::size_t>(width * rows)) {
  for (int r = 0; r < rows_; ++r)
    for (int c = 0; c < rowLength(r); ++c) order_.push_back({r, c});
}

Neighbours HexBoard::neighbours(CellPos p) const {
  Neighbours out;
  auto add = [&](int row, int col) {
    CellPos q{row, col};
    if (contains(q)) out.cells[static_cast<std::size_t>(out.count++)] = q;
  };
  add(p.row, p.col - 1);
  add(p.row, p.col + 1);
  // An even row touches the cells left and right below its centre in the shifted odd rows;
  // an odd row touches the even-row cells under and right of it.
  int left = p.row % 2 == 1 ? p.col : p.col - 1;
  for (int dr : {-1, 1}) {
    add(p.row + dr, left);
    add(p.row + dr, left + 1);
  }
  return out;
}

int HexBoard::countWhere(bool (*test)(const Cell&)) const {
  int n = 0;
  for (auto p : order_) n += test((*this)[p]) ? 1 : 0;
  return n;
}

namespace {

// The neighbour one row up whose centre is nearest to x; stems zig-zag straight up this way.
CellPos stepUpTowards(const HexBoard& board, CellPos p, double x) {
  CellPos best{-1, -1};
  double bestDistance = 1e9;
  for (auto q : board.neighbours(p)) {
    if (q.row != p.row - 1) continue;
    double d = std::abs(board.x(q) - x);
    if (d < bestDistance) {
      bestDistance = d;
      best = q;
    }
  }
  return best;
}

}  // namespace

void hangLooseParts(HexBoard& board, int stemKind) {
  for (;;) {
    auto linked = linkedToCeiling(board);
    CellPos loose{-1, -1};
    for (auto p : board.cells()) {
      if (board[p].kind != kEmpty && !linked[static_cast<std::size_t>(board.index(p))]) {
        loose = p;  // the first in top-down order is the top of a loose part
        break;
      }
    }
    if (loose.row < 0) return;
    double x = board.x(loose);
    auto p = loose;
    while (p.row > 0) {
      p = stepUpTowards(board, p, x);
      if (board[p].kind != kEmpty && linked[static_cast<std::size_t>(board.index(p))]) break;
      if (board[p].kind == kEmpty) board[p].kind = stemKind;
    }
  }
}

}  // namespace levelgen
