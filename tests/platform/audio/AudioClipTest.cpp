/*
 * Checks how clips are looked up by name when no audio device is open: the length is read from the
 * WAV header, the samples are left out, and a second request gives the same clip. Files that are
 * missing or can't be read give an empty clip and a single warning. Each test writes its own
 * sounds folder and points the scene's audio system at it before asking for clips.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "SoundFolder.h"

using namespace engine;
using namespace std::string_literals;

TEST(AudioClip, LengthComesFromTheHeaderAlsoPastExtraChunks) {
    audiotest::SoundFolder folder("clip-length");
    folder.writeTone("plain", 0.5);
    folder.writeTone("tagged", 1.25, /*extraChunk=*/true);
    Scene scene;
    Audio& audio = scene.system<Audio>();
    audio.setSoundsDir(folder.path());

    const AudioClip plain = audio.clip("plain");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain.name(), "plain");
    EXPECT_NEAR(plain.length(), 0.5, 1e-4);
    EXPECT_EQ(plain.chunk(), nullptr) << "no device: no samples";
    // 1.25 s at 22050 Hz is cut to 27562 whole samples, about 0.00002 s short, which the tolerance
    // allows.
    EXPECT_NEAR(audio.clip("tagged").length(), 1.25, 1e-4);
    EXPECT_TRUE(audio.clip("plain") == plain) << "cached by name";
}

TEST(AudioClip, UnreadableClipsAreEmptyAndReportedOnce) {
    audiotest::SoundFolder folder("clip-bad");
    folder.writeFile("text.wav", "this is not a sound");
    // The s suffix keeps the zero bytes; a plain literal would end at the first one.
    folder.writeFile("truncated.wav", "RIFF\x10\0\0\0WAVEfmt "s);
    // Format 0x55 is compressed (MP3), not the plain samples the game ships.
    folder.writeFile("compressed.wav",
                     "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x55\0\x01\0"s + std::string(12, '\x01') + "data\0\0\0\0"s);
    Scene scene;
    Audio& audio = scene.system<Audio>();
    audio.setSoundsDir(folder.path());

    for (const char* name : {"missing", "text", "truncated", "compressed"}) {
        SCOPED_TRACE(name);
        std::string log;
        Log::captureTo(&log);
        EXPECT_FALSE(audio.clip(name));
        EXPECT_FALSE(audio.clip(name));
        // Ends the capture before the local string it writes to goes away.
        Log::captureTo(nullptr);
        EXPECT_NE(log.find(name), std::string::npos);
        // The first and last "[warn]" are at the same place when the second request added none.
        EXPECT_EQ(log.find("[warn]"), log.rfind("[warn]")) << "one warning per name: " << log;
    }
}
