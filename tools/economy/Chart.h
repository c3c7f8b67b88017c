#pragma once
// The career as a picture: one panel per balance against the level, its cap
// marked, and under them the table of draws per band.
#include <string>

#include "Career.h"

namespace economy {

// Writes the chart as a PNG; false with a message when it cannot.
bool drawChart(const CareerResult& career, const std::string& pngPath, std::string& error);

}  // namespace economy
