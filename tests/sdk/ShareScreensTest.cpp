// The screens with a share button and the share service: the home screen
// registers with it on entry and lets go on exit, so after any number of
// visits a press enters sharing once; its state notice shows the button.
#include <gtest/gtest.h>

#include <string>

#include "game/GameSceneHarness.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "sdk/SdkTestSupport.h"
#include "sdk/analytics/QebAb.h"
#include "sdk/bridge/LocalAbContent.h"
#include "sdk/facade/QSDKManager.h"
#include "sdk/share/ShareMgr.h"
#include "ui/SUIManager.h"
#include "ui/home/MainUI.h"

namespace hexpop::testing {
namespace {

const char* kSecondLaunch = R"({"int": {"hightScore": 2}, "string": {"firstGame": "firstGame", "OneGame": "1"}})";

int count(const FakeShare& share, const std::string& call) {
    int n = 0;
    for (const auto& c : share.calls) n += c == call;
    return n;
}

TEST(HomeScreenShare, EnteringTwiceAndPressingOnceEntersSharingOnce) {
    ShareMgr::Instance().reset();
    auto fake = std::make_unique<FakeShare>();
    FakeShare& share = *fake;
    ShareMgr::Instance().useShare(std::move(fake));
    {
        GameScene game(HEXPOP_SOURCE_ASSETS, 1, kSecondLaunch);
        // Sharing is allowed: the reward economy on, audit mode off.
        QSDKManager::setFunOpen(true);
        LocalAbContent::Instance().setValue(QebAb::kAuditGroup, QebAb::kAuditKey, 0);
        game.run(3);
        auto* home = dynamic_cast<MainUI*>(SUIManager::Instance->find(EUITYPE::MainUI));
        ASSERT_NE(home, nullptr);
        ASSERT_TRUE(home->btn_Share);
        EXPECT_EQ(count(share, "CheckShare"), 1);
        ASSERT_EQ(count(share, "AddFissionAppListener"), 1);

        share.notices(ShareType::StateChage, 0, 0, 0, true, false, 2);
        EXPECT_TRUE(home->btn_Share->object().activeSelf());

        home->OnExit();
        home->OnEnter();
        home->btn_Share->onClick.invoke();
        EXPECT_EQ(count(share, "EnterShare(1)"), 1);
        home->OnExit();
        share.notices(ShareType::StateChage, 0, 0, 0, false, false, 0);
        EXPECT_TRUE(home->btn_Share->object().activeSelf()) << "a screen that left hears nothing";
    }
    ShareMgr::Instance().reset();
}

}  // namespace
}  // namespace hexpop::testing
