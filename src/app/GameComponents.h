#pragma once
// Registers the game's component types with their template fields, one
// function per module; setupGame calls them all.
namespace hexpop {

void registerBoardComponents();    // game/: GameManager, ReadMapInfo, MyBallInfo, PSaveMyGameInfo
void registerShooterComponents();  // shooter/: PBallController, PBtnShort, ArrowRotation
void registerDisplayComponents();  // audio/: PAudiosManager, PAudioManager, CheckCameras, ColorAdjust
void registerScreenComponents();   // ui/: SUIManager, SUIRoot, the screens
void registerLocaleComponents();   // locale/: LocalizationText
void registerSdkComponents();      // sdk/: QClient, Loom
void registerEconomyComponents();  // game/: GoldAndDollarRandomUtil, Exchange

inline void registerGameComponents() {
    registerBoardComponents();
    registerShooterComponents();
    registerDisplayComponents();
    registerScreenComponents();
    registerLocaleComponents();
    registerSdkComponents();
    registerEconomyComponents();
}

}  // namespace hexpop
