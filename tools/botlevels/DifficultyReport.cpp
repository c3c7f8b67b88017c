/*
 * Boils the bot's runs of each level down to one summary and prints the list of summaries as a
 * Markdown page. summarise sees a single level, so it leaves neighbourMedian at 0.
 * compareWithNeighbours needs the finished list and has to run before writeMarkdown, because
 * standsOut reads the field it fills. Shares of the budget stay fractions throughout and turn into
 * percentages only when printed.
 */
#include "DifficultyReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace botlevels {

namespace {

// Works on its own copy, since sorting would disturb the caller's order. With an even count the
// two middle values are averaged: 0.2, 0.3, 0.4, 0.5 gives 0.35. An empty list gives 0.
double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// Rounds to whole percents, so two shares can print 15 % apart while their exact difference lies
// on either side of kStandOut.
std::string percent(double fraction) {
    char text[16];
    std::snprintf(text, sizeof text, "%.0f %%", fraction * 100);
    return text;
}

// Whole values print without a decimal, 12 as "12", others with one, 12.5 as "12.5". A median of
// whole counts can only end in .0 or .5, so nothing is lost.
std::string number(double value) {
    char text[16];
    std::snprintf(text, sizeof text, value == std::floor(value) ? "%.0f" : "%.1f", value);
    return text;
}

}  // namespace

const std::vector<Band>& designBands() {
    static const std::vector<Band> bands = {
        {1, 10, "aiming and matching, the props introduced"},
        {11, 25, "bank shots and drops"},
        {26, 30, "sha balls"},
        {31, 36, "coin pickups"},
        {37, 50, "bubble balls"},
        {51, 75, "five colours, taller boards"},
        {76, 105, "mastery"},
    };
    return bands;
}

// The three single levels are the first of the bands starting at 26, 31 and 37. The introduction
// in writeMarkdown spells out the same rule, so the two have to change together.
bool isBreather(int level) { return level % 10 == 0 || level == 26 || level == 31 || level == 37; }

LevelDifficulty summarise(int level, const std::vector<hexpop::BotLevelResult>& runs) {
    LevelDifficulty d;
    d.level = level;
    d.runs = static_cast<int>(runs.size());
    d.breather = isBreather(level);
    std::vector<double> left, shots;
    for (const auto& r : runs) {
        d.moveBudget = std::max(d.moveBudget, r.moveBudget);
        // A lost run counts as 0 whatever movesLeft says, and a budget of 0 never reaches the
        // division. The cast keeps 6 moves of 24 at 0.25 instead of cutting it to 0.
        const double fraction = r.won && r.moveBudget > 0 ? static_cast<double>(r.movesLeft) / r.moveBudget : 0;
        if (r.won) ++d.wins;
        left.push_back(fraction);
        shots.push_back(r.shots);
    }
    // With no runs there is no smallest or largest element to dereference, so the figures keep
    // their zeros.
    if (!left.empty()) {
        d.medianLeft = median(left);
        d.lowestLeft = *std::min_element(left.begin(), left.end());
        d.highestLeft = *std::max_element(left.begin(), left.end());
        d.medianShots = median(shots);
    }
    return d;
}

// Reads only medianLeft and writes only neighbourMedian, so the order of the levels visited
// doesn't matter and a second call gives the same result.
void compareWithNeighbours(std::vector<LevelDifficulty>& levels) {
    for (size_t i = 0; i < levels.size(); ++i) {
        std::vector<double> around;
        // The window is cut off at both ends of the list, and the test on i keeps the unsigned
        // subtraction from wrapping. Of five entries, index 0 looks at 1 and 2, index 3 at 1, 2
        // and 4. Neighbours go by place in the list, not by level number.
        for (size_t j = i >= 2 ? i - 2 : 0; j <= std::min(levels.size() - 1, i + 2); ++j)
            if (j != i) around.push_back(levels[j].medianLeft);
        levels[i].neighbourMedian = median(around);
    }
}

// Counts in both directions, easier or harder, and the limit itself is not enough: 0.60 against
// 0.40 stands out, 0.50 against 0.40 does not.
bool standsOut(const LevelDifficulty& level) {
    return std::fabs(level.medianLeft - level.neighbourMedian) > kStandOut;
}

// chartFile and notesFile go into the links as given, so they must be relative to the folder the
// page is written to.
void writeMarkdown(const std::vector<LevelDifficulty>& levels, int seeds, const std::string& chartFile,
                   const std::vector<std::string>& lost, const std::string& notesFile, std::ostream& out) {
    out << "# Level difficulty\n\n"
        << "Made by `tools/botlevels --report --seeds " << seeds << "`: the bot plays every level on " << seeds
        << " seeds, headless, and this page gives the share of the move budget it has left when the last colour "
           "goes (a lost run counts as 0 %). The curve should fall by band as tools/levelgen/README.md describes, "
           "with the breathers (every tenth level and 26, 31, 37) above their neighbours on purpose.\n\n"
        << "![moves left by level](" << chartFile << ")\n\n";

    out << "## Runs lost\n\n";
    if (lost.empty()) out << "None: every level was won on every seed.\n\n";
    for (const auto& line : lost) out << "- " << line << "\n";
    if (!lost.empty()) out << "\n";

    std::vector<const LevelDifficulty*> outliers;
    for (const auto& l : levels)
        if (standsOut(l)) outliers.push_back(&l);
    out << "## Levels that stand out\n\n"
        << "A level stands out when its median is more than " << percent(kStandOut)
        << " of the budget away from the median of the two levels on either side.\n\n";
    if (outliers.empty()) out << "None.\n\n";
    for (const auto* l : outliers)
        out << "- Level " << l->level << ": " << percent(l->medianLeft) << " left against " << percent(l->neighbourMedian)
            << " around it" << (l->breather ? " (a breather, easier by design)" : "") << ".\n";
    if (!outliers.empty()) out << "\n";
    if (!notesFile.empty()) out << "Why they stand out, and what was done: [" << notesFile << "](" << notesFile << ").\n\n";

    out << "## By level\n\n"
        << "| level | band | moves | won | shots (median) | left (median) | left (lowest–highest) | note |\n"
        << "|---:|---|---:|---:|---:|---:|---|---|\n";
    for (const auto& l : levels) {
        const char* band = "";
        // The bands don't overlap, so at most one matches. A level past the last band keeps an
        // empty cell.
        for (const auto& b : designBands())
            if (l.level >= b.first && l.level <= b.last) band = b.teaches;
        std::string note = l.breather ? "breather" : "";
        if (standsOut(l)) note += note.empty() ? "stands out" : ", stands out";
        out << "| " << l.level << " | " << band << " | " << l.moveBudget << " | " << l.wins << "/" << l.runs << " | "
            << number(l.medianShots) << " | " << percent(l.medianLeft) << " | " << percent(l.lowestLeft) << "–"
            << percent(l.highestLeft) << " | " << note << " |\n";
    }
}

}  // namespace botlevels
