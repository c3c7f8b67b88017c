#pragma once
// Writes a run down as a replay, in the script format: the replay mark and
// the header that names the run (build, seed, level, ...), then every input
// and app event with its frame, and the time step of every frame that did
// not last exactly 1/60 s. Played back with --script, the run happens again
// bit for bit.
//
// The recorder keeps the whole run in memory (a window's F12 saves it) and,
// with --record, also writes it to its file as the run goes, each frame's
// lines flushed at the frame's end, so a crash loses at most that frame.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/core/Input.h"

namespace engine {

class ReplayRecorder {
public:
    ReplayRecorder() = default;
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // A header line "# <name> <value>"; set before the first frame. Setting
    // a name again replaces its value.
    void setField(const std::string& name, const std::string& value);
    // Also writes the run to `path` from now on (the file is made now);
    // false with the reason when it cannot be.
    bool recordTo(const std::string& path, std::string& error);

    // One frame: its time step and what happened in it, input first.
    void frame(long long frameNo, double step, const std::vector<InputEvent>& input,
               const std::vector<AppEvent>& events);

    // The run so far, as a replay; with `framesRun` >= 0 its header says the
    // replay stops after that many frames (a run that did not quit).
    std::string text(long long framesRun = -1) const;
    // Writes text(framesRun) to `path` in one piece; false with the reason.
    bool save(const std::string& path, long long framesRun, std::string& error) const;

private:
    std::string header(long long framesRun) const;
    void append(const std::string& lines);

    std::vector<std::pair<std::string, std::string>> fields_;
    std::string body_;
    std::string frameLines_;  // one frame's lines, kept to spare an allocation a frame
    std::FILE* file_ = nullptr;
    std::string filePath_;
    bool headerWritten_ = false;
};

}  // namespace engine
