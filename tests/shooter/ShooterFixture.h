#pragma once
// A small play field without the rest of the game: the game state (never
// started, so no screens open), a board laid out by hand from the real ball
// templates, the walls, the launcher with its shooter, its slots and aim
// objects, and a main camera. Frames are ticked by hand and the pointer is
// driven through the scene's input.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameComponents.h"
#include "game/GameManager.h"
#include "game/MyBallInfo.h"
#include "game/MyPool.h"
#include "game/ReadMapInfo.h"
#include "platform/app/EngineComponents.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Template.h"
#include "sdk/facade/QSDKManager.h"
#include "shooter/MyBoomBall.h"
#include "shooter/PBallController.h"
#include "shooter/PBtnShort.h"

namespace shooter_test {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using hexpop::GameManager;
using hexpop::PBallController;
using hexpop::ReadMapInfo;

constexpr float kR = 0.295f;
constexpr float kH = kR * 1.732f;
constexpr float kMiddle = 10 * kR;  // the board's middle, where camera and launcher stand
constexpr float kCameraY = 2.f;
constexpr float kOrthoSize = 5.79f;
constexpr float kLauncherY = -2.5f;
constexpr float kFrame = 1.f / 60.f;

// Plain ball templates by kind - 1, as the scene's GameManager lists them.
inline const char* const kBallTemplates[] = {"balls/red", "balls/yellow", "balls/lv", "balls/lv", "balls/blue",
                                             "balls/zi", "balls/zi", "balls/pao", "balls/sha", "balls/tie",
                                             "balls/Boom", "balls/caiqiu", "balls/ligthning", "balls/laser"};

// Forgets the game state's singleton once the scene that held it is gone.
struct ForgetGameState {
    ~ForgetGameState() { GameManager::Instance = nullptr; }
};

class ShooterFixture : public ::testing::Test {
protected:
    ForgetGameState forget_;  // declared before the scene: goes after it
    engine::Scene scene;
    GameManager* gm = nullptr;
    ReadMapInfo* map = nullptr;
    PBallController* shooter = nullptr;
    engine::Camera* camera = nullptr;
    Object* boardBalls = nullptr;
    Object* launcher = nullptr;
    Object* launcherBalls = nullptr;

    void SetUp() override {
        dataDir_ = std::filesystem::temp_directory_path() /
                   ("hexpop-shooter-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::create_directories(dataDir_);
        engine::PlayerPrefs::open(dataDir_.string());
        engine::registerEngineComponents();
        hexpop::registerGameComponents();
        hexpop::MyPool::GetInstance().reset();
        hexpop::QSDKManager::clearSentEvents();

        Object& cam = scene.createObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().setPosition({kMiddle, kCameraY, -10});
        camera = &cam.addComponent<engine::Camera>();
        camera->orthographicSize = kOrthoSize;

        Object& state = scene.createObject("GameManager");
        state.transform().setPosition({kMiddle, -30, 0});
        gm = &state.addComponent<GameManager>();
        gm->setEnabled(false);  // its start would open the loading screen
        for (const char* path : kBallTemplates) gm->allBall.push_back(engine::Resources::loadTemplate(path));

        Object& loadMap = scene.createObject("LoadMap");
        map = &loadMap.addComponent<ReadMapInfo>();
        map->mainCamera = &cam;
        gm->loadMap = map;
        Object& board = scene.createObject("Board");
        map->m_point = &scene.createObject("m_point", &board);
        boardBalls = &board;

        addWall("LeftWall", {-kR - 0.5f, 0}, {1, 400}, "Untagged");
        addWall("RightWall", {21 * kR + 0.5f, 0}, {1, 400}, "Untagged");
        scene.createObject("dian");
        buildLauncher();
    }

    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }

    // --- the board ---

    // An empty grid of `columns` x `rows` cells; the ceiling sits above the top row.
    void makeBoard(int columns, int rows) {
        map->curX = columns;
        map->curY = rows;
        map->offsetY = kH;
        map->m_ball.assign(static_cast<size_t>(columns), std::vector<hexpop::Cell>(static_cast<size_t>(rows)));
        for (int row = 0; row < rows; ++row)
            for (int column = 0; column < map->rowLength(row); ++column) {
                auto cell = std::make_shared<hexpop::BallRecord>();
                cell->ballPostion = map->cellCentre(column, row);
                map->m_ball[static_cast<size_t>(column)][static_cast<size_t>(row)] = cell;
            }
        if (!ceiling_) ceiling_ = &addWall("Ceiling", {kMiddle, 0}, {40, 0.02f}, "ball");
        ceiling_->transform().setPosition({kMiddle, kH * rows - kR, 0});
    }

    // A board ball of `ballKind` made from its template and placed in the cell.
    Object& putBall(int column, int row, int ballKind, hexpop::PropsType pickup = hexpop::PropsType::None) {
        Object& ball = engine::instantiate(gm->allBall.at(static_cast<size_t>(ballKind - 1)), boardBalls);
        const Vec2 at = map->cellCentre(column, row);
        ball.transform().setPosition({at.x, at.y, 0});
        auto* info = ball.getComponent<hexpop::MyBallInfo>();
        info->record->ballData->ballType = ballKind;
        info->record->ballData->propsType = pickup;
        info->record->ballPostion = at;
        info->record->myBall = &ball;
        info->record->x = column;
        info->record->y = row;
        if (ballKind == hexpop::kind::Bubble && !ball.getComponent<hexpop::MyBoomBall>())
            ball.addComponent<hexpop::MyBoomBall>();
        map->m_ball[static_cast<size_t>(column)][static_cast<size_t>(row)] = info->record;
        return ball;
    }

    int kindAt(int column, int row) const {
        return map->m_ball[static_cast<size_t>(column)][static_cast<size_t>(row)]->ballData->ballType;
    }
    Object* ballAt(int column, int row) const {
        return map->m_ball[static_cast<size_t>(column)][static_cast<size_t>(row)]->myBall.get();
    }
    static bool marked(const Object* ball) { return ball && ball->childCount() > 0 && ball->child(0).activeSelf(); }

    // --- the launcher ---

    // The launcher ball that fires next, in the first slot.
    Object& loadLauncherBall(int ballKind) {
        Object& ball = gm->CreatBall(ballKind);
        const Vec3 slot = gm->shorts1->transform().position();
        ball.transform().setPosition({slot.x, slot.y, -0.3f});
        ball.transform().setParent(&launcherBalls->transform());
        ball.tag = "move";
        gm->ballNumber[0] = &ball;
        return ball;
    }
    Object& loadNextBall(int ballKind) {
        Object& ball = gm->CreatBall(ballKind);
        const Vec3 slot = gm->shorts2->transform().position();
        ball.transform().setPosition({slot.x, slot.y, -0.3f});
        ball.transform().setParent(&launcherBalls->transform());
        ball.tag = "move";
        gm->ballNumber[1] = &ball;
        return ball;
    }

    Vec3 muzzle() const { return shooter->shortTop->transform().position(); }

    // --- frames and the pointer ---

    void frame() {
        scene.tick(kFrame);
        scene.input().endFrame();
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k) frame();
    }
    void runFor(float seconds) { frames(static_cast<int>(seconds / kFrame) + 1); }

    Vec2 screenOf(Vec3 world) const { return camera->worldToScreenPoint(world).xy(); }
    // Pointer screen height (0 .. 1) of a world height.
    float screenHeightOf(float worldY) const { return screenOf({kMiddle, worldY, 0}).y / engine::Input::kScreenHeight; }

    void press(Vec2 screen) { scene.input().press(screen); }
    void moveTo(Vec2 screen) { scene.input().move(screen); }
    void release(Vec2 screen) { scene.input().release(screen); }
    // Holds the pointer at `screen` for one frame, then releases it there.
    void aimAndFire(Vec2 screen) {
        press(screen);
        frame();
        release(screen);
        frame();
    }

private:
    Object& addWall(const std::string& name, Vec2 centre, Vec2 size, const std::string& tag) {
        Object& wall = scene.createObject(name);
        wall.setLayer(10);
        wall.tag = tag;
        wall.transform().setPosition({centre.x, centre.y, 0});
        wall.addComponent<engine::BoxCollider>().setSize(size);
        return wall;
    }

    // Children in the order the shooter expects: 0 swap control, 1 base,
    // 2 launcher balls, 3 spare, 4 inner aim line, 5 aim particle; then the
    // slot and path markers.
    void buildLauncher() {
        Object& l = scene.createObject("Launcher");
        l.transform().setPosition({kMiddle, kLauncherY, 0});
        l.addComponent<engine::LineRenderer>();
        Object& swap = scene.createObject("BtnShort", &l);
        scene.createObject("Base", &l);
        launcherBalls = &scene.createObject("Balls", &l);
        scene.createObject("Spare", &l);
        scene.createObject("InnerLine", &l).addComponent<engine::LineRenderer>();
        Object& particle = scene.createObject("AimParticle", &l);
        scene.createObject("Emitter", &particle).addComponent<engine::ParticleEmitter>();
        Object& slot1 = scene.createObject("Slot1", &l);
        Object& slot2 = scene.createObject("Slot2", &l);
        slot2.transform().setLocalPosition({-1.15f, -0.3f, 0});
        Object& path12 = scene.createObject("Path12", &l);
        path12.transform().setLocalPosition({-0.55f, 0.45f, 0});
        Object& path21 = scene.createObject("Path21", &l);
        path21.transform().setLocalPosition({-0.6f, -0.75f, 0});
        swap.transform().setLocalPosition({-1.15f, -0.3f, 0});
        auto& swapControl = swap.addComponent<hexpop::PBtnShort>();
        swapControl.top = &slot1;
        swapControl.top2 = &slot2;
        swapControl.point1p2 = &path12;
        swapControl.point2p2 = &path21;
        gm->shorts1 = &slot1;
        gm->shorts2 = &slot2;
        gm->clickShortPoint = &swap;
        map->shorts = &l;

        Object& top = scene.createObject("ShortTop", &l);
        top.transform().setLocalPosition({0, 0.5f, 0});
        Object& nearMarker = scene.createObject("NearPoint");
        nearMarker.addComponent<hexpop::MyBallInfo>();
        nearMarker.setActive(false);
        Object& boomMarker = scene.createObject("BoomPoint");
        boomMarker.setActive(false);
        Object& lightningMarker = scene.createObject("LightningPoint");
        lightningMarker.setActive(false);

        shooter = &l.addComponent<PBallController>();
        shooter->shortTop = &top;
        shooter->nearPotint = &nearMarker;
        shooter->boomPotint = &boomMarker;
        shooter->ligthningPoint = &lightningMarker;
        launcher = &l;
    }

    std::filesystem::path dataDir_;
    Object* ceiling_ = nullptr;
};

}  // namespace shooter_test
