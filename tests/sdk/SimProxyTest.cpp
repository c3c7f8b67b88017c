// The desktop ad simulator: it answers later, from its own thread, and its
// answers reach the game only on the main thread. Each outcome's road for a
// rewarded video and an interstitial.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/app/CommandLine.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEventSystem.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/facade/SdkSetup.h"
#include "sdk/sim/QSimProxy.h"
#include "sdk/sim/SimAdvert.h"

namespace hexpop::testing {
namespace {

// The log lines expected further down spell this position out as 203, so the two must change
// together.
constexpr int32_t kPosition = 203;
constexpr double kFrame = 1.0 / 60;

// paidOnFrame stays at -1 until a reward arrives. advertSeen is sticky: it records that the advert
// was up after at least one frame, not that it still is.
struct AdvertRun {
    int paid = 0, failed = 0, closed = 0;
    bool advertSeen = false;
    int paidOnFrame = -1;
    bool paidOnMainThread = false;
    std::vector<std::string> events;  // the position's events, in order
};

// A scene with the simulator as the bridge of a manager of its own.
struct Simulator {
    // The scene is declared first so that it is built before the manager and destroyed after it.
    // The proxy pointer only observes; the manager owns the simulator.
    engine::Scene scene;
    QMgr mgr;
    QSimProxy* proxy;
    // The headless timing keeps the waits short enough to step through frame by frame. The bridge
    // must be in place before OnGameInit, which is the call that starts it.
    explicit Simulator(SimOutcome outcome, bool personCloses = false) {
        auto sim = std::make_unique<QSimProxy>(outcome, SimTiming::headless(), personCloses);
        proxy = sim.get();
        mgr.useBridge(std::move(sim));
        mgr.OnGameInit();
    }
    SimAdvert& host() { return *SimAdvert::Current(); }
    // The listener holds a reference to run and uses its address as owner, so no frame may be
    // ticked after run has gone.
    void listen(AdvertRun& run) {
        mgr.AddAdListener(kPosition, AdAction(&run, [&run](AdType t) { run.events.push_back(toString(t)); }));
    }
    // Frames until `frames` have run; `each` after every one.
    void frames(int frames, AdvertRun& run, const std::function<void(int)>& each = nullptr) {
        // The callback gets the scene's own frame count rather than i, so the numbers carry on
        // when a test calls this more than once.
        for (int i = 0; i < frames; ++i) {
            scene.tick(kFrame);
            run.advertSeen = run.advertSeen || host().showing();
            if (each) each(static_cast<int>(scene.time().frameCount));
        }
    }
};

AdvertRun rewarded(Simulator& sim, const std::function<void(int)>& each = nullptr) {
    AdvertRun run;
    sim.listen(run);
    const std::thread::id main = std::this_thread::get_id();
    QAdEvent event;
    event.Put1("rv_addmove");
    sim.mgr.Load2ShowRewardAd(
        kPosition, &event,
        [&] {
            ++run.paid;
            run.paidOnFrame = static_cast<int>(sim.scene.time().frameCount);
            run.paidOnMainThread = std::this_thread::get_id() == main;
        },
        [&] { ++run.failed; });
    // Both callbacks write to locals of this function, and neither may run before the request
    // returns, not even for an outcome that fails.
    EXPECT_EQ(run.paid + run.failed, 0) << "nothing is answered inside the request";
    // 90 frames are 1.5 s, well past the 0.6 s that loading and the video take together, so every
    // outcome has time to finish.
    sim.frames(90, run, each);
    return run;
}

// paid and failed are how often each callback must run. A video closed without a reward has 0 for
// both: giving up early is not a failure.
struct OutcomeCase {
    const char* name;
    SimOutcome outcome;
    int paid, failed;
    bool advertSeen;
    std::vector<std::string> events;
};

class SimulatedVideo : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(SimulatedVideo, EachOutcomeReachesTheGameOnlyAsMainThreadTasks) {
    const OutcomeCase& c = GetParam();
    Simulator sim(c.outcome);
    const AdvertRun run = rewarded(sim);
    EXPECT_EQ(run.paid, c.paid);
    EXPECT_EQ(run.failed, c.failed);
    EXPECT_EQ(run.advertSeen, c.advertSeen);
    EXPECT_EQ(run.events, c.events);
    // The bound below is (0.1 s + 0.5 s) × 60 = 36 frames. It is a lower limit only, as the
    // hand-over from the simulator's thread adds a little time.
    if (c.paid) {
        EXPECT_TRUE(run.paidOnMainThread);
        // 0.1 s to load, 0.5 s of video, and a frame for each answer to cross over.
        EXPECT_GE(run.paidOnFrame, 36);
    }
    // The advert count goes up only for videos that were shown, so a failed request leaves it at
    // 0.
    EXPECT_EQ(sim.proxy->GetAdTimes(), c.advertSeen ? 1 : 0);
}

// Play without a person ends just like Reward. Fail never shows an advert, so its only event is
// AdFail.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, SimulatedVideo,
    ::testing::Values(OutcomeCase{"Reward", SimOutcome::Reward, 1, 0, true, {"AdShow", "AdReward", "AdClose"}},
                      OutcomeCase{"PlayHeadless", SimOutcome::Play, 1, 0, true, {"AdShow", "AdReward", "AdClose"}},
                      OutcomeCase{"Close", SimOutcome::Close, 0, 0, true, {"AdShow", "AdClose"}},
                      OutcomeCase{"Fail", SimOutcome::Fail, 0, 1, false, {"AdFail"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Frame 15 is 0.25 s, after the 0.1 s load but before the video ends at about 0.6 s; frame 60 is 1
// s, when it has been watched through. A person's advert stays up until closed, so the host is
// still showing at frame 60.
TEST(SimulatedVideo, APersonClosingTheVideoEarlyForfeitsTheRewardAndWatchingItThroughEarnsIt) {
    for (const bool early : {true, false}) {
        Simulator sim(SimOutcome::Play, true);
        const AdvertRun run = rewarded(sim, [&](int frame) {
            if (frame == (early ? 15 : 60) && sim.host().showing()) sim.host().closeNow();
        });
        EXPECT_TRUE(run.advertSeen);
        EXPECT_EQ(run.paid, early ? 0 : 1) << (early ? "closed early" : "watched");
        EXPECT_EQ(run.events.back(), "AdClose");
    }
}

TEST(SimulatedVideo, AnswersComeFromTheSimulatorsThread) {
    ScopedLog log;
    Simulator sim(SimOutcome::Reward);
    // The simulator has a manager of its own, so its own log gate must be opened; ScopedSdkLog
    // opens the shared manager's.
    sim.mgr.log().setOpen(true);
    rewarded(sim);
    EXPECT_TRUE(log.has("SdkMgr:--OnAdShow,203--thread:sdk-sim")) << log.text();
    EXPECT_TRUE(log.has("SdkMgr:--OnRewarded,203")) << log.text();
}

TEST(SimulatedInterstitial, IsAcceptedAtOnceShownOverEveryScreenAndClosedByItsEnd) {
    Simulator sim(SimOutcome::Reward);
    AdvertRun run;
    sim.listen(run);
    // Both the event and the close action may be null. The true comes back before any frame has
    // run, so it means accepted, not shown.
    EXPECT_TRUE(sim.mgr.Load2ShowAd(kPosition, nullptr, nullptr)) << "accepted: the filters record a show";
    // Ten frames are about 0.17 s, enough for the 0.1 s load and still within the advert's run.
    sim.frames(10, run);
    ASSERT_TRUE(sim.host().showing());
    // Whatever is under it, a press anywhere lands on the advert.
    const engine::Graphic* hit = sim.scene.system<engine::UiEventSystem>().raycastTop({100, 300});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->object().path(), "SdkSimulator/Advert");
    sim.frames(60, run);
    EXPECT_FALSE(sim.host().showing());
    EXPECT_EQ(run.events, (std::vector<std::string>{"AdShow", "AdClose"}));
    EXPECT_EQ(sim.proxy->GetFullAdTimes(), 1);
}

TEST(SimulatedInterstitial, APersonClosesItWithItsCloseButton) {
    Simulator sim(SimOutcome::Play, true);
    AdvertRun run;
    sim.listen(run);
    sim.mgr.Load2ShowAd(kPosition, nullptr, nullptr);
    sim.frames(10, run);
    ASSERT_TRUE(sim.host().showing());
    // 400 frames are more than 6 s, far beyond the advert's own length, so only the person can be
    // what ends it.
    sim.frames(400, run);
    EXPECT_TRUE(sim.host().showing()) << "a person's advert waits for the person";
    // The close button sits at the top right: (240, 560) from the screen's centre.
    const engine::Vec2 close{360 + 240, 640 + 560};
    // The press lands at (600, 1200). Press and release each get a tick of their own, with
    // endFrame between, so the button sees a full click rather than both edges in one frame.
    sim.scene.input().press(close);
    sim.frames(1, run);
    sim.scene.input().endFrame();
    sim.scene.input().release(close);
    sim.frames(1, run);
    sim.scene.input().endFrame();
    EXPECT_FALSE(sim.host().showing());
    // The advert is gone at once, but its AdClose still has to cross from the simulator's thread,
    // so a few more frames are run before the events are read.
    sim.frames(3, run);
    EXPECT_EQ(run.events, (std::vector<std::string>{"AdShow", "AdClose"}));
}

// The full message is compared, so it must list the accepted words and quote the refused one.
TEST(SimulatorSetup, AnUnknownOutcomeIsRefusedWithTheChoices) {
    engine::AppOptions options;
    options.sdkSim = true;
    options.sdkSimOutcome = "maybe";
    TempDir dir;
    std::string error;
    EXPECT_FALSE(configureSdk(options, dir.path().string(), error));
    EXPECT_EQ(error, "--sdk-sim takes play, reward, close or fail, not 'maybe'");
}

}  // namespace
}  // namespace hexpop::testing
