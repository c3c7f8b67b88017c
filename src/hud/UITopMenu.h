#pragma once
// The top bar: level, score with its progress bar and three stars, coins.
// The dollar counters, pause and cash-out buttons join with their screens.
//
// Template contract: child 1 holds the content: its child 1 the progress bar
// (child 1 the fill image, children 2–4 the star images), child 2 the level
// text, child 4's child 0 the score text, child 5 three flying stars. Child 3
// is the blocker shown during the win run. The screen has a canvas group.
#include <string>

#include "ui/SUIBase.h"

namespace hexpop {

class UITopMenu : public SUIBase {
public:
    std::string xx = "star_on";     // lit star
    std::string xxdi = "star_off";  // unlit star
    int xxIndex = 0;

    void OnEnter() override;
    void awake() override;
    // Refreshes score, progress bar and stars.
    void changeScore();
    // Resets the bar for a new level.
    void resetForLevel();
    // Writes the coin balance (GameManager.goldNumber) into the coin label.
    void showGoldNumber();

    // "12,345": one separator before the last three digits.
    static std::string scoreText(int score);

private:
    engine::Object& content() const;
    void flyStar(int k);
};

}  // namespace hexpop
