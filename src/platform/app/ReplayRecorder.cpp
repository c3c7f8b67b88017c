#include "platform/app/ReplayRecorder.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include "platform/app/App.h"
#include "platform/app/ExternalUrl.h"
#include "platform/app/ReplayRules.h"
#include "platform/app/Script.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"

namespace engine {

namespace {

// The shortest text that reads back as exactly this number.
template <class T>
std::string exact(T value) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

// A pointer position in the script's terms (origin top-left). The height is
// turned around in double precision, as Script reads it, so that it comes
// back as the same float.
std::string point(Vec2 p) {
    return exact(p.x) + " " + exact(static_cast<double>(Input::kScreenHeight) - static_cast<double>(p.y));
}

std::string line(long long frameNo, const std::string& what) { return std::to_string(frameNo) + " " + what + "\n"; }

std::string inputLine(long long frameNo, const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::Press: return line(frameNo, "down " + point(e.position));
        case InputEvent::Kind::Move: return line(frameNo, "move " + point(e.position));
        case InputEvent::Kind::Release: return line(frameNo, "up " + point(e.position));
        case InputEvent::Kind::KeyDown: return line(frameNo, "keydown " + percentEncode(e.text));
        case InputEvent::Kind::KeyUp: return line(frameNo, "keyup " + percentEncode(e.text));
        case InputEvent::Kind::Text: return line(frameNo, "text " + percentEncode(e.text));
    }
    return {};
}

std::string appLine(long long frameNo, const AppEvent& e) {
    switch (e.kind) {
        case AppEvent::Kind::Quit: return line(frameNo, "quit");
        case AppEvent::Kind::Pause: return line(frameNo, "pause");
        case AppEvent::Kind::Resume: return line(frameNo, "resume");
        case AppEvent::Kind::FocusGained: return line(frameNo, "focus 1");
        case AppEvent::Kind::FocusLost: return line(frameNo, "focus 0");
    }
    return {};
}

}  // namespace

ReplayRecorder::~ReplayRecorder() {
    if (file_) std::fclose(file_);
}

void ReplayRecorder::setField(const std::string& name, const std::string& value) {
    for (auto& field : fields_)
        if (field.first == name) {
            field.second = value;
            return;
        }
    fields_.emplace_back(name, value);
}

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

std::string ReplayRecorder::header(long long framesRun) const {
    std::string text = std::string(Script::kReplayMark) + "\n";
    for (const auto& [name, value] : fields_) text += "# " + name + " " + value + "\n";
    if (framesRun >= 0) text += std::string("# ") + replay_field::kFrames + " " + std::to_string(framesRun) + "\n";
    return text;
}

void ReplayRecorder::append(const std::string& lines) {
    body_ += lines;
    if (!file_) return;
    std::string out = lines;
    if (!headerWritten_) out = header(-1) + out;
    headerWritten_ = true;
    if (std::fwrite(out.data(), 1, out.size(), file_) != out.size() || std::fflush(file_) != 0) {
        Log::error("cannot write the replay " + filePath_ + ": " + std::strerror(errno) + "; recording stops");
        std::fclose(file_);
        file_ = nullptr;
    }
}

void ReplayRecorder::frame(long long frameNo, double step, const std::vector<InputEvent>& input,
                           const std::vector<AppEvent>& events) {
    std::string lines;
    if (step != App::kFixedStep) lines += line(frameNo, "step " + exact(step));
    for (const InputEvent& e : input) lines += inputLine(frameNo, e);
    for (const AppEvent& e : events) lines += appLine(frameNo, e);
    // The header goes to the file with the first frame, once the game has named the run.
    if (!lines.empty() || !headerWritten_) append(lines);
}

std::string ReplayRecorder::text(long long framesRun) const { return header(framesRun) + body_; }

bool ReplayRecorder::save(const std::string& path, long long framesRun, std::string& error) const {
    return writeFileAtomically(path, text(framesRun), error);
}

}  // namespace engine
