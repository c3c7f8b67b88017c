#pragma once
// The board builder: lays a level record out as a hexagonal grid of cells,
// strips pickups by the player's balances and the remote switches, runs the
// one-second camera and launcher intro, opens the in-game screens, and after
// every shot recomputes the colours the launcher may draw.
//
// Geometry: r = m_BallRadius, h = r * 1.732; cell (column j, row i) sits at
// x = 2jr (+r on odd rows), y = hi. Row 0 is the bottom row; odd rows are one
// cell shorter and their last column keeps no record.
#include <string>
#include <vector>

#include "game/LevelData.h"
#include "game/MyBallInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine { class Object; }

namespace hexpop {

class ReadMapInfo : public engine::Component {
public:
    float m_BallRadius = 0.295f;
    float offsetY = 0;
    int curX = 0, curY = 0;
    // m_ball[column][row]; the missing last cell of odd rows stays empty (nullptr).
    std::vector<std::vector<Cell>> m_ball;
    LevelData curLeveData;
    int nowLevel = 0;
    std::vector<LevelData> levelDatas;
    float cameraY = 0;
    float moveNextY = 0;
    int indexChangeY = 0;
    std::vector<int> allBallColor;     // colours the launcher may draw
    std::vector<int> nowAllBallColro;  // every colour on the board
    int dollarBall = 0, goldBall = 0, amazonBall = 0;
    int ballNumber = 0;
    engine::Ref<engine::Object> objBlock;
    engine::Ref<engine::Object> m_point;  // its parent holds every board ball
    engine::Ref<engine::Object> shorts;   // the launcher
    engine::Ref<engine::Object> hightWall;
    engine::Ref<engine::Object> textMoveNumber;
    engine::Ref<engine::Object> mainCamera;
    engine::Ref<engine::Object> objReadPanel, btnLevel;

    int NewbieGuideLevel = 1, boomLevel = 3, caiqiuLevel = 5, ligthningLevel = 7, laserLevel = 9;
    int HammerLevel = 1008600, ProPsLevel = 15, SmashLevel = 21, shaBallLevel = 26, goldLevel = 31, paoLevel = 37;

    // Starts the player's current level. Returns false (and tells the player)
    // when the catalogue has no usable entry for it.
    bool startLevel();
    void RestoreLevel(const LevelData& levelData);
    void nowAllBallCrolor();

    // Geometry helpers.
    engine::Vec2 cellCentre(int column, int row) const;
    int rowLength(int row) const { return (row % 2 == 1) ? curX - 1 : curX; }
    // Tall phones get their launcher lower (none on the desktop).
    static bool isTallDevice();
    // A level on which a prop is introduced (its guide starts the play).
    bool isPropLevel(int level) const;

    // The message shown when a level cannot be started (empty when it can).
    std::string lastError;

    // Whether the pickup of cell b at p is left out of the board being built:
    // collected already, past its balance cap, or off with the cash economy.
    // Counts the pickups kept so far in goldBall, dollarBall and amazonBall.
    bool pickupStripped(const ballData& b, engine::Vec2 p) const;

private:
    void resetForLevel(const LevelData& levelData);
    bool layOutCells();
    // Before anything is built: every one of the first `cells` cells has a
    // kind and pickup a template serves, and that template loaded; otherwise
    // lastError names the document and cell, or the missing template.
    bool everyCellHasItsBall(size_t cells);
    void registerBall(engine::Object& ball, const Cell& cell, int column, int row);
    void startIntro();
    void showMovesCounter();
    void openLevelScreens();
    engine::Object* ballContainer() const;
};

void registerBoardComponents();

}  // namespace hexpop
