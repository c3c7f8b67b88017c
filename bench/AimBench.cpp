// One aiming frame of the shooter on a level-sized board: 11 x 33 cells with
// the top 11 rows full (the layout of a level 12 high with 20 moves), side
// walls and ceiling, the pointer held still. The trace bounces between the
// walls for all ten of its casts, NearPoint scans the whole grid, and the
// landing cell, the dots and the group preview stay as they are, so nothing
// is rebuilt.
#include <benchmark/benchmark.h>

#include <filesystem>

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
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Template.h"
#include "shooter/PBallController.h"

using namespace engine;
using namespace hexpop;

namespace {

constexpr float kR = 0.295f;
constexpr float kH = kR * 1.732f;
constexpr int kColumns = 11;
constexpr int kRows = 33;
constexpr int kFirstFullRow = 22;

struct AimScene {
    Scene scene;
    GameManager* gm = nullptr;
    ReadMapInfo* map = nullptr;
    PBallController* shooter = nullptr;

    AimScene() {
        // The game state reads its preferences when made: keep them off the user's own.
        PlayerPrefs::open((std::filesystem::temp_directory_path() / "hexpop-aim-bench").string());
        registerEngineComponents();
        registerGameComponents();
        MyPool::GetInstance().reset();
        // Far below the balls, so that the shallow aim bounces off the walls
        // for all ten casts before it could reach them: the costliest trace.
        const float launcherY = -20;
        Object& cam = scene.createObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().setPosition({10 * kR, launcherY + 3.6f, -10});
        cam.addComponent<Camera>().orthographicSize = 5.79f;

        Object& state = scene.createObject("GameManager");
        gm = &state.addComponent<GameManager>();
        gm->setEnabled(false);
        for (const char* path : {"balls/red", "balls/yellow", "balls/lv", "balls/lv", "balls/blue"})
            gm->allBall.push_back(Resources::loadTemplate(path));
        map = &scene.createObject("LoadMap").addComponent<ReadMapInfo>();
        gm->loadMap = map;
        buildBoard();
        addWall({-kR - 0.5f, 0}, {1, 400}, "Untagged");
        addWall({21 * kR + 0.5f, 0}, {1, 400}, "Untagged");
        addWall({10 * kR, kH * kRows - kR}, {40, 0.02f}, "ball");
        scene.createObject("dian");

        Object& launcher = scene.createObject("Launcher");
        launcher.transform().setPosition({10 * kR, launcherY, 0});
        launcher.addComponent<LineRenderer>();
        for (const char* name : {"BtnShort", "Base", "Balls", "Spare"}) scene.createObject(name, &launcher);
        scene.createObject("InnerLine", &launcher).addComponent<LineRenderer>();
        scene.createObject("AimParticle", &launcher);
        Object& top = scene.createObject("ShortTop", &launcher);
        top.transform().setLocalPosition({0, 0.5f, 0});
        Object& marker = scene.createObject("NearPoint");
        marker.addComponent<MyBallInfo>();
        shooter = &launcher.addComponent<PBallController>();
        shooter->shortTop = &top;
        shooter->nearPotint = &marker;
        shooter->maxDistance = 500;  // long enough for all ten casts
        map->shorts = &launcher;

        Object& fired = gm->CreatBall(1);
        fired.transform().setPosition(launcher.transform().position());
        fired.transform().setParent(&launcher.child(2).transform());
        fired.tag = "move";
        gm->ballNumber[0] = &fired;
        gm->isShort = true;
    }

    void buildBoard() {
        map->curX = kColumns;
        map->curY = kRows;
        map->offsetY = kH;
        Object& board = scene.createObject("Board");
        map->m_point = &scene.createObject("m_point", &board);
        map->m_ball.assign(kColumns, std::vector<Cell>(kRows));
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < map->rowLength(row); ++column) {
                const Vec2 at = map->cellCentre(column, row);
                if (row < kFirstFullRow) {
                    auto cell = std::make_shared<BallRecord>();
                    cell->ballPostion = at;
                    map->m_ball[column][row] = cell;
                    continue;
                }
                const int kindOfBall = 1 + (column + row) % 5;
                Object& ball = instantiate(gm->allBall[kindOfBall - 1], &board);
                ball.transform().setPosition({at.x, at.y, 0});
                auto& record = *ball.getComponent<MyBallInfo>()->record;
                record.ballData->ballType = kindOfBall;
                record.ballPostion = at;
                record.myBall = &ball;
                record.x = column;
                record.y = row;
                map->m_ball[column][row] = ball.getComponent<MyBallInfo>()->record;
            }
    }

    void addWall(Vec2 centre, Vec2 size, const char* tag) {
        Object& wall = scene.createObject("wall");
        wall.setLayer(10);
        wall.tag = tag;
        wall.transform().setPosition({centre.x, centre.y, 0});
        wall.addComponent<BoxCollider>().setSize(size);
    }
};

void BM_AimingFrame(benchmark::State& state) {
    AimScene s;
    // A shallow aim in the band: the trace crosses the board wall to wall.
    Camera* camera = Camera::main(s.scene);
    const Vec3 shooterOnScreen = camera->worldToScreenPoint(s.shooter->transform().position());
    s.scene.input().press({shooterOnScreen.x - 360, 0.31f * Input::kScreenHeight});
    s.scene.tick(1.0 / 60);  // start, and the first aim builds trace, dots and preview
    s.shooter->update();
    if (s.shooter->_lineRender->positionCount() != 11) {
        state.SkipWithError("the trace does not use all ten casts");
        return;
    }
    for (auto _ : state) {
        s.shooter->update();
        benchmark::DoNotOptimize(s.shooter->x);
    }
    state.counters["casts"] = s.shooter->_lineRender->positionCount() - 1;
}
BENCHMARK(BM_AimingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
