#pragma once
// The daily pots: nine pots and a row of five prize pictures. In each cycle
// one pot holds one of the prizes, two hold a random prop and six are empty.
// Opening the first pot of a cycle starts a six-hour countdown (kept by the
// game state); when it ends the pots close again. The five prizes are drawn
// once per calendar day, a prize found stays lit for the day, and one of the
// five can never be found. A rewarded video takes three hours off a running
// countdown.
//
// Everything goes by the game's wall clock (GameClock). A clock set back
// never shows a negative countdown and never draws the day's prizes twice:
// prizes are drawn only when the date moves past the day of the last draw.
//
// Template contract: each pot (child i of boxParent) has its closed pot
// button on child 0, a second closed-state layer on child 1, the content
// picture on child 2 and the opened mark on child 3; targetParent holds the
// five prize pictures; tips has its background on child 0 and its text on
// child 1. Buttons by path: "sheet/back", "sheet/help", "sheet/ad",
// "sheet/prizes" (the notice), "tips", "instruction/panel/close".
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "ui/SUIBase.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace hexpop {

class PActivity : public SUIBase {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    static constexpr int kPots = 9;
    static constexpr int kPrizes = 5;
    static constexpr int kPrizeIds = 10;
    static constexpr int kAdvertCutSeconds = 3 * 3600;
    static constexpr float kFoundAlpha = 1, kHiddenAlpha = 0.2f;
    static constexpr float kFoundFadeSeconds = 0.5f;

    std::vector<int> myBoxList = {0, 0, 0};         // [0] the prize pot, [1] and [2] the prop pots
    std::vector<int> my_jiangpin = {0, 0, 0, 0, 0}; // today's prize ids (1-10) in display order
    std::vector<int> all_jiangpin;
    int noObtain = 0;
    int my_Obtatin = 0;
    int pro1 = 0, pro2 = 0;
    int theDay = 0;
    int downDay = 86400;
    bool targetRefresh = false;
    std::vector<std::string> m_sprite;  // prize pictures by id - 1
    std::vector<std::string> proInfo;   // prop pictures: 0 bomb, 1 lightning, 2 rainbow, 3 laser
    std::string posui;                  // an empty pot
    ObjectRef boxParent, m_boxParent, targetParent;
    engine::Ref<engine::Text> countTimeText, day;
    ObjectRef tips, instruction;

    void awake() override;
    void OnEnter() override;
    void OnExit() override;
    void update() override;

    void InitInfo();
    void RefreshTarget();
    void randowmBox();
    void addClickBtn();
    void clickBox(int i);
    void randowmTarget();
    void randowmPro1();
    void randowmPro2();
    void nullBox(int i);
    void refresh();
    void adClick();
    void sc();
    void saveBoxInfo();

    void clickDollar();
    void closeDollar();
    void clickHelp();
    void closeHelp();
    void clickShuaXin();
    void clickBack();

private:
    engine::Object* pot(int i) const;
    void showClosed(int i);
    void showOpened(int i, const std::string& content);
    void randowmPro(int slot, int& pro, const char* key);
    void showPrizes();
    void newDay();
    engine::Routine dayLabel();
};

}  // namespace hexpop
