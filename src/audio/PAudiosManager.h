#pragma once
// The sound player on the GameManager object: every sound effect of the game
// goes through one effects source by clip field name; the music source is the
// one the settings screen mutes. It also gives the short buzz of a pickup.
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"

namespace hexpop {

class PAudiosManager : public engine::Component {
public:
    static PAudiosManager* Instance;
    static constexpr int kVibrationMs = 25;

    engine::Ref<engine::AudioSource> audioManage;  // music
    engine::Ref<engine::AudioSource> soundManage;  // effects
    bool isMute = true;  // music on
    bool sound = true;
    bool vibration = true;

    // Clip names (files assets/sounds/<name>.wav), set in the scene.
    std::string key = "key", launch = "launch", ground = "ground", clear = "clear", switchs = "switchs",
                bomb = "bomb", rainbow = "rainbow", lightning = "lightning", laser = "laser", hammer = "hammer",
                sand = "sand", air = "air", airGold = "airGold", warning = "warning", win = "win",
                defeat = "defeat", open = "open", card = "card", start01 = "start01", start02 = "start02",
                start03 = "start03", bubble_pot = "bubble_pot", bubble_extra = "bubble_extra",
                bubble_scroll = "bubble_scroll", sta = "sta", card_coin = "card_coin", card_dollar = "card_dollar",
                oneOpen = "oneOpen", penqian = "penqian", bxhq = "bxhq", Bg_fb = "Bg_fb", Bg_fbStop = "Bg_fbStop",
                Level_New = "Level_New", specialBubble = "specialBubble";
    std::vector<std::string> girlClip;

    // Times each clip was played since the scene started (the state dump shows them).
    std::map<std::string, int> playCounts;
    int vibrations = 0;

    // Plays clip once on the effects source, over what is playing, if sound is on.
    void PlaySound(const std::string& clip);
    void StopSound();
    // A 25 ms buzz, if vibration is on.
    void PlayVibration();
    void changeIsSound() { sound = !sound; }
    void changeVibration() { vibration = !vibration; }

    // Plays a clip field of the scene's sound player, if there is one.
    static void play(std::string PAudiosManager::*clip);

    void awake() override;
    void start() override;
    void onDestroy() override;
};

}  // namespace hexpop
