/*
 * Runs the pause screen and the key that opens it. OnEnter() remembers whether the player could
 * shoot, switches shooting off and pops the panel in. The toggles change the sound player, their
 * look and the stored value together. Close, restart and home share the guard leaving_, so one of
 * them wins; restart and home go on in a callback from the ad call. PauseKey opens this screen
 * during play, or closes it through the same clickClo() as the button.
 */
#include "ui/UISetting.h"

#include "audio/PAudiosManager.h"
#include "game/GameManager.h"
#include "hud/UITopMenu.h"
#include "platform/app/ExternalUrl.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/storage/PlayerPrefs.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/LevelFlow.h"
#include "ui/SUIManager.h"

namespace hexpop {

using engine::Object;

namespace {

void pressed(const char* code) {
    QSDKManager::Track513Commit("c_setting", code);
    screen::keySound();
}

// A toggle's look and its stored value (0 on, 1 off).
void showToggle(Object* toggle, bool on, const std::string& onLook, const std::string& offLook) {
    screen::setSprite(toggle, on ? onLook : offLook);
}
// Flips one switch of the sound player: its look and its stored value
// follow. Returns the new state.
bool flipSwitch(bool& on, Object* toggle, const std::string& onLook, const std::string& offLook, const char* key) {
    on = !on;
    showToggle(toggle, on, onLook, offLook);
    screen::prefs().setInt(key, on ? 0 : 1);
    return on;
}
}  // namespace

void UISetting::resolve() {
    bg_ = need({0}, "dimming background");
    panel_ = need({1}, "panel");
    soundToggle_ = need({1, 0}, "sound toggle");
    vibrationToggle_ = need({1, 1}, "vibration toggle");
    restartBtn_ = need({1, 2}, "restart button");
    homeBtn_ = need({1, 3}, "home button");
    closeBtn_ = need({1, 4}, "close button");
    contactBtn_ = need({1, 5}, "contact button");
    musicToggle_ = need({1, 6}, "music toggle");
}

void UISetting::OnEnter() {
    GameManager& gm = *GameManager::Instance;
    screen::onClick(soundToggle_, [this] { clickAudios(); });
    screen::onClick(vibrationToggle_, [this] { clickVibration(); });
    screen::onClick(restartBtn_, [this] { clickRest(); });
    screen::onClick(homeBtn_, [this] { clickHome(); });
    screen::onClick(closeBtn_, [this] { clickClo(); });
    screen::onClick(contactBtn_, [this] { clickContacts(); });
    screen::onClick(musicToggle_, [this] { clickMute(); });

    // A non-null settingObjRest also tells UIWin::OnEnter() that this screen is up and has to be
    // closed. OnExit() clears it.
    gm.settingObjRest = restartBtn_;
    QSDKManager::OnUIShow(FullAdsType::PausRest);
    QSDKManager::OnUIShow(FullAdsType::PausHome);
    // The flag has to be read before it is cleared; the other way round, wasShort_ would be false
    // each time and clickClo() could not give shooting back.
    wasShort_ = gm.isShort;
    gm.isShort = false;
    screen::setAlpha(bg_, 0);
    screen::fade(bg_, 1, 0.2f);
    // The panel starts from nothing in x and y, with z kept at 1, and grows to full size in the
    // same 0.2 seconds as the background fades in.
    panel_->transform().setLocalScale({0, 0, 1});
    screen::scale(panel_, 1, 0.2f, engine::Ease::OutBack);
    ImageInfo();
    SUIBase::OnEnter();
}

void UISetting::ImageInfo() {
    // A missing key reads as 0, so a first start shows the toggles as on. Just the value 1 means
    // off.
    showToggle(vibrationToggle_, screen::prefs().getInt("settingVibration", 0) != 1, Vibration1, Vibration2);
    showToggle(musicToggle_, screen::prefs().getInt("settingMute", 0) != 1, mute1, mute2);
    showToggle(soundToggle_, screen::prefs().getInt("settingAudios", 0) != 1, audios1, audios2);
}

void UISetting::clickMute() {
    pressed("0");
    PAudiosManager* audio = PAudiosManager::Instance;
    if (!audio) return;
    // isMute is true while the music plays, in spite of its name, which is why the audio source
    // gets the opposite value. clickAudios() does the same with the flag named sound.
    const bool on = flipSwitch(audio->isMute, musicToggle_, mute1, mute2, "settingMute");
    if (audio->audioManage) audio->audioManage->mute = !on;
}

void UISetting::clickAudios() {
    pressed("1");
    PAudiosManager* audio = PAudiosManager::Instance;
    if (!audio) return;
    const bool on = flipSwitch(audio->sound, soundToggle_, audios1, audios2, "settingAudios");
    if (audio->soundManage) audio->soundManage->mute = !on;
}

void UISetting::clickVibration() {
    pressed("2");
    // Vibration has no audio source to mute, so the flag, the look and the stored value are the
    // whole change. Without a sound player the press is tracked but nothing flips.
    if (PAudiosManager* audio = PAudiosManager::Instance)
        flipSwitch(audio->vibration, vibrationToggle_, Vibration1, Vibration2, "settingVibration");
}

void UISetting::clickContacts() {
    pressed("3");
    QSDKManager::Jump2Email(supportEmail);
    // The address is a setting: encoded, it can only ever be a mail address.
    engine::openExternalUrl("mailto:" + engine::percentEncode(supportEmail, "@+"));
}

void UISetting::clickRest() {
    if (!leaving_.take()) return;
    // The ad callback may run after this screen is gone, so it holds a Ref and tests it, not a
    // bare pointer.
    engine::Ref<UISetting> self(this);
    QSDKManager::OnAdClick(FullAdsType::PausRest, [self] {
        if (self) self->Restart();
    });
    QSDKManager::Track513Commit("c_setting", "4");
}

// Clears what the abandoned try had earned before startCurrentLevel() begins the new one. The
// dollars are set to 0 before the top bar is told to drop its display, and the pause screen closes
// last.
void UISetting::Restart() {
    GameManager& gm = *GameManager::Instance;
    gm.clickRest = true;
    gm.currentDollarNumber = 0;
    if (UITopMenu* top = topBar()) top->deletCurrentDollar();
    retryCleanUp();
    gm.currentGoldNumber = 0;
    gm.currentDollarNumber = 0;
    startCurrentLevel();
    SUIManager::Instance->CloseUI(EUITYPE::UISetting);
}

void UISetting::clickHome() {
    if (!leaving_.take()) return;
    screen::keySound();
    // The level's dollars are given up at the press, before the ad call, not in adHome().
    GameManager::Instance->currentDollarNumber = 0;
    engine::Ref<UISetting> self(this);
    QSDKManager::OnAdClick(FullAdsType::PausHome, [self] {
        if (self) self->adHome();
    });
    QSDKManager::Track513Commit("c_setting", "5");
}

void UISetting::adHome() { goHome(EUITYPE::UISetting); }

void UISetting::clickClo() {
    if (!leaving_.take()) return;
    pressed("6");
    screen::fade(bg_, 0, 0.2f);
    // Shooting comes back and the screen closes after the shrink has finished, so the panel is out
    // of the way by then.
    screen::scale(panel_, {0, 0, 1}, 0.2f, engine::Ease::Linear).onComplete([self = engine::Ref<UISetting>(this)] {
        if (!self) return;
        // Back to shooting only if the player could shoot before (or the
        // launcher got ready meanwhile): a ball still in flight gives the
        // turn back itself when it has landed.
        GameManager& g = *GameManager::Instance;
        g.isShort = self->wasShort_ || g.isShort;
        SUIManager::Instance->CloseUI(EUITYPE::UISetting);
    });
}

void UISetting::OnExit() {
    // After clickClo() these tweens find the screen already shrunk; they matter for the other ways
    // out, such as restart and home, which start no closing tween themselves.
    screen::fade(bg_, 0, 0.2f);
    screen::scale(panel_, {0, 0, 1}, 0.2f, engine::Ease::Linear);
    if (GameManager::Instance) GameManager::Instance->settingObjRest = nullptr;
    SUIBase::OnExit();
}

void PauseKey::update() {
    if (!object().scene().input().keyDown("escape")) return;
    SUIManager* ui = SUIManager::Instance;
    GameManager* gm = GameManager::Instance;
    if (!ui || !gm) return;
    // While the pause screen exists, Esc means close. A second Esc during the closing tween is
    // harmless, as leaving_ has been taken.
    if (auto* open = dynamic_cast<UISetting*>(ui->find(EUITYPE::UISetting))) {
        open->clickClo();
        return;
    }
    // Only a level in play pauses: its top bar is up and no screen of its end
    // (or the home screen, or the props shop) is.
    const auto shown = [ui](EUITYPE type) {
        // A screen can exist without being visible, so finding it is not enough; it must be in the
        // visible list too.
        SUIBase* s = ui->find(type);
        return s && ui->UIHadInVisibleList(s);
    };
    // The top bar makes it true and a single other visible screen turns it false for good: with
    // the top bar and UIWin both up, the first round ends in false and the rest keep it.
    bool inLevel = shown(EUITYPE::UITopMenu);
    for (EUITYPE other : {EUITYPE::UIWin, EUITYPE::InadequateSteps, EUITYPE::GameFailure, EUITYPE::DollarDouble,
                          EUITYPE::OpenBox, EUITYPE::UIFiveStar, EUITYPE::Mask, EUITYPE::MainUI, EUITYPE::Loding,
                          EUITYPE::UIShoppingProType})
        inLevel = inLevel && !shown(other);
    if (inLevel && !gm->openWin) ui->OpenUI(EUITYPE::UISetting);
}

}  // namespace hexpop
