#pragma once
// The draws of the daily offers (the home screen's free props, the pots and
// their prizes) come from a stream of their own, seeded from the game's
// seed: visiting the home screen or the pots never changes what the board
// deals, so a seed that proves a level stays a proof.
namespace engine { class Random; }

namespace hexpop {

engine::Random& dailyDraws();

}  // namespace hexpop
