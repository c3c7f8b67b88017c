// The sound player's switches: effects and vibration follow their own.
#include <gtest/gtest.h>

#include "audio/PAudiosManager.h"
#include "game/GameSceneHarness.h"
#include "platform/storage/PlayerPrefs.h"

namespace hexpop::testing {
namespace {

TEST(PAudiosManager, WithEffectsOffNoClipPlaysButVibrationFollowsItsOwnSwitch) {
    // Both settings start from a stored 1, so the checks below show that launch overwrites them
    // with 0 and does not merely keep a default.
    GameScene game(HEXPOP_SOURCE_ASSETS, 1, R"({"int": {"settingAudios": 1, "settingVibration": 1}})");
    PAudiosManager& audio = *PAudiosManager::Instance;
    EXPECT_TRUE(audio.sound && audio.vibration && audio.isMute) << "every launch starts with everything on";
    EXPECT_EQ(engine::PlayerPrefs::instance().getInt("settingAudios", -1), 0);
    EXPECT_EQ(engine::PlayerPrefs::instance().getInt("settingVibration", -1), 0);

    audio.sound = false;
    audio.PlaySound(audio.card_coin);
    // count() looks the clip up without inserting it, as operator[] would.
    EXPECT_EQ(audio.playCounts.count("card_coin"), 0u);
    audio.PlayVibration();
    // The vibration goes through while sound is still off, which shows the switches are
    // independent.
    EXPECT_EQ(audio.vibrations, 1);

    audio.vibration = false;
    audio.PlayVibration();
    // Still 1: the second call added nothing.
    EXPECT_EQ(audio.vibrations, 1);
    audio.sound = true;
    audio.PlaySound(audio.card_coin);
    EXPECT_EQ(audio.playCounts["card_coin"], 1);
}

}  // namespace
}  // namespace hexpop::testing
