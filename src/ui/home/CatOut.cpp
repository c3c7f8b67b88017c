/*
 * Fills the cash-out page from the game state and answers its buttons. OnEnter reports the visit
 * and calls showInfo, which turns the player's holdings into five bars and the goal labels; the
 * tip and album buttons then build their texts from the same goal constants. The counts now_shaizi
 * and now_baoshi are set in showInfo and read again when an album opens, so showInfo has to run
 * first. While the page is open GameManager::isShort is false, and OnExit sets it back. Missing
 * template parts are skipped.
 */
#include "ui/home/CatOut.h"

#include "game/Exchange.h"
#include "game/GameManager.h"
#include "locale/Currency.h"
#include "locale/CurrencyImages.h"
#include "locale/Localization.h"
#include "locale/NumberFormat.h"
#include "platform/core/ChildPath.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"
#include "ui/ScreenButtons.h"
#include "ui/home/FadingTip.h"

namespace hexpop {

using engine::Object;

namespace {


void setLabel(Object* o, const std::string& text) {
    if (!o) return;
    if (auto* label = o->getComponent<engine::Text>()) label->setText(text);
}

void setLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

// The value goes to the image as computed, with no clamping here: 3,600,000 coins against a
// maximum of 3,000,000 pass on 1.2.
void setFill(Object* o, float fill) {
    if (!o) return;
    if (auto* image = o->getComponent<engine::Image>()) image->setFillAmount(fill);
}

// Null until a GameManager exists or while it has no exchange; callers then show nothing as held
// instead of failing.
const Exchange* ledger() {
    const GameManager* gm = GameManager::Instance;
    return gm ? gm->exChange : nullptr;
}

// Counts the kinds with at least one piece, not the pieces: {3, 0, 1} gives 2. The array size is a
// template parameter so that dice and gems can share it.
template <size_t N>
int kindsHeld(const std::array<int, N>& counts) {
    int held = 0;
    for (int count : counts) held += count >= 1 ? 1 : 0;
    return held;
}

// Goals in dollars of the threshold labels.
constexpr float kCashGoal = 300, kDiceGoal = 1000, kGemGoal = 1500;
// The gift-card tip names this fixed number, in no currency.
constexpr const char* kGiftCardGoal = "1000";

}  // namespace

void CatOut::awake() { bindButtons(); }

// Paths are relative to the screen's root object and have to match the template's object names.
// The 0, 1 and 2 passed to clickGoldAndDollar choose the tip text there.
void CatOut::bindButtons() {
    Object& root = object();
    onClick(root, "sheet/back", [this] { clickBack(); });
    onClick(root, "sheet/help", [this] { clickHelp(); });
    onClick(root, "sheet/record", [this] { clickJilu(); });
    onClick(root, "sheet/contacts", [this] { clickContacts(); });
    onClick(root, "sheet/jinbi/cashOut", [this] { clickGoldAndDollar(0); });
    onClick(root, "sheet/dollar/cashOut", [this] { clickGoldAndDollar(1); });
    onClick(root, "sheet/amazon/cashOut", [this] { clickGoldAndDollar(2); });
    onClick(root, "sheet/shaizi/open", [this] { clickShaiziBtn(); });
    onClick(root, "sheet/baoshi/open", [this] { clickBaoshi(); });
    onClick(root, "tips", [this] { ClosTips(); });
    onClick(root, "shaiziParent/panel/back", [this] { clickBackShaizi(); });
    onClick(root, "baoshiParent/panel/back", [this] { clickBackBaoshi(); });
    onClick(root, "tanchuang/panel/close", [this] { closeHelp(); });
    onClick(root, "jilu/panel/back", [this] { clickJiluBack(); });
    // The index is captured by value, so each icon's listener keeps its own i after the loop ends.
    for (size_t i = 0; i < IconSmall.size(); ++i)
        if (IconSmall[i])
            if (auto* button = IconSmall[i]->object().getComponent<engine::Button>())
                button->onClick.addListener([this, i] { clickSmallBtn(static_cast<int>(i)); });
}

// The visit is tracked with the current level, or 0 when there is no GameManager. isShort is
// cleared here and has to be paired with OnExit, which sets it to true whatever it was before.
void CatOut::OnEnter() {
    const GameManager* gm = GameManager::Instance;
    QSDKManager::Track513Commit("s_redeem", std::to_string(gm ? gm->LeveL : 0));
    showInfo();
    if (GameManager::Instance) GameManager::Instance->isShort = false;
    SUIBase::OnEnter();
}

void CatOut::OnExit() {
    if (GameManager::Instance) GameManager::Instance->isShort = true;
    SUIBase::OnExit();
}

// Converts a dollar goal to a whole amount in the player's currency, without the symbol; callers
// that want the symbol put it in front.
long long CatOut::wholeLocal(float dollars) const { return currentCurrency().changeGoldToDollarLong(dollars); }

// Child 1 of the panel is the bar, with the fill at {1, 0} and the amount at {1, 1}. A changed
// child order in the template breaks these paths without any compile error.
void CatOut::setBar(const ObjectRef& panel, float fill, const std::string& amount) {
    if (!panel) return;
    setFill(engine::childAt(*panel, {1, 0}, "bar fill"), fill);
    setLabel(engine::childAt(*panel, {1, 1}, "bar amount"), amount);
}

void CatOut::showInfo() {
    const GameManager* gm = GameManager::Instance;
    const Currency& currency = currentCurrency();
    if (const Exchange* pieces = ledger()) {
        now_shaizi += kindsHeld(pieces->sumShaizi);
        now_baoshi += kindsHeld(pieces->sumBaoshi);
    }

    // Without a GameManager the amounts stay 0, so the bars show empty rather than keeping the
    // template's sample values.
    const float goldNumber = gm ? static_cast<float>(gm->goldNumber) : 0;
    const float dollarNumber = gm ? gm->dollarNumber : 0;
    const float amazonNumber = gm ? gm->amazonNumber : 0;
    setBar(jinbi, goldNumber / maxGold, formatNumber(goldNumber, "0.###"));
    // The fill compares dollars with dollars while the text is in local currency, so the rate does
    // not move the bar: 150 of 300 fills 0.5 at any exchange rate.
    setBar(dollar, dollarNumber / maxDollar, currency.changeDollarText());
    // The goal is the rate times 300, so a rate of 7 gives 2100 behind the slash.
    if (dollar) setLabel(engine::childAt(*dollar, {1, 2}, "dollar goal"), "/" + plainNumber(currency.exchangeRate * kCashGoal));
    setBar(amazon, amazonNumber / maxAmazon, formatNumber(amazonNumber, "0.###"));
    // The maximum is a float, which keeps this from being an integer division: 9 of 18 fills 0.5.
    setBar(shaizi, now_shaizi / maxShaizi, std::to_string(now_shaizi));
    setBar(baoshi, now_baoshi / maxBaoshi, std::to_string(now_baoshi));

    const std::string cashGoal = currency.symbol + std::to_string(wholeLocal(kCashGoal));
    const std::string diceGoal = currency.symbol + std::to_string(wholeLocal(kDiceGoal));
    setLabel(text1, cashGoal);
    setLabel(text2, cashGoal);
    setLabel(text3, diceGoal);
    setLabel(text4, diceGoal);
    setLabel(text5, currency.symbol + std::to_string(wholeLocal(kGemGoal)));
}

// The tracked number is not i: coins (0) report "2", dollars (1) report "0" and gift cards (2)
// report "1". Keep the two numberings apart when adding a case.
void CatOut::clickGoldAndDollar(int i) {
    buttonSound();
    if (!tips) return;
    Object* tipText = engine::childAt(*tips, {1}, "tip text");
    // No symbol is added here, unlike in showInfo; only the bare number goes into the localized
    // sentence.
    const std::string cashGoal = std::to_string(wholeLocal(kCashGoal));
    switch (i) {
        case 1:
            QSDKManager::Track513Commit("c_cashout", "0", "1");
            setLabel(tipText, textWith("提现界面-提示1", cashGoal));
            break;
        case 2:
            QSDKManager::Track513Commit("c_cashout", "1", "1");
            setLabel(tipText, textWith("提现界面-提示2", kGiftCardGoal));
            break;
        case 0:
            QSDKManager::Track513Commit("c_cashout", "2", "1");
            setLabel(tipText, textWith("提现界面-提示3", cashGoal));
            break;
        default: break;
    }
    // The text is set before the tip is shown, and a second press while it is still fading starts
    // it again at full opacity.
    showFadingTip(*this, *tips);
}

void CatOut::ClosTips() {
    buttonSound();
    if (tips) hideFadingTip(*this, *tips);
}

void CatOut::clickBack() {
    buttonSound();
    SUIManager::Instance->CloseUI(EUITYPE::CatOut);
}

// Shared by the dice and gem albums; the caller's Album says which objects, sprites and totals to
// use. A slot index is also the index into both sprite lists and into held.
void CatOut::showAlbum(const Album& album, const std::vector<int>& held) {
    if (!album.parent) return;
    album.parent->setActive(true);
    if (album.text && album.text->parent() && album.text->parent()->parent())
        setLabel(engine::childAt(*album.text->parent()->parent(), {2}, "album explanation"), album.explanation);
    if (album.content) {
        for (int slot = 0; slot < album.content->childCount(); ++slot) {
            auto* piece = engine::componentAt<engine::Image>(*album.content, {slot, 0}, "album piece");
            const size_t index = static_cast<size_t>(slot);
            // Slots beyond either sprite list keep their template look, so a template may hold
            // more slots than there are pieces.
            if (!piece || index >= album.icons->size() || index >= album.silhouettes->size()) continue;
            // A held list that is too short, or empty when there is no ledger, counts as not owned
            // and shows the silhouette.
            const bool owned = index < held.size() && held[index] >= 1;
            piece->setSprite(owned ? (*album.icons)[index] : (*album.silhouettes)[index]);
            piece->setColor(owned ? engine::Color::white() : jianyingColor);
            // Has to follow setSprite, because the size is taken from the sprite just assigned.
            piece->setNativeSize();
        }
    }
    setLabel(album.text.get(), std::to_string(album.count) + "/" + std::to_string(album.kinds));
    // album.max is a float, so the division keeps its fraction: 6 of 24 fills 0.25.
    setFill(album.jdt.get(), album.count / album.max);
}

void CatOut::clickShaiziBtn() {
    buttonSound();
    QSDKManager::Track513Commit("c_cashout", "3", "1");
    const std::string goal = currentCurrency().symbol + std::to_string(wholeLocal(kDiceGoal));
    const Exchange* pieces = ledger();
    // The Album holds pointers to this screen's sprite lists and is used only during the call, so
    // nothing outlives the lists.
    showAlbum({shaiziParent, shaiziContent, shaiziJdt, shaiziText, &shaiziIcon, &shaiziJianying,
               textWith("提现界面-兑换提示1", goal), now_shaizi, maxShaizi, Exchange::kDiceKinds},
              pieces ? std::vector<int>(pieces->sumShaizi.begin(), pieces->sumShaizi.end()) : std::vector<int>());
}

void CatOut::clickBackShaizi() {
    buttonSound();
    if (shaiziParent) shaiziParent->setActive(false);
}

void CatOut::clickBaoshi() {
    buttonSound();
    QSDKManager::Track513Commit("c_cashout", "4", "1");
    const std::string goal = currentCurrency().symbol + std::to_string(wholeLocal(kGemGoal));
    const Exchange* pieces = ledger();
    showAlbum({baoshiParent, baoshiContent, baoshiJdt, baoshiText, &baoshiIcon, &baoshiJianying,
               textWith("提现界面-兑换提示2", goal), now_baoshi, maxBaoshi, Exchange::kGemKinds},
              pieces ? std::vector<int>(pieces->sumBaoshi.begin(), pieces->sumBaoshi.end()) : std::vector<int>());
    engine::Log::debug(currentCurrency().symbol + "    symbol");
}

void CatOut::clickBackBaoshi() {
    buttonSound();
    if (baoshiParent) baoshiParent->setActive(false);
}

void CatOut::clickHelp() {
    buttonSound();
    QSDKManager::Track513Commit("s_instructions");
    if (tanchuang) tanchuang->setActive(true);
}

void CatOut::closeHelp() {
    buttonSound();
    if (tanchuang) tanchuang->setActive(false);
}

void CatOut::clickContacts() {
    buttonSound();
    QSDKManager::Track513Commit("s_enter_mail");
    QSDKManager::Jump2Email(supportEmail);
}

void CatOut::clickJilu() {
    buttonSound();
    QSDKManager::Track513Commit("s_redeem_record");
    if (jilu) jilu->setActive(true);
}

void CatOut::clickJiluBack() {
    buttonSound();
    if (jilu) jilu->setActive(false);
}

// Hands the pressed icon's index to every small icon, so they all change together.
void CatOut::clickSmallBtn(int i) {
    for (const auto& icon : IconSmall)
        if (icon)
            if (auto* small = icon->object().getComponent<CurrencySmallIcon>()) small->changeImage(i);
}

}  // namespace hexpop
