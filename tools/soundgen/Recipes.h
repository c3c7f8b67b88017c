// The catalogue of clips: one recipe per clip the game's sound player holds, named exactly as the
// player's clip fields (the praise set is girlClip0 .. girlClip4, the menu music bgm).
#pragma once

#include "Synth.h"

#include <string_view>
#include <vector>

namespace soundgen {

struct Recipe {
    std::string_view name;
    std::string_view description;
    Buffer (*render)();
    float peak;   // target peak level: balances the clips against each other
    bool loops;   // a seamless loop keeps its exact length: no tail trimming, no fade
};

const std::vector<Recipe>& recipes();

// Shapes a rendered clip for shipping: level, tail, fades.
Buffer finish(const Recipe& recipe);

}  // namespace soundgen
