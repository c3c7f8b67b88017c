// Render functions of the individual clips, grouped by kind in EffectRecipes.cpp,
// JingleRecipes.cpp and MusicRecipes.cpp. Recipes.cpp binds them to clip names.
#pragma once

#include "Synth.h"

namespace soundgen::clips {

// Effects: taps, shots, bursts, pickups, machines.
Buffer key();
Buffer launch();
Buffer ground();
Buffer clear();
Buffer switchs();
Buffer bomb();
Buffer lightning();
Buffer laser();
Buffer hammer();
Buffer sand();
Buffer air();
Buffer airGold();
Buffer warning();
Buffer open();
Buffer card();
Buffer bubblePot();
Buffer bubbleExtra();
Buffer bubbleScroll();
Buffer cardCoin();
Buffer cardDollar();
Buffer oneOpen();
Buffer penqian();
Buffer reelStop();
Buffer specialBubble();
Buffer sparkle();

// Jingles: melodic rewards and verdicts.
Buffer rainbow();
Buffer win();
Buffer defeat();
Buffer star1();
Buffer star2();
Buffer star3();
Buffer boxReward();
Buffer levelNew();
Buffer praise0();
Buffer praise1();
Buffer praise2();
Buffer praise3();
Buffer praise4();

// Loops.
Buffer reelSpin();
Buffer bgm();

}  // namespace soundgen::clips
