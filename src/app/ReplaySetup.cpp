/*
 * Ties a recorded run to its starting conditions through named fields in the script header.
 * prepareReplayRun works before the scene exists: it sets the clock from a replay, or notes the
 * clock for a recording. finishReplaySetup works after loading, when GameManager knows its level,
 * and checks or notes that level. Either one returns false with a message when the replay must not
 * play.
 */
#include "app/ReplaySetup.h"

#include <charconv>

#include "game/GameClock.h"
#include "game/GameManager.h"
#include "locale/Localization.h"
#include "locale/SystemLanguage.h"
#include "platform/app/App.h"
#include "platform/app/ReplayRules.h"
#include "platform/storage/PlayerPrefs.h"
#include "ui/Toast.h"

namespace hexpop {

namespace {

constexpr const char* kLevelField = "level";
constexpr const char* kClockField = "clock";

// Gives null for a field the header lacks. Otherwise the pointer leads into the script's own
// header, so it is good only while that entry stays there.
const std::string* headerField(const engine::App& app, const char* name) {
    const auto& header = app.script().header;
    auto it = header.find(name);
    return it == header.end() ? nullptr : &it->second;
}

// The shortest text that reads back as exactly this number.
std::string exact(double value) {
    char text[64];
    // Without a precision, to_chars writes the shortest text that from_chars reads back as the
    // same double, so 0.1 becomes "0.1". 64 characters are enough for any double in this form.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

}  // namespace

bool prepareReplayRun(engine::App& app, std::string& error) {
    const std::string& file = app.options().scriptFile;
    if (app.script().replay) {
        if (const std::string* clock = headerField(app, kClockField)) {
            if (!app.options().clockShift.empty()) {
                error = file + " plays at the time it was recorded: not played with --clock-shift";
                return false;
            }
            double seconds = 0;
            const auto [end, ec] = std::from_chars(clock->data(), clock->data() + clock->size(), seconds);
            // from_chars stops at the first character it cannot use and still reports success, so
            // "12.5x" would pass as 12.5. Comparing end with the end of the text rejects it.
            if (ec != std::errc() || end != clock->data() + clock->size()) {
                error = file + " names an unreadable clock '" + *clock + "': not played";
                return false;
            }
            GameClock::set(seconds);
        }
    }
    // The clock is read once now, so the run's days and countdowns go from this reading.
    if (app.recording()) app.recorder().setField(kClockField, exact(GameClock::now()));

    engine::Scene& scene = app.scene();
    // Runs later, when a replay has been saved; an empty path is the sign that saving failed.
    app.onReplaySaved([&scene](const std::string& path) {
        showToast(scene, path.empty() ? Localization::GetValue("replay_not_saved") : textWith("replay_saved", path), 5);
    });
    return true;
}

bool finishReplaySetup(engine::App& app, std::string& error) {
    const GameManager* gm = GameManager::Instance;
    // With no GameManager there is no level to compare or record, so setup goes on without either.
    if (!gm) return true;
    const std::string level = std::to_string(gm->LeveL);
    // The levels are compared as text, so a recorded "07" does not match level 7. A replay that
    // names no level is let through.
    if (const std::string* recorded = headerField(app, kLevelField); recorded && app.script().replay && *recorded != level) {
        error = app.options().scriptFile + " was recorded on level " + *recorded + "; this game is on level " + level +
                " (its data folder holds other progress): not played";
        return false;
    }
    if (!app.recording()) return true;
    app.recorder().setField(kLevelField, level);
    // A language that comes from the system (or --lang) is the run's; one
    // the player chose is in the data folder already.
    if (!engine::PlayerPrefs::instance().hasKey("Language"))
        app.recorder().setField(engine::replay_field::kLang, languageCode(Localization::languageOfRun()));
    return true;
}

}  // namespace hexpop
