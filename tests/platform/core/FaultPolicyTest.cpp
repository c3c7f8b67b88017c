// One fault policy for every kind of game callback: an exception is logged in
// one line with the object's path and the component, and the game goes on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "../ui/UiFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

// A component that goes wrong in the callback it is told to, and counts its
// frames so the test sees the game go on.
struct Faulty : Component {
    // The callback that is to throw. The test sets it after addComponent, which is early enough
    // because start() waits for the first tick.
    enum class In { Update, TweenCompletion, Message, Routine, Start };
    In in = In::Update;
    int frames = 0;
    int afterTheFault = 0;

    void start() override {
        if (in == In::Start) throw std::runtime_error("broken start");
        if (in == In::TweenCompletion)
            doMove(object(), {1, 0, 0}, 0.05f).onComplete([] { throw std::runtime_error("broken completion"); });
        // Registered in start(), so the message has to be sent after the first tick to find this
        // receiver.
        if (in == In::Message) receive("Init", [](const std::any&) { throw std::runtime_error("broken message"); });
        if (in == In::Routine) startRoutine("fails", failLater());
    }
    void update() override {
        // Counted before the throw, so the fault comes once, in frame 2. Counting after it would
        // leave the number at 2 and log a line every frame.
        ++frames;
        if (in == In::Update && frames == 2) throw std::runtime_error("broken update");
        // The faults come within ten frames: the update in frame 2, the message after five ticks,
        // the 0.05 s tween after about three. Later frames therefore show that the component is
        // still called.
        if (frames > 10) ++afterTheFault;
    }
    Routine failLater() {
        // Waiting first moves the throw out of start(), so it is reported as a routine's fault and
        // not as a failed start.
        co_await nextFrame();
        throw std::runtime_error("broken routine");
    }
};

size_t lines(const std::string& log) { return static_cast<size_t>(std::count(log.begin(), log.end(), '\n')); }

struct FaultCase {
    const char* name;
    Faulty::In in;
    // The exception's text, which ends the expected line; callback holds the words that name the
    // kind of call.
    const char* what;
    const char* callback;
};

class FaultPolicy : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultPolicy, IsLoggedWithThePathAndComponentAndTheGameGoesOn) {
    const FaultCase& c = GetParam();
    Scene scene;
    Object& board = scene.createObject("Board");
    Object& ball = scene.createObject("Ball", &board);
    Faulty& faulty = ball.addComponent<Faulty>();
    faulty.in = c.in;
    std::string log;
    Log::captureTo(&log);
    for (int i = 0; i < 30; ++i) {
        // Sent in every case, but Faulty has a receiver for it in the Message case alone; in the
        // others it must add no line to the log.
        if (i == 5) ball.sendMessage("Init", {});
        scene.tick(1.0 / 60);
    }
    Log::captureTo(nullptr);

    EXPECT_EQ(lines(log), 1u) << log;
    // For the Update case this looks for "Board/Ball (Faulty): update failed: broken update".
    EXPECT_NE(log.find("Board/Ball (Faulty): " + std::string(c.callback) + " failed: " + c.what), std::string::npos)
        << log;
    // A component whose start() threw is not required to go on updating, so that case checks the
    // log alone.
    if (c.in != Faulty::In::Start) EXPECT_GT(faulty.afterTheFault, 0) << "the frames stopped";
}

INSTANTIATE_TEST_SUITE_P(
    Callbacks, FaultPolicy,
    ::testing::Values(FaultCase{"Update", Faulty::In::Update, "broken update", "update"},
                      FaultCase{"Start", Faulty::In::Start, "broken start", "start"},
                      FaultCase{"TweenCompletion", Faulty::In::TweenCompletion, "broken completion", "tween completion"},
                      FaultCase{"Message", Faulty::In::Message, "broken message", "message \"Init\""},
                      FaultCase{"Routine", Faulty::In::Routine, "broken routine", "timed routine"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FaultPolicy, AButtonHandlerThatThrowsDoesNotStopTheOthers) {
    uitest::UiScene ui;
    Object& ok = ui.element("Ok", {0, 0}, {200, 100});
    ok.addComponent<Image>();
    auto& button = ok.addComponent<Button>();
    int ran = 0;
    button.onClick.addListener([] { throw std::runtime_error("broken handler"); });
    button.onClick.addListener([&] { ++ran; });
    std::string log;
    Log::captureTo(&log);
    ui.click({0, 0});
    ui.click({0, 0});
    Log::captureTo(nullptr);
    // Two clicks run the second handler twice, and the first one, still subscribed after its
    // throw, logs a line for each.
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(lines(log), 2u) << log;
    EXPECT_NE(log.find("Canvas/Ok (Button): click handler failed: broken handler"), std::string::npos) << log;
}

}  // namespace
