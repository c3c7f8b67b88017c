// The general audio player: its two stored volumes, repeated effects, and
// stopping an effect early.
#include <gtest/gtest.h>

#include "audio/PAudioManager.h"
#include "game/GameSceneHarness.h"
#include "platform/audio/Audio.h"
#include "platform/core/Scene.h"
#include "platform/storage/PlayerPrefs.h"

namespace hexpop::testing {
namespace {

TEST(PAudioManager, VolumesAreStoredAndApplied) {
    // Only BGM is seeded, so SFX has to come from the player's own default.
    GameScene game(HEXPOP_SOURCE_ASSETS, 1, R"({"float": {"BGM": 0.25}})");
    PAudioManager& audio = *PAudioManager::Instance;
    EXPECT_FLOAT_EQ(audio._bgmVolume, 0.25f);
    EXPECT_FLOAT_EQ(audio._audioBGM->volume, 0.25f);
    // The fallback here is 0, so reading 1 proves that startup wrote the key.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::instance().getFloat("SFX", 0), 1.f) << "stored again at start";
    // Playing first puts a source in the list, so the new volume can be checked on an existing
    // source as well as in storage.
    audio.PlaySFX("key");
    audio.SetSFXVolume(0.5f);
    EXPECT_FLOAT_EQ(audio._audioSounds.front().first->volume, 0.5f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::instance().getFloat("SFX", 0), 0.5f);
}

TEST(PAudioManager, AnEffectPlaysItsTimesInARowThenFreesItsSource) {
    GameScene game;
    PAudioManager& audio = *PAudioManager::Instance;
    const double length = game.scene().system<engine::Audio>().clip("key").length();
    ASSERT_GT(length, 0);
    int called = 0;
    audio.PlaySFX("key", 3, [&called] { ++called; });
    // At 2.5 lengths the third play is halfway through, so the callback must still be waiting.
    game.run(2.5 * length);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(audio._audioSounds.front().second, "key");
    // This brings the total to 3.5 lengths plus 0.1 s, past the end of the third play.
    game.run(length + 0.1);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(audio._audioSounds.front().second, "") << "free again";
    audio.PlaySFX("win");
    // A second entry here would mean a source was added instead of reused.
    EXPECT_EQ(audio._audioSounds.size(), 1u) << "the free source is taken again";
    audio.StopSFX("win");
    EXPECT_EQ(audio._audioSounds.front().second, "");
    EXPECT_FALSE(audio._audioSounds.front().first->isPlaying());
}

}  // namespace
}  // namespace hexpop::testing
