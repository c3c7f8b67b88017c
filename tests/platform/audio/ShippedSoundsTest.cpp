// Every clip the game's sound player names ships in assets/sounds and reads as
// a sound of a sensible length.
#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/core/Scene.h"

using namespace engine;

TEST(ShippedSounds, EveryClipOfTheSoundPlayerLoads) {
    // Bounds in seconds, both inclusive. They are wide enough for a sound to be replaced by a
    // similar one, yet a file cut short or swapped for a much longer one falls outside: "key" must
    // stay between 0.03 and 0.3 s.
    struct Case {
        const char* clip;
        double shortest, longest;
    };
    // This list is kept by hand; a clip added to the game is checked only once it has a row here.
    const Case effects[] = {
        {"key", 0.03, 0.3},        {"launch", 0.1, 1},       {"ground", 0.2, 2},     {"clear", 0.1, 1},
        {"switchs", 0.1, 1},       {"bomb", 0.5, 3},         {"rainbow", 0.3, 3},    {"lightning", 0.3, 3},
        {"laser", 0.2, 2},         {"hammer", 0.2, 2},       {"sand", 0.2, 2},       {"air", 0.05, 1},
        {"airGold", 0.2, 2},       {"warning", 0.2, 2},      {"win", 1, 5},          {"defeat", 1, 5},
        {"open", 0.2, 3},          {"card", 0.1, 1},         {"start01", 0.3, 3},    {"start02", 0.3, 3},
        {"start03", 0.3, 3},       {"bubble_pot", 0.3, 3},   {"bubble_extra", 0.1, 2}, {"bubble_scroll", 0.2, 2},
        {"sta", 0.3, 3},           {"card_coin", 0.2, 2},    {"card_dollar", 0.3, 3}, {"oneOpen", 0.2, 2},
        {"penqian", 0.5, 3},       {"bxhq", 0.5, 3},         {"Bg_fb", 1, 10},       {"Bg_fbStop", 0.3, 3},
        {"Level_New", 0.5, 3},     {"specialBubble", 0.3, 3}, {"girlClip0", 0.3, 3}, {"girlClip1", 0.3, 3},
        {"girlClip2", 0.3, 3},     {"girlClip3", 0.3, 3},    {"girlClip4", 0.3, 3},  {"bgm", 8, 30},
    };
    Scene scene;
    // No folder is set, so clips come from the audio system's default one, and no device is
    // opened.
    Audio& audio = scene.system<Audio>();
    for (const Case& c : effects) {
        SCOPED_TRACE(c.clip);
        const AudioClip clip = audio.clip(c.clip);
        // A clip that fails to load ends the test here, whereas a length out of bounds is noted
        // and the loop goes on.
        ASSERT_TRUE(clip);
        EXPECT_GE(clip.length(), c.shortest);
        EXPECT_LE(clip.length(), c.longest);
    }
}
