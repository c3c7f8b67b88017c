#pragma once
// A small board built by hand: a scene with the game state, the board
// builder and balls laid out from text rows, no level files and no screens.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "game/GameManager.h"
#include "game/MyBallInfo.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace hexpop::testing {

// Keeps the praise images the board asks the score popup for.
struct PraiseRecorder : engine::Component {
    std::vector<int> shown;
    void awake() override {
        receive("showImage", [this](const std::any& i) { shown.push_back(std::any_cast<int>(i)); });
    }
};

class BoardFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    engine::Scene scene;
    GameManager* gm = nullptr;
    ReadMapInfo* map = nullptr;
    PraiseRecorder* praise = nullptr;
    engine::Object* container = nullptr;

    void SetUp() override {
        engine::Object& state = scene.createObject("GameManager");
        gm = &state.addComponent<GameManager>();
        // Its scene-start step opens the loading screen; these boards need no screens.
        gm->setEnabled(false);
        engine::Object& loadMap = scene.createObject("LoadMap");
        map = &loadMap.addComponent<ReadMapInfo>();
        container = &scene.createObject("Balls");
        gm->loadMap = map;
        engine::Object& scorePopup = scene.createObject("UIScore");
        praise = &scorePopup.addComponent<PraiseRecorder>();
        gm->scoreUi = &scorePopup;
    }

    // Rows as drawn, the top row first; odd rows (counted from the bottom) are
    // one cell shorter. '.' empty, R red, Y yellow, B blue, Z purple, S sha, O bomb.
    void layBoard(const std::vector<std::string>& rowsTopFirst) {
        map->curY = static_cast<int>(rowsTopFirst.size());
        map->curX = static_cast<int>(rowsTopFirst.back().size());  // row 0 is a full row
        map->offsetY = map->m_BallRadius * 1.732f;
        map->m_ball.assign(static_cast<size_t>(map->curX), std::vector<Cell>(static_cast<size_t>(map->curY)));
        for (int i = 0; i < map->curY; ++i) {
            const std::string& row = rowsTopFirst[static_cast<size_t>(map->curY - 1 - i)];
            EXPECT_EQ(static_cast<int>(row.size()), map->rowLength(i)) << "row " << i;
            for (int j = 0; j < map->rowLength(i) && j < static_cast<int>(row.size()); ++j) {
                Cell& cell = map->m_ball[static_cast<size_t>(j)][static_cast<size_t>(i)];
                const int t = kindOf(row[static_cast<size_t>(j)]);
                if (t == kind::Empty) {
                    cell = std::make_shared<BallRecord>();
                    cell->ballPostion = map->cellCentre(j, i);
                    continue;
                }
                engine::Object& ball = scene.createObject(nameOf(t), container);
                const engine::Vec2 p = map->cellCentre(j, i);
                ball.transform().setPosition({p.x, p.y, 0});
                ball.tag = "ball";
                auto& info = ball.addComponent<MyBallInfo>();
                info.record->ballData->ballType = t;
                info.record->ballPostion = p;
                info.record->myBall = &ball;
                info.record->x = j;
                info.record->y = i;
                cell = info.record;
            }
        }
    }

    engine::Object* ball(int column, int row) const {
        const Cell& cell = map->m_ball[static_cast<size_t>(column)][static_cast<size_t>(row)];
        return cell ? cell->myBall.get() : nullptr;
    }
    int kindAt(int column, int row) const {
        return map->m_ball[static_cast<size_t>(column)][static_cast<size_t>(row)]->ballData->ballType;
    }
    BallRecord& recordAt(int column, int row) const {
        return *map->m_ball[static_cast<size_t>(column)][static_cast<size_t>(row)];
    }

    // The colour shot's search: every ball of the landed ball's kind, flooded
    // from the landed ball.
    void searchGroupFrom(int column, int row) {
        gm->m_listA.clear();
        gm->m_listB.clear();
        gm->selectBallType(kindAt(column, row));
        gm->all_intersect(ball(column, row), gm->m_listA);
    }

    void tick(int frames = 1) {
        for (int k = 0; k < frames; ++k) scene.tick(kFrame);
    }

    static int kindOf(char c) {
        switch (c) {
            case 'R': return 1;
            case 'Y': return 2;
            case 'B': return 5;
            case 'Z': return 6;
            case 'S': return kind::Sha;
            case 'O': return kind::Bomb;
            default: return kind::Empty;
        }
    }
    static std::string nameOf(int t) {
        switch (t) {
            case 1: return GameManager::RED_Ball;
            case 2: return GameManager::YELLOW_Ball;
            case 5: return GameManager::BULL_Ball;
            case 6: return GameManager::ZI_Ball;
            case kind::Bomb: return GameManager::BOOM_Ball;
            default: return GameManager::SHA_Ball;
        }
    }
};

}  // namespace hexpop::testing
