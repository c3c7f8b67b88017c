#include "app/Bot.h"

#include <algorithm>
#include <map>
#include <optional>

#include "app/BotAim.h"
#include "app/BotBoard.h"
#include "game/GameManager.h"
#include "game/ReadMapInfo.h"
#include "hud/MyMenu.h"
#include "platform/app/App.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/UiLayout.h"
#include "shooter/PBallController.h"
#include "shooter/ShotSupport.h"
#include "ui/SUIManager.h"
#include "ui/home/MainUI.h"

namespace hexpop {

using engine::Vec2;

namespace {

// Frames the launcher must have been ready before the bot aims: the queue
// advance hands over the shot in a tween's last step.
constexpr int kSettleFrames = 2;
constexpr double kWatchedAimSeconds = 0.5;

struct ShotChoice {
    Vec2 pointer;
    ShotValue value;
};

bool contains(const std::vector<Vec2>& points, Vec2 p) {
    return std::find(points.begin(), points.end(), p) != points.end();
}

// One candidate per landing cell (the first pointer point that reaches it),
// best first.
std::vector<ShotChoice> rankedShots(engine::Scene& scene, PBallController& shooter, const BoardSnapshot& board,
                                    int colour, const std::vector<Vec2>& refused) {
    std::map<int, ShotChoice> byCell;
    const AimOrigin origin = aimOrigin(scene, shooter);
    for (Vec2 pointer : candidatePointers()) {
        if (contains(refused, pointer)) continue;
        const Landing landing = landingFor(shooter, origin, pointer);
        if (!landing.found) continue;
        const int cell = board.grid.index(landing.column, landing.row);
        if (byCell.count(cell)) continue;
        byCell.emplace(cell, ShotChoice{pointer, valueOfLanding(board, cell, colour)});
    }
    std::vector<ShotChoice> ranked;
    for (auto& [cell, choice] : byCell) ranked.push_back(choice);
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const ShotChoice& a, const ShotChoice& b) { return betterShot(a.value, b.value); });
    return ranked;
}

}  // namespace

bool Bot::startFromHome(engine::Scene& scene) {
    const SUIManager* ui = SUIManager::Instance;
    const SUIBase* current = ui ? ui->CurrentUI.get() : nullptr;
    if (!current || current->UIType != EUITYPE::MainUI) return false;
    engine::Object* start = current->object().find(MainUI::kStartButtonPath);
    if (!start || !start->activeInHierarchy()) return false;
    const engine::UiNode node = engine::nodeFor(*start);
    const Vec2 at = engine::layerToScreen(node.toLayer.apply(node.rect.center()));
    if (startPressed_) scene.input().release(at);
    else scene.input().press(at);
    startPressed_ = !startPressed_;
    return true;
}

void Bot::beforeFrame(engine::Scene& scene) {
    const GameManager* gm = GameManager::Instance;
    // The level is reached once it is in play (the screens of the one before have paid out).
    if (settings_.untilLevel > 0 && gm && gm->LeveL >= settings_.untilLevel && gm->isShort) {
        scene.requestQuit();
        return;
    }
    // A screen around the level comes first; a shot being aimed finishes first.
    if (settings_.tapScreens && phase_ == Phase::WaitForTurn && screens_.beforeFrame(scene)) return;
    switch (phase_) {
        case Phase::WaitForTurn:
            if (startFromHome(scene)) break;
            if (followGuide(scene)) break;
            if (readyToShoot(scene) && pickShot(scene)) {
                scene.input().press(pointer_);
                releaseAt_ = scene.time().time + settings_.aimSeconds;
                phase_ = Phase::Aim;
            }
            break;
        case Phase::Aim: aim(scene); break;
        case Phase::Release: release(scene); break;
        case Phase::WaitForFlight: waitForFlight(scene); break;
        case Phase::GuideRelease:
            scene.input().release(pointer_);
            settledFrames_ = 0;
            phase_ = Phase::WaitForTurn;
            break;
    }
}

bool Bot::readyToShoot(engine::Scene& scene) {
    const GameManager* gm = GameManager::Instance;
    const bool ready = gm && gm->isShort && !gm->isHammer && gm->loadMap && gm->ballNumber[0] &&
                       PBallController::Instance && !scene.input().pointerHeld;
    settledFrames_ = ready ? settledFrames_ + 1 : 0;
    return settledFrames_ > kSettleFrames;
}

bool Bot::followGuide(engine::Scene& scene) {
    const MyMenu* bar = MyMenu::find();
    const std::optional<Vec2> point = bar ? bar->guideTapPoint() : std::nullopt;
    // The guide's panels grow in: the bot waits until they stand still.
    guideFrames_ = point && point == guidePoint_ ? guideFrames_ + 1 : 0;
    guidePoint_ = point.value_or(Vec2{});
    if (!point || guideFrames_ <= kSettleFrames || scene.input().pointerHeld) return point.has_value();
    pointer_ = *point;
    scene.input().press(pointer_);
    guideFrames_ = 0;
    phase_ = Phase::GuideRelease;
    return true;
}

bool Bot::pickShot(engine::Scene& scene) {
    GameManager& gm = *GameManager::Instance;
    const BoardSnapshot board = BoardSnapshot::of(*gm.loadMap);
    std::vector<ShotChoice> ranked =
        rankedShots(scene, *PBallController::Instance, board, kindOf(gm.ballNumber[0]), refused_);
    if (ranked.empty()) {
        refused_.clear();  // try them all again next frame
        return false;
    }
    pointer_ = ranked.front().pointer;
    return true;
}

// The shooter has had one frame with the press. Held in the band, it aims;
// otherwise the point is refused and the press let go where it cannot fire.
void Bot::aim(engine::Scene& scene) {
    engine::Input& input = scene.input();
    const PBallController* shooter = PBallController::Instance;
    if (!shooter || !shooter->aiming()) {
        refused_.push_back(pointer_);
        input.release(pointer_);
        settledFrames_ = 0;
        phase_ = Phase::WaitForTurn;
        return;
    }
    input.move(pointer_);
    if (scene.time().time >= releaseAt_) phase_ = Phase::Release;
}

void Bot::release(engine::Scene& scene) {
    scene.input().release(pointer_);
    phase_ = Phase::WaitForFlight;
}

// The release fires on its own frame, which takes the shot away from the player.
void Bot::waitForFlight(engine::Scene&) {
    const GameManager* gm = GameManager::Instance;
    if (gm && !gm->isShort) {
        ++shotsFired_;
        refused_.clear();
    } else {
        refused_.push_back(pointer_);
    }
    settledFrames_ = 0;
    phase_ = Phase::WaitForTurn;
}

std::shared_ptr<Bot> installBot(engine::App& app) {
    Bot::Settings settings;
    const bool watched = !app.options().headless && !app.options().offscreen;
    settings.aimSeconds = watched ? kWatchedAimSeconds : 0;
    settings.untilLevel = app.options().botUntilLevel;
    auto bot = std::make_shared<Bot>(settings);
    app.onFrame([bot](engine::Scene& scene) { bot->beforeFrame(scene); });
    return bot;
}

}  // namespace hexpop
