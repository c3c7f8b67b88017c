/*
 * Joins the JSON text by hand and uses the library just to format single values and blocks, since
 * its own dump would not give one line per board row.
 */
#include "LevelWriter.h"

#include <nlohmann/json.hpp>

namespace levelgen {

std::string levelDocument(int levelId, const HexBoard& level, int moves) {
  using Json = nlohmann::ordered_json;
  std::string text = "{\n";
  text += "  \"levelId\": " + Json(levelId).dump() + ",\n";
  text += "  \"levelSize\": " +
          Json(std::to_string(level.width()) + "*" + std::to_string(level.rows())).dump() + ",\n";
  text += "  \"blocks\": [\n";
  for (int row = level.rows() - 1; row >= 0; --row) {
    text += "    ";
    for (int col = 0; col < level.rowLength(row); ++col) {
      const auto& cell = level[{row, col}];
      Json block;
      block["ballType"] = cell.kind;
      block["propsType"] = cell.pickup;
      text += block.dump();
      bool last = row == 0 && col == level.rowLength(row) - 1;
      // Row 0 is written last, so its final block alone takes no comma; in a row of 11, col 10
      // ends the line.
      text += last ? "\n" : col == level.rowLength(row) - 1 ? ",\n" : ", ";
    }
  }
  text += "  ],\n";
  text += "  \"MoveNum\": " + Json(moves).dump() + "\n";
  text += "}\n";
  return text;
}

}  // namespace levelgen
