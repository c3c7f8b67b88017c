/*
 * Drives the home screen: one of three tabs shows at a time, and the buttons start a level, open
 * other screens, hand out props or flip settings. OnEnter refreshes everything shown from the game
 * state and starts listening for changes of the switch that opens the money features; OnExit
 * undoes the listening. The shop pays by three routes, a free daily pair, coins or a video, and
 * each changes the prop counters at once while a flight animation runs separately. The day's pair
 * in dayProIndex is drawn by checkRandowmPro and has to be set before the shop is used.
 */
#include "ui/home/MainUI.h"

#include "audio/PAudiosManager.h"
#include "game/DailyDraws.h"
#include "game/GameClock.h"
#include "game/GameManager.h"
#include "game/ReadMapInfo.h"
#include "locale/Currency.h"
#include "locale/Localization.h"
#include "platform/core/ChildPath.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/TweenAwait.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/analytics/QebAb.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"
#include "ui/ScreenButtons.h"
#include "ui/SoundSwitches.h"
#include "ui/Toast.h"

namespace hexpop {

using engine::Object;

namespace {

engine::PlayerPrefs& homePrefs() { return engine::PlayerPrefs::instance(); }


void track(const char* name, std::optional<std::string> value = std::nullopt) {
    QSDKManager::Track513Commit(name, std::move(value));
}

void setActive(const MainUI::ObjectRef& o, bool active) {
    if (o) o->setActive(active);
}

void setSprite(Object* o, const std::string& sprite) {
    if (!o) return;
    if (auto* image = o->getComponent<engine::Image>()) image->setSprite(sprite);
}

// The prop counter of the game state by prop index (0 bomb, 1 rainbow, 2 lightning, 3 laser).
int* propCounter(GameManager& gm, int prop) {
    switch (prop) {
        case 0: return &gm.boomNumber;
        case 1: return &gm.caiqiuNumber;
        case 2: return &gm.lightningNmber;
        case 3: return &gm.laserNumber;
        default: return nullptr;
    }
}

// An index outside 0 to 3 or a missing GameManager changes nothing. The counter is raised in
// memory only; nothing is written to the preferences here.
void grantProps(int prop, int count) {
    GameManager* gm = GameManager::Instance;
    if (int* counter = gm ? propCounter(*gm, prop) : nullptr) *counter += count;
}

enum Tab { kHomeTab = 0, kShopTab = 1, kSettingTab = 2 };

// The offers of the shop tab: price field, prop, and the offer's child index.
struct Offer {
    // A pointer to the price member rather than a copy, so the price is read from the screen at
    // the time of use and follows what the template set.
    int MainUI::*price;
    int prop;
    int shopChild;
};
// The order is fixed by two users: clickCost(i) takes entry i - 1, and bindButtons pairs the
// entries with its list of button paths.
const Offer kOffers[] = {
    {&MainUI::cost1, 3, 3},  // 3 lasers
    {&MainUI::cost2, 0, 4},  // 3 bombs
    {&MainUI::cost3, 1, 5},  // 3 rainbow balls
    {&MainUI::cost4, 2, 6},  // 3 lightnings
};
// The offer of each prop index, for a video.
const int kOfferChildOfProp[4] = {4, 5, 6, 3};
constexpr int kPropsPerOffer = 3;

}  // namespace

void MainUI::awake() {
    bindButtons();
    // Bound once for the life of the screen; OnEnter and OnExit only switch the listening on and
    // off.
    share_.bind(*this, btn_Share, shareFlyDollar);
}

void MainUI::bindButtons() {
    Object& root = object();
    // Binds a template field through its parent and its own object name, so the object may sit
    // anywhere and be called anything, but it must have a parent. The name argument serves only
    // the warning about an empty field.
    auto bindField = [&](const ObjectRef& o, const char* name, std::function<void()> action) {
        if (o) onClick(*o->parent(), o->name, std::move(action));
        else engine::Log::warn(root.name + ": no " + name);
    };
    onClick(root, kStartButtonPath, [this] { clickStartGame(); });
    onClick(root, "home/btnZf", [this] { clickZfBtn(); });
    onClick(root, "home/btnDebris", [this] { clickDebris(); });
    bindField(shiwuduihuan, "shiwuduihuan", [this] { clickRedde(); });
    bindField(tuguan, "tuguan", [this] { clickBox(); });
    bindField(Btn_rules, "Btn_rules", [this] { openRules(); });
    // The switch is asked again at the time of the press, in addition to the interactable flag
    // that checkWz sets on the panel.
    bindField(dollarBg, "dollarBg", [this] { if (QSDKManager::IsFunOpen()) openCashOut(); });
    bindField(goldBg, "goldBg", [this] { if (QSDKManager::IsFunOpen()) openCashOut(); });
    bindField(freeBtn, "freeBtn", [this] { clickCost(0); });
    // Must stay in the order of kOffers. Laser is i = 0, so its buy button calls clickCost(1), as
    // 0 is the free pair, and its video button passes prop 3.
    const char* offers[] = {"laser", "bomb", "rainbow", "lightning"};
    for (int i = 0; i < 4; ++i) {
        const std::string offer = std::string("shopping/") + offers[i];
        onClick(root, offer + "/buy", [this, i] { clickCost(i + 1); });
        onClick(root, offer + "/ad", [this, prop = kOffers[i].prop] { clickProAd(prop); });
    }
    bindField(audios, "audios", [this] { clickAudios(); });
    bindField(mute, "mute", [this] { clickMute(); });
    bindField(Vibration, "Vibration", [this] { clickVibration(); });
    onClick(root, "setting/language", [this] { clickLanguage(); });
    onClick(root, "setting/privacy", [this] { clickPrivacy(); });
    onClick(root, "setting/terms", [this] { clickTerms(); });
    onClick(root, "setting/contacts", [this] { clickContacts(); });
    bindField(btnHome, "btnHome", [this] { clickHome(); });
    bindField(btnShopping, "btnShopping", [this] { clickShopping(); });
    bindField(btnSetting, "btnSetting", [this] { clickSetting(); });
    onClick(root, "rules/close", [this] { closeRules(); });
}

// checkWz runs once directly to set the present state, and the listener then covers later changes.
// Ending on showTab means the screen opens on the home tab whichever tab was left last.
void MainUI::OnEnter() {
    SUIBase::OnEnter();
    track("s_index");
    Init();
    if (curLevel && GameManager::Instance) curLevel->setText(std::to_string(GameManager::Instance->LeveL));
    checkWz();
    QebAb::AddAbListener(QebAb::kFunGroup, funValues());
    checkTg();
    ImageInfo();
    checkRandowmPro();
    showPrices();
    showLanguageName();
    showTab(kHomeTab);
    share_.listen();
}

void MainUI::OnExit() {
    stopRoutine("light sweep");
    QebAb::RemoveAbListener(QebAb::kFunGroup, funValues());
    share_.stopListening();
    SUIBase::OnExit();
}

void MainUI::onDestroy() {
    // A screen destroyed while shown leaves no listener behind.
    QebAb::RemoveAbListener(QebAb::kFunGroup, funValues());
}

// Builds a new action on every call, so adding and removing share no object, only the owner
// pointer and the group. Both have to use this function.
AbAction MainUI::funValues() {
    return AbAction(this, [this](bool) { checkWz(); });
}

// Called again after every press in the shop, so the gold text and the free button's icon follow a
// purchase or a claim.
void MainUI::Init() {
    const GameManager* gm = GameManager::Instance;
    if (dollarText) dollarText->setText(currentCurrency().changeDollarText());
    if (goldText && gm) goldText->setText(std::to_string(gm->goldNumber));
    setSprite(freeBtn.get(), freePropsDue() ? freeIcon : adFreeIcon);
}

// True when the last claim was on an earlier day and the switch is 1. A claim stores today's
// number, so the strict comparison turns this false until the day changes.
bool MainUI::freePropsDue() const {
    const GameManager* gm = GameManager::Instance;
    return gm && gm->saveDay < GameClock::today() && QSDKManager::GetAB("free_props_ad", 1) == 1;
}

// Applies the money switch to the whole screen, in both directions, so it can run again whenever
// the value changes while the screen is open.
void MainUI::checkWz() {
    const bool open = QSDKManager::IsFunOpen();
    engine::Log::info(std::string("IsFunOpen:") + (open ? "True" : "False"));
    for (const ObjectRef* panel : {&dollarBg, &goldBg})
        if (*panel)
            if (auto* button = (*panel)->getComponent<engine::Button>()) button->interactable = open;
    if (Object* badge = dollarBg ? engine::childAt(*dollarBg, {0}, "dollar panel badge") : nullptr) badge->setActive(open);
    if (Object* badge = goldBg ? engine::childAt(*goldBg, {2}, "gold panel badge") : nullptr) badge->setActive(open);
    setActive(shiwuduihuan, open);
    if (currentcyImg) currentcyImg->object().setActive(open);
    // With the switch off the share button takes the place of the hidden currency image. The
    // conditional yields a temporary reference, which binding to a const reference keeps alive to
    // the end of the function. Local positions are copied, so the two spots match only if the
    // parents' frames do.
    const ObjectRef& place = open ? liheStartPoint : ObjectRef(currentcyImg ? &currentcyImg->object() : nullptr);
    if (btn_Share && place) btn_Share->object().transform().setLocalPosition(place->transform().localPosition());
    for (const ObjectRef& o : funObjs) setActive(o, open);
}

// Only ever shows the object and never hides it, so its hidden state has to come from the
// template. With an opening level of 5, level 4 leaves it as it is and level 5 shows it.
void MainUI::checkTg() {
    const GameManager* gm = GameManager::Instance;
    if (QSDKManager::GetAB("pot_switch", 2) == 1 && gm && gm->LeveL >= QSDKManager::GetAB("pot_open_level", 5))
        setActive(tuguan, true);
}

void MainUI::setToggleArt(const ObjectRef& toggle, bool on, const std::string& onArt, const std::string& offArt) {
    setSprite(toggle.get(), on ? onArt : offArt);
}

void MainUI::ImageInfo() {
    setToggleArt(Vibration, switchIsOn(kVibrationSwitchKey), Vibration1, Vibration2);
    setToggleArt(mute, switchIsOn(kMusicSwitchKey), mute1, mute2);
    setToggleArt(audios, switchIsOn(kSoundSwitchKey), audios1, audios2);
}

// Draws the day's two props once and stores them, so reopening the screen or restarting the game
// keeps the same pair. If the clock is set back, the stored day is not below today and the old
// pair stays.
void MainUI::checkRandowmPro() {
    auto& prefs = homePrefs();
    const int today = GameClock::today();
    if (prefs.getInt("freeProFresh", 0) < today) {
        auto& random = dailyDraws();
        dayProIndex[0] = random.range(0, 4);
        // Redraws only the second prop until it differs from the first, so the pair is two
        // different kinds.
        do {
            dayProIndex[1] = random.range(0, 4);
        } while (dayProIndex[1] == dayProIndex[0]);
        prefs.setInt("proId1", dayProIndex[0]);
        prefs.setInt("proId2", dayProIndex[1]);
        // Stored after both ids: this day number is what makes the next call read them instead of
        // drawing.
        prefs.setInt("freeProFresh", today);
    } else {
        dayProIndex[0] = prefs.getInt("proId1", 0);
        dayProIndex[1] = prefs.getInt("proId2", 0);
    }
    const engine::Ref<engine::Image>* icons[2] = {&pro01, &pro02};
    for (int k = 0; k < 2; ++k) {
        const auto& icon = *icons[k];
        const size_t prop = static_cast<size_t>(dayProIndex[k]);
        // Also covers a stored id that is negative, which becomes a huge size_t and fails this
        // test.
        if (!icon || prop >= proIcon.size()) continue;
        icon->setSprite(proIcon[prop]);
        icon->setNativeSize();
    }
}

// --- tabs ---

void MainUI::tabArt(int selected) {
    setSprite(btnHome.get(), selected == kHomeTab ? clickHomeImage : idleHomeImage);
    setSprite(btnShopping.get(), selected == kShopTab ? clickShoppingImage : idleShoppingImage);
    setSprite(btnSetting.get(), selected == kSettingTab ? clickSettingImage : idleSettingImage);
}

// Each panel is compared with the same value, so one tab shows and the other two are hidden, with
// the button art to match.
void MainUI::showTab(int selected) {
    tabArt(selected);
    setActive(home, selected == kHomeTab);
    setActive(shopping, selected == kShopTab);
    setActive(setting, selected == kSettingTab);
}

void MainUI::clickHome() {
    buttonSound();
    showTab(kHomeTab);
}

void MainUI::clickSetting() {
    buttonSound();
    track("c_index", "3");
    showTab(kSettingTab);
}

void MainUI::clickShopping() {
    buttonSound();
    track("c_index", "2");
    // Stopping first keeps repeated presses of the tab from running several sweeps over the same
    // object.
    stopRoutine("light sweep");
    startRoutine("light sweep", lightSweep());
    showTab(kShopTab);
    checkShoppingFree();
    checkGoldAndButton();
    if (shopping && shopping->activeInHierarchy()) track("s_shop");
}

// Loops until it is stopped or its object is gone. Each round moves the light, puts it back at the
// start and rests for what is left of the period, so with a period of 3 s and a move of 1 s it
// would rest for 2 s. The object is checked after the move because it may have been destroyed
// meanwhile.
engine::Routine MainUI::lightSweep() {
    for (;;) {
        if (!liuguang) co_return;
        const double startedAt = object().scene().time().time;
        engine::TweenHandle move = engine::doLocalMoveX(liuguang, kSweepToX, static_cast<float>(kSweepMoveSeconds));
        move.setEase(engine::Ease::Linear);
        co_await engine::finished(move);
        if (!liuguang) co_return;
        const engine::Vec3 p = liuguang->transform().localPosition();
        liuguang->transform().setLocalPosition({kSweepFromX, p.y, p.z});
        const double rest = kSweepPeriodSeconds - (object().scene().time().time - startedAt);
        if (rest > 0) co_await engine::wait(rest);
    }
}

// shoppingFreeNum counts the free claims made since the pair was last due. Above 0 the free button
// leads to a video, and the offer is reported as shown.
void MainUI::checkShoppingFree() {
    if (freePropsDue()) shoppingFreeNum = 0;
    if (shoppingFreeNum > 0) QSDKManager::OnUIShow(RewardAdsType::ShopFree);
}

void MainUI::showPrices() {
    if (!shopping) return;
    // Child 0 of an offer is its buy button, and child 1 of that is the price text.
    for (const Offer& offer : kOffers)
        if (auto* price = engine::componentAt<engine::Text>(*shopping, {offer.shopChild, 0, 1}, "price"))
            price->setText(std::to_string(this->*offer.price));
}

void MainUI::checkGoldAndButton() {
    const GameManager* gm = GameManager::Instance;
    // One threshold picks the art for all four buttons. Whether a purchase goes through is decided
    // in clickCost against the offer's own price.
    const bool rich = gm && gm->goldNumber >= kBuyArtThreshold;
    if (!shopping) return;
    for (const Offer& offer : kOffers)
        if (Object* buy = engine::childAt(*shopping, {offer.shopChild, 0}, "buy button")) setSprite(buy, rich ? lvIcon : huiIcon);
}

// --- free and bought props ---

void MainUI::clickPro1() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    if (freePropsDue()) {
        engine::Log::info("免费领取金币");
        // The day is stored before the props are given, so freePropsDue is false from here on and
        // the next press takes the video branch.
        gm->saveDay = GameClock::today();
        homePrefs().setInt("saveDay", gm->saveDay);
        // Set before addPro, because flyDailyProps reads it as the delay of the flight: 0 starts
        // at once, 1 waits a second after the video.
        yanchi = 0;
        addPro();
        ++shoppingFreeNum;
    } else {
        engine::Log::info("看广告领取金币");
        yanchi = 1;
        // The props are the player's even when the video ends after the screen has closed.
        QSDKManager::OnAdClick(
            RewardAdsType::ShopFree,
            [self = engine::Ref<MainUI>(this), first = dayProIndex[0], second = dayProIndex[1]] {
                // The indices were copied at the press, so the grant does not need the screen;
                // only the flight does, and it is skipped when the screen is gone.
                grantDailyProps(first, second);
                if (self) self->flyDailyProps();
            },
            [] { engine::Log::info("Ad no show"); });
    }
    track("shop_free", std::to_string(gm->LeveL));
}

void MainUI::addPro() {
    grantDailyProps(dayProIndex[0], dayProIndex[1]);
    flyDailyProps();
}

// Static in effect: it uses only its arguments and the game state, so the video callback can call
// it without a live screen. The claim counter is saved at once.
void MainUI::grantDailyProps(int first, int second) {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    grantProps(first, 1);
    grantProps(second, 1);
    ++gm->clickFreePro;
    homePrefs().setInt("clickFreePro", gm->clickFreePro);
    QSDKManager::OnUIShow(RewardAdsType::ShopFree);
}

void MainUI::flyDailyProps() {
    const ObjectRef flying[2] = {flyImage1, flyImage2};
    const engine::Ref<engine::Image> icons[2] = {pro01, pro02};
    for (int k = 0; k < 2; ++k) {
        ObjectRef from = icons[k] ? ObjectRef(&icons[k]->object()) : ObjectRef();
        flyTarget = from;
        flySpriteObj = flying[k];
        startRoutine("prop flight", freePropFlight(flying[k], from, dayProIndex[k], yanchi));
    }
}

void MainUI::setPropButtonsEnabled(bool enabled) {
    for (const auto& button : allProBtn)
        if (button) button->interactable = enabled;
}

// Turns the prop buttons off, and the calling routine has to turn them on again when the flight
// time is over. Positions are in world space, since the flying image and the target may have
// different parents. An unknown prop keeps the image's previous sprite.
void MainUI::flyProp(Object& flying, int prop, engine::Vec3 from, float seconds) {
    setPropButtonsEnabled(false);
    if (prop >= 0 && static_cast<size_t>(prop) < proSptires.size()) setSprite(&flying, proSptires[static_cast<size_t>(prop)]);
    if (auto* image = flying.getComponent<engine::Image>()) image->setNativeSize();
    flying.transform().setPosition(from);
    flying.setActive(true);
    if (btnHome) engine::doMove(flying, btnHome->transform().position(), seconds).setEase(engine::Ease::Linear);
}

engine::Routine MainUI::freePropFlight(ObjectRef flying, ObjectRef from, int prop, float delay) {
    // The references are checked after this wait rather than before it, because the objects can go
    // away during the delay.
    if (delay > 0) co_await engine::wait(delay);
    if (!flying || !from) co_return;
    flyProp(*flying, prop, from->transform().position(), kFreeFlightSeconds);
    co_await engine::wait(kFreeFlightSeconds);
    PAudiosManager::play(&PAudiosManager::card_dollar);
    if (flying) flying->setActive(false);
    setPropButtonsEnabled(true);
}

engine::Routine MainUI::boughtPropFlight(int prop, int shopChild) {
    // Returning here happens before flyProp has turned the buttons off, so there is nothing to
    // turn on again.
    Object* offer = shopping ? engine::childAt(*shopping, {shopChild}, "offer") : nullptr;
    if (!flyImage1 || !offer) co_return;
    engine::Vec3 from = offer->transform().position();
    from.x -= kBoughtFlightStartOffset;
    flyProp(*flyImage1, prop, from, kBoughtFlightSeconds);
    co_await engine::wait(kBoughtFlightSeconds);
    PAudiosManager::play(&PAudiosManager::card_dollar);
    if (flyImage1) flyImage1->setActive(false);
    setPropButtonsEnabled(true);
}

// Case 0 is the free pair and 1 to 4 are the bought offers: 1 maps to kOffers[0], three lasers at
// cost1. Exactly the price is enough, so 500 coins buy an offer of 500 and leave 0. With too
// little gold only the sound plays and the display is refreshed.
void MainUI::clickCost(int i) {
    buttonSound();
    GameManager* gm = GameManager::Instance;
    if (i == 0) {
        engine::Log::info("免费道具");
        clickPro1();
    } else if (i >= 1 && i <= 4 && gm) {
        const Offer& offer = kOffers[i - 1];
        const int price = this->*offer.price;
        if (gm->goldNumber >= price) {
            startRoutine("prop flight", boughtPropFlight(offer.prop, offer.shopChild));
            gm->goldNumber -= price;
            grantProps(offer.prop, kPropsPerOffer);
            track("shop_buy", std::to_string(offer.prop));
        }
    }
    Init();
    checkGoldAndButton();
}

void MainUI::clickProAd(int i) {
    // Guards the table lookup in the callback, which has four entries.
    if (i < 0 || i > 3) return;
    QSDKManager::OnAdClick(
        RewardAdsType::ShopFree,
        [self = engine::Ref<MainUI>(this), i] {
            // The grant stands outside the check for the screen, so a video that ends after the
            // screen is destroyed still pays.
            grantProps(i, kPropsPerOffer);
            if (self) self->startRoutine("prop flight", self->boughtPropFlight(i, kOfferChildOfProp[i]));
        },
        [] { engine::Log::info("Ad no show"); });
}

// Gives one of each prop instead of the day's pair, and counts as one claim.
void MainUI::freePro() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    for (int prop = 0; prop < 4; ++prop) grantProps(prop, 1);
    ++gm->clickFreePro;
    homePrefs().setInt("clickFreePro", gm->clickFreePro);
}

// --- navigation ---

void MainUI::clickStartGame() {
    buttonSound();
    track("c_index", "0");
    GameManager* gm = GameManager::Instance;
    if (!gm || !gm->loadMap) return;
    if (gm->shortObj) gm->shortObj->setActive(true);
    // A level that cannot be built keeps the player at home with the reason,
    // rather than on an empty board with no way back.
    if (!gm->loadMap->startLevel()) {
        showToast(object().scene(), gm->loadMap->lastError, 5);
        return;
    }
    SUIManager::Instance->CloseUI(EUITYPE::MainUI);
}

void MainUI::openCashOut() {
    buttonSound();
    track("c_index", "1");
    SUIManager::Instance->OpenUI(EUITYPE::CatOut);
}

void MainUI::clickZfBtn() {
    buttonSound();
    track("c_index", "6");
    SUIManager::Instance->OpenUI(EUITYPE::CatOut);
}

void MainUI::clickRedde() {
    buttonSound();
    track("c_index", "5");
    SUIManager::Instance->OpenUI(EUITYPE::RedeemGifts);
}

void MainUI::clickBox() {
    buttonSound();
    track("c_index", "4");
    SUIManager::Instance->OpenUI(EUITYPE::Activity);
}

void MainUI::clickDebris() {
    buttonSound();
    track("c_index", "5");
    SUIManager::Instance->OpenUI(EUITYPE::Debris);
}

void MainUI::clickPrivacy() {
    buttonSound();
    track("c_option", "3");
    QSDKManager::Jump2PrivacyCenter("");
}

void MainUI::clickTerms() {
    buttonSound();
    track("c_option", "4");
    QSDKManager::Jump2TermsUse("");
}

void MainUI::clickContacts() {
    buttonSound();
    track("c_option", "5");
    QSDKManager::Jump2Email("");
}

// --- settings ---

void MainUI::clickAudios() {
    // The flip function returns the new state, which picks the art directly, so icon and stored
    // switch cannot drift apart here.
    buttonSound();
    track("c_option", "1");
    setToggleArt(audios, flipSoundSwitch(), audios1, audios2);
}

void MainUI::clickMute() {
    buttonSound();
    track("c_option", "0");
    setToggleArt(mute, flipMusicSwitch(), mute1, mute2);
}

void MainUI::clickVibration() {
    buttonSound();
    track("c_option", "2");
    setToggleArt(Vibration, flipVibrationSwitch(), Vibration1, Vibration2);
}

void MainUI::clickLanguage() {
    buttonSound();
    const auto& languages = spokenLanguages();
    auto at = std::find(languages.begin(), languages.end(), Localization::current());
    // Steps to the next language and wraps from the last to the first; a current language that is
    // not in the list also gives the first. The end test comes first so that at + 1 is never
    // formed from end. The list must not be empty.
    const int next = (at == languages.end() || at + 1 == languages.end()) ? languages.front() : *(at + 1);
    Localization::SetLanguage(next);
    showLanguageName();
}

void MainUI::showLanguageName() {
    // The namespace is spelled out because the label member languageName hides the function of the
    // same name.
    if (languageName) languageName->setText(hexpop::languageName(Localization::current()));
}

void MainUI::openRules() {
    buttonSound();
    const bool economy = QSDKManager::IsFunOpen();
    setActive(rules, true);
    // Exactly one of the two rule pictures shows, chosen by the money switch at the moment of
    // opening.
    setActive(rule1Img, economy);
    setActive(rule2Img, !economy);
}

void MainUI::closeRules() {
    buttonSound();
    setActive(rules, false);
}

}  // namespace hexpop
