/*
 * Turns each frame into script lines and collects them in memory, and in a file too when recordTo
 * has opened one. Header fields are kept apart from the body: text and save put the current fields
 * in front of it, while the file gets its header once, with the first frame. A frame of the fixed
 * step with no recorded events leaves no line, so playback must take a missing step line as 1/60
 * s.
 */
#include "platform/app/ReplayRecorder.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string_view>

#include "platform/app/App.h"
#include "platform/app/ExternalUrl.h"
#include "platform/app/ReplayRules.h"
#include "platform/app/Script.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace engine {

namespace {

// The shortest text that reads back as exactly this number. A window
// records every frame, so the lines are written straight into one buffer.
template <class T>
void appendExact(std::string& out, T value) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    if (ec == std::errc()) out.append(text, end);
    else out += '0';
}

// A pointer position in the script's terms (origin top-left). The height is
// turned around in double precision, as Script reads it, so that it comes
// back as the same float.
void appendPoint(std::string& out, Vec2 p) {
    appendExact(out, p.x);
    out += ' ';
    appendExact(out, static_cast<double>(Input::kScreenHeight) - static_cast<double>(p.y));
}

// `what` brings its own trailing space when an argument follows, as in "down "; "quit" has none.
void startLine(std::string& out, long long frameNo, std::string_view what) {
    appendExact(out, frameNo);
    out += ' ';
    out += what;
}

// Key names and typed text are percent-encoded so that a space or line break in them cannot split
// the line: "a b" is written "a%20b". An unlisted kind returns before the line end and so writes
// nothing at all.
void appendInputLine(std::string& out, long long frameNo, const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Press: startLine(out, frameNo, "down "); appendPoint(out, e.position); break;
        case InputEvent::Kind::Move: startLine(out, frameNo, "move "); appendPoint(out, e.position); break;
        case InputEvent::Kind::Release: startLine(out, frameNo, "up "); appendPoint(out, e.position); break;
        case InputEvent::Kind::KeyDown: startLine(out, frameNo, "keydown "); out += percentEncode(e.text); break;
        case InputEvent::Kind::KeyUp: startLine(out, frameNo, "keyup "); out += percentEncode(e.text); break;
        case InputEvent::Kind::Text: startLine(out, frameNo, "text "); out += percentEncode(e.text); break;
        default: return;
    }
    out += '\n';
}

void appendAppLine(std::string& out, long long frameNo, const AppEvent& e) {
    switch (e.kind) {
        case AppEvent::Kind::Quit: startLine(out, frameNo, "quit"); break;
        case AppEvent::Kind::Pause: startLine(out, frameNo, "pause"); break;
        case AppEvent::Kind::Resume: startLine(out, frameNo, "resume"); break;
        case AppEvent::Kind::FocusGained: startLine(out, frameNo, "focus 1"); break;
        case AppEvent::Kind::FocusLost: startLine(out, frameNo, "focus 0"); break;
        default: return;
    }
    out += '\n';
}

}  // namespace

ReplayRecorder::~ReplayRecorder() {
    if (file_) std::fclose(file_);
}

// A replaced field keeps its place in the header. A change made after the file's header was
// written shows up in text and save but not in that file.
void ReplayRecorder::setField(const std::string& name, const std::string& value) {
    for (auto& field : fields_)
        if (field.first == name) {
            field.second = value;
            return;
        }
    fields_.emplace_back(name, value);
}

// Call it before the first frame, since lines already in body_ are not copied to the file. The new
// file is opened before the old one is closed, so a failure leaves a running recording as it was.
bool ReplayRecorder::recordTo(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        error = "cannot write the replay " + path + ": " + std::strerror(errno);
        return false;
    }
    if (file_) std::fclose(file_);
    file_ = file;
    filePath_ = path;
    return true;
}

// A negative framesRun leaves the frame count out, as for the file's header, which is written
// before the length of the run is known. With 600 the header ends in "# frames 600".
std::string ReplayRecorder::header(long long framesRun) const {
    std::string text = std::string(Script::kReplayMark) + "\n";
    for (const auto& [name, value] : fields_) text += "# " + name + " " + value + "\n";
    if (framesRun >= 0) text += std::string("# ") + replay_field::kFrames + " " + std::to_string(framesRun) + "\n";
    return text;
}

// Memory comes first, so text and save stay complete when the file fails.
void ReplayRecorder::append(const std::string& lines) {
    body_ += lines;
    if (!file_) return;
    std::string out = lines;
    if (!headerWritten_) out = header(-1) + out;
    headerWritten_ = true;
    // Writing can fail as late as the flush, so both results are checked. After a failure file_ is
    // null and later calls add to memory alone.
    if (std::fwrite(out.data(), 1, out.size(), file_) != out.size() || std::fflush(file_) != 0) {
        Log::error("cannot write the replay " + filePath_ + ": " + std::strerror(errno) + "; recording stops");
        std::fclose(file_);
        file_ = nullptr;
    }
}

// The step goes first, then input, then app events. Frame 12 with a step of 0.021 and a lost focus
// becomes "12 step 0.021" and "12 focus 0".
void ReplayRecorder::frame(long long frameNo, double step, const std::vector<InputEvent>& input,
                           const std::vector<AppEvent>& events) {
    std::string& lines = frameLines_;
    lines.clear();
    // Compared exactly, because even a tiny difference in the step would make playback drift from
    // the run.
    if (step != App::kFixedStep) {
        startLine(lines, frameNo, "step ");
        appendExact(lines, step);
        lines += '\n';
    }
    for (const InputEvent& e : input) appendInputLine(lines, frameNo, e);
    for (const AppEvent& e : events) appendAppLine(lines, frameNo, e);
    // The header goes to the file with the first frame, once the game has named the run.
    if (!lines.empty() || !headerWritten_) append(lines);
}

std::string ReplayRecorder::text(long long framesRun) const { return header(framesRun) + body_; }

bool ReplayRecorder::save(const std::string& path, long long framesRun, std::string& error) const {
    return writeFileAtomically(path, text(framesRun), error);
}

}  // namespace engine
