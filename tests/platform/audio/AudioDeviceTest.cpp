// The same sources on a real mixer, through SDL's dummy audio driver (no
// sound card needed; it consumes samples in real time, so these tests use
// loops and long clips and never wait).
#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <cstdlib>

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "SoundFolder.h"

using namespace engine;

namespace {

// Returns the lowest channel in use, or -1 when all are free. SDL_mixer counts a paused channel as
// playing, so a pause does not hide a sound here.
int playingChannel() {
    for (int channel = 0; channel < Audio::kChannels; ++channel)
        if (Mix_Playing(channel)) return channel;
    return -1;
}

// Sets the driver variable but leaves openDevice to each test, since one of them needs a clip from
// before the device opened. The variable has to be set before that call, when SDL picks its
// driver. The members rely on their order: audio and source are taken from the scene declared
// above them.
class DeviceSource : public ::testing::Test {
protected:
    DeviceSource() : folder("device-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        folder.writeTone("hum", 1.0);
        folder.writeTone("long", 30.0);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio.setSoundsDir(folder.path());
    }

    audiotest::SoundFolder folder;
    Scene scene;
    Audio& audio = scene.system<Audio>();
    AudioSource& source = scene.createObject("Speaker").addComponent<AudioSource>();
};

}  // namespace

TEST_F(DeviceSource, PlaysPausesMutesAndStopsOnTheMixer) {
    ASSERT_TRUE(audio.openDevice());
    source.clip = audio.clip("hum");
    ASSERT_NE(source.clip.chunk(), nullptr);
    source.loop = true;
    source.volume = 0.5f;
    source.play();
    const int channel = playingChannel();
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(source.isPlaying());
    // A volume of -1 asks Mix_Volume for the current value without changing it. MIX_MAX_VOLUME is
    // 128, so 0.5 gives 64.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);

    source.mute = true;
    // Setting mute or volume only changes the source; the tick carries the change to the channel
    // already playing.
    scene.tick(1.0 / 60);
    EXPECT_EQ(Mix_Volume(channel, -1), 0) << "mute applies to what already plays";
    EXPECT_TRUE(source.isPlaying()) << "a muted source goes on, silently";
    source.mute = false;
    scene.tick(1.0 / 60);
    scene.tick(1.0 / 60);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2) << "unmuted, it sounds at its volume again";
    source.volume = 1;
    scene.tick(1.0 / 60);
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);

    audio.setPaused(true);
    source.playOneShot(audio.clip("long"));
    // Channel -1 asks for the number of paused channels: the looping hum and the new one-shot.
    EXPECT_EQ(Mix_Paused(-1), 2) << "a sound started while paused waits too";
    audio.setPaused(false);
    EXPECT_EQ(Mix_Paused(-1), 0);

    source.stop();
    EXPECT_FALSE(source.isPlaying());
    // Both the loop and the 30 s one-shot are gone, so stop reaches every sound of the source.
    EXPECT_EQ(playingChannel(), -1);
}

// A clip handed out without a device holds no samples. Playing that same early handle after
// openDevice must still occupy a channel, so callers need not fetch their clips again.
TEST_F(DeviceSource, ClipsTakenBeforeTheDeviceOpenedAreHeard) {
    const AudioClip early = audio.clip("long");
    ASSERT_EQ(early.chunk(), nullptr);
    ASSERT_TRUE(audio.openDevice());
    source.playOneShot(early);
    EXPECT_GE(playingChannel(), 0);
    EXPECT_TRUE(source.isPlaying());

    audio.closeDevice();
    EXPECT_FALSE(source.isPlaying()) << "closing the device ends what it played";
}
