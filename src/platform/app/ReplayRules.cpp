/*
 * Checks a replay's header against the run's options and copies the recorded settings into them.
 * The build and the bot are tested first, before an option is changed; then seed, developer keys,
 * language, country and frame count are taken in turn. A refusal in that second half leaves the
 * earlier settings already copied, so the caller must not go on with the options after false.
 */
#include "platform/app/ReplayRules.h"

#include <charconv>

namespace engine {

namespace {

// The pointer leads into script.header and holds only while the script is alive and its header
// unchanged. Null means that the field is absent, which differs from a field with an empty value.
const std::string* fieldOf(const Script& script, const char* name) {
    auto it = script.header.find(name);
    return it == script.header.end() ? nullptr : &it->second;
}

// Trailing characters, an empty text and overflow all count as unreadable, so a damaged header is
// refused rather than read in part.
template <class T>
bool wholeNumber(const std::string& text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// A text option the replay fixes: taken from the header when the command
// line leaves it out; refused when the command line asks for another.
bool adoptText(const Script& script, const char* name, std::string& option, const std::string& file,
               std::string& error) {
    // An empty option means that it was not given. With "en" recorded, an empty option becomes
    // "en", "en" passes and "vi" is refused; with nothing recorded, an empty option stays empty
    // and "en" is refused.
    const std::string* recorded = fieldOf(script, name);
    if (!recorded) {
        if (option.empty()) return true;
        error = file + " was recorded without --" + name + ": not played with --" + name + " " + option;
        return false;
    }
    if (!option.empty() && option != *recorded) {
        error = file + " was recorded with --" + name + " " + *recorded + ": not played with --" + name + " " + option;
        return false;
    }
    option = *recorded;
    return true;
}

}  // namespace

bool adoptReplay(const Script& script, const std::string& file, const std::string& build, AppOptions& options,
                 std::string& error) {
    if (!script.replay) return true;
    namespace f = replay_field;
    const std::string* recordedBuild = fieldOf(script, f::kBuild);
    if (!recordedBuild) {
        error = file + " names no build: not played";
        return false;
    }
    // The build names must match in full, so a "-dirty" ending on just one side is enough to
    // refuse.
    if (*recordedBuild != build) {
        error = file + " was recorded by build " + *recordedBuild + "; this is build " + build +
                ": not played (it would play something else)";
        return false;
    }
    if (options.bot) {
        error = file + " is a replay and brings its own input: not played with --bot";
        return false;
    }

    // A replay without a seed field leaves the command line's seed alone.
    if (const std::string* seed = fieldOf(script, f::kSeed)) {
        uint64_t recorded = 0;
        if (!wholeNumber(*seed, recorded)) {
            error = file + " names an unreadable seed '" + *seed + "': not played";
            return false;
        }
        if (options.seedGiven && options.seed != recorded) {
            error = file + " was recorded with --seed " + *seed + ": not played with --seed " + std::to_string(options.seed);
            return false;
        }
        options.seed = recorded;
        // Marks the seed as chosen, just as --seed on the command line does.
        options.seedGiven = true;
    }

    // The presence of the field counts, not its value. A replay recorded with developer keys
    // switches them on; asking for them on one recorded without is refused.
    const bool recordedDev = fieldOf(script, f::kDev) != nullptr;
    if (options.dev && !recordedDev) {
        error = file + " was recorded without --dev: not played with it";
        return false;
    }
    options.dev = recordedDev;
    if (!adoptText(script, f::kLang, options.lang, file, error)) return false;
    if (!adoptText(script, f::kCountry, options.country, file, error)) return false;

    // A negative options.frames means that --frames was not given. When it was, its number wins
    // and the recorded one is not even read: with 600 recorded, --frames 100 stays at 100.
    if (const std::string* frames = fieldOf(script, f::kFrames); frames && options.frames < 0) {
        long long recorded = 0;
        if (!wholeNumber(*frames, recorded) || recorded < 0) {
            error = file + " names an unreadable frame count '" + *frames + "': not played";
            return false;
        }
        options.frames = recorded;
    }
    return true;
}

}  // namespace engine
