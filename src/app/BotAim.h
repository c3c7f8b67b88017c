#pragma once
// Where the bot may put the pointer, and where the game's own aiming would
// land the ball from there: the shooter's bounce trace and landing-cell
// search, asked for a pointer the player has not moved to yet.
#include <vector>

#include "platform/core/Math.h"

namespace engine { class Scene; }

namespace hexpop {

class PBallController;

// Pointer points (logical pixels, origin bottom-left) across the whole screen
// width at two heights of the aim band: the low one reaches the wide bank
// shots, the high one aims finely near straight up.
std::vector<engine::Vec2> candidatePointers();

struct Landing {
    bool found = false;  // the trace ends near a free cell
    int column = 0;
    int row = 0;
};

// Where the shooter takes its aim from this frame: the aim runs on the
// screen from the shooter's screen point to the pointer; the trace starts at
// the muzzle.
struct AimOrigin {
    engine::Vec3 shooterOnScreen;
    engine::Vec3 muzzle;
};
AimOrigin aimOrigin(engine::Scene& scene, const PBallController& shooter);

// The cell a release at `pointer` would land the launcher ball in, as the
// shooter traces it. Leaves the shooter's own aim state as it was.
Landing landingFor(PBallController& shooter, const AimOrigin& origin, engine::Vec2 pointer);

}  // namespace hexpop
