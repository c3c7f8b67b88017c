#pragma once
// The props bar under the play field: bomb, rainbow, lightning, laser and
// hammer with their counts, the bomb's power ring, the cash and share
// buttons, and the guide that introduces each prop on its unlock level.
//
// Choosing a prop sets the two launcher balls aside and loads the prop ball
// (the hammer arms a strike instead); choosing it again takes it back. The
// stock is spent only once the prop has been used. A prop with none left
// opens the props shop. A full power ring pays for a bomb before the stock.
//
// Template contract (child indexes of the screen, which has its own shade
// image for the guides):
//   1    the props container: buttons "1" … "5" (bomb … hammer), then "Mask".
//        A button's child 0 is its selected frame (for the bomb, child 0/0 the
//        power ring and 0/1 its glow), child 2 the empty badge, child 3 the
//        count (bubble and text), child 4 the badge of the unlock level; the
//        hammer's child 5 plays the strike. The chosen button is moved last,
//        over the Mask, and is found again by its name.
//   2    the cash button;  3  one lock overlay per prop (child 1 its level label);
//   4    one guide per prop: child 0 the intro (its child 0 the card), child 1
//        the info panel (its child 1 the tap target over the prop's button);
//   5    the layer the power icons fly in;  6  the share button (child 0 its label);
//   7    the dollar icons that fly into the share button after a share's reward.
#include <array>
#include <optional>
#include <string>

#include "hud/PropTable.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "ui/SUIBase.h"
#include "ui/ShareButton.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
}  // namespace engine

namespace hexpop {

class MyMenu : public SUIBase {
public:
    // The children of a prop button.
    static constexpr int kSelectedChild = 0, kEmptyBadgeChild = 2, kCountChild = 3, kUnlockBadgeChild = 4;

    bool isClickMenu = false;          // a prop is chosen (or the hammer armed)
    bool isBoom = false;               // the bomb is chosen
    bool showPow2 = true;              // the full-power glow may start its next pulse
    engine::Ref<engine::Image> boomPw;  // the power ring: its fill is the bomb power (0 … 1)
    engine::Ref<engine::Object> zf;     // the cash button
    engine::Ref<engine::Button> btn_Share;
    engine::Ref<engine::Object> shareFlyDollar;

    // The props bar of the running game, or nullptr.
    static MyMenu* find();

    void awake() override;
    void onDestroy() override;
    void OnEnter() override;
    void OnExit() override;
    void update() override;

    // --- the level ---
    // A level is being laid out: the power ring empties, a prop still chosen
    // is taken back, a guide still up goes, and the bar ignores taps until Init.
    void levelStarting();
    // The launcher has slid into place: counts, unlocks, gifts and guides.
    void Init();
    void ProInitialize(int level, int i);
    // Shows prop i's count, or the empty badge when none is left.
    void changeProNum(int i);
    // Shows prop i's count after the shop added to it.
    void showCount(int i);
    // What prop i's button shows of its stock: the count, "empty" for the
    // empty badge, "" for neither (a full power ring pays the next bomb).
    std::string stockLabel(int i) const;

    // --- choosing ---
    void clickBoom() { clickProp(0); }
    void clickCaiqiu() { clickProp(1); }
    void clickLigthning() { clickProp(2); }
    void clickLaser() { clickProp(3); }
    void clickHammer() { clickProp(kHammerProp); }
    // Chooses prop n (1 bomb … 5 hammer), or takes it back when it is the one
    // chosen; a prop with none left opens the shop. Ignored while a ball
    // flies, a burst or the win run plays, or a screen is up. For the keys.
    void pickProp(int n);
    // Takes back whatever is chosen, whenever it is asked (the restart, the
    // failure screen); nothing is spent.
    void cancelSelection();
    // The prop chosen: 1 … 5, or 0 for none.
    int selectedProp() const { return isClickMenu ? selected_ + 1 : 0; }
    // After a prop shot or a hammer strike was resolved: spends it and puts
    // the bar back (the launcher side follows in the shot code).
    void changeChild();

    // --- the bomb's power ---
    float power() const;
    bool powerFull() const { return power() >= 1; }
    engine::Object* flyLayer() const { return fly_.get(); }
    engine::Object* bombButton() const { return button(0); }
    // Hides the bomb's count and empty badge (a full ring pays), or shows the
    // count when bombs are left.
    void showPowerReady(bool full);

    // --- the guide of an unlock level ---
    void showProInfo(int i);
    void CloShowProInfo(int i);
    engine::Routine ClosProInfo(int i);
    // Where a player should tap while a guide waits for it (screen pixels,
    // origin bottom-left), or nothing when no guide is up.
    std::optional<engine::Vec2> guideTapPoint() const;

    // --- the cash button ---
    void clickZfBtn();

private:
    void clickProp(int i);
    void select(int i);
    void cancelLook();
    void restoreButtonLook();
    void enableUnlockedButtons();
    void startGuide(int i);
    void shadeWholeScreen();
    void refreshCashButton();
    // "Level 3" on each lock, in the player's language.
    void writeLockLabels();
    engine::Routine pulseGlow();
    // The child `index` of `parent`, or nullptr (also for no parent).
    static engine::Object* childOf(engine::Object* parent, int index);
    engine::Object* button(int i) const { return buttons_[static_cast<size_t>(i)].get(); }
    engine::Button* buttonControl(int i) const;
    engine::Text* countText(int i) const;

    engine::Ref<engine::Object> mask_, fly_, glow_;
    engine::Ref<engine::Image> shade_;
    std::array<engine::Ref<engine::Object>, kPropCount> buttons_, locks_, guides_;
    int selected_ = -1;
    int guiding_ = -1;  // the prop whose guide is up
    bool ready_ = false;  // Init ran for this level
    int languageListener_ = -1;
    ShareButton share_;
};

}  // namespace hexpop
