#pragma once
// The loading screen, first of every launch: fills its bar, makes the local
// currency when it is full, asks for consent to the privacy and terms pages
// on the first launch, and on closing opens the home screen.
//
// Template contract: child 2 holds the bar; child 0 of child 0 of child 2 is
// the bar's fill image, child 1 of child 2 the runner.
#include "platform/core/Ref.h"
#include "ui/SUIBase.h"

namespace engine {
class Image;
class Object;
class Scene;
}  // namespace engine

namespace hexpop {

class Loding : public SUIBase {
public:
    engine::Ref<engine::Object> start_, end_;  // the runner's start and end markers
    engine::Ref<engine::Object> firstGame;     // consent elements: child 0, child 1 (its child 0 is the confirmation mark)
    float speed = 5;
    engine::Ref<engine::Object> chuangkou;  // the consent window
    engine::Ref<engine::Object> gou;        // the consent tick

    void OnEnter() override;
    void OnExit() override;
    void start() override;

    void checkFirstGame();
    void checkLogo();
    void clickTongyi();
    void clickPrivacy();
    void clickTerms();
    void clickYes();
    void clickNo();

    // What closing the loading screen does for the game: the first-launch
    // marks, the home screen, the reward-numbers switch and the SDK's entry.
    // Also run when the loading screen's template is missing.
    static void enterGame(engine::Scene& scene);

private:
    void barFull();
    void bindButtons();
    void resolveWidgets();

    engine::Ref<engine::Image> fill_;       // child 0 of child 0 of child 2
    engine::Ref<engine::Object> runner_;    // child 1 of child 2
    engine::Ref<engine::Object> notice_;    // firstGame's child 0
    engine::Ref<engine::Object> accepted_;  // firstGame's child 1
    engine::Ref<engine::Object> acceptedMark_;  // its child 0
};

}  // namespace hexpop
