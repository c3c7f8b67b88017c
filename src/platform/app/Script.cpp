#include "platform/app/Script.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "platform/core/Input.h"
#include "platform/storage/FileReader.h"

namespace engine {

namespace {
// Over a year of play at 60 fps, and far enough from the end of long long that
// the release frame of a click (frame + 1) is always a frame too.
constexpr long long kLastScriptFrame = 2147483647;
const char* const kFrameRule = "the frame must be a whole number from 0 to 2147483647";
}  // namespace

bool Script::parse(const std::string& text, Script& out, std::string& error) {
    out.events.clear();
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    auto fail = [&](const std::string& why) {
        error = "script line " + std::to_string(lineNo) + ": " + why + " in '" + raw + "'";
        return false;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        std::string line = raw.substr(0, raw.find('#'));
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string s; words >> s;) w.push_back(s);
        if (w.empty()) continue;

        ScriptEvent e;
        e.line = lineNo;
        try {
            size_t used = 0;
            e.frame = std::stoll(w[0], &used);
            if (used != w[0].size() || e.frame < 0 || e.frame > kLastScriptFrame) return fail(kFrameRule);
        } catch (...) {
            return fail(kFrameRule);
        }
        if (w.size() < 2) return fail("missing action");
        const std::string& act = w[1];
        auto point = [&]() -> bool {
            if (w.size() != 4) return false;
            try {
                size_t ux = 0, uy = 0;
                float x = std::stof(w[2], &ux), y = std::stof(w[3], &uy);
                if (ux != w[2].size() || uy != w[3].size() || !std::isfinite(x) || !std::isfinite(y)) return false;
                e.position = {x, Input::kScreenHeight - y};
                return true;
            } catch (...) {
                return false;
            }
        };
        if (act == "down" || act == "move" || act == "up" || act == "click") {
            if (!point()) return fail("'" + act + "' takes two numbers x y");
            e.kind = act == "move" ? ScriptEvent::Kind::Move : act == "up" ? ScriptEvent::Kind::Up : ScriptEvent::Kind::Down;
            out.events.push_back(e);
            if (act == "click") {
                ScriptEvent up = e;
                up.kind = ScriptEvent::Kind::Up;
                up.frame = e.frame + 1;
                out.events.push_back(up);
            }
        } else if (act == "pause" || act == "resume" || act == "quit") {
            if (w.size() != 2) return fail("'" + act + "' takes no arguments");
            e.kind = act == "pause" ? ScriptEvent::Kind::Pause : act == "resume" ? ScriptEvent::Kind::Resume : ScriptEvent::Kind::Quit;
            out.events.push_back(e);
        } else if (act == "focus") {
            if (w.size() != 3 || (w[2] != "0" && w[2] != "1")) return fail("'focus' takes 0 or 1");
            e.kind = w[2] == "1" ? ScriptEvent::Kind::FocusGained : ScriptEvent::Kind::FocusLost;
            out.events.push_back(e);
        } else if (act == "key") {
            if (w.size() != 3) return fail("'key' takes one key name");
            e.kind = ScriptEvent::Kind::Key;
            e.key = w[2];
            out.events.push_back(e);
        } else {
            return fail("unknown action '" + act + "'");
        }
    }
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return true;
}

bool Script::load(const std::string& path, Script& out, std::string& error) {
    const FileRead file = readFile(path);
    if (!file.ok()) {
        error = "cannot read script file " + file.error;
        return false;
    }
    if (!parse(file.text, out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace engine
