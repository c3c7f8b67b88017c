/*
 * Writes level files and stored preferences for one test level, starts the game scene on them, and
 * plays it through pointer input with frames run in between. A test constructs the game, gets true
 * from startLevel, and only then taps, shoots or reads cells, because those steps count on a live
 * board and bar. Positions are given in script pixels from the top and flipped to the input's
 * bottom-left origin on the way in.
 */
#include "hud/PropsGame.h"

#include <stdexcept>

#include "game/GameManager.h"
#include "game/ReadMapInfo.h"
#include "hud/MyMenu.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "ui/SUIManager.h"

namespace hexpop::testing {

namespace {

constexpr int kSeed = 7;
constexpr double kStartCap = 10;
constexpr int kBarY = 1200;       // the props bar's buttons, script pixels from the top
constexpr int kFirstButtonX = 120;
constexpr int kButtonGap = 120;
constexpr int kAimY = 580;        // inside the aim band

engine::Vec2 fromScript(int x, int y) { return {static_cast<float>(x), engine::Input::kScreenHeight - y}; }

// Level 10 with boomNumber 2 gives an int section of hightScore 10 and boomNumber 2. Keys go in
// unescaped, so they must be plain names.
std::string prefsFor(const PropsLevel& setup) {
    std::string ints = "\"hightScore\": " + std::to_string(setup.level);
    for (const auto& [key, value] : setup.prefs) ints += ", \"" + key + "\": " + std::to_string(value);
    return "{\"int\": {" + ints + "}, \"string\": {\"firstGame\": \"firstGame\", \"OneGame\": \"1\"}}";
}

}  // namespace

PropsGame::PropsGame(const PropsLevel& setup) {
    // With rows + moves even the builder would leave the first row out.
    if ((setup.rows.size() + static_cast<size_t>(setup.moves)) % 2 == 0)
        throw std::invalid_argument("a props level needs rows + moves odd");
    // The levels below the tested one get a single full row and 10 moves; 1 + 10 is odd, so they
    // keep the rule above too.
    for (int level = 1; level < setup.level; ++level)
        files_.write("levels/Level" + std::to_string(level) + ".json",
                     levelDocument(level, 10, {std::vector<LevelCell>(11, {1, 0})}));
    files_.write("levels/Level" + std::to_string(setup.level) + ".json",
                 levelDocument(setup.level, setup.moves, setup.rows));
    const auto assets = assetsWithLevels(files_, files_.path() / "levels");
    game_ = std::make_unique<GameScene>(assets.string(), kSeed, prefsFor(setup));
}

// Dereferences without a check, so the bar must already exist.
MyMenu& PropsGame::bar() { return *MyMenu::find(); }

bool PropsGame::startLevel() {
    if (!game_->startFromHome()) return false;
    for (double waited = 0; waited < kStartCap; waited += GameScene::kFrame) {
        game_->frame();
        const MyMenu* menu = MyMenu::find();
        // A level that opens with a guide holds isShort false until the guide ends, so a guide
        // waiting for its tap also counts as started.
        if (GameManager::Instance && GameManager::Instance->isShort) return true;
        if (menu && menu->guideTapPoint()) return true;
    }
    return false;
}

void PropsGame::tap(engine::Vec2 screen) {
    engine::Input& input = game_->scene().input();
    // Press and release each get their own frame, so the game sees them one after the other.
    input.press(screen);
    game_->frame();
    input.release(screen);
    game_->frame();
}

void PropsGame::tap(int x, int y) { tap(fromScript(x, y)); }

// Props count from 1: n = 3 lands on x = 120 + 120 * 2 = 360.
void PropsGame::tapProp(int n) { tap(kFirstButtonX + kButtonGap * (n - 1), kBarY); }

void PropsGame::shootUp(int dx) {
    engine::Input& input = game_->scene().input();
    const engine::Vec2 at = fromScript(360 + dx, kAimY);
    input.press(at);
    game_->frame();
    game_->frame();
    input.release(at);
    game_->frame();
}

engine::Vec2 PropsGame::screenOfCell(int column, int fromTop) {
    ReadMapInfo& board = map();
    // Rows are indexed upwards, so the top one is curY - 1: with curY 5, fromTop 2 is row 2.
    // fromTop must stay below curY.
    const engine::Vec2 centre = board.cellCentre(column, board.curY - 1 - fromTop);
    engine::Camera* camera = engine::Camera::main(game_->scene());
    return camera->worldToScreenPoint({centre.x, centre.y, 0}).xy();
}

int PropsGame::kindFromTop(int column, int fromTop) {
    ReadMapInfo& board = map();
    const Cell& cell = board.m_ball[static_cast<size_t>(column)][static_cast<size_t>(board.curY - 1 - fromTop)];
    // 0 stands for an empty cell, which is how tests recognise a burst ball.
    return cell ? cell->ballData->ballType : 0;
}

bool PropsGame::showing(EUITYPE type) {
    const SUIManager* ui = SUIManager::Instance;
    SUIBase* screen = ui ? ui->find(type) : nullptr;
    return screen && ui->UIHadInVisibleList(screen);
}

}  // namespace hexpop::testing
