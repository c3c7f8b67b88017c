/*
 * Converts SimOutcome values to and from their words; both functions must keep the same spellings,
 * so that what toString() gives parses back to the same value.
 */
#include "sdk/sim/SimOutcome.h"

namespace hexpop {

std::optional<SimOutcome> parseSimOutcome(const std::string& text) {
    if (text == "play") return SimOutcome::Play;
    if (text == "reward") return SimOutcome::Reward;
    if (text == "close") return SimOutcome::Close;
    if (text == "fail") return SimOutcome::Fail;
    // Matching is exact: "Play" with a capital gives nullopt.
    return std::nullopt;
}

const char* toString(SimOutcome outcome) {
    switch (outcome) {
        case SimOutcome::Play: return "play";
        case SimOutcome::Reward: return "reward";
        case SimOutcome::Close: return "close";
        case SimOutcome::Fail: return "fail";
    }
    return "";
}

}  // namespace hexpop
