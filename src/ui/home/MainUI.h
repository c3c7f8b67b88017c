#pragma once
// The home screen: three tabs (home, shop, settings) switched at the bottom,
// the level, the coin and dollar balances (in local currency), the start
// button, the entries to cash-out, gift redemption, the daily pots and the
// debris, two free props a day (or for a rewarded video), props bought with
// coins, the rules, the sound switches, the outward links and the share
// button. The reward-economy elements show only while the economy switch
// (QSDKManager::IsFunOpen) is on.
//
// Template contract (besides the named fields): child 0 of dollarBg and
// child 2 of goldBg show only with the economy on; shopping's children 3, 4,
// 5 and 6 are the laser, bomb, rainbow and lightning offers, each with its
// buy button on its first child (the price label on the button's child 1);
// btn_Share's first child is its
// amount text. Buttons by path: see bindButtons() in MainUI.cpp.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "sdk/bridge/BridgeTypes.h"
#include "ui/SUIBase.h"
#include "ui/ShareButton.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace hexpop {

class MainUI : public SUIBase {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    std::vector<ObjectRef> funObjs;
    ObjectRef home, shopping, setting;
    engine::Ref<engine::Text> curLevel;
    ObjectRef dollarBg, goldBg;
    std::string idleHomeImage, clickHomeImage, idleShoppingImage, clickShoppingImage, idleSettingImage,
        clickSettingImage;
    ObjectRef btnHome, btnShopping, btnSetting;
    engine::Ref<engine::Text> dollarText, goldText;
    ObjectRef tuguan;
    std::string freeIcon, adFreeIcon;
    ObjectRef freeBtn;
    ObjectRef audios, Vibration, mute;
    std::string audios1, audios2, Vibration1, Vibration2, mute1, mute2;
    int dayProIndex[2] = {0, 0};  // prop index: 0 bomb, 1 rainbow, 2 lightning, 3 laser
    engine::Ref<engine::Image> pro01, pro02;
    std::vector<std::string> proIcon;
    std::string lvIcon, huiIcon;
    std::vector<std::string> proSptires;
    ObjectRef flyImage1, flyImage2;
    std::vector<engine::Ref<engine::Button>> allProBtn;
    ObjectRef liuguang;
    ObjectRef Btn_rules, rules, rule1Img, rule2Img;
    ObjectRef shiwuduihuan;
    engine::Ref<engine::Image> currentcyImg;
    ObjectRef shareFlyDollar, liheStartPoint;
    engine::Ref<engine::Button> btn_Share;
    int shoppingFreeNum = 0;
    int cost1 = 6000, cost2 = 8000, cost3 = 8000, cost4 = 10000;
    ObjectRef flyTarget, flySpriteObj;
    float yanchi = 0;
    // The settings tab's language row: its label shows the language's own name.
    engine::Ref<engine::Text> languageName;

    // The start button below the screen (the bot and tests press it too).
    static constexpr const char* kStartButtonPath = "home/btnStart";
    // Coins every buy button is green from, whatever the prices.
    static constexpr int kBuyArtThreshold = 5000;
    // The light sweep over the free-props button.
    static constexpr float kSweepFromX = -72, kSweepToX = 70;
    static constexpr double kSweepMoveSeconds = 0.7, kSweepPeriodSeconds = 1.7;
    static constexpr float kFreeFlightSeconds = 1, kBoughtFlightSeconds = 0.5f;
    static constexpr float kBoughtFlightStartOffset = 100;  // units left of the offer

    void awake() override;
    void OnEnter() override;
    void OnExit() override;
    void onDestroy() override;

    // Balances, level-free parts and the free-props button's art.
    void Init();
    void checkWz();
    void checkTg();
    void ImageInfo();
    void checkRandowmPro();
    void checkShoppingFree();
    void checkGoldAndButton();
    // True when today's free props are still to be taken without a video.
    bool freePropsDue() const;

    // --- buttons ---
    void clickHome();
    void clickShopping();
    void clickSetting();
    void clickStartGame();
    void clickCost(int i);
    void clickProAd(int i);
    void freePro();
    void clickBox();
    void clickDebris();
    void openCashOut();
    void clickZfBtn();
    void clickRedde();
    void clickPrivacy();
    void clickTerms();
    void clickContacts();
    void clickAudios();
    void clickMute();
    void clickVibration();
    void openRules();
    void closeRules();
    void clickLanguage();

private:
    // The screen's listener of the "eid" values, known by the screen.
    AbAction funValues();
    void bindButtons();
    void tabArt(int selected);
    void showTab(int selected);
    void clickPro1();
    void addPro();
    // The two free props and the free-prop counter: the game state's alone.
    static void grantDailyProps(int first, int second);
    void flyDailyProps();
    void setToggleArt(const ObjectRef& toggle, bool on, const std::string& onArt, const std::string& offArt);
    void showLanguageName();
    void showPrices();
    void setPropButtonsEnabled(bool enabled);
    engine::Routine lightSweep();
    engine::Routine freePropFlight(ObjectRef flying, ObjectRef from, int prop, float delay);
    engine::Routine boughtPropFlight(int prop, int shopChild);
    void flyProp(engine::Object& flying, int prop, engine::Vec3 from, float seconds);

    ShareButton share_;
};

}  // namespace hexpop
