#pragma once
// The level-won screen: fireworks and the win sound, the panel pops in, the
// stars earned fly into their slots one after the other, the level's coins
// count into the player's gold, the level's dollars show, and the box
// progress bar fills. The next button advances the level and hands over to
// the dollar doubling (when dollars were collected) or the next level.
//
// Template contract (children by index):
//   0 dimming background (Image)
//   1 main panel: 0 glow behind the stars, 1 level label, 2 box progress
//     (0 fill Image whose child 0 is the first division mark, 1 the closed
//     box button, 2 the opened box), 3 fireworks anchor, 4 dollar label,
//     5 next button, 6 stars group (0-2 target slots, 3-5 the stars; a star's
//     children: 0 and 1 shown when it lands, 2 its flying look)
//   2 gold panel: 0 coin icon, 1 gold label, 2 gain label
//   3 sparks (children burst out at the pop-in), 4 replay button, 5 title,
//   6 the hint over a full box
// The screen carries a CanvasGroup.
#include "platform/core/Ref.h"
#include "ui/SUIBase.h"
#include "ui/ScreenKit.h"

namespace engine {
class CanvasGroup;
class Image;
class Object;
}  // namespace engine

namespace hexpop {

class UIWin : public SUIBase {
public:
    engine::Ref<engine::Object> nextBtn;
    engine::Ref<engine::Object> g1;  // the fireworks effect, back to the pool on exit
    engine::Ref<engine::Object> kdc;  // first division mark of the box bar
    int width = 227;                  // the box bar's length, to space the marks

    void OnEnter() override;
    void OnExit() override;

    // Wins that fill the box bar for the level just won.
    int checkOpenBox() const;
    void checkBoxJd();
    void changeGoldText();
    void clickNextLeveL();
    void clickWin();
    void ClosWin();
    void checkOpenFiveStar();
    void clickBx();
    void clickRes();

    // Set once the level's coins have been added to the gold.
    bool goldCredited() const { return goldPaid_.taken(); }

protected:
    void resolve() override;

private:
    engine::Routine starSequence();
    engine::Routine goldCountUp(int start, int target, int amount);
    void creditGold();
    void burstSparks();
    engine::Object* fireworksPoint();
    engine::Object* star(int k) const;  // k = 0..2

    engine::Object* bg_ = nullptr;
    engine::Object* panel_ = nullptr;
    engine::Object* glow_ = nullptr;
    engine::Object* levelLabel_ = nullptr;
    engine::Object* progress_ = nullptr;
    engine::Image* fill_ = nullptr;
    engine::Object* boxButton_ = nullptr;
    engine::Object* fireworks_ = nullptr;
    engine::Object* dollarLabel_ = nullptr;
    engine::Object* stars_ = nullptr;
    engine::Object* goldLabel_ = nullptr;
    engine::Object* gainLabel_ = nullptr;
    engine::Object* sparks_ = nullptr;
    engine::Object* replayBtn_ = nullptr;
    engine::Object* boxHint_ = nullptr;
    engine::CanvasGroup* group_ = nullptr;

    screen::Once leaving_;   // the level advances once
    screen::Once goldPaid_;  // the level's coins are added once
    screen::Once boxTaken_;  // a full bar opens one box
};

}  // namespace hexpop
