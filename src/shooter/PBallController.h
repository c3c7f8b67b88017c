#pragma once
// The shooter on the launcher. Once a frame it reads the pointer and either
// aims (trace, aim lines, dots, landing marker, group preview), runs the
// armed hammer, or clears every aiming aid; a release inside the aim band
// fires. The fired ball flies along the trace, snaps into its cell, wobbles
// its neighbours, and the shot is resolved by kind; then the move is counted
// and the launcher queue advances, or the win run or the out-of-moves screen
// takes over.
//
// The work is spread over several files, one per concern:
//   PBallController.cpp       lifecycle, the per-frame step, the fire step, the queue advance
//   PBallControllerKeys.cpp   aiming and firing with the keyboard
//   PBallControllerAim.cpp    trace, landing cell, aim colours, dots, group preview
//   PBallControllerFlight.cpp flight, snap, wobble, resolution end, move count
//   PBallControllerWinRun.cpp the win run and its falling balls
//   SpecialShots.cpp          burst sets by kind, rainbow, sha balls, laser, hammer
#include <optional>
#include <string>
#include <vector>

#include "game/GameManager.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/AnimationCurve.h"
#include "shooter/KeyboardAim.h"

namespace engine {
struct Input;
class Camera;
class CanvasGroup;
class LineRenderer;
class Material;
class Object;
}  // namespace engine

namespace hexpop {

struct ballData;

class PBallController : public engine::Component {
public:
    static PBallController* Instance;

    // The aim band: pointer heights (fractions of the screen) strictly between
    // shortsHeight and this aim and fire.
    static constexpr float kAimBandTop = 0.8f;
    static constexpr float kTraceRadius = 0.2f;
    static constexpr float kFlightSpeed = 25.f;

    // --- aiming ---
    float maxDistance = 50;
    int maxReflectTimes = 10;
    engine::Ref<engine::Material> redLine, yellowLine, blueLine, greenLine, ziLine;
    engine::Ref<engine::Material> whitLine;
    engine::Ref<engine::LineRenderer> _lineRender;   // outer line, on this object
    engine::Ref<engine::LineRenderer> _lineRender2;  // inner line, on child 4
    std::vector<engine::Vec3> _renderPoints;
    engine::Ref<engine::Object> shortTop;        // muzzle: every trace starts here
    engine::Ref<engine::Object> nearPotint;      // landing marker of colour and rainbow shots (has a MyBallInfo)
    engine::Ref<engine::Object> boomPotint;      // landing marker of bomb shots
    engine::Ref<engine::Object> ligthningPoint;  // landing marker of lightning shots
    bool lineDian = true;                        // the dots must be rebuilt
    int preX = 0, preY = 0;                      // landing cell of the last group preview
    float shortsHeight = 0.4f;                   // lower edge of the aim band
    engine::Ref<engine::Object> shexianlizi;     // aim particle, child 5
    bool isShexianliziShow = true;
    int x = 0, y = 0;                            // current landing cell
    BallList hitObj;                             // balls marked by the laser preview
    BallList dianTx;                             // dots on the aim trace

    // --- flight and landing ---
    float dis = 0;
    BallList movementBall;
    engine::AnimationCurve curve;  // the wobble's easing; a gentle spring when the scene sets none
    int number = 3;                // wobble radius in ball diameters
    float dir = 1.0f;              // wobble push distance
    int headR = 0;
    int ballchangeIndex = 0;
    std::vector<int> ballColor{1, 3, 4, 6, 7};
    std::vector<int> ballMoveX{0, 4, 8, 10};
    std::vector<int> moveYNumb{1, 3, 5, 7};

    // --- special shots ---
    float boomDis = 1.18f;
    std::vector<int> caiqiu;

    // --- a prop in use (see PropShot.h) ---
    struct PropsAside {
        BallRef temp1, temp2;   // the launcher balls waiting aside
        bool selected = false;  // a prop ball is loaded or the hammer armed
        bool hammer = false;
    } propsAside;

    // --- lifecycle ---
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    // The app paused or lost the focus: the press that was held then never
    // fires; only a fresh press aims again.
    void onApplicationPause(bool paused) override;
    void onApplicationFocus(bool focused) override;

    // --- aiming ---
    // The bounce trace from `start` along `direction`: up to `times` casts of
    // a 0.2-radius sphere against balls and walls, at most `distance` long.
    std::vector<engine::Vec3> GetRenderPoints(engine::Vec3 start, engine::Vec3 direction, float distance, int times,
                                              float radius = kTraceRadius);
    // Shows the aim lines and particle along the bounce trace from the muzzle
    // in `direction`, traced with a sphere of `radius` (the tutorial hand
    // draws the aim with a thinner one).
    void drawAimAlong(engine::Vec3 direction, float radius = kTraceRadius);
    // The centre of the free (empty or bubble) cell nearest to v; sets x, y.
    // With no free cell within 100 units: (0, 0, 0), and x, y stay.
    engine::Vec3 NearPoint(engine::Vec3 v);
    void GetMaterial();
    void CreateDian();
    void DesDian();
    void DesGameChild();
    void selectColorDian(engine::Object& dot);
    void eliminateBall();

    // --- flight and landing ---
    void BallMove(int i);
    engine::Routine ballDuang(engine::Vec3 myBallMove);
    void changeBallPostion();
    void ballChange();
    engine::Routine ballDown();
    engine::Routine shortBall();
    // The queue advance after an ordinary shot that leaves colours on the
    // board: the next ball moves up into the first slot, a new next ball shows.
    engine::Routine moveCarmeAndChangeBallPoint();

    // --- special shots ---
    void DesListB();
    void caiqiuEliminateBall();
    void shaBallSelect();
    void checkPro(const ballData& data);
    engine::Routine clearHammer(BallRef g);

    // True when NearPoint found a free cell on its last call.
    bool nearPointFound() const { return nearPointFound_; }
    // True while the pointer or the keys aim (the aim aids are shown).
    bool aiming() const { return aiming_; }

    // --- keyboard aiming ---
    // The arrow keys aim and Space or Enter fires from the moment one of
    // them is pressed until the pointer goes down; the pointer's press wins.
    bool keysLead() const { return keysLead_; }
    KeyboardAim& keyboardAim() { return keys_; }
    // The screen point the aim goes through this frame (the pointer's, or
    // the one the keys stand for).
    engine::Vec2 aimPoint() const { return aimPoint_; }

private:
    // --- the per-frame branches ---
    bool pointerInAimBand() const;
    bool inAimBand(engine::Vec2 screenPoint) const;
    void aimAt(engine::Vec2 screenPoint);
    void aimFrame();
    void hammerFrame();
    void idleFrame();
    void clearAim();
    void fireStep();
    void fadeTopBar(float alpha);
    void setLineWidths(bool shown);
    void applyTrace();
    engine::Vec3 screenAimDirection();

    // --- keyboard aiming ---
    void followKeys(const engine::Input& input, bool fireKey);
    // Where the keys aim this frame, or nothing when a screen covers that point.
    std::optional<engine::Vec2> keyAimPoint();
    engine::Vec2 shooterOnScreen();
    // The armed hammer aimed by the keys: the trace shows where it strikes.
    void hammerByKeys(engine::Vec2 screenPoint, bool strike);

    // --- special shots ---
    void strikeWithHammer(engine::Object* ball);  // never nullptr
    // The board ball the aim trace ends on, or nullptr (a wall, the ceiling).
    engine::Object* ballAtTraceEnd();
    void laserPreview();
    void laserStrike(engine::Object& laserBall);
    void appendRainbowKinds(engine::Vec2 centre);
    void markPreview();

    // --- flight ---
    void snap(engine::Vec3 target);
    void postShotDecision();
    void startWinRun();

    // The main camera, looked up once and again only when it goes.
    engine::Camera* mainCamera();
    engine::Object* dotContainer();

    engine::Ref<engine::Camera> camera_;
    engine::Ref<engine::Object> dotContainer_;
    KeyboardAim keys_;
    bool keysLead_ = false;
    bool aimedOnce_ = false;  // aimPoint_ holds an aim
    engine::Vec2 aimPoint_{};
    engine::Vec3 firstDotAt_{};  // where the first dot was made
    bool nearPointFound_ = false;
    bool aiming_ = false;
    bool pressVoided_ = false;  // set by a pause or focus loss, until the next press
    engine::Ref<engine::CanvasGroup> fadedTopBar_;  // the top bar's group and the alpha it fades to
    float topBarAlphaTarget_ = 1;
};

}  // namespace hexpop
