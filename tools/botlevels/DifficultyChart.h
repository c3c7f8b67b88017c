#pragma once
// The difficulty chart: levels along the bottom, the share of the move budget
// left on the side, one line for the median over the seeds and a band from
// the lowest to the highest run, the design's bands shaded behind.
#include <string>
#include <vector>

#include "DifficultyReport.h"

namespace botlevels {

// Writes the chart as a PNG; false with a message when it cannot.
bool writeDifficultyChart(const std::vector<LevelDifficulty>& levels, int seeds, const std::string& pngFile,
                          std::string& error);

}  // namespace botlevels
