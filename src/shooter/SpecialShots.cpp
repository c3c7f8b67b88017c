// What bursts for each kind of shot (colour group, bomb, rainbow, lightning
// row, laser line), the sha balls that join any burst they touch, the
// rainbow and laser previews, the hammer strike, and the prop-use events.
#include <algorithm>
#include <cmath>

#include "audio/PAudiosManager.h"
#include "game/BoardBalls.h"
#include "game/MyBallInfo.h"
#include "game/ReadMapInfo.h"
#include "platform/anim/ClipAnimator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/storage/Template.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiEventSystem.h"
#include "sdk/facade/QSDKManager.h"
#include "shooter/PBallController.h"
#include "shooter/PropShot.h"
#include "shooter/ShotSupport.h"

namespace hexpop {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr engine::LayerMask kBallMask = engine::layerBit(8);
constexpr engine::LayerMask kBallAndWallMask = engine::layerMask({8, 10});
constexpr float kLaserReach = 100;
constexpr const char* kHammerClip = "chuizi-qiao2";
// The strike animation sits this far from the struck ball, in its button's units.
constexpr Vec2 kHammerOffset{70, -80};
// "Within boomDis, boundary included": cells two columns apart in a row lie
// exactly 1.18 away, which float arithmetic may miss by a hair. The next
// cells out are more than 0.1 farther, so a tiny allowance changes nothing else.
constexpr float kBoundaryAllowance = 1e-4f;

bool within(Vec2 a, Vec2 b, float radius) { return Vec2::distance(a, b) <= radius + kBoundaryAllowance; }

// Calls visit(cell) for every grid cell holding a kind, rows from the bottom,
// columns from the left.
template <class Visit>
void forEachFilledCell(const ReadMapInfo& map, Visit visit) {
    for (int row = 0; row < map.curY; ++row)
        for (int column = 0; column < map.rowLength(row); ++column) {
            const Cell& cell = map.m_ball[static_cast<size_t>(column)][static_cast<size_t>(row)];
            if (cell && cell->ballData->ballType != kind::Empty) visit(*cell);
        }
}

void appendBall(BallList& list, const BallRecord& cell) {
    if (cell.myBall && !listContains(list, cell.myBall.get())) list.push_back(cell.myBall);
}

// A board ball the hammer or the laser may take: tagged "ball" and carrying
// a board record (the ceiling is tagged "ball" too).
Object* boardBallOf(engine::Collider* collider) {
    if (!collider || collider->tag() != "ball") return nullptr;
    Object& object = collider->object();
    return object.getComponent<MyBallInfo>() ? &object : nullptr;
}

// The laser ball has snapped, unseen, into the cell nearest the beam's end
// without bursting. It leaves the board before the drop check, which would
// otherwise count it as a fallen ball or keep it there as an invisible
// obstacle; its own record keeps its kind, so the shot still counts as a
// special one.
void leaveTheBoard(ReadMapInfo& map, Object& ball) {
    const BallRecord* record = recordOf(&ball);
    if (record && record->x >= 0 && record->x < map.curX && record->y >= 0 && record->y < map.curY) {
        Cell& cell = map.m_ball[static_cast<size_t>(record->x)][static_cast<size_t>(record->y)];
        if (cell.get() == record) {
            auto empty = std::make_shared<BallRecord>();
            empty->ballPostion = record->ballPostion;
            cell = empty;
        }
    }
    engine::destroy(&ball);
}

}  // namespace

void PBallController::DesListB() {
    GameManager& gm = *GameManager::Instance;
    ReadMapInfo& map = *gm.loadMap;
    const BallRef landed = gm.ballNumber[0];
    const int t = kindOf(landed);
    const Vec2 centre = landed ? cellCentreOf(*landed) : Vec2{};

    if (kind::isColour(t)) {
        gm.selectBallType(t);
        gm.all_intersect(landed, gm.m_listA);
    } else if (t == kind::Bomb) {
        forEachFilledCell(map, [&](const BallRecord& cell) {
            if (within(cell.ballPostion, centre, boomDis)) appendBall(gm.m_listB, cell);
        });
        PAudiosManager::play(&PAudiosManager::bomb);
    } else if (t == kind::Rainbow) {
        appendRainbowKinds(centre);
        for (int listed : caiqiu) {
            gm.selectBallType(listed);
            gm.all_intersect(landed, gm.m_listA);
        }
        PAudiosManager::play(&PAudiosManager::rainbow);
    } else if (t == kind::Lightning) {
        const int row = recordOf(landed.get())->y;
        for (int column = 0; column < map.rowLength(row); ++column)
            if (const Cell& cell = map.m_ball[static_cast<size_t>(column)][static_cast<size_t>(row)];
                cell && cell->ballData->ballType != kind::Empty)
                appendBall(gm.m_listB, *cell);
        PAudiosManager::play(&PAudiosManager::lightning);
    } else if (t == kind::Laser) {
        laserStrike(*landed);
        leaveTheBoard(map, *landed);
    }

    if (gm.shortObj && gm.shortObj->childCount() > 0 && gm.shortObj->child(0).childCount() > 2)
        gm.shortObj->child(0).child(2).setActive(true);
    ballChange();
}

void PBallController::appendRainbowKinds(Vec2 centre) {
    forEachFilledCell(*GameManager::Instance->loadMap, [&](const BallRecord& cell) {
        const int t = cell.ballData->ballType;
        if (within(cell.ballPostion, centre, boomDis) && std::find(caiqiu.begin(), caiqiu.end(), t) == caiqiu.end())
            caiqiu.push_back(t);
    });
}

void PBallController::caiqiuEliminateBall() {
    GameManager& gm = *GameManager::Instance;
    if (gm.m_listB.size() > 1) unmarkFrom(gm.m_listB, 1);
    clearSearchLists(gm);
    caiqiu.clear();
    preX = x;
    preY = y;
    if (!nearPotint) return;
    appendRainbowKinds(cellCentreOf(*nearPotint));
    for (int listed : caiqiu) {
        gm.selectBallType(listed);
        gm.all_intersect(nearPotint, gm.m_listA);
    }
    markPreview();  // any size, no sha balls
}

void PBallController::shaBallSelect() { GameManager::Instance->addTouchingOfKind(kind::Sha); }

void PBallController::checkPro(const ballData& data) {
    const char* event = nullptr;
    switch (data.ballType) {
        case kind::Bomb: event = "use_bomb"; break;
        case kind::Rainbow: event = "use_Universal"; break;
        case kind::Lightning: event = "use_Lightning"; break;
        case kind::Laser: event = "use_Laser"; break;
        default: return;
    }
    QSDKManager::Track513Commit(event, std::to_string(GameManager::Instance->LeveL));
}

// --- laser ---

void PBallController::laserPreview() {
    if (shexianlizi) shexianlizi->setActive(true);
    setLineWidths(true);
    const Vec3 start = shortTop ? shortTop->transform().position() : transform().position();
    _renderPoints.clear();
    _renderPoints.push_back(start);

    // The laser is aimed in the world, straight at the aim point.
    engine::Camera* camera = mainCamera();
    const Vec3 world = camera ? camera->screenToWorldPoint({aimPoint_.x, aimPoint_.y, 0}) : Vec3(aimPoint_);
    const Vec2 heading = Vec2(world.x - start.x, world.y - start.y).normalized();
    const float radius = GameManager::Instance->loadMap ? GameManager::Instance->loadMap->m_BallRadius : 0.295f;

    engine::PhysicsWorld& physics = object().scene().system<engine::PhysicsWorld>();
    const std::vector<engine::RaycastHit> swept = physics.sphereCastAll(start.xy(), radius, heading, kLaserReach, kBallMask);
    engine::RaycastHit beamEnd;
    if (physics.raycast(start.xy(), heading, kLaserReach, kBallAndWallMask, beamEnd))
        _renderPoints.push_back(Vec3(beamEnd.point));  // two points: the beam does not bounce
    applyTrace();
    CreateDian();  // no DesDian: the first frame's dot stays until the press ends

    unmarkFrom(hitObj, 0);
    hitObj.clear();
    for (const engine::RaycastHit& hit : swept) {
        Object* ball = boardBallOf(hit.collider);
        if (ball && !listContains(hitObj, ball)) {
            hitObj.push_back(ball);
            setMarked(hitObj.back(), true);
        }
    }
}

void PBallController::laserStrike(Object& laserBall) {
    GameManager& gm = *GameManager::Instance;
    if (gm.laserBall) {
        const Vec3 from = gm.shorts1 ? gm.shorts1->transform().position() : transform().position();
        Object& beam = engine::instantiate(gm.laserBall, nullptr);
        beam.transform().setPosition(from);
        // Turned from the slot's up axis towards the aim point (on the screen), plus a quarter turn.
        if (engine::Camera* camera = mainCamera()) {
            const Vec3 slot = camera->worldToScreenPoint(from);
            const Vec2 towards = Vec2(aimPoint_.x - slot.x, aimPoint_.y - slot.y).normalized();
            const float slotUp = 90.f + (gm.shorts1 ? gm.shorts1->transform().rotationZ() : 0.f);
            const float turn = std::atan2(towards.y, towards.x) * engine::kRadToDeg - slotUp;
            beam.transform().setRotationZ(turn + 90.f);
        }
        beam.transform().setParent(&transform());
        engine::destroy(&beam, 1.0f);
    }
    for (const BallRef& ball : hitObj)
        if (ball && !listContains(gm.m_listB, ball.get())) gm.m_listB.push_back(ball);
    laserBall.setActive(false);
    PAudiosManager::play(&PAudiosManager::laser);
}

// --- hammer ---

void PBallController::hammerFrame() {
    engine::Scene& scene = object().scene();
    if (const auto* ui = scene.findSystem<engine::UiEventSystem>(); ui && ui->isPointerOverUi()) return;
    engine::Camera* camera = mainCamera();
    if (!camera) return;
    // In the flat world a ray from the camera through the pointer meets
    // whatever lies under the pointer.
    const Vec2 pointer = scene.input().pointerPosition;
    const Vec3 world = camera->screenToWorldPoint({pointer.x, pointer.y, 0});
    if (Object* ball = boardBallOf(scene.system<engine::PhysicsWorld>().overlapPoint(world.xy())))
        strikeWithHammer(ball);
}

void PBallController::hammerByKeys(Vec2 screenPoint, bool strike) {
    aimPoint_ = screenPoint;
    GetMaterial();
    drawAimAlong(screenAimDirection());
    if (!strike) return;
    if (Object* ball = ballAtTraceEnd()) strikeWithHammer(ball);
}

Object* PBallController::ballAtTraceEnd() {
    if (_renderPoints.size() < 2) return nullptr;
    // The last segment cast again, a little further: what it runs into is
    // what ended the trace.
    const Vec2 from = _renderPoints[_renderPoints.size() - 2].xy(), to = _renderPoints.back().xy();
    engine::RaycastHit hit;
    engine::PhysicsWorld& physics = object().scene().system<engine::PhysicsWorld>();
    if (!physics.sphereCast(from, kTraceRadius, (to - from).normalized(), Vec2::distance(from, to) + kTraceRadius,
                            kBallAndWallMask, hit))
        return nullptr;
    return boardBallOf(hit.collider);
}

void PBallController::strikeWithHammer(Object* ball) {
    GameManager& gm = *GameManager::Instance;
    engine::Camera* camera = mainCamera();
    gm.isHammer = false;
    gm.isPro = false;  // until the strike has been resolved, no prop can be chosen or taken back
    engine::Log::info(ball->name);
    BallRecord& record = *recordOf(ball);
    record.ballData->ballType = kind::Empty;
    record.ballData->propsType = PropsType::None;
    record.myBall.reset();

    if (Object* strike = camera ? hammerStrikeAnimation() : nullptr) {
        const Vec3 ballOnScreen = camera->worldToScreenPoint(ball->transform().position());
        Object* button = strike->parent();
        auto* rect = button ? button->getComponent<engine::RectTransform>() : nullptr;
        Vec2 local;
        if (rect && rect->screenPointToLocalPoint(ballOnScreen.xy(), local)) {
            strike->setActive(true);
            strike->transform().setLocalPosition({local.x + kHammerOffset.x, local.y + kHammerOffset.y, 0});
        } else if (!rect) {
            // A strike animation standing in the world plays right over the ball.
            strike->setActive(true);
            strike->transform().setPosition(ball->transform().position());
        }
        if (auto* animator = strike->getComponent<engine::ClipAnimator>()) animator->play(0, kHammerClip, false);
    }
    startRoutine("clearHammer", clearHammer(ball));
}

engine::Routine PBallController::clearHammer(BallRef g) {
    GameManager& gm = *GameManager::Instance;
    co_await engine::wait(0.8);
    ballchangeIndex = 0;
    gm.lostLink.clear();
    PAudiosManager::play(&PAudiosManager::hammer);
    if (g) gm.m_listB.push_back(g);
    ballChange();
    co_await engine::wait(0.5);
    propUsed();
    if (gm.loadMap && gm.loadMap->allBallColor.empty()) {
        // The win run is under way: the props' hand-back must not let the player shoot.
        gm.isShort = false;
        gm.isPro = false;
        startRoutine("shortBall", shortBall());
    }
}

}  // namespace hexpop
