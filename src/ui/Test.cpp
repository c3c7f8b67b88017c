/*
 * Adds typed amounts straight to the balances in GameManager, draws a box prize on demand and
 * toggles a mask. resolve() binds the input fields and the mask, then OnEnter() connects the
 * buttons before it hands on to the base. A field is parsed at the moment of the click, so nothing
 * is kept between clicks and a negative number lowers the balance.
 */
#include "ui/Test.h"

#include <cstdlib>
#include <string>

#include "game/GameManager.h"
#include "game/GoldAndDollarRandomUtil.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/InputField.h"
#include "ui/LevelFlow.h"
#include "ui/SUIManager.h"
#include "ui/ScreenKit.h"

namespace hexpop {

namespace {
// The number typed in a field; 0 (logged) for anything that is not one.
double typedAmount(const engine::InputField* field) {
    const std::string text = field ? field->text() : std::string();
    char* end = nullptr;
    // strtod stops at the first character it can't use, so the text counts as a number only if it
    // was read to its end: "12a" stops at the "a" and gives 0, while "1e3" gives 1000. Empty text
    // needs its own test, since there the end is reached at once.
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size()) {
        engine::Log::warn("Test: '" + text + "' is no amount");
        return 0;
    }
    return value;
}
}  // namespace

void Test::resolve() {
    goldInput_ = need<engine::InputField>({0}, "gold input");
    dollarInput_ = need<engine::InputField>({1}, "dollar input");
    amazonInput_ = need<engine::InputField>({2}, "gift-card input");
    mask_ = need({9}, "mask element");
}

void Test::OnEnter() {
    using engine::Object;
    Object& root = object();
    screen::onClick(engine::childAt(root, {3}, "add gold"), [this] { addGold(); });
    screen::onClick(engine::childAt(root, {4}, "add dollars"), [this] { addDollar(); });
    screen::onClick(engine::childAt(root, {5}, "add gift-card points"), [this] { addAmazon(); });
    screen::onClick(engine::childAt(root, {6}, "add props"), [this] { addPro(); });
    screen::onClick(engine::childAt(root, {7}, "show the mask"), [this] { showMask(); });
    screen::onClick(engine::childAt(root, {8}, "hide the mask"), [this] { dontShowMask(); });
    screen::onClick(engine::childAt(root, {10}, "close"), [] { SUIManager::Instance->CloseUI(EUITYPE::Test); });
    SUIBase::OnEnter();
}

void Test::addGold() {
    // The cast drops the fraction: 12.7 adds 12 coins. The dollar and gift-card balances keep
    // theirs.
    GameManager::Instance->goldNumber += static_cast<int>(typedAmount(goldInput_));
}

void Test::addDollar() {
    GameManager::Instance->dollarNumber += static_cast<float>(typedAmount(dollarInput_));
}

void Test::addAmazon() { GameManager::Instance->amazonNumber += static_cast<float>(typedAmount(amazonInput_)); }

void Test::addPro() {
    GameManager& gm = *GameManager::Instance;
    // The prize is drawn by obtainBox(); its return value is just logged here, not added to a
    // balance.
    if (gm.my_Dollar) engine::Log::info("Test: box prize " + std::to_string(gm.my_Dollar->obtainBox()));
}

void Test::showMask() { screen::show(mask_, true); }
void Test::dontShowMask() { screen::show(mask_, false); }

}  // namespace hexpop
