// Replays: what the recorder writes reads back as exactly what happened, a
// run driven like a window (uneven frames, pointer and keys arriving from
// the machine) plays again headless to the same frames, and the rules that
// keep a replay from playing something else.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "game/GameSceneHarness.h"
#include "platform/app/App.h"
#include "platform/app/BuildId.h"
#include "platform/app/ReplayRecorder.h"
#include "platform/app/ReplayRules.h"
#include "platform/app/Script.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"

using namespace engine;
using hexpop::testing::readFile;
using hexpop::testing::TempDir;

namespace replay_test {

// Positions a window can produce that a decimal print would not bring back
// exactly: thirds, a tenth near the bottom edge, a point on the letterbox
// bar left of the picture and one above it.
const Vec2 kAwkwardPoints[] = {{100.f / 3, 1000.f / 3}, {0.1f, 0.1f}, {-12.34567f, 1279.99f}, {719.99994f, 1300.25f}};
// Indexed together with kAwkwardPoints, one step for each recorded frame, so this list may not be
// shorter than that one.
const double kAwkwardSteps[] = {0.0171234567, 0.05, 1.0 / 60.0, 0.25, 1e-7};

// Records one frame for each awkward point, parses the text, and walks the events in order with
// one running index. Floating-point values are compared with plain equality, because a replay that
// is off by a rounding error would drift from its recording.
TEST(ReplayRecorder, WritesWhatScriptReadsBackExactly) {
    ReplayRecorder recorder;
    recorder.setField("build", "b1");
    recorder.setField("seed", "7");
    long long frameNo = 0;
    for (Vec2 p : kAwkwardPoints) {
        ++frameNo;
        // The key "#" also opens the header lines, and the typed text holds spaces, a percent sign
        // and a non-ASCII letter, so the file's syntax must not swallow or split any of them.
        std::vector<InputEvent> input = {{InputEvent::Kind::Press, p, {}},
                                         {InputEvent::Kind::KeyDown, {}, "#"},
                                         {InputEvent::Kind::Text, {}, "5 % é"}};
        recorder.frame(frameNo, kAwkwardSteps[frameNo - 1], input, {{AppEvent::Kind::FocusLost}});
    }
    Script script;
    std::string error;
    // The 42 passed here comes back as the "frames" header, although only four frames were
    // recorded.
    ASSERT_TRUE(Script::parse(recorder.text(42), script, error)) << error << "\n" << recorder.text();
    EXPECT_TRUE(script.replay);
    EXPECT_EQ(script.header.at("seed"), "7");
    EXPECT_EQ(script.header.at("frames"), "42");

    size_t k = 0;
    for (long long f = 1; f <= frameNo; ++f) {
        const double step = kAwkwardSteps[f - 1];
        // A frame of exactly the fixed step has no Step event, so the index moves past one only
        // for other lengths. Where there is one, it comes before the frame's input.
        if (step != App::kFixedStep) {
            ASSERT_EQ(script.events.at(k).kind, ScriptEvent::Kind::Step);
            EXPECT_EQ(script.events.at(k++).seconds, step) << "frame " << f;
        }
        const ScriptEvent& press = script.events.at(k++);
        EXPECT_EQ(press.kind, ScriptEvent::Kind::Down);
        EXPECT_EQ(press.frame, f);
        EXPECT_EQ(press.position, kAwkwardPoints[f - 1]) << "frame " << f;
        EXPECT_EQ(script.events.at(k++).key, "#");
        EXPECT_EQ(script.events.at(k++).key, "5 % é");
        EXPECT_EQ(script.events.at(k++).kind, ScriptEvent::Kind::FocusLost);
    }
    // Catches surplus events, which the loop above would not notice.
    EXPECT_EQ(k, script.events.size());
}

// Everything a component can tell of a frame, in exact (hex) numbers.
struct FrameProbe : Component {
    std::vector<std::string> seen;
    void update() override {
        const Input& in = object().scene().input();
        const Time& t = object().scene().time();
        std::ostringstream line;
        // Hex floats print a value without rounding, so equal lines mean equal numbers. Drawing
        // from the global generator in every frame also exposes a different seed or an extra draw,
        // since it would change this value and those after it.
        line << std::hexfloat << t.frameCount << " dt " << t.deltaTime << " real " << t.realtimeSinceStartup << " at "
             << in.pointerPosition.x << "," << in.pointerPosition.y << (in.pointerHeld ? " held" : "")
             << (in.pointerDown ? " down" : "") << (in.pointerUp ? " up" : "") << " random " << Random::global().value();
        for (const auto& key : in.keysHeld) line << " " << key;
        if (!in.textTyped.empty()) line << " typed " << in.textTyped;
        seen.push_back(line.str());
    }
};

// Drives one App by hand with uneven steps and input while it records, then lets a second App run
// the file, and compares what the probe wrote in each frame.
TEST(Replay, AWindowLikeRunPlaysAgainHeadlessFrameForFrame) {
    TempDir dir;
    const std::string replay = (dir.path() / "run.txt").string();
    std::vector<std::string> recorded;
    {
        AppOptions o;
        o.headless = true;  // driven by hand below, as a window's loop drives it
        o.recordFile = replay;
        App app(o);
        std::string error;
        ASSERT_TRUE(app.init(error)) << error;
        auto& probe = app.scene().createObject("probe").addComponent<FrameProbe>();
        Input& in = app.scene().input();
        const std::vector<double> steps = {1.0 / 60, 0.0171234567, 0.05, 0.016, 0.3, 1.0 / 60, 0.02};
        for (size_t f = 0; f < steps.size(); ++f) {
            // Input is set before the frame it belongs to, with f counted from 0. The press comes
            // in the second frame, the move, key and text in the third, nothing in the fourth, and
            // the releases in the fifth, so the probe sees pointer and key both change and stay
            // held.
            const Vec2 p = kAwkwardPoints[f % 4];
            if (f == 1) in.press(p);
            if (f == 2) {
                in.move(p);
                in.pressKey("left");
                in.typeText("hé y");
            }
            if (f == 4) {
                in.release(p);
                in.releaseKey("left");
            }
            app.frame(steps[f]);
        }
        // Copied out here because the probe goes away with its App at the end of this block.
        recorded = probe.seen;
    }
    AppOptions o;
    o.headless = true;
    o.scriptFile = replay;
    // The first run was stepped through frame() and not run(), so the number of frames to play is
    // given explicitly, seven here.
    o.frames = static_cast<long long>(recorded.size());
    App again(o);
    std::string error;
    ASSERT_TRUE(again.init(error)) << error;
    // Added after init(), as in the recorded run, so both probes start counting and drawing random
    // numbers at the same point.
    auto& probe = again.scene().createObject("probe").addComponent<FrameProbe>();
    EXPECT_EQ(again.run(), 0);
    EXPECT_EQ(probe.seen, recorded) << hexpop::testing::readFile(replay);
}

// The recorded run is itself driven by a script, with a click in frame 3, and ends by its limit of
// nine frames. The replay is given no limit of its own, so it can stop at frame 9 only through
// what the file says.
TEST(Replay, ARecordedRunThatEndsByItsFrameCountNamesItSoTheReplayStopsThere) {
    TempDir dir;
    const std::string replay = (dir.path() / "run.txt").string(), script = dir.write("in.txt", "3 click 10 20\n").string();
    {
        AppOptions o;
        o.headless = true;
        o.frames = 9;
        o.scriptFile = script;
        o.recordFile = replay;
        App app(o);
        std::string error;
        ASSERT_TRUE(app.init(error)) << error;
        EXPECT_EQ(app.run(), 0);
    }
    Script read;
    std::string error;
    ASSERT_TRUE(Script::load(replay, read, error)) << error;
    EXPECT_EQ(read.header.at("frames"), "9");
    EXPECT_EQ(read.header.at("build"), buildId());

    AppOptions o;
    o.headless = true;
    o.scriptFile = replay;
    App again(o);
    ASSERT_TRUE(again.init(error)) << error;
    EXPECT_EQ(again.run(), 0);
    EXPECT_EQ(again.scene().time().frameCount, 9);
}

// --- the rules ---

struct RuleCase {
    // Also becomes the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* header;       // the lines after the replay mark
    std::vector<std::string> args;
    // Any part of the message will do; seed and lang below are looked at only when this is null.
    const char* refusal;      // nullptr: it plays
    uint64_t seed = 0;        // what the run then uses
    std::string lang = "";
};

class ReplayRuleCases : public ::testing::TestWithParam<RuleCase> {};

// Builds a replay from the mark, the case's header and a quit line, parses the case's command
// line, and lets adoptReplay() reconcile the two for a program whose build is "b1".
TEST_P(ReplayRuleCases, PlayOnlyWhatWasRecorded) {
    const RuleCase& c = GetParam();
    Script script;
    std::string error;
    ASSERT_TRUE(Script::parse(std::string(Script::kReplayMark) + "\n" + c.header + "1 quit\n", script, error)) << error;
    AppOptions o;
    ASSERT_TRUE(parseCommandLine(c.args, o, error)) << error;
    const bool plays = adoptReplay(script, "r.txt", "b1", o, error);
    if (c.refusal) {
        EXPECT_FALSE(plays);
        EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        // rfind with position 0 matches only at the very start of the message.
        EXPECT_EQ(error.rfind("r.txt", 0), 0u) << "the message names the file: " << error;
        return;
    }
    ASSERT_TRUE(plays) << error;
    // The seed counts as given even when the command line had none: "# seed 12" with no arguments
    // leaves seedGiven set and seed at 12.
    EXPECT_TRUE(o.seedGiven);
    EXPECT_EQ(o.seed, c.seed);
    EXPECT_EQ(o.lang, c.lang);
}

// An option has to agree with the header even when the header is silent: --country or --dev is
// refused if the recording does not mention it. Leaving an option out is fine, as the recorded
// language is then taken over.
const RuleCase kRuleCases[] = {
    {"TheSameBuildPlaysWithItsSeed", "# build b1\n# seed 12\n", {}, nullptr, 12},
    {"TheSameSeedAskedForPlays", "# build b1\n# seed 12\n", {"--seed", "12"}, nullptr, 12},
    {"ItsLanguageBecomesTheRuns", "# build b1\n# seed 3\n# lang th\n", {}, nullptr, 3, "th"},
    {"AnotherBuildIsRefused", "# build b0\n# seed 12\n", {}, "recorded by build b0; this is build b1"},
    {"NoBuildIsRefused", "# seed 12\n", {}, "names no build"},
    {"AnotherSeedIsRefused", "# build b1\n# seed 12\n", {"--seed", "13"}, "recorded with --seed 12"},
    {"AnUnreadableSeedIsRefused", "# build b1\n# seed twelve\n", {}, "unreadable seed"},
    {"AnotherLanguageIsRefused", "# build b1\n# seed 1\n# lang th\n", {"--lang", "vi"}, "recorded with --lang th"},
    {"ACountryNotRecordedIsRefused", "# build b1\n# seed 1\n", {"--country", "TH"}, "recorded without --country"},
    {"DevKeysNotRecordedAreRefused", "# build b1\n# seed 1\n", {"--dev"}, "recorded without --dev"},
    {"TheBotIsRefused", "# build b1\n# seed 1\n", {"--bot"}, "not played with --bot"},
};

INSTANTIATE_TEST_SUITE_P(Replay, ReplayRuleCases, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without the replay mark the header is not enforced: "# build b0" would be refused in a replay
// run by "b1", but here it passes, and the seed and frame limit stay as they were.
TEST(Replay, APlainScriptChangesNothing) {
    Script script;
    std::string error;
    ASSERT_TRUE(Script::parse("# build b0\n1 quit\n", script, error));
    AppOptions o;
    o.frames = 5;
    ASSERT_TRUE(adoptReplay(script, "s.txt", "b1", o, error));
    EXPECT_FALSE(o.seedGiven);
    EXPECT_EQ(o.frames, 5);
}

}  // namespace replay_test
