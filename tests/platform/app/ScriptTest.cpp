/*
 * Checks the text script that drives the game without a player, the command line that selects such
 * runs, and the app carrying one out. The first tests parse script text straight from strings and
 * look at the resulting event list, replay header or error message. The command line test does the
 * same for flags. The last test joins the pieces: it writes a script to a temporary file, hands
 * its path to a headless app through the options, and lets a probe component note on which frame
 * each pointer change reached the scene.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/app/App.h"
#include "platform/app/Script.h"

using namespace engine;

TEST(Script, ParsesEventsAndFlipsToBottomLeftOrigin) {
    Script s;
    std::string error;
    // The trailing "# left" has to be dropped before the numbers are read, just as the line that
    // starts with "#" yields no event.
    ASSERT_TRUE(Script::parse("# aim and fire\n3 down 360 1000\n4 move 100 900  # left\n"
                              "5 up 100 900\n6 click 10 20\n9 focus 0\n10 pause\n12 key b\n20 quit\n",
                              s, error))
        << error;
    // Eight script lines make ten events, because click and key each add a release one frame
    // later: indexes 3 and 4 are the click, 7 and 8 the key.
    ASSERT_EQ(s.events.size(), 10u);
    EXPECT_EQ(s.events[0].kind, ScriptEvent::Kind::Down);
    EXPECT_FLOAT_EQ(s.events[0].position.x, 360);
    // Script y counts down from the top and the event's y counts up from the bottom, so 1000
    // becomes 1280 - 1000 = 280, while x stays as written.
    EXPECT_FLOAT_EQ(s.events[0].position.y, 280);
    EXPECT_EQ(s.events[3].kind, ScriptEvent::Kind::Down);
    EXPECT_EQ(s.events[4].kind, ScriptEvent::Kind::Up) << "a click releases on the next frame";
    EXPECT_EQ(s.events[4].frame, 7);
    EXPECT_EQ(s.events[5].kind, ScriptEvent::Kind::FocusLost);
    EXPECT_EQ(s.events[7].kind, ScriptEvent::Kind::KeyDown);
    EXPECT_EQ(s.events[7].key, "b");
    EXPECT_EQ(s.events[8].kind, ScriptEvent::Kind::KeyUp) << "a key press lets go on the next frame";
    EXPECT_EQ(s.events[8].frame, 13);
}

TEST(Script, ReadsHeldKeysTextStepsAndAReplayHeader) {
    Script s;
    std::string error;
    // The header is made of the "# name value" lines directly under the replay mark. Once events
    // have begun, a "#" line is an ordinary comment and must not add an entry. Text is
    // percent-encoded since a plain space or "#" would end it: %20, %23 and %25 give space, "#"
    // and "%", and %C3%A9 gives the two UTF-8 bytes of one letter.
    ASSERT_TRUE(Script::parse("# hexpop replay\n# build 0.1.0-abc\n# recorded 2024-05-01 in a window\n"
                              "1 step 0.0213\n1 keydown left_shift\n# a comment, not the header\n"
                              "3 keyup left_shift\n4 text a%20b%23%25%C3%A9\n",
                              s, error))
        << error;
    EXPECT_TRUE(s.replay);
    EXPECT_EQ(s.header, (std::map<std::string, std::string>{{"build", "0.1.0-abc"}, {"recorded", "2024-05-01 in a window"}}));
    ASSERT_EQ(s.events.size(), 4u);
    EXPECT_EQ(s.events[0].kind, ScriptEvent::Kind::Step);
    EXPECT_EQ(s.events[0].seconds, 0.0213);
    EXPECT_EQ(s.events[1].key, "left_shift");
    EXPECT_EQ(s.events[2].kind, ScriptEvent::Kind::KeyUp);
    EXPECT_EQ(s.events[3].key, "a b#%\xC3\xA9");

    // Parses into the same Script on purpose: the replay flag and header left by the first parse
    // have to be cleared, not merged with.
    ASSERT_TRUE(Script::parse("# hexpop\n# build 1\n1 quit\n", s, error));
    EXPECT_FALSE(s.replay) << "only the replay mark makes a replay";
    EXPECT_TRUE(s.header.empty());
}

TEST(Script, MalformedLinesNameTheirLineNumber) {
    struct Case { const char* text; const char* expect; };
    const Case cases[] = {
        {"1 down 10\n", "line 1"},
        {"\n\nx down 1 2\n", "line 3"},
        {"1 jump 1 2\n", "unknown action"},
        {"1 focus 2\n", "focus"},
        {"-1 pause\n", "frame"},
        {"1 down 1 2z\n", "two numbers"},
        {"1 move nan 2\n", "two numbers"},
        {"1 move 1 inf\n", "two numbers"},
        // The release of this click would be one frame past the last long long.
        {"9223372036854775807 click 1 2\n", "frame must be a whole number from 0 to 2147483647"},
        {"2147483648 pause\n", "frame must be a whole number from 0 to 2147483647"},
        {"1 keydown\n", "one key name"},
        {"1 step -0.01\n", "step"},
        {"1 step fast\n", "step"},
        {"1 text 100%\n", "%XX"},
        {"1 text 1%G0\n", "%XX"},
    };
    for (const auto& c : cases) {
        Script s;
        std::string error;
        EXPECT_FALSE(Script::parse(c.text, s, error)) << c.text;
        EXPECT_NE(error.find(c.expect), std::string::npos) << error;
    }
}

TEST(CommandLine, ReadsTheAutomationFlagsAndRejectsBadOnes) {
    AppOptions o;
    std::string error;
    // "--check-levels" comes last with nothing after it: its directory is optional and stays
    // empty, unlike "--frames", which is refused below without a value.
    ASSERT_TRUE(parseCommandLine({"--headless", "--frames", "120", "--seed", "7", "--data-dir", "/tmp/d",
                                  "--dump-state", "out.json", "--check-levels"},
                                 o, error));
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_TRUE(o.checkLevels);
    EXPECT_TRUE(o.checkLevelsDir.empty());
    // In order: a missing value, a value that is no number, an unknown flag, two modes that
    // exclude each other, and a negative seed.
    for (auto bad : std::vector<std::vector<std::string>>{
             {"--frames"}, {"--frames", "x"}, {"--nope"}, {"--headless", "--offscreen"}, {"--seed", "-3"}}) {
        AppOptions b;
        EXPECT_FALSE(parseCommandLine(bad, b, error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
}

namespace {
// Records what a component sees from inside a frame, tagged with the scene's frame count, so a
// press delivered a frame early or late shows up as a different string.
struct PointerProbe : Component {
    std::vector<std::string> seen;
    void update() override {
        const Input& in = object().scene().input();
        if (in.pointerDown) seen.push_back("down@" + std::to_string(object().scene().time().frameCount));
        if (in.pointerUp) seen.push_back("up@" + std::to_string(object().scene().time().frameCount));
    }
    void onApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
};
}  // namespace

TEST(App, ScriptDrivesPointerStateFrameByFrame) {
    // A writable array, not a string literal pointer, because mkstemp puts the name it chose in
    // place of the X's.
    char path[] = "/tmp/hexpop-script-XXXXXX";
    int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    std::string text = "2 down 100 200\n4 up 100 200\n5 click 1 1\n8 quit\n";
    ASSERT_EQ(write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(fd);

    AppOptions o;
    o.headless = true;
    o.scriptFile = path;
    App app(o);
    std::string error;
    ASSERT_TRUE(app.init(error)) << error;
    // Added before run() so that it is already there when the scripted frames begin.
    auto& probe = app.scene().createObject("probe").addComponent<PointerProbe>();
    EXPECT_EQ(app.run(), 0);
    unlink(path);
    // The click on frame 5 lets go on frame 6. The last "pause" has no script line behind it; it
    // comes from the run ending.
    EXPECT_EQ(probe.seen, (std::vector<std::string>{"down@2", "up@4", "down@5", "up@6", "pause"}));
    EXPECT_EQ(app.scene().time().frameCount, 7) << "quit on frame 8 stops before it runs";
}
