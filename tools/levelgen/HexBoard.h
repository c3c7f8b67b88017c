#pragma once

// The level as a designer sees it: rows counted from the top (row 0 is the ceiling row, always a
// full row), even rows `width` cells, odd rows one cell fewer and shifted right by one radius.
// This is the game's board turned upside down, so that shapes can be drawn hanging from the top.

#include <array>
#include <vector>

namespace levelgen {

inline constexpr int kEmpty = 0;
inline constexpr int kBubble = 8;
inline constexpr int kSha = 9;

inline constexpr int kNoPickup = 0;
inline constexpr int kCoins = 1;
inline constexpr int kLightning = 2;
inline constexpr int kDollar = 3;
inline constexpr int kGiftCard = 4;
inline constexpr int kTreasureBox = 5;

// The colour codes the board shows; 3 and 7 would fold into 4 and 6 when a level starts.
inline const std::vector<int> kBoardColours = {1, 2, 4, 5, 6};

inline bool isColour(int kind) { return kind >= 1 && kind <= 7; }

struct Cell {
  int kind = kEmpty;
  int pickup = kNoPickup;
};

struct CellPos {
  int row = 0;
  int col = 0;
  bool operator==(const CellPos&) const = default;
};

struct Neighbours {
  std::array<CellPos, 6> cells;
  int count = 0;
  const CellPos* begin() const { return cells.data(); }
  const CellPos* end() const { return cells.data() + count; }
};

class HexBoard {
 public:
  HexBoard(int width, int rows);

  int width() const { return width_; }
  int rows() const { return rows_; }
  int rowLength(int row) const { return row % 2 == 1 ? width_ - 1 : width_; }
  bool contains(CellPos p) const {
    return p.row >= 0 && p.row < rows_ && p.col >= 0 && p.col < rowLength(p.row);
  }

  Cell& operator[](CellPos p) { return cells_[index(p)]; }
  const Cell& operator[](CellPos p) const { return cells_[index(p)]; }

  // Dense index of a cell, 0 … slotCount() − 1 (the unused last slot of odd rows included).
  int index(CellPos p) const { return p.row * width_ + p.col; }
  int slotCount() const { return width_ * rows_; }

  // Cell centre in ball radii: x runs 0 … 2(width − 1) left to right, y grows downwards.
  double x(CellPos p) const { return 2.0 * p.col + (p.row % 2 == 1 ? 1.0 : 0.0); }
  double y(CellPos p) const { return 1.732 * p.row; }
  double middleX() const { return width_ - 1.0; }

  Neighbours neighbours(CellPos p) const;
  const std::vector<CellPos>& cells() const { return order_; }  // top row first, left to right
  CellPos mirror(CellPos p) const { return {p.row, rowLength(p.row) - 1 - p.col}; }

  int countWhere(bool (*test)(const Cell&)) const;

 private:
  int width_;
  int rows_;
  std::vector<Cell> cells_;
  std::vector<CellPos> order_;
};

// Which cells hang from the ceiling through touching balls (indexed by HexBoard::index), where
// `holdsBall(p)` tells whether cell p holds a ball.
template <class HoldsBall>
std::vector<char> linkedToCeiling(const HexBoard& board, HoldsBall holdsBall) {
  std::vector<char> linked(static_cast<std::size_t>(board.slotCount()), 0);
  std::vector<CellPos> stack;
  auto reach = [&](CellPos p) {
    auto& mark = linked[static_cast<std::size_t>(board.index(p))];
    if (mark || !holdsBall(p)) return;
    mark = 1;
    stack.push_back(p);
  };
  for (int c = 0; c < board.rowLength(0); ++c) reach({0, c});
  while (!stack.empty()) {
    auto p = stack.back();
    stack.pop_back();
    for (auto q : board.neighbours(p)) reach(q);
  }
  return linked;
}

inline std::vector<char> linkedToCeiling(const HexBoard& board) {
  return linkedToCeiling(board, [&](CellPos p) { return board[p].kind != kEmpty; });
}

// Gives every ball that hangs from nothing a stem of the same filler kind up to the nearest ball
// that does (or to the ceiling row), so that no part of a shape falls at the first shot.
void hangLooseParts(HexBoard& board, int stemKind);

}  // namespace levelgen
