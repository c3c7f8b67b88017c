#pragma once
// Registers the game's component types with their template fields, one
// function per module; setupGame calls them all.
namespace hexpop {

void registerBoardComponents();    // game/: GameManager, ReadMapInfo, MyBallInfo
void registerShooterComponents();  // shooter/: PBallController, PBtnShort, ArrowRotation
void registerDisplayComponents();  // audio/: PAudiosManager, CheckCameras, ColorAdjust
void registerScreenComponents();   // ui/: SUIManager, SUIRoot, the screens
void registerHudComponents();      // hud/: the props bar, the props shop, the first-game hand
void registerLocaleComponents();   // locale/: LocalizationText

inline void registerGameComponents() {
    registerBoardComponents();
    registerShooterComponents();
    registerDisplayComponents();
    registerScreenComponents();
    registerHudComponents();
    registerLocaleComponents();
}

}  // namespace hexpop
