// The share service: what its listeners receive from the native notices,
// the replays to screens that register later, and the switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/SdkTestSupport.h"
#include "sdk/share/QebShare.h"
#include "sdk/share/ShareMgr.h"

namespace hexpop::testing {
namespace {

// A screen with a share button: what it was told, as "type:open" lines.
struct Screen {
    // Each line holds type, rewardType, animType and open or shut, so an open state notice sent
    // live reads "2:0:0:open". The amount, the second flag and the balance are not kept.
    std::vector<std::string> heard;
    // Each call builds a new ShareAction, but with the same owner, this screen. The lambda also
    // captures the screen's address, so a Screen must not be moved or copied while it is
    // registered.
    ShareAction listener() {
        return ShareAction(this, [this](ShareType t, int rewardType, double, int animType, bool open, bool, double) {
            heard.push_back(std::to_string(static_cast<int>(t)) + ":" + std::to_string(rewardType) + ":" +
                            std::to_string(animType) + ":" + (open ? "open" : "shut"));
        });
    }
};

struct Share : ::testing::Test {
    ScopedBridge bridge;
    FakeShare* share = nullptr;
    // The raw pointer is taken before ownership moves to the manager, so the tests can fire
    // notices and read calls without owning the fake.
    void SetUp() override {
        ShareMgr::Instance().reset();
        auto fake = std::make_unique<FakeShare>();
        share = fake.get();
        ShareMgr::Instance().useShare(std::move(fake));
        switches(true, false);
    }
    void TearDown() override { ShareMgr::Instance().reset(); }
    // Fun is off when its key is absent, so "{}" is enough. Audit mode counts as on when nothing
    // is said, so its 0 has to be written out.
    void switches(bool fun, bool audit) {
        bridge->abContent["eid"] = fun ? R"({"lucky_gold_switch":1})" : "{}";
        bridge->abContent["audit_mode"] = audit ? R"({"audit_mode_switch":1})" : R"({"audit_mode_switch":0})";
    }
};

// The same open notice is sent twice and only the fun switch changes between, so the first arrives
// shut and the second open: the switch is read at each notice, not at registration.
TEST_F(Share, AStateNoticeIsPassedOnOpenOnlyWhileSharingIsAllowed) {
    Screen home;
    QebShare::AddListener(home.listener());
    switches(false, false);
    share->notices(ShareType::StateChage, 0, 0, 0, true, false, 1.5);
    switches(true, false);
    share->notices(ShareType::StateChage, 0, 0, 0, true, false, 1.5);
    EXPECT_EQ(home.heard, (std::vector<std::string>{"2:0:0:shut", "2:0:0:open"}));
    EXPECT_EQ(share->calls.back(), "Switch(on)") << "each notice tells the component the switch";
}

// A replay puts -1 where its notice has nothing to say: the state becomes "2:-1:-1", the icon
// keeps its animType 4, the reward its type 3. The icon and reward notices were sent with open
// false but replay as open, the last state's value.
TEST_F(Share, AScreenRegisteringLaterIsToldTheLastNoticesAndTheRewardOnlyOnce) {
    Screen home, bar, later;
    QebShare::AddListener(home.listener());
    share->notices(ShareType::StateChage, 0, 0, 0, true, false, 2);
    share->notices(ShareType::IconAnim, 0, 0, 4, false, false, 0);
    share->notices(ShareType::RewardAnim, 3, 0.5, 0, false, false, 0);
    QebShare::AddListener(bar.listener());
    EXPECT_EQ(bar.heard, (std::vector<std::string>{"2:-1:-1:open", "1:-1:4:open", "0:3:-1:open"}));
    QebShare::AddListener(later.listener());
    EXPECT_EQ(later.heard, (std::vector<std::string>{"2:-1:-1:open", "1:-1:4:open"})) << "the reward was replayed once";
}

// The second registration comes before any notice and the third after one, so both a double
// delivery and a repeated replay would show as an extra line.
TEST_F(Share, TheSameListenerTwiceIsNeitherAddedNorReplayedAgain) {
    Screen home;
    QebShare::AddListener(home.listener());
    QebShare::AddListener(home.listener());
    share->notices(ShareType::IconAnim, 0, 0, 1, false, false, 0);
    QebShare::AddListener(home.listener());
    EXPECT_EQ(home.heard, std::vector<std::string>{"1:0:1:shut"});
    int registrations = 0;
    for (const auto& c : share->calls) registrations += c == "AddFissionAppListener";
    EXPECT_EQ(registrations, 1);
}

TEST_F(Share, AuditModeArrivingReplaysTheStateNoticeSoTheButtonHides) {
    Screen home;
    QebShare::AddListener(home.listener());
    share->notices(ShareType::StateChage, 0, 0, 0, true, false, 0);
    // The switches must change before the audit notice is posted, because the replayed state is
    // worked out from what they answer at that moment.
    switches(true, true);
    QMgr::Instance().PostAbListener("audit_mode", false);
    EXPECT_EQ(home.heard.back(), "2:-1:-1:shut");
}

// The whole call list is compared, so each "Switch" line must stand directly before the call it
// prepares, with the value current at that moment: on for the check, off for the entry.
TEST_F(Share, EnteringSharingTellsTheSwitchFirst) {
    QebShare::CheckShare();
    switches(false, false);
    QebShare::EnterShare(1);
    EXPECT_EQ(share->calls, (std::vector<std::string>{"OnGameInit", "Switch(on)", "CheckShare", "Switch(off)",
                                                      "EnterShare(1)"}));
}

}  // namespace
}  // namespace hexpop::testing
