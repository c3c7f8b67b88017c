// botlevels FIRST LAST [--seed N] [--assets DIR]: plays each level of the
// range with the bot and prints one line per level, then the levels it lost.
// Exits 1 when any level was not won.
#include <charconv>
#include <iostream>
#include <string>
#include <vector>

#include "app/BotLevelRun.h"
#include "platform/core/Log.h"

namespace {

bool parseInt(const std::string& text, long long& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

int usage() {
    std::cerr << "usage: botlevels FIRST LAST [--seed N] [--assets DIR]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    long long first = 0, last = 0, seed = 1;
    if (args.size() < 2 || !parseInt(args[0], first) || !parseInt(args[1], last) || first < 1 || last < first)
        return usage();
    hexpop::BotLevelOptions options;
    for (size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--seed" && i + 1 < args.size() && parseInt(args[i + 1], seed) && seed >= 0) ++i;
        else if (args[i] == "--assets" && i + 1 < args.size()) options.assetsDir = args[++i];
        else return usage();
    }
    options.seed = static_cast<uint64_t>(seed);
    engine::Log::setLevel(engine::Log::Level::Off);

    std::vector<long long> notWon;
    for (long long level = first; level <= last; ++level) {
        const hexpop::BotLevelResult result = hexpop::playLevelWithBot(static_cast<int>(level), options);
        std::cout << hexpop::describe(result) << std::endl;
        if (!result.won) notWon.push_back(level);
    }
    std::cout << "won " << (last - first + 1 - static_cast<long long>(notWon.size())) << " of " << (last - first + 1);
    if (!notWon.empty()) {
        std::cout << "; not won:";
        for (long long level : notWon) std::cout << ' ' << level;
    }
    std::cout << "\n";
    return notWon.empty() ? 0 : 1;
}
