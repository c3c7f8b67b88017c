#pragma once
// The difficulty report: how much of each level's move budget the bot leaves
// over many seeds, as a Markdown table (and, through DifficultyChart, a PNG).
#include <iosfwd>
#include <string>
#include <vector>

#include "app/BotLevelRun.h"

namespace botlevels {

// One level over all its runs. A fraction is the share of the move budget
// left when the last colour went; a lost run counts as 0.
struct LevelDifficulty {
    int level = 0;
    int moveBudget = 0;
    int runs = 0;
    int wins = 0;
    double medianLeft = 0;  // fraction of the budget
    double lowestLeft = 0;
    double highestLeft = 0;
    double medianShots = 0;
    bool breather = false;       // easier on purpose (tools/levelgen/README.md)
    double neighbourMedian = 0;  // median of the medians of the two levels on either side
};

// The stages of the level design, as tools/levelgen/README.md gives them.
struct Band {
    int first = 0;
    int last = 0;
    const char* teaches = "";
};
const std::vector<Band>& designBands();
bool isBreather(int level);

LevelDifficulty summarise(int level, const std::vector<hexpop::BotLevelResult>& runs);
// Fills in every level's neighbourMedian.
void compareWithNeighbours(std::vector<LevelDifficulty>& levels);
// A level whose median is this much of the budget away from its neighbours'
// stands out; the report lists it.
inline constexpr double kStandOut = 0.15;
bool standsOut(const LevelDifficulty& level);

// `lost` lists the runs the bot lost, one line each with level and seed;
// `notesFile`, when not empty, is a hand-written page on the standouts.
void writeMarkdown(const std::vector<LevelDifficulty>& levels, int seeds, const std::string& chartFile,
                   const std::vector<std::string>& lost, const std::string& notesFile, std::ostream& out);

}  // namespace botlevels
