/*
 * Polls the M key each frame and, on a press, switches all sound, refreshes whichever settings
 * screens exist, and shows a note in the player's language.
 */
#include "ui/SoundKey.h"

#include "locale/Localization.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "ui/SUIManager.h"
#include "ui/SoundSwitches.h"
#include "ui/Toast.h"
#include "ui/UISetting.h"
#include "ui/home/MainUI.h"

namespace hexpop {

namespace {
constexpr const char* kObjectName = "SoundKey";

// The open settings screens show the switches as they now are.
void refreshToggles() {
    SUIManager* ui = SUIManager::Instance;
    if (!ui) return;
    if (auto* home = dynamic_cast<MainUI*>(ui->find(EUITYPE::MainUI))) home->ImageInfo();
    if (auto* pause = dynamic_cast<UISetting*>(ui->find(EUITYPE::UISetting))) pause->ImageInfo();
}
}  // namespace

void SoundKey::update() {
    if (!object().scene().input().keyDown("m")) return;
    // One source still on counts as on: with music off and effects on, the first press silences
    // everything and the second turns both on, music included.
    const bool on = !anySoundOn();
    setAllSound(on);
    refreshToggles();
    showToast(object().scene(), Localization::GetValue(on ? "sound_all_on" : "sound_all_off"), 1.5f);
}

void installSoundKey(engine::Scene& scene) {
    // The object's name is the mark that the key is already installed, so repeated calls add
    // nothing.
    if (scene.find(kObjectName)) return;
    scene.createObject(kObjectName).addComponent<SoundKey>();
}

}  // namespace hexpop
