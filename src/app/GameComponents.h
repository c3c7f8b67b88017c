#pragma once
// Registers the game's component types with their template fields, one
// function per module; setupGame calls them all.
namespace hexpop {

void registerBoardComponents();    // game/: GameManager, ReadMapInfo, MyBallInfo, PSaveMyGameInfo
void registerShooterComponents();  // shooter/: PBallController, PBtnShort, ArrowRotation
void registerDisplayComponents();  // audio/: PAudiosManager, PAudioManager, CheckCameras, ColorAdjust
void registerScreenComponents();   // ui/: SUIManager, SUIRoot, the screens
void registerHudComponents();      // hud/: the props bar, the props shop, the first-game hand
void registerLocaleComponents();   // locale/: LocalizationText, the currency pictures
void registerSdkComponents();      // sdk/: QClient, Loom
void registerEconomyComponents();  // game/: GoldAndDollarRandomUtil, Exchange
void registerHomeComponents();     // ui/home/: MainUI, CatOut, RedeemGifts, PActivity

inline void registerGameComponents() {
    registerBoardComponents();
    registerShooterComponents();
    registerDisplayComponents();
    registerScreenComponents();
    registerHudComponents();
    registerLocaleComponents();
    registerSdkComponents();
    registerEconomyComponents();
    registerHomeComponents();
}

}  // namespace hexpop
