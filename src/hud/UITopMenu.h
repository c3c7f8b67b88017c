#pragma once
// The top bar: level, score with its progress bar and three stars, the coin
// balance, the player's dollars and the dollars won in this level, the
// gift-card counter, and the pause button. Pickup icons fly into it on its
// fly layer; the counters count up as they arrive.
//
// Template contract: child 1 holds the content: its child 1 the progress bar
// (child 1 the fill image, children 2-4 the star images), child 2 the level
// text, child 4's child 0 the score text, child 5 three flying stars. Child 2
// is the pause button, child 3 the blocker shown during the win run, child 4
// the fly layer. The screen has a canvas group. The counters are template
// fields (gold, dollar, zhudi, Debris and their labels and highlights).
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "ui/SUIBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace hexpop {

// The top-bar elements that pickup icons fly to.
enum class TopBarSlot { Coins, LevelDollars, GiftCard };

class UITopMenu : public SUIBase {
public:
    std::string xx = "star_on";     // lit star
    std::string xxdi = "star_off";  // unlit star
    int xxIndex = 0;

    // Shown only while the cash economy is on.
    std::vector<engine::Ref<engine::Object>> funObj;
    engine::Ref<engine::Text> dollarNumber;         // the player's dollars
    engine::Ref<engine::Text> goldNumber;           // coins
    engine::Ref<engine::Text> currentDollarNumber;  // dollars won in this level
    engine::Ref<engine::Text> giftCardNumber;       // gift-card value
    engine::Ref<engine::Image> goldSlider, dolladSlider, zhuSlider, debrisSlider;  // flash overlays
    engine::Ref<engine::Object> gold, dollar;  // counters with buttons; child 3 only with the cash economy
    engine::Ref<engine::Object> zhudi;         // background of the level's dollars
    engine::Ref<engine::Object> Debris;        // gift-card counter, the way to the gift redemption

    void awake() override;
    void OnEnter() override;
    void OnExit() override;
    void onDestroy() override;

    // Refreshes score, progress bar and stars.
    void changeScore();
    // Resets the bar for a new level.
    void resetForLevel();
    // Counts the coin label from startNum to num in ten steps of updateNum / 10
    // after 1.3 s, 0.01 s apart; the last step shows num exactly.
    engine::Routine ChangeNumber(double startNum, double num, double updateNum, engine::Ref<engine::Text> t);
    // Starts ChangeNumber on the coin label.
    void countCoins(int from, int to);
    // After one frame, shows the level's dollars.
    engine::Routine changeDollarNumber();
    // The level's dollars read 0 again (they were paid out).
    void deletCurrentDollar();
    // The gift-card label counts up to the gift-card balance.
    void countGiftCard();
    // Shows or hides the cash-economy features.
    void checkFunOpen();

    void clickStop();
    void clickDollar();
    void clickRedeemGifts();

    // Where pickup icons fly, and the layer they fly on.
    engine::Object* slotObject(TopBarSlot slot) const;
    engine::Object* flyLayer() const { return flyLayer_; }
    // The slot's counter pulses and its highlight flashes.
    void pulse(TopBarSlot slot);

    // "12,345": one separator before the last three digits.
    static std::string scoreText(int score);

private:
    void flyStar(int k);
    // A label counting from startNum to num in ten steps, after the icon's flight.
    static engine::Routine countUp(double startNum, double num, double updateNum, engine::Ref<engine::Text> t,
                                   int digits);
    void showCounters();
    static void pulseObject(engine::Object* counter, engine::Image* flash);

    engine::Object* content_ = nullptr;
    engine::Image* fill_ = nullptr;
    engine::Image* stars_[3] = {nullptr, nullptr, nullptr};
    engine::Object* flyingStars_[3] = {nullptr, nullptr, nullptr};
    engine::Text* level_ = nullptr;
    engine::Text* score_ = nullptr;
    engine::Object* flyLayer_ = nullptr;
    double giftShown_ = 0;
};

}  // namespace hexpop
