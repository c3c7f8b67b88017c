#pragma once
// A check that no change to the picture goes unseen. A screen-layer canvas
// whose objects wrote nothing it draws is not walked, and a world renderer
// nothing marked is not drawn: the draws they recorded last are recorded
// again (see UiTree, KeptWorld). With the check on, they are drawn afresh
// anyway and the two compared; a difference is a change that marked nothing,
// which a player would see as a stale picture. It is logged as an error
// naming the canvas or the renderer's object and counted here, and a run
// that counted one ends with a failure. On when HEXPOP_CHECK_REDRAW=1 is set
// (the tests set it).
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
