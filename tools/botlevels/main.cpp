// botlevels FIRST LAST [--every E] [--seed N] [--seeds K] [--assets DIR]: plays
// each level of the range (every E-th from FIRST with --every) with the bot on
// K seeds (N, N+1, …; one seed by default) and prints one line per level and
// seed, then every level it lost with the seed.
// Exits 1 when any level was not won on any seed.
//
// botlevels --report [--seeds K] [--out DIR] [--assets DIR]: plays every
// shipped level on K seeds (20 by default) and writes the difficulty report,
// DIR/difficulty.md and DIR/difficulty.png (DIR defaults to docs).
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "DifficultyChart.h"
#include "DifficultyReport.h"
#include "app/BotLevelRun.h"
#include "game/MapInfoManager.h"
#include "platform/core/Log.h"

namespace {

bool parseInt(const std::string& text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

int usage() {
    std::cerr << "usage: botlevels FIRST LAST [--every E] [--seed N] [--seeds K] [--assets DIR]\n"
                 "       botlevels --report [--seeds K] [--out DIR] [--assets DIR]\n";
    return 2;
}

struct Options {
    bool report = false;
    long long first = 0, last = 0, every = 1, seed = 1, seeds = 0;
    std::string out = "docs";
    hexpop::BotLevelOptions bot;
};

bool parseOptions(const std::vector<std::string>& args, Options& o) {
    size_t i = 0;
    if (!args.empty() && args[0] == "--report") {
        o.report = true;
        o.first = 1;
        o.last = hexpop::MapInfoManager::kCatalogueLevels;
        i = 1;
    } else {
        if (args.size() < 2 || !parseInt(args[0], o.first) || !parseInt(args[1], o.last) || o.first < 1 ||
            o.last < o.first)
            return false;
        i = 2;
    }
    for (; i < args.size(); ++i) {
        const bool hasValue = i + 1 < args.size();
        if (args[i] == "--seed" && hasValue && parseInt(args[i + 1], o.seed) && o.seed >= 0) ++i;
        else if (args[i] == "--seeds" && hasValue && parseInt(args[i + 1], o.seeds) && o.seeds >= 1 && o.seeds <= 1000) ++i;
        else if (args[i] == "--every" && hasValue && !o.report && parseInt(args[i + 1], o.every) && o.every >= 1) ++i;
        else if (args[i] == "--assets" && hasValue) o.bot.assetsDir = args[++i];
        else if (args[i] == "--out" && hasValue && o.report) o.out = args[++i];
        else return false;
    }
    if (o.seeds == 0) o.seeds = o.report ? 20 : 1;
    return true;
}

int writeReport(const Options& o, const std::vector<botlevels::LevelDifficulty>& levels,
                const std::vector<std::string>& lost) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(o.out, ec);
    const fs::path markdown = fs::path(o.out) / "difficulty.md";
    const fs::path chart = fs::path(o.out) / "difficulty.png";
    std::string error;
    if (!botlevels::writeDifficultyChart(levels, static_cast<int>(o.seeds), chart.string(), error)) {
        std::cerr << "botlevels: " << error << "\n";
        return 1;
    }
    // The hand-written notes on the standouts, linked when they are there.
    const std::string notes = fs::exists(fs::path(o.out) / "difficulty-notes.md") ? "difficulty-notes.md" : "";
    std::ofstream md(markdown);
    botlevels::writeMarkdown(levels, static_cast<int>(o.seeds), chart.filename().string(), lost, notes, md);
    md.close();
    if (!md) {
        std::cerr << "botlevels: cannot write " << markdown.string() << "\n";
        return 1;
    }
    std::cout << "wrote " << markdown.string() << " and " << chart.string() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parseOptions(std::vector<std::string>(argv + 1, argv + argc), o)) return usage();
    engine::Log::setLevel(engine::Log::Level::Off);

    std::vector<std::string> lost;
    std::vector<botlevels::LevelDifficulty> levels;
    long long played = 0;
    for (long long level = o.first; level <= o.last; level += o.every, ++played) {
        std::vector<hexpop::BotLevelResult> runs;
        for (long long seed = o.seed; seed < o.seed + o.seeds; ++seed) {
            hexpop::BotLevelOptions bot = o.bot;
            bot.seed = static_cast<uint64_t>(seed);
            runs.push_back(hexpop::playLevelWithBot(static_cast<int>(level), bot));
            const std::string line = hexpop::describe(runs.back()) + " (seed " + std::to_string(seed) + ")";
            if (!o.report) std::cout << line << std::endl;
            if (!runs.back().won) lost.push_back(line);
        }
        if (o.report) {
            levels.push_back(botlevels::summarise(static_cast<int>(level), runs));
            std::cerr << "\rlevel " << level << " of " << o.last << std::flush;
        }
    }
    if (o.report) std::cerr << "\n";
    const long long total = played * o.seeds;
    std::cout << "won " << (total - static_cast<long long>(lost.size())) << " of " << total << " runs";
    if (!lost.empty()) {
        std::cout << "; not won:\n";
        for (const auto& line : lost) std::cout << "  " << line << "\n";
    } else {
        std::cout << "\n";
    }
    if (o.report) {
        botlevels::compareWithNeighbours(levels);
        if (writeReport(o, levels, lost) != 0) return 1;
    }
    return lost.empty() ? 0 : 1;
}
