// Aiming: the bounce trace, the two aim lines in the launcher ball's colour,
// the aim particle, the dots along the trace, the landing cell and its
// marker, and the preview of the group the shot would burst.
#include <array>
#include <cmath>

#include "game/MyBallInfo.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiTweens.h"
#include "shooter/PBallController.h"
#include "shooter/ShotSupport.h"

namespace hexpop {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

// The aim trace sees the board balls (layer 8) and the walls (layer 10).
constexpr engine::LayerMask kTraceMask = engine::layerMask({8, 10});
// NearPoint only takes cells nearer than this.
constexpr float kNearPointReach = 100;

// What each colour's aim looks like, by the launcher ball's object name.
struct AimColour {
    const char* ballName;
    engine::Ref<engine::Material> PBallController::*line;
    engine::Color particle;
};
constexpr engine::Color rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1}; }
const std::array<AimColour, 5> kAimColours{{
    {GameManager::RED_Ball, &PBallController::redLine, rgb(192, 8, 25)},
    {GameManager::YELLOW_Ball, &PBallController::yellowLine, rgb(200, 187, 10)},
    {GameManager::GREEN_Ball, &PBallController::greenLine, rgb(0, 209, 31)},
    {GameManager::BULL_Ball, &PBallController::blueLine, rgb(0, 241, 255)},
    {GameManager::ZI_Ball, &PBallController::ziLine, rgb(251, 84, 244)},
}};

// The colour's place in kAimColours (also the dot's child index), or -1.
int aimColourIndex(const BallRef& ball) {
    if (!ball) return -1;
    for (size_t k = 0; k < kAimColours.size(); ++k)
        if (ball->name == kAimColours[k].ballName) return static_cast<int>(k);
    return -1;
}

void showAt(const engine::Ref<Object>& marker, Vec3 at) {
    if (!marker) return;
    marker->setActive(true);
    marker->transform().setPosition(at);
}

void hide(const engine::Ref<Object>& object) {
    if (object) object->setActive(false);
}

}  // namespace

void PBallController::aimFrame() {
    GameManager& gm = *GameManager::Instance;
    aiming_ = true;
    fadeTopBar(0);
    GetMaterial();
    const int launched = kindOf(gm.ballNumber[0]);
    if (launched == kind::Laser) {
        laserPreview();
        return;
    }
    drawAimAlong(screenAimDirection());
    DesDian();
    CreateDian();

    const Vec3 landing = NearPoint(_renderPoints.back());
    if (launched == kind::Bomb) {
        showAt(boomPotint, landing);
    } else if (launched == kind::Lightning) {
        showAt(ligthningPoint, landing);
    } else {
        showAt(nearPotint, landing);
        auto* marker = nearPotint ? nearPotint->getComponent<MyBallInfo>() : nullptr;
        const ReadMapInfo* map = gm.loadMap;
        if (marker && map && x < map->curX && y < map->curY && map->m_ball[x][y])
            marker->record->ballPostion = map->m_ball[x][y]->ballPostion;
        if (launched == kind::Rainbow && (x != preX || y != preY)) caiqiuEliminateBall();
    }
    if (x != preX || y != preY) eliminateBall();
}

void PBallController::idleFrame() {
    GameManager& gm = *GameManager::Instance;
    aiming_ = false;
    fadeTopBar(1);
    DesGameChild();
    // A rainbow preview marks even a single ball, so anything past the marker
    // may carry a mark.
    if (gm.m_listB.size() > 1) unmarkFrom(gm.m_listB, 1);
    unmarkFrom(hitObj, 0);
    clearAim();
}

void PBallController::clearAim() {
    clearSearchLists(*GameManager::Instance);
    hide(nearPotint);
    hide(boomPotint);
    hide(ligthningPoint);
    setLineWidths(false);  // the points stay: the flight follows them
    if (isShexianliziShow) hide(shexianlizi);
}

// The top bar makes room for the aim. A fade starts only when the wanted
// alpha changes, not again every frame.
void PBallController::fadeTopBar(float alpha) {
    GameManager& gm = *GameManager::Instance;
    if (!gm.topMenuUi) return;
    // Every frame asks for the alpha it already has: no search for the group then.
    if (alpha == topBarAlphaTarget_ && fadedTopBar_ && &fadedTopBar_->object() == gm.topMenuUi.get()) return;
    auto* group = gm.topMenuUi->getComponent<engine::CanvasGroup>();
    if (!group) group = &gm.topMenuUi->addComponent<engine::CanvasGroup>();
    if (group == fadedTopBar_.get() && alpha == topBarAlphaTarget_) return;
    fadedTopBar_ = group;
    topBarAlphaTarget_ = alpha;
    engine::doFade(*group, alpha, 0.2f).setEase(engine::Ease::Linear);
}

void PBallController::setLineWidths(bool shown) {
    if (_lineRender) _lineRender->setWidth(shown ? 0.4f : 0, shown ? 0.3f : 0);
    if (_lineRender2) _lineRender2->setWidth(shown ? 0.1f : 0, shown ? 0.05f : 0);
}

// The aim is taken on the screen: from the shooter's screen point to the aim point.
Vec3 PBallController::screenAimDirection() {
    const Vec2 shooter = shooterOnScreen();
    return Vec3(aimPoint_.x - shooter.x, aimPoint_.y - shooter.y, 0).normalized();
}

Vec2 PBallController::shooterOnScreen() {
    engine::Camera* camera = mainCamera();
    return camera ? camera->worldToScreenPoint(transform().position()).xy() : transform().position().xy();
}

void PBallController::applyTrace() {
    if (_lineRender) _lineRender->setPositions(_renderPoints);
    if (_lineRender2) _lineRender2->setPositions(_renderPoints);
    // The particle shoots along its right axis: turn it towards the first bounce.
    if (shexianlizi && _renderPoints.size() > 1) {
        const Vec3 from = shexianlizi->transform().position();
        const Vec3 to = _renderPoints[1];
        if (to.x != from.x || to.y != from.y)
            shexianlizi->transform().setRotationZ(std::atan2(to.y - from.y, to.x - from.x) * engine::kRadToDeg);
    }
}

void PBallController::drawAimAlong(Vec3 direction, float radius) {
    if (shexianlizi) shexianlizi->setActive(true);
    setLineWidths(true);
    const Vec3 start = shortTop ? shortTop->transform().position() : transform().position();
    _renderPoints.clear();
    _renderPoints.push_back(start);
    for (const Vec3& p : GetRenderPoints(start, direction, maxDistance, maxReflectTimes, radius)) _renderPoints.push_back(p);
    applyTrace();
}

std::vector<Vec3> PBallController::GetRenderPoints(Vec3 start, Vec3 direction, float distance, int times,
                                                   float radius) {
    std::vector<Vec3> points;
    engine::PhysicsWorld& world = object().scene().system<engine::PhysicsWorld>();
    Vec2 from = start.xy();
    Vec2 heading = direction.xy();
    while (times >= 1 && distance > 0) {
        --times;
        engine::RaycastHit hit;
        if (!world.sphereCast(from, radius, heading, distance, kTraceMask, hit)) break;
        points.push_back(Vec3(hit.point));
        heading = Vec2::reflect(heading, hit.normal);
        distance -= Vec2::distance(from, hit.point);
        from = hit.point;
        // A ball (or the ceiling, tagged like one) ends the trace; walls reflect it.
        if (hit.collider->tag() == "ball") break;
    }
    return points;
}

Vec3 PBallController::NearPoint(Vec3 v) {
    nearPointFound_ = false;
    const ReadMapInfo* map = GameManager::Instance ? GameManager::Instance->loadMap : nullptr;
    if (!map) return {};
    float best = kNearPointReach;
    Vec3 nearest{};
    for (int row = 0; row < map->curY; ++row) {
        const int columns = map->rowLength(row);
        for (int column = 0; column < columns; ++column) {
            const Cell& cell = map->m_ball[static_cast<size_t>(column)][static_cast<size_t>(row)];
            if (!cell) continue;
            const int t = cell->ballData->ballType;
            if (t != kind::Empty && t != kind::Bubble) continue;
            const Vec3 centre(cell->ballPostion);
            const float d = Vec3::distance(centre, v);
            if (d < best) {  // strictly: the first cell in scan order wins a tie
                best = d;
                nearest = centre;
                x = column;
                y = row;
                nearPointFound_ = true;
            }
        }
    }
    return nearest;
}

void PBallController::GetMaterial() {
    const int colour = aimColourIndex(GameManager::Instance->ballNumber[0]);
    if (_lineRender2) _lineRender2->material = whitLine;
    if (colour < 0) return;  // special balls keep the last colour
    const AimColour& aim = kAimColours[static_cast<size_t>(colour)];
    if (_lineRender) _lineRender->material = this->*aim.line;
    if (shexianlizi && shexianlizi->childCount() > 0)
        if (auto* emitter = shexianlizi->child(0).getComponent<engine::ParticleEmitter>())
            emitter->startColor = aim.particle;
}

// --- dots ---

// The object the dots are kept under, looked up by name once and again only
// when it goes.
Object* PBallController::dotContainer() {
    if (!dotContainer_) dotContainer_ = object().scene().find(GameManager::DIAN_Ball);
    return dotContainer_.get();
}

// Places a dot on every point of the trace after the muzzle. The dots of the
// last trace are moved there (a dot is made only where there were fewer,
// and those left over go): making them anew each time the pointer moves
// would change the scene's tree, and with it what every frame draws, for
// the same picture.
void PBallController::CreateDian() {
    if (!_lineRender || _lineRender->positionCount() <= 1 || !lineDian) return;
    lineDian = false;
    GameManager& gm = *GameManager::Instance;
    Object* container = dotContainer();
    firstDotAt_ = _lineRender->getPosition(1);
    BallList placed;
    size_t reused = 0;
    for (int k = 1; k < _lineRender->positionCount(); ++k) {
        Object* dot = nullptr;
        while (!dot && reused < dianTx.size()) dot = dianTx[reused++].get();
        if (dot) {
            dot->transform().setPosition(_lineRender->getPosition(k));
        } else {
            dot = gm.PlayTx(GameManager::DIAN_Ball, _lineRender->getPosition(k));
            if (!dot) continue;
            if (container) dot->transform().setParent(&container->transform());
        }
        placed.push_back(dot);
        selectColorDian(*dot);
    }
    for (; reused < dianTx.size(); ++reused) engine::destroy(dianTx[reused]);
    dianTx = std::move(placed);
}

void PBallController::selectColorDian(Object& dot) {
    const int colour = aimColourIndex(GameManager::Instance->ballNumber[0]);
    for (int k = 0; k < dot.childCount() && k < static_cast<int>(kAimColours.size()); ++k)
        dot.child(k).setActive(k == colour);
}

// The dots are placed again only when the first bounce point moves.
void PBallController::DesDian() {
    if (dianTx.empty()) return;
    const bool stays = dianTx.front() && _lineRender && _lineRender->positionCount() > 1 &&
                       firstDotAt_ == _lineRender->getPosition(1);
    if (!stays) lineDian = true;
}

void PBallController::DesGameChild() {
    if (Object* container = dotContainer())
        for (int k = 0; k < container->childCount(); ++k) engine::destroy(&container->child(k));
    for (const BallRef& dot : dianTx) engine::destroy(dot);  // dots made without a container
    dianTx.clear();
    lineDian = true;
}

// --- group preview ---

void PBallController::eliminateBall() {
    GameManager& gm = *GameManager::Instance;
    if (gm.m_listB.size() > 1) unmarkFrom(gm.m_listB, 1);
    clearSearchLists(gm);
    preX = x;
    preY = y;
    gm.selectBallType(kindOf(gm.ballNumber[0]));
    gm.all_intersect(nearPotint, gm.m_listA);
    if (gm.m_listB.size() >= 3) {
        shaBallSelect();
        markPreview();
    }
}

void PBallController::markPreview() {
    const BallList& set = GameManager::Instance->m_listB;
    for (size_t k = 1; k < set.size(); ++k) setMarked(set[k], true);
}

}  // namespace hexpop
