/*
 * Turns the argument list into an AppOptions in one pass from left to right, and keeps the usage
 * text beside the parser. Each round of the loop reads one flag and, where that flag takes a
 * value, moves the index past it, so the next round starts on the next flag. Numbers are converted
 * and range-checked here, while texts such as the language, the log level or the clock shift are
 * stored as given. The first bad argument ends the pass with options already partly filled, so a
 * caller must not use them after false.
 */
#include "platform/app/CommandLine.h"

#include <charconv>

namespace engine {
namespace {
// The whole text must be consumed: "12" passes, while "12a", " 12", "+12" and an empty text fail,
// as does a number too large for T. With an unsigned T a minus sign fails too, which is how --seed
// refuses "-1".
template <class T>
bool parseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

// This list is kept by hand, so a flag added to parseCommandLine needs its entry here as well.
std::string usageText() {
    return "usage: hexpop [--headless | --offscreen] [--frames N] [--seed N] [--data-dir DIR]\n"
           "              [--assets DIR] [--script FILE] [--dump-state FILE] [--screenshot FILE]\n"
           "              [--log-file FILE] [--log-level debug|info|warn|error|off]\n"
           "              [--window WxH] [--dev] [--bot] [--gallery] [--check-levels [DIR]]\n"
           "              [--sdk-sim [play|reward|close|fail]] [--sdk-log]\n"
           "              [--lang en|pt|vi|th|id|ms] [--country TH|ID|VN|BR|MY|US] [--clock-shift DURATION]\n"
           "              [--record FILE]\n"
           "  --bot  a bot plays every shot through the pointer (held a moment in a window)\n"
           "  --bot-until LEVEL  with --bot: quit once level LEVEL is in play\n"
           "  --sdk-sim  adverts are simulated: shown over the game, answered later from another thread\n"
           "  --sdk-log  every SDK call and event to sdk-calls.jsonl in the data folder\n"
           "  --clock-shift  moves the game's wall clock, e.g. 6h, -90m, 1d, 3600 (seconds)\n"
           "  --record  writes a replay of the run; --script FILE plays it again\n";
}

// `args` must start after the program name, because index 0 is already read as a flag. --help only
// sets its option and the pass goes on, so a bad argument after it still fails.
bool parseCommandLine(const std::vector<std::string>& args, AppOptions& o, std::string& error) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after `a` and steps `i` over it. rfind from position 0 tests just the
        // start of the text, so "--seed --dev" reports a missing value instead of swallowing
        // --dev. A single dash passes, so "--frames -5" gets as far as the range check and its
        // message.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) {
                error = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--offscreen") o.offscreen = true;
        else if (a == "--dev") o.dev = true;
        else if (a == "--bot") o.bot = true;
        else if (a == "--gallery") o.gallery = true;
        else if (a == "--sdk-log") o.sdkLog = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--frames") {
            if (!value(v)) return false;
            if (!parseNumber(v, o.frames) || o.frames < 0) { error = "--frames takes a whole number >= 0, not '" + v + "'"; return false; }
        } else if (a == "--seed") {
            if (!value(v)) return false;
            if (!parseNumber(v, o.seed)) { error = "--seed takes a whole number >= 0, not '" + v + "'"; return false; }
            o.seedGiven = true;
        } else if (a == "--bot-until") {
            if (!value(v)) return false;
            if (!parseNumber(v, o.botUntilLevel) || o.botUntilLevel < 1) { error = "--bot-until takes a level number >= 1, not '" + v + "'"; return false; }
            // The limit switches the bot on by itself, so --bot need not be given too.
            o.bot = true;
        } else if (a == "--window") {
            if (!value(v)) return false;
            auto x = v.find('x');
            // "450x800" splits at index 3 into "450" and "800". "450x800x2" fails because its
            // second half, "800x2", is not a whole number.
            if (x == std::string::npos || !parseNumber(v.substr(0, x), o.windowWidth) ||
                !parseNumber(v.substr(x + 1), o.windowHeight) || o.windowWidth <= 0 || o.windowHeight <= 0) {
                error = "--window takes WIDTHxHEIGHT, not '" + v + "'";
                return false;
            }
        } else if (a == "--data-dir") { if (!value(o.dataDir)) return false; }
        else if (a == "--assets") { if (!value(o.assetsDir)) return false; }
        else if (a == "--script") { if (!value(o.scriptFile)) return false; }
        else if (a == "--dump-state") { if (!value(o.dumpStateFile)) return false; }
        else if (a == "--screenshot") { if (!value(o.screenshotFile)) return false; }
        else if (a == "--record") { if (!value(o.recordFile)) return false; }
        else if (a == "--log-file") { if (!value(o.logFile)) return false; }
        else if (a == "--log-level") { if (!value(o.logLevel)) return false; }
        else if (a == "--lang") { if (!value(o.lang)) return false; }
        else if (a == "--country") { if (!value(o.country)) return false; }
        else if (a == "--clock-shift") {
            // A shift back starts with '-', which would read as the next flag.
            if (i + 1 >= args.size()) { error = a + " needs a value"; return false; }
            o.clockShift = args[++i];
        }
        else if (a == "--check-levels") {
            o.checkLevels = true;
            // The folder is optional: "--check-levels --dev" leaves checkLevelsDir as it was and
            // --dev for the next round.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.checkLevelsDir = args[++i];
        } else if (a == "--sdk-sim") {
            o.sdkSim = true;
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.sdkSimOutcome = args[++i];
        } else {
            error = "unknown argument '" + a + "'";
            return false;
        }
    }
    // Tested after the loop, so the two flags are caught in either order.
    if (o.headless && o.offscreen) { error = "--headless and --offscreen exclude each other"; return false; }
    return true;
}

}  // namespace engine
