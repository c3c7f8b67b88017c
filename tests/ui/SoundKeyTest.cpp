// M over the pause screen: all sound goes off and the screen's toggles show
// it at once; M again brings it back.
#include <gtest/gtest.h>

#include <string>

#include "audio/PAudiosManager.h"
#include "hud/PropsGame.h"
#include "platform/core/ChildPath.h"
#include "platform/core/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "ui/SUIManager.h"
#include "ui/SoundKey.h"

namespace hexpop::testing {
namespace sound_key_test {

// Pauses a level with Esc and presses M twice, checking after each press the audio switches, the
// stored setting and the sprites of the toggles. A key is held for one frame and released, then
// the game runs 0.3 seconds so that the effects can settle before the checks.
void pressKey(PropsGame& play, const std::string& key) {
    engine::Input& input = play.game().scene().input();
    input.pressKey(key);
    play.game().frame();
    input.releaseKey(key);
    play.game().run(0.3);
}

// Gives an empty string when the child or its Image is missing, so the comparison fails instead of
// the test crashing.
std::string look(SUIBase& screen, std::initializer_list<int> path) {
    engine::Object* toggle = engine::childAt(screen.object(), path, "toggle");
    auto* image = toggle ? toggle->getComponent<engine::Image>() : nullptr;
    return image ? image->sprite() : "";
}

TEST(SoundKey, MOverThePauseScreenTurnsAllSoundOffAndItsTogglesShowIt) {
    PropsGame play({10, {row("TTTTTRRTTTR")}, 10, {}});
    installSoundKey(play.game().scene());
    ASSERT_TRUE(play.startLevel());
    pressKey(play, "escape");
    SUIBase* pause = SUIManager::Instance->find(EUITYPE::UISetting);
    ASSERT_NE(pause, nullptr) << "Esc paused";
    PAudiosManager& audio = *PAudiosManager::Instance;
    // Sound is on at the start, so the first press must give false.
    for (const bool on : {false, true}) {
        pressKey(play, "m");
        EXPECT_EQ(audio.sound, on);
        EXPECT_EQ(audio.isMute, on) << "the music's switch (true is on)";
        // The stored value is the reverse of the switches: 1 means muted. The default of -1 makes
        // a key that was not written fail in both rounds.
        EXPECT_EQ(engine::PlayerPrefs::instance().getInt("settingMute", -1), on ? 0 : 1);
        EXPECT_EQ(look(*pause, {1, 0}), on ? "toggle_on" : "toggle_off") << "sound toggle";
        EXPECT_EQ(look(*pause, {1, 6}), on ? "toggle_on" : "toggle_off") << "music toggle";
        EXPECT_EQ(look(*pause, {1, 1}), "toggle_on") << "vibration is not sound";
    }
}

}  // namespace sound_key_test
}  // namespace hexpop::testing
