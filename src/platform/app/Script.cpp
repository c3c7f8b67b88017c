/*
 * Turns script text into a frame-ordered list of events. Script::load reads a file and hands its
 * text to Script::parse, which clears the output, takes the text line by line and stops at the
 * first line it cannot read. A line is cut at '#', split into words, and read as a frame number,
 * an action and that action's arguments. Some actions append two events, a press and its release
 * one frame later, so the list is sorted by frame only once the whole text has been read.
 */
#include "platform/app/Script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/core/Input.h"
#include "platform/storage/FileReader.h"

namespace engine {

namespace {
// Over a year of play at 60 fps, and far enough from the end of long long that
// the release frame of a click (frame + 1) is always a frame too.
constexpr long long kLastScriptFrame = 2147483647;
// Shared by both ways a frame can fail: stoll throwing, and a number that parses but is out of
// range or has trailing characters.
const char* const kFrameRule = "the frame must be a whole number from 0 to 2147483647";

// Succeeds only if the whole word is one finite number: "1.5x" fails because end stops before the
// x, and "inf" or "nan" parse but fail isfinite.
template <class T>
bool readNumber(const std::string& text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// The value 0 to 15 of a hex digit in either case, or -1 for any other character.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%XX" back to its byte; false on a '%' without two hex digits after it.
bool unescape(const std::string& text, std::string& out) {
    out.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must exist before they are read: "%41" passes with i = 0 and size 3, while
        // "%4" fails.
        if (i + 2 >= text.size()) return false;
        const int high = hexDigit(text[i + 1]), low = hexDigit(text[i + 2]);
        if (high < 0 || low < 0) return false;
        // "%41" gives 4 * 16 + 1 = 65, the byte 'A'.
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

// A replay's "# <name> <value>" line.
void readHeaderLine(const std::string& raw, Script& out) {
    // The caller has checked that raw starts with '#', so dropping one character is valid. "# seed
    // 42" stores "42" under "seed"; a name without a value stores an empty string, and a repeated
    // name keeps its last value.
    std::istringstream words(raw.substr(1));
    std::string name, value;
    if (!(words >> name)) return;
    std::getline(words >> std::ws, value);
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back()))) value.pop_back();
    out.header[name] = value;
}

}  // namespace

// On failure, out still holds the events read before the bad line, not yet sorted, so a caller
// must use it only when this returns true.
bool Script::parse(const std::string& text, Script& out, std::string& error) {
    out.events.clear();
    out.header.clear();
    out.replay = false;
    std::istringstream in(text);
    std::string raw;
    int lineNo = 0;
    // Captures by reference, so the message carries the line number and raw text current at the
    // time of the call. It returns false so that callers can write "return fail(...)".
    auto fail = [&](const std::string& why) {
        error = "script line " + std::to_string(lineNo) + ": " + why + " in '" + raw + "'";
        return false;
    };
    // The comment lines right after the replay mark name the run.
    bool inHeader = out.replay = text.rfind(kReplayMark, 0) == 0;
    while (std::getline(in, raw)) {
        ++lineNo;
        if (inHeader && lineNo > 1) {
            if (!raw.empty() && raw[0] == '#') {
                readHeaderLine(raw, out);
                continue;
            }
            inHeader = false;
        }
        // The cut comes before any %XX is decoded, so a literal '#' in a key or text has to be
        // written %23. Without a '#', find returns npos and the whole line is kept.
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
            // stoll stops quietly at the first non-digit, so "12x" would read as 12; comparing
            // used with the word's size rejects it.
            if (used != w[0].size() || e.frame < 0 || e.frame > kLastScriptFrame) return fail(kFrameRule);
        } catch (...) {
            return fail(kFrameRule);
        }
        if (w.size() < 2) return fail("missing action");
        const std::string& act = w[1];
        // y is turned around in double precision, so that a replay written
        // from a pointer position reads back as exactly that position.
        auto point = [&]() -> bool {
            float x = 0;
            double y = 0;
            if (w.size() != 4 || !readNumber(w[2], x) || !readNumber(w[3], y)) return false;
            // Flips y from a top-left to a bottom-left origin: on a screen 1280 high, y 280
            // becomes 1000.
            e.position = {x, static_cast<float>(static_cast<double>(Input::kScreenHeight) - y)};
            return true;
        };
        // Appends the event only after the word has decoded, so after a true return the last
        // element of out.events is the one just added.
        auto oneWord = [&](ScriptEvent::Kind kind) {
            if (w.size() != 3 || !unescape(w[2], e.key)) return fail("'" + act + "' takes one key name, with %XX for a byte");
            e.kind = kind;
            out.events.push_back(e);
            return true;
        };
        if (act == "down" || act == "move" || act == "up" || act == "click") {
            if (!point()) return fail("'" + act + "' takes two numbers x y");
            e.kind = act == "move" ? ScriptEvent::Kind::Move : act == "up" ? ScriptEvent::Kind::Up : ScriptEvent::Kind::Down;
            out.events.push_back(e);
            if (act == "click") {
                // The copy keeps the position and line, so "10 click 5 5" becomes Down on frame 10
                // and Up on frame 11 at the same point.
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
            if (!oneWord(ScriptEvent::Kind::KeyDown)) return false;
            // oneWord has just pushed the KeyDown, so back() is that event with its decoded key,
            // and the release repeats it one frame later.
            ScriptEvent up = out.events.back();
            up.kind = ScriptEvent::Kind::KeyUp;
            up.frame = e.frame + 1;
            out.events.push_back(up);
        } else if (act == "keydown" || act == "keyup") {
            if (!oneWord(act == "keydown" ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp)) return false;
        } else if (act == "text") {
            if (w.size() != 3 || !unescape(w[2], e.key)) return fail("'text' takes one word, with %XX for a byte");
            e.kind = ScriptEvent::Kind::Text;
            out.events.push_back(e);
        } else if (act == "step") {
            if (w.size() != 3 || !readNumber(w[2], e.seconds) || e.seconds < 0)
                return fail("'step' takes the frame's seconds, a number >= 0");
            e.kind = ScriptEvent::Kind::Step;
            out.events.push_back(e);
        } else {
            return fail("unknown action '" + act + "'");
        }
    }
    // Needed even when the lines are in frame order: a click on frame 10 puts its Up for frame 11
    // ahead of a following line for frame 10. Stability keeps events of one frame in the order
    // they were appended.
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return true;
}

// When the file cannot be read, out is left as it was; a parse error gets the path put in front of
// its line message.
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
