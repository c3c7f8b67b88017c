// Sources in a silent run: what plays, for how long, and what stops it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "SoundFolder.h"

using namespace engine;

namespace {

// Sixty ticks make a second, so the 0.5 s "tick" lasts 30 frames and the 2 s "tune" 120.
constexpr double kStep = 1.0 / 60;

// Never opens a device, so sounds age by the scene's ticks alone and the tests control time
// exactly. The folder carries the test's name to keep tests apart, and the sounds folder is set
// before the first clip is looked up in it.
class SilentSource : public ::testing::Test {
protected:
    SilentSource() : folder("source-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        folder.writeTone("tick", 0.5);
        folder.writeTone("tune", 2.0);
        audio.setSoundsDir(folder.path());
        source.clip = audio.clip("tune");
    }

    void run(int frames) {
        for (int i = 0; i < frames; ++i) scene.tick(kStep);
    }
    // Names in the order they were started. The record outlives the sounds, so clips that have
    // ended or been stopped are still listed.
    std::vector<std::string> playedClips() const {
        std::vector<std::string> names;
        for (const Audio::Play& play : audio.recentPlays()) names.push_back(play.clip);
        return names;
    }

    audiotest::SoundFolder folder;
    Scene scene;
    Audio& audio = scene.system<Audio>();
    Object& speaker = scene.createObject("Speaker");
    AudioSource& source = speaker.addComponent<AudioSource>();
};

}  // namespace

TEST_F(SilentSource, SoundsForTheClipLengthOfUnscaledTime) {
    struct Case {
        const char* name;
        bool loop;
        float timeScale;
        int frames;
        bool playing;
    };
    // The clip is 120 frames long; 110 and 130 stay clear of the exact end, where rounding of the
    // summed steps could decide. With a time scale of 0 it still ends, and 600 frames take the
    // loop through five passes.
    const Case cases[] = {
        {"before its end", false, 1, 110, true},
        {"after its end", false, 1, 130, false},
        {"game time stopped", false, 0, 130, false},
        {"looping", true, 1, 600, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene.time().timeScale = c.timeScale;
        source.loop = c.loop;
        source.play();
        run(c.frames);
        EXPECT_EQ(source.isPlaying(), c.playing);
        // The cases share one source and scene, so a sound still going must not run on into the
        // next case.
        source.stop();
    }
}

TEST_F(SilentSource, PlayRestartsTheClipAndStopEndsOneShotsToo) {
    source.play();
    run(90);
    source.play();  // 1.5 s in: starts over rather than adding a second voice
    run(90);
    // Without the restart the clip would have ended 2 s after the first play, and 3 s have passed
    // by now.
    EXPECT_TRUE(source.isPlaying()) << "the restarted clip has 0.5 s to go";
    EXPECT_EQ(audio.voiceCount(), 1u);

    source.playOneShot(audio.clip("tick"));
    source.playOneShot(audio.clip("tick"), 0.5f);
    EXPECT_EQ(audio.voiceCount(), 3u) << "one-shots overlap the clip";
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(audio.voiceCount(), 0u);
    // The restart is recorded as a play of its own, though it added no voice.
    EXPECT_EQ(playedClips(), (std::vector<std::string>{"tune", "tune", "tick", "tick"}));
}

TEST_F(SilentSource, OneShotsKeepTheSourcePlayingUntilTheLastEnds) {
    source.playOneShot(audio.clip("tick"));
    // 20 frames are a third of a second. After 40 frames the first one-shot is past its 0.5 s
    // while the second is 0.33 s in; after 60 the second is over too.
    run(20);
    source.playOneShot(audio.clip("tick"));
    run(20);  // the first has ended, the second has not
    EXPECT_TRUE(source.isPlaying());
    run(20);
    EXPECT_FALSE(source.isPlaying());

    const Audio::Play& last = audio.recentPlays().back();
    EXPECT_EQ(last.clip, "tick");
    EXPECT_EQ(last.source, "Speaker");
    EXPECT_TRUE(last.oneShot);
}

TEST_F(SilentSource, NothingPlaysWithoutAClip) {
    source.clip = AudioClip();
    source.play();
    // An unknown name gives an empty clip, which is neither played nor recorded.
    source.playOneShot(audio.clip("no-such-clip"));
    EXPECT_FALSE(source.isPlaying());
    EXPECT_TRUE(audio.recentPlays().empty());
}

TEST_F(SilentSource, GlobalPauseHoldsEverySoundIncludingNewOnes) {
    source.play();
    run(60);
    audio.setPaused(true);
    source.playOneShot(audio.clip("tick"));
    // Ten seconds, far beyond either clip's length, so both would be over if the pause let time
    // count.
    run(600);
    EXPECT_TRUE(source.isPlaying()) << "a paused sound still counts as playing";
    EXPECT_EQ(audio.voiceCount(), 2u);

    audio.setPaused(false);
    // The one-shot started during the pause has its whole 0.5 s left, and 40 frames are 0.67 s.
    // The clip had played 1 s before the pause, so it is at 1.67 s of 2 now and ends within the
    // next 40.
    run(40);
    EXPECT_EQ(audio.voiceCount(), 1u) << "the one-shot ends 0.5 s after the resume";
    run(40);
    EXPECT_FALSE(source.isPlaying()) << "the clip ends 1 s after the resume";
}

TEST_F(SilentSource, DisablingStopsAndPlayOnAwakeStartsOnEveryEnable) {
    Object& music = scene.createObject("Music");
    // Made inactive before the source is added, so that clip, loop and playOnAwake are all set by
    // the time it is first enabled.
    music.setActive(false);
    auto& bgm = music.addComponent<AudioSource>();
    bgm.clip = audio.clip("tune");
    bgm.loop = true;
    bgm.playOnAwake = true;
    bgm.play();
    bgm.playOneShot(audio.clip("tick"));
    EXPECT_FALSE(bgm.isPlaying()) << "an inactive source stays silent";

    music.setActive(true);
    EXPECT_TRUE(bgm.isPlaying());
    music.setActive(false);
    EXPECT_FALSE(bgm.isPlaying());
    EXPECT_EQ(audio.voiceCount(), 0u);
    music.setActive(true);
    EXPECT_TRUE(bgm.isPlaying());

    source.play();
    scene.destroy(speaker);
    scene.flushDestroyed();
    // Only the speaker's voice may go: the music belongs to another object and plays on.
    EXPECT_EQ(audio.voiceCount(), 1u) << "a destroyed source leaves only the music";
}

TEST_F(SilentSource, TheRecordKeepsTheLatestPlays) {
    // Even plays are "tune" and odd ones "tick". With the latest 32 kept, the oldest is play 40 -
    // 32 = 8, a "tune", and the newest is play 39, a "tick".
    for (int i = 0; i < 40; ++i) source.playOneShot(audio.clip(i % 2 ? "tick" : "tune"));
    ASSERT_EQ(audio.recentPlays().size(), Audio::kRecentPlays);
    EXPECT_EQ(audio.recentPlays().front().clip, "tune") << "play 8 of 40 is the oldest kept";
    EXPECT_EQ(audio.recentPlays().back().clip, "tick");
}
