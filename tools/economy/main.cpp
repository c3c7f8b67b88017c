// economy: the reward tables of the scene played through a long career.
//   economy [--levels N] [--seed N] [--out FILE.png] [--assets DIR]
// Prints the balances every 250 levels and the draws per band, and draws
// the chart (docs/economy.png in the repository is made with the defaults).
// Exits non-zero when a balance passes its cap.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Career.h"
#include "Chart.h"
#include "locale/Money.h"

namespace {

template <size_t N>
void printBands(const char* name, const std::array<economy::BandDraws, N>& bands) {
    std::printf("%s draws by band (band: from level, draws, mean paid)\n", name);
    for (size_t k = 0; k < N; ++k) {
        const auto& b = bands[k];
        std::printf("  %zu: %5d %8lld %12.3f\n", k, b.firstLevel, b.draws, b.draws ? b.paid / double(b.draws) : 0.0);
    }
}

}  // namespace

int main(int argc, char** argv) {
    int levels = 2000;
    unsigned seed = 1;
    std::string out = "economy.png";
    std::string assets = HEXPOP_SOURCE_ASSETS;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--levels") && hasValue) levels = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--seed") && hasValue) seed = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        else if (!std::strcmp(argv[i], "--out") && hasValue) out = argv[++i];
        else if (!std::strcmp(argv[i], "--assets") && hasValue) assets = argv[++i];
        else {
            std::fprintf(stderr, "usage: economy [--levels N] [--seed N] [--out FILE.png] [--assets DIR]\n");
            return 2;
        }
    }
    if (levels < 1) {
        std::fprintf(stderr, "economy: --levels needs a positive number\n");
        return 2;
    }
    const economy::CareerResult career = economy::playCareer(assets, levels, seed);
    if (!career.error.empty()) {
        std::fprintf(stderr, "economy: %s\n", career.error.c_str());
        return 1;
    }
    std::printf("level        coins      dollars  gift card\n");
    for (const auto& b : career.afterLevel)
        if (b.level % 250 == 0 || b.level == 1 || b.level == levels)
            std::printf("%5d %12.0f %12s %10.1f\n", b.level, b.coins, hexpop::dollarText(b.dollars).c_str(), b.giftCard);
    printBands("Dollar", career.dollarBands);
    printBands("Coin", career.coinBands);
    printBands("Gift-card", career.giftCardBands);
    // The tables must never take a balance past its cap.
    for (const auto& b : career.afterLevel) {
        if (b.coins > 3'000'000 || b.dollars > 300 + 1e-3 || b.giftCard > 1000 + 1e-3) {
            std::fprintf(stderr, "economy: a balance passed its cap at level %d\n", b.level);
            return 1;
        }
    }
    std::string error;
    if (!economy::drawChart(career, out, error)) {
        std::fprintf(stderr, "economy: %s\n", error.c_str());
        return 1;
    }
    std::printf("chart: %s\n", out.c_str());
    return 0;
}
