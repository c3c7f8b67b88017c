#pragma once
// A check that no change to the screen layer goes unseen. A canvas whose
// objects wrote nothing it draws is not walked: the draws it recorded last
// are recorded again. With the check on, such a canvas is walked and recorded
// anyway and the two compared; a difference is a change that marked nothing,
// which a player would see as a stale picture. It is logged as an error
// naming the canvas and counted, and a run that counted one ends with a
// failure. On when HEXPOP_CHECK_REDRAW=1 is set (the tests set it).
namespace engine {

bool redrawCheckOn();
// For tests: the check on or off whatever the environment says.
void setRedrawCheck(bool on);
// Changes the check found that marked nothing, since the start.
int missedRedraws();
void noteMissedRedraw();
// For tests that make one on purpose: counting starts again from none.
void forgetMissedRedraws();

}  // namespace engine
