/*
 * Builds the board for the current level and runs its opening. startLevel reloads the catalogue,
 * picks an entry and passes it to RestoreLevel, which clears the old level, lays out the cells,
 * starts the camera and launcher moves and opens the screens. These steps depend on each other:
 * the reset sets the row height, the layout sets curY and cameraY, and the intro uses all three.
 * An empty lastError is the sign of success. nowAllBallCrolor scans the finished grid for its
 * colours and the next camera height.
 */
#include "game/ReadMapInfo.h"

#include <algorithm>

#include "game/GameManager.h"
#include "game/LevelCheck.h"
#include "game/LevelFormat.h"
#include "game/MapInfoManager.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/storage/Template.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "sdk/facade/QSDKManager.h"
#include "shooter/PBtnShort.h"
#include "hud/MyMenu.h"
#include "hud/UITopMenu.h"
#include "locale/Localization.h"
#include "ui/SUIManager.h"

namespace hexpop {

using engine::Object;
using engine::Vec2;
using engine::Vec3;

namespace {
constexpr int kTieKind = 10;

// A text for the player from the table, its {0}, {1} ... filled in.
std::string playerMessage(const std::string& key, const std::vector<std::string>& args) {
    std::string text = Localization::GetValue(key);
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string mark = "{" + std::to_string(i) + "}";
        // Only the first occurrence of each mark is filled in, and an argument whose mark the
        // translation lacks is dropped.
        if (auto at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), args[i]);
    }
    return text;
}
}  // namespace

// Column j, row i, with row 0 at the bottom and odd rows shifted right by one radius. With a
// radius of 0.5 and offsetY 0.866, column 2 of row 3 lies at (2.5, 2.598). offsetY must have been
// set by resetForLevel first.
Vec2 ReadMapInfo::cellCentre(int j, int i) const {
    float r = m_BallRadius;
    return {2.f * j * r + ((i % 2 == 1) ? r : 0.f), offsetY * i};
}

bool ReadMapInfo::isTallDevice() { return false; }

bool ReadMapInfo::isPropLevel(int level) const {
    return level == boomLevel || level == caiqiuLevel || level == ligthningLevel || level == laserLevel ||
           level == HammerLevel;
}

Object* ReadMapInfo::ballContainer() const { return m_point ? m_point->parent() : nullptr; }

// Returns false with lastError set when the level cannot start. The two catalogue checks come
// before RestoreLevel, so when they fail the previous board's balls are still in place.
bool ReadMapInfo::startLevel() {
    GameManager& gm = *GameManager::Instance;
    MapInfoManager& catalogue = MapInfoManager::Instance();
    levelDatas = catalogue.GetAllLevelData();
    nowLevel = MapInfoManager::catalogPosition(gm.LeveL);
    gm.isAmazon = false;
    if (!catalogue.loadErrors.empty()) {
        // Levels are played by catalogue position: with a document missing,
        // every later position holds the wrong level, so none is started.
        lastError = playerMessage("error_level_file", {catalogue.loadErrors.front().file});
        engine::Log::error("level " + std::to_string(gm.LeveL) + " not started: the level catalogue is incomplete (" +
                           catalogue.loadErrors.front().file + " does not parse)");
        return false;
    }
    if (nowLevel >= static_cast<int>(levelDatas.size())) {
        lastError = "Level " + std::to_string(gm.LeveL) + " cannot be loaded.";
        engine::Log::error("no level document for level " + std::to_string(gm.LeveL) + " (catalogue position " +
                           std::to_string(nowLevel) + " of " + std::to_string(levelDatas.size()) + ")");
        return false;
    }
    // Kinds 7 and 3 are played as 6 and 4, which leaves the colours 1, 2, 4, 5 and 6. This has to
    // happen before RestoreLevel, whose template checks and layout read the changed kinds. Each
    // start works on freshly loaded records, so the change does not pile up.
    for (auto& b : levelDatas[static_cast<size_t>(nowLevel)].blocks) {
        if (b->ballType == 7) b->ballType = 6;
        else if (b->ballType == 3) b->ballType = 4;
    }
    RestoreLevel(levelDatas[static_cast<size_t>(nowLevel)]);
    // RestoreLevel returns nothing; it clears lastError first, and a failed layout fills it again.
    return lastError.empty();
}

// Clears what the last level left behind. It runs before the new layout is checked, so a level
// that layOutCells refuses still loses its old board.
void ReadMapInfo::resetForLevel(const LevelData& levelData) {
    GameManager& gm = *GameManager::Instance;
    // pickupStripped compares these counts with its limit of ten, so they must start from zero
    // before the layout.
    dollarBall = goldBall = amazonBall = 0;
    gm.amazonPoint.clear();
    QSDKManager::Track513Commit("s_level", std::to_string(gm.LeveL));
    // The moves label hides until the intro ends; the launcher's first child shows.
    if (textMoveNumber)
        if (auto* label = textMoveNumber->getComponent<engine::Text>()) label->setAlpha(0);
    if (shorts && shorts->childCount() > 0) shorts->child(0).setActive(true);
    if (mainCamera) {
        Vec3 c = mainCamera->transform().position();
        mainCamera->transform().setPosition({c.x, 1, c.z});
        if (shorts) shorts->transform().setPosition({c.x, 1, 0});
    }
    // Row distance for touching balls: 1.732 approximates the square root of 3. Neighbours in
    // adjacent rows are then r apart sideways and 1.732 r apart in height, which makes their
    // centres 2r apart, the same as within a row.
    offsetY = m_BallRadius * 1.732f;
    if (Object* container = ballContainer()) {
        // Starts at 1 so that the container's first child is kept.
        for (int k = 1; k < container->childCount(); ++k) engine::destroy(&container->child(k));
    }
    // The copy shares its cell records with the caller's level, so a pickup stripped during layout
    // disappears there too.
    curLeveData = levelData;
    ballNumber = 0;
    gm.currentScore = 0;
    gm.xxNumber = 0;
    gm.resurrectionNumber = 1;
    gm.currentGold = 0;
    // Every attempt collects its own dollars: those of an attempt that was
    // lost or given up are never paid with the next one's.
    gm.currentDollarNumber = 0;
    ++gm.boardAttempt;
    gm.FirstExitTiming = 4;
    gm.isPro = true;
    // A level starts with the swap allowed, whatever the last one left it at.
    if (gm.clickShortPoint)
        if (auto* swap = gm.clickShortPoint->getComponent<PBtnShort>()) swap->isClick = true;
    gm.m_listA.clear();
    gm.m_listB.clear();
    while (!gm.m_stackA.empty()) gm.m_stackA.pop();
    // The props bar of the last level: its power ring empties.
    if (MyMenu* bar = MyMenu::find()) bar->levelStarting();
}

// Tells whether a ball must appear without its pickup: its position is in the collected list, the
// player's total is near the cap, or IsFunOpen is false for a dollar, amazon or box. Close to the
// cap a level still shows ten: with goldNumber at 2995000 the first ten gold balls keep their
// pickup and the eleventh loses it, while from 2999980 none keeps it. layOutCells raises the
// counts as it goes, so the lower rows are served first.
bool ReadMapInfo::pickupStripped(const ballData& b, Vec2 p) const {
    const GameManager& gm = *GameManager::Instance;
    if (!gm.desBallObj.empty() && std::find(gm.desBallObj.begin(), gm.desBallObj.end(), p) != gm.desBallObj.end())
        return true;
    const bool funOpen = QSDKManager::IsFunOpen();
    const double dollars = gm.dollarNumber;
    switch (b.propsType) {
        case PropsType::gold:
            return gm.goldNumber >= 2999980 || (gm.goldNumber >= 2995000 && goldBall >= 10);
        case PropsType::dollar:
            return dollars >= 299.98 || (dollars >= 295 && dollars < 299.98 && dollarBall >= 10) || !funOpen;
        case PropsType::amazon:
            return gm.amazonNumber >= 995 || (gm.amazonNumber >= 900 && gm.amazonNumber < 995 && amazonBall >= 10) ||
                   !funOpen;
        case PropsType::box: return !funOpen;
        default: return false;
    }
}

// Attaches a finished ball to the container and links it with its grid cell. Cells without a ball
// never come here, so their x and y stay 0.
void ReadMapInfo::registerBall(Object& ball, const Cell& cell, int j, int i) {
    if (Object* container = ballContainer()) ball.transform().setParent(&container->transform());
    ++ballNumber;
    // Rows are built from the bottom up, so the first ball registered is in the lowest occupied
    // row; the camera's resting height is one row below it.
    if (ballNumber == 1) cameraY = ball.transform().position().y - offsetY;
    ball.setActive(true);
    Vec3 pos = ball.transform().position();
    cell->ballPostion = {pos.x, pos.y};
    cell->myBall = &ball;
    cell->x = j;
    cell->y = i;
    objBlock = &ball;
}

// Builds the grid from curLeveData, or returns false with lastError set. All checks run before the
// first ball is made. Blocks are consumed row by row from the bottom, left to right.
bool ReadMapInfo::layOutCells() {
    GameManager& gm = *GameManager::Instance;
    // Checked again because the record need not come from a parsed document: the empty one
    // GetLevelData returns for an unknown id has no size and stops here.
    const auto size = parseLevelSize(curLeveData.levelSize);
    std::string problem = size ? levelSizeProblem(size->width, size->height)
                               : "size '" + curLeveData.levelSize + "' is not two positive numbers joined by '*'";
    if (problem.empty()) problem = moveBudgetProblem(curLeveData.MoveNum);
    if (!problem.empty()) {
        // Within the limits every row count below fits an int and the board a few megabytes.
        lastError = "Level " + std::to_string(gm.LeveL) + " cannot be loaded.";
        engine::Log::error("level " + std::to_string(curLeveData.levelId) + ": " + problem);
        return false;
    }
    const int W = size->width, H = size->height;
    const int M = curLeveData.MoveNum;
    gm.moveNum = M;
    const int R = H + M;
    int E;
    // curY comes out odd in both cases, so the top row has an even index and is not shifted. With
    // H = 11 and M = 20, R is 31 and the level fills rows 20 to 30, all 11 of them. With H = 10, R
    // is 30, curY is 31 and E is 22, so rows 22 to 30 hold only 9.
    if (R % 2 == 1) { curY = R; E = M; }
    else { curY = R + 1; E = M + 2; }
    curX = W;

    // Count what the rows will consume before building anything, so a short
    // document fails cleanly instead of leaving half a board.
    size_t needed = 0;
    for (int i = E; i < curY; ++i) needed += static_cast<size_t>(rowLength(i));
    // Surplus cells are no error; they are simply not read.
    if (curLeveData.blocks.size() < needed) {
        lastError = "Level " + std::to_string(gm.LeveL) + " cannot be loaded.";
        engine::Log::error("level " + std::to_string(curLeveData.levelId) + " has " +
                           std::to_string(curLeveData.blocks.size()) + " cells but its rows need " +
                           std::to_string(needed));
        return false;
    }

    // Must follow the count check, because it indexes the first needed blocks without testing the
    // size.
    if (!everyCellHasItsBall(needed)) return false;

    // Indexed by column first, then row. Every column gets curY entries, so places beyond a
    // shorter row's length stay null.
    m_ball.assign(static_cast<size_t>(curX), std::vector<Cell>(static_cast<size_t>(curY)));
    size_t k = 0;
    for (int i = 0; i < curY; ++i) {
        for (int j = 0; j < rowLength(i); ++j) {
            Vec2 p = cellCentre(j, i);
            Cell cell;
            // Spare rows below the level get kind 0 and no ball, but they know their position.
            if (i < E) {
                cell = std::make_shared<BallRecord>();
                cell->ballPostion = p;
            } else {
                std::shared_ptr<ballData> b = curLeveData.blocks[k++];
                const int t = b->ballType;
                const bool stripped = t != kind::Empty && pickupStripped(*b, p);
                // A stripped ball uses the template at t - 1 instead of the one for its pickup.
                int index = stripped ? t - 1 : GameManager::templateIndex(t, static_cast<int>(b->propsType));
                if (t == kind::Empty) {
                    cell = std::make_shared<BallRecord>();
                    cell->ballData = b;
                    cell->ballPostion = p;
                } else {
                    // Has to precede registerBall: activating the ball runs MyBallInfo::onEnable,
                    // which starts the pulse if the record still carries a pickup.
                    if (stripped) b->propsType = PropsType::None;
                    Object& ball = engine::instantiate(gm.allBall[static_cast<size_t>(index)], nullptr);
                    ball.transform().setPosition({p.x, p.y, 0});
                    MyBallInfo* info = ball.getComponent<MyBallInfo>();
                    if (!info) info = &ball.addComponent<MyBallInfo>();
                    // The component's own record becomes the grid cell, so ball and grid see the
                    // same data.
                    cell = info->record;
                    cell->ballData = b;
                    registerBall(ball, cell, j, i);
                    // Only pickups that stay on the board count towards the limit of ten.
                    if (!stripped) {
                        if (b->propsType == PropsType::gold) ++goldBall;
                        else if (b->propsType == PropsType::dollar) ++dollarBall;
                        else if (b->propsType == PropsType::amazon) ++amazonBall;
                    }
                }
            }
            m_ball[static_cast<size_t>(j)][static_cast<size_t>(i)] = cell;
        }
    }
    return true;
}

// Looks for the first of the leading cells that cannot be built, and sets a short message for the
// player and a detailed one in the log. The caller guarantees that cells does not exceed the
// number of blocks.
bool ReadMapInfo::everyCellHasItsBall(size_t cells) {
    const GameManager& gm = *GameManager::Instance;
    const std::string& document = curLeveData.document;
    const auto templateAt = [&](int index) -> const engine::TemplateRef* {
        // A null result means the index is outside the table; a slot inside it may still hold a
        // template that did not load, which the loop below tests separately.
        if (index < 0 || index >= static_cast<int>(gm.allBall.size())) return nullptr;
        return &gm.allBall[static_cast<size_t>(index)];
    };
    for (size_t k = 0; k < cells; ++k) {
        const ballData& b = *curLeveData.blocks[k];
        const int t = b.ballType, pickup = static_cast<int>(b.propsType);
        if (t == kind::Empty && pickup == 0) continue;
        // Kind 10, the tie ball, is in the template table though no level document uses it.
        std::string problem = t == kTieKind && pickup == 0 ? std::string() : cellKindProblem(t, pickup);
        if (problem.empty() && !templateAt(GameManager::templateIndex(t, pickup)))
            problem = "no ball template for ballType " + std::to_string(t) + ", propsType " + std::to_string(pickup);
        if (!problem.empty()) {
            lastError = playerMessage("error_level_cell", {document, std::to_string(k)});
            engine::Log::error("level " + std::to_string(gm.LeveL) + " not started: " + document + ": block " +
                               std::to_string(k) + " " + problem);
            return false;
        }
        // The ball with its pickup, and without it in case the pickup is stripped.
        for (int index : {GameManager::templateIndex(t, pickup), GameManager::templateIndex(t, 0)}) {
            const engine::TemplateRef* ball = templateAt(index);
            if (ball && *ball) continue;
            // A slot without a path is named by its index, such as "#12".
            const std::string name = ball && !ball->path().empty() ? ball->path() : "#" + std::to_string(index);
            lastError = playerMessage("error_level_ball", {std::to_string(gm.LeveL), name});
            engine::Log::error("level " + std::to_string(gm.LeveL) + " (" + document + ") not started: it needs the ball "
                               "template " + name + ", which did not load");
            return false;
        }
    }
    return true;
}

// When the layout fails, neither the intro nor the screens start, and lastError tells the caller
// why.
void ReadMapInfo::RestoreLevel(const LevelData& levelData) {
    lastError.clear();
    resetForLevel(levelData);
    if (!layOutCells()) return;
    startIntro();
    openLevelScreens();
}

// Moves the camera from above the board down to the lowest balls and the launcher to its place,
// both within one second. The completion handlers unlock the controls, while ballStart at the end
// runs at once, without waiting for them.
void ReadMapInfo::startIntro() {
    GameManager& gm = *GameManager::Instance;
    const float h = offsetY, r = m_BallRadius;
    if (hightWall) {
        Vec3 w = hightWall->transform().position();
        // The wall sits a little above the top row's centres: with a radius of 0.5 and curY 31 it
        // is at 26.346, the centres at 25.98.
        hightWall->transform().setPosition({w.x, h * curY - r, w.z});
    }
    const bool level1 = gm.LeveL == 1;
    if (mainCamera) {
        Vec3 c = mainCamera->transform().position();
        mainCamera->transform().setPosition({c.x, cellCentre(0, curY - 1).y + 7, c.z});
        // On level 1 the camera stops two rows lower, and its handler opens the finger guide
        // instead of clearing clickRest.
        float target = level1 ? cameraY - 2 * h : cameraY;
        engine::doMoveY(*mainCamera, target, 1.0f).setEase(engine::Ease::Linear).onComplete([this, level1] {
            showMovesCounter();
            if (level1) {
                if (SUIManager::Instance) SUIManager::Instance->OpenUI(EUITYPE::FirstGameFinger);
            } else if (GameManager::Instance) {
                GameManager::Instance->clickRest = false;
            }
        });
    }
    if (shorts) {
        const bool tall = isTallDevice();
        float base = cameraY - 5 * h;
        // With isTallDevice() false, the launcher ends 1 below base, or 2 below it on level 1.
        float target = (!tall && !level1) ? base - 1 : ((tall && level1) ? base - 3 : base - 2);
        engine::doMoveY(*shorts, target, 1.0f).setEase(engine::Ease::Linear).onComplete([this] {
            GameManager& g = *GameManager::Instance;
            // On a prop's unlock level the props bar's guide enables shooting.
            g.isShort = !isPropLevel(g.LeveL);
            if (MyMenu* bar = MyMenu::find()) bar->Init();
        });
    }
    gm.ballStart();
}

// The moves label fades in and its decoration (the second child of the first
// child of the label's parent, hidden by the win run) shows again.
void ReadMapInfo::showMovesCounter() {
    // Undoes the zero alpha that resetForLevel gave the label.
    if (!textMoveNumber) return;
    if (auto* label = textMoveNumber->getComponent<engine::Text>())
        engine::doFade(*label, 1, 0.1f).setEase(engine::Ease::Linear);
    engine::Object* parent = textMoveNumber->parent();
    if (parent && parent->childCount() > 0 && parent->child(0).childCount() > 1) parent->child(0).child(1).setActive(true);
}

// Opens the screens before looking up their objects by path, then stores those objects in the
// manager for later use. It needs moveNum from layOutCells.
void ReadMapInfo::openLevelScreens() {
    GameManager& gm = *GameManager::Instance;
    SUIManager& ui = *SUIManager::Instance;
    ui.OpenUI(EUITYPE::MyMenu);
    ui.OpenUI(EUITYPE::UITopMenu);
    ui.OpenUI(EUITYPE::UIScore);
    engine::Scene& scene = object().scene();
    gm.menuUi = scene.find("SUIManager/UIRoot/MainRoot/MyMenu");
    if (gm.menuUi) gm.menuUi->transform().setLocalPosition({0, -80, 0});
    if (MyMenu* bar = MyMenu::find()) bar->showPow2 = true;
    const bool tall = isTallDevice();
    if (Object* base = scene.find("Canvas/bg/paotai")) {
        Vec3 p = base->transform().localPosition();
        base->transform().setLocalPosition({p.x, tall ? -429.f : -329.f, p.z});
    }
    if (Object* text = scene.find("Canvas/bg/Text")) {
        Vec3 p = text->transform().localPosition();
        text->transform().setLocalPosition({p.x, tall ? -439.f : -339.f, p.z});
    }
    gm.scoreUi = scene.find("SUIManager/UIRoot/MainRoot/UIScore");
    gm.topMenuUi = scene.find("SUIManager/UIRoot/MainRoot/UITopMenu");
    if (gm.topMenuUi)
        if (auto* top = gm.topMenuUi->getComponent<UITopMenu>()) top->resetForLevel();
    gm.moveNumber = scene.find("Canvas/bg");
    // The text is set while the label is still transparent; showMovesCounter fades it in when the
    // camera arrives.
    if (textMoveNumber)
        if (auto* label = textMoveNumber->getComponent<engine::Text>()) label->setText(std::to_string(gm.moveNum));
    gm.m_listA.clear();
    gm.m_listB.clear();
    while (!gm.m_stackA.empty()) gm.m_stackA.pop();
}

// Walks the grid from the bottom up. nowAllBallColro gets every colour on the board once,
// allBallColor only those of the lowest coloured rows, and moveNextY the height for the lowest
// ball of any kind. On an empty board both lists stay empty and moveNextY keeps the camera's
// present height.
void ReadMapInfo::nowAllBallCrolor() {
    allBallColor.clear();
    nowAllBallColro.clear();
    moveNextY = mainCamera ? mainCamera->transform().position().y : 0.f;
    indexChangeY = 0;
    int c = 0, d = 0;
    const float h = offsetY, r = m_BallRadius;
    auto has = [](const std::vector<int>& v, int t) { return std::find(v.begin(), v.end(), t) != v.end(); };
    for (int i = 0; i < curY; ++i) {
        for (int j = 0; j < rowLength(i); ++j) {
            const Cell& cell = m_ball[static_cast<size_t>(j)][static_cast<size_t>(i)];
            if (!cell) continue;
            int t = cell->ballData->ballType;
            if (kind::isColour(t) && c <= 3) {
                // c counts the rows with colours met so far, and d is the last such row. If the
                // lowest are rows 20 to 23, c becomes 1, 2, 3 and then 4, so row 23 adds nothing.
                // Since d starts at 0, colours in row 0 do not raise c, and three more rows follow
                // them.
                if (i != d) ++c;
                if (c <= 3 && !has(allBallColor, t)) allBallColor.push_back(t);
                d = i;
            }
            if (kind::isColour(t) && !has(nowAllBallColro, t)) nowAllBallColro.push_back(t);
            // indexChangeY acts as a latch, so only the first occupied cell sets the height.
            if (t != 0 && indexChangeY <= 0) {
                // Within the top seven rows the height no longer follows the balls. With a radius
                // of 0.5 and curY 31, a lowest ball in row 20 gives 16.454, while any from row 24
                // up gives 19.552.
                moveNextY = (i >= curY - 7) ? cellCentre(0, curY - 7).y - 2 * h + r : cellCentre(0, i).y - h;
                indexChangeY = 1;
            }
        }
    }
}

}  // namespace hexpop
