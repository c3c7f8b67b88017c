#include "app/BotAim.h"

#include "platform/core/Input.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "shooter/PBallController.h"

namespace hexpop {

using engine::Vec2;
using engine::Vec3;

namespace {
// Both heights lie well inside the band (0.3 to 0.8 of the screen height,
// 0.25 on tall phones), so a rounding never takes the pointer out of it.
constexpr float kLowAimHeight = 0.34f;
constexpr float kHighAimHeight = 0.76f;
constexpr float kPointerStep = 3.f;  // pixels between two candidates
}  // namespace

std::vector<Vec2> candidatePointers() {
    std::vector<Vec2> points;
    for (float height : {kHighAimHeight, kLowAimHeight})
        for (float x = 0; x <= engine::Input::kScreenWidth; x += kPointerStep)
            points.push_back({x, height * engine::Input::kScreenHeight});
    return points;
}

AimOrigin aimOrigin(engine::Scene& scene, const PBallController& shooter) {
    const engine::Camera* camera = engine::Camera::main(scene);
    const Vec3 shooterAt = shooter.transform().position();
    return {camera ? camera->worldToScreenPoint(shooterAt) : shooterAt,
            shooter.shortTop ? shooter.shortTop->transform().position() : shooterAt};
}

Landing landingFor(PBallController& shooter, const AimOrigin& origin, Vec2 pointer) {
    const Vec3 direction =
        Vec3(pointer.x - origin.shooterOnScreen.x, pointer.y - origin.shooterOnScreen.y, 0).normalized();
    Landing landing;
    const std::vector<Vec3> trace =
        shooter.GetRenderPoints(origin.muzzle, direction, shooter.maxDistance, shooter.maxReflectTimes);
    if (trace.empty()) return landing;  // a trace that meets nothing fires nothing
    const int keptX = shooter.x, keptY = shooter.y;
    shooter.NearPoint(trace.back());
    landing = {shooter.nearPointFound(), shooter.x, shooter.y};
    shooter.x = keptX;
    shooter.y = keptY;
    return landing;
}

}  // namespace hexpop
