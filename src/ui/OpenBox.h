#pragma once
// The treasure box, opened from the win screen when its box bar is full. The
// box shakes open ("animation1-11", then idles in "animation1-daiji") and
// three prize cards are drawn: dollars, reward gold, gift-card points, or
// another prize (a die, a gem, a gift item, or three of one prop). The cards
// fly out, then the prizes fly to their counters. The box can be opened once
// more (free the first time ever, then for a rewarded advert); closing goes
// on to the next level through the win screen.
//
// Template contract: 0 dimming background; 1 main panel: 0 the animated box
// (a ClipAnimator), 1 the closed box shown before it, 2-4 the three prize
// cards (child 0 the icon, child 1 the amount), 5-7 the flight groups of the
// three slots (child 0 one icon, child 1 five small icons), 8 close button,
// 9 again button (child 0 its look), 10 give-up button; 2 dollar display
// (0 label, 1 flash); 3 gold display (0 label, 1 flash); 4 prize target
// (child 0 flash).
#include <array>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "ui/SUIBase.h"
#include "ui/ScreenKit.h"

namespace engine {
class ClipAnimator;
class Object;
}  // namespace engine

namespace hexpop {

class OpenBox : public SUIBase {
public:
    enum Kind { Dollars = 0, Gold = 1, GiftCard = 2, Other = 3 };

    int clickAdNumber = 0;     // extra openings taken, ever
    int clickAdBtnNumber = 0;  // extra openings in this screen
    std::string noAdIcon = "button_green", adIcon = "button_blue";
    // Prize kind weights (dollars, gold, gift-card points, other) by dollar-balance bracket.
    std::vector<int> weightBox[9];
    // Amounts and their weights: dollars by dollar-balance bracket, gold by
    // gold-balance bracket, gift-card points by gift-card bracket.
    std::vector<float> dollarNumber[9];
    std::vector<int> weightDollar[9];
    std::vector<int> goldNumber[7];
    std::vector<int> weightGold[7];
    std::vector<int> amazon[4];
    std::vector<int> weightAmazon[4];
    // Prize icons: 0 dollars, 1 gold, 2 gift card, 3 + die id, 21 + gem id,
    // 45 + gift item id, 57 bomb, 58 laser, 59 lightning, 60 rainbow ball.
    std::vector<std::string> my_Icon;
    int amazonOpenNumber = 0;

    // Per slot: the prize kind (Other prizes: 3 and up, see selectPro), the
    // dollar and gold amounts, the icon.
    std::array<int, 3> selectCaseIndex{}, iconIndex{};
    std::array<float, 3> sumDollar{};
    std::array<int, 3> sumGold{};

    OpenBox();
    void OnEnter() override;
    void OnExit() override;
    void restObj();
    void clickAd();
    void clickAdClose();
    void clickClo();
    bool checkOpenFiveStar() const;
    void selectPro(int slot);
    float randowmDollar() const;
    int randowmGold() const;
    int randowmAmazon() const;
    void randowmOther(int slot);
    // The prize kind weights for the balance, with the caps applied.
    std::vector<int> checkAmazonAndGold(std::vector<int> weights) const;

protected:
    void resolve() override;

private:
    engine::Routine drawPrizes();
    engine::Routine flight();
    engine::Routine buttonTimer();
    void showCard(int slot, int icon, const std::string& label);
    engine::Object* targetFor(int slot) const;
    engine::Object* propSlot(int index) const;

    engine::Object* bg_ = nullptr;
    engine::Object* panel_ = nullptr;
    engine::ClipAnimator* skeleton_ = nullptr;
    engine::Object* closedBox_ = nullptr;
    std::array<engine::Object*, 3> cards_{};
    std::array<engine::Object*, 3> flights_{};
    engine::Object* btnClos_ = nullptr;
    engine::Object* btnAd_ = nullptr;
    engine::Object* giveUp_ = nullptr;
    engine::Object* dollarDisplay_ = nullptr;
    engine::Object* goldDisplay_ = nullptr;
    engine::Object* prizeTarget_ = nullptr;
    engine::Vec3 startPoint_{};
    std::array<engine::Vec3, 3> restPoint_{};
    std::array<std::array<engine::Vec3, 5>, 3> fiveFlyPoint_{};
    screen::Once again_;    // the extra opening is taken once
    screen::Once closing_;  // the box is left once
};

}  // namespace hexpop
