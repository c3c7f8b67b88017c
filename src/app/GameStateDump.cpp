/*
 * Turns the live game into JSON for the state dump, one function per section. The functions only
 * read: each looks up its singleton or bar afresh when it is called, keeps no pointer between
 * calls, and gives null when that object does not exist. Null therefore means that the part is
 * absent, while zeros and empty arrays are real values. addGameStateDump hands the functions to
 * the dump under their section names.
 */
#include "app/GameStateDump.h"

#include "audio/PAudiosManager.h"
#include "game/GameManager.h"
#include "game/MyBallInfo.h"
#include "game/ReadMapInfo.h"
#include "hud/MyMenu.h"
#include "hud/UITopMenu.h"
#include "platform/app/StateDump.h"
#include "platform/core/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "ui/SUIManager.h"

namespace hexpop {

using nlohmann::json;

namespace {
// The keys repeat the field names exactly, odd spellings included, because a reader of the dump
// finds values by key.
json gameState() {
    const GameManager* gm = GameManager::Instance;
    if (!gm) return nullptr;
    json j;
    j["LeveL"] = gm->LeveL;
    j["gold"] = gm->gold;
    j["goldNumber"] = gm->goldNumber;
    j["dollarNumber"] = gm->dollarNumber;
    j["currentDollarNumber"] = gm->currentDollarNumber;
    j["amazonNumber"] = gm->amazonNumber;
    j["boomNumber"] = gm->boomNumber;
    j["caiqiuNumber"] = gm->caiqiuNumber;
    j["lightningNmber"] = gm->lightningNmber;
    j["laserNumber"] = gm->laserNumber;
    j["hammerNumber"] = gm->hammerNumber;
    j["allXxNumber"] = gm->allXxNumber;
    j["proIndex"] = gm->proIndex;
    j["saveDay"] = gm->saveDay;
    j["clickFreePro"] = gm->clickFreePro;
    j["adIndex"] = gm->adIndex;
    j["shaizi"] = gm->shaizi;
    j["baoshi"] = gm->baoshi;
    j["openBox1"] = gm->openBox1;
    j["openBox2"] = gm->openBox2;
    j["numerical"] = gm->numerical;
    j["moveNum"] = gm->moveNum;
    j["currentScore"] = gm->currentScore;
    j["xxNumber"] = gm->xxNumber;
    j["resurrectionNumber"] = gm->resurrectionNumber;
    j["currentGold"] = gm->currentGold;
    j["FirstExitTiming"] = gm->FirstExitTiming;
    j["isPro"] = gm->isPro;
    j["ballScore"] = gm->ballScore;
    j["isShort"] = gm->isShort;
    j["isHammer"] = gm->isHammer;
    j["openWin"] = gm->openWin;
    j["changeText"] = gm->changeText;
    j["clickRest"] = gm->clickRest;
    j["secondBall"] = gm->secondBall;
    j["pSecond"] = gm->pSecond;
    j["headR"] = gm->headR;
    j["speed"] = gm->speed;
    j["boomPwNumber"] = gm->boomPwNumber;
    json cells = json::array();
    // Each cell becomes a two-number array, so x 3 and y 5 give [3, 5].
    for (auto p : gm->desBallObj) cells.push_back({p.x, p.y});
    j["desBallObj"] = cells;
    json pots = json::array();
    // Keeps the order of m_boxInfo, so a position in the array is also the index there.
    for (bool closed : gm->m_boxInfo) pots.push_back(closed);
    j["m_boxInfo"] = pots;
    j["clickBoxNumber"] = gm->clickBoxNumber;
    j["clickBoxTime"] = gm->clickBoxTime;
    j["startCountDown"] = gm->startCountDown;
    j["isRefresh"] = gm->isRefresh;
    j["curCt"] = gm->curCt;
    j["currentGoldNumber"] = gm->currentGoldNumber;
    j["desBallGoldNumber"] = gm->desBallGoldNumber;
    j["amazonBallNumber"] = gm->amazonBallNumber;
    j["isAmazon"] = gm->isAmazon;
    j["iconIndex"] = gm->iconIndex;
    j["boxNumber"] = gm->boxNumber;
    return j;
}

// The top bar's counters as the player reads them.
json topBar() {
    const GameManager* gm = GameManager::Instance;
    // Three things can be missing here: the GameManager, its topMenuUi object, or the UITopMenu
    // component on that object. Each of them makes the section null.
    const UITopMenu* bar = gm && gm->topMenuUi ? gm->topMenuUi->getComponent<UITopMenu>() : nullptr;
    if (!bar) return nullptr;
    // A label that is not set becomes null, while a label with no text stays an empty string. Both
    // branches are wrapped in json so that the conditional has a single type.
    auto text = [](const engine::Ref<engine::Text>& label) { return label ? json(label->text()) : json(nullptr); };
    // nlohmann::json makes an object from a braced list when every element is a pair that begins
    // with a string; otherwise the list becomes an array.
    return {{"goldNumber", text(bar->goldNumber)},
            {"dollarNumber", text(bar->dollarNumber)},
            {"currentDollarNumber", text(bar->currentDollarNumber)},
            {"giftCardNumber", text(bar->giftCardNumber)}};
}

// Clips played and buzzes given, by the sound player.
json sounds() {
    const PAudiosManager* audio = PAudiosManager::Instance;
    if (!audio) return nullptr;
    return {{"played", audio->playCounts}, {"vibrations", audio->vibrations}};
}

// Writes the board row by row, although m_ball is indexed by column first and row second. Swapping
// the two indexes would read the wrong cells or run past the end.
json grid() {
    const GameManager* gm = GameManager::Instance;
    const ReadMapInfo* map = gm ? gm->loadMap : nullptr;
    // An empty m_ball has no columns to index, so the loops below must not be reached with it.
    if (!map || map->m_ball.empty()) return nullptr;
    json rows = json::array();
    for (int i = 0; i < map->curY; ++i) {
        json kinds = json::array(), pickups = json::array();
        // Rows can differ in length, so the bound is asked for each row and not taken from curX.
        for (int j = 0; j < map->rowLength(i); ++j) {
            const Cell& c = map->m_ball[static_cast<size_t>(j)][static_cast<size_t>(i)];
            // An empty cell puts 0 in both lists, so they keep equal lengths and share their
            // column index. A ball of type 3 with propsType 2 followed by an empty cell gives
            // kinds [3, 0] and pickups [2, 0].
            kinds.push_back(c ? c->ballData->ballType : 0);
            pickups.push_back(c ? static_cast<int>(c->ballData->propsType) : 0);
        }
        rows.push_back({{"kinds", kinds}, {"pickups", pickups}});
    }
    return {{"curX", map->curX}, {"curY", map->curY}, {"levelId", map->curLeveData.levelId}, {"rows", rows}};
}

// Gives one ball type per entry of ballNumber. An entry without an object or without MyBallInfo
// gives 0 and is not skipped, so positions still match the slots.
json launcher() {
    const GameManager* gm = GameManager::Instance;
    if (!gm) return nullptr;
    json slots = json::array();
    for (const auto& ball : gm->ballNumber) {
        const MyBallInfo* info = ball ? ball->getComponent<MyBallInfo>() : nullptr;
        slots.push_back(info ? info->ballType() : 0);
    }
    return slots;
}

json propsBar() {
    const MyMenu* bar = MyMenu::find();
    if (!bar) return nullptr;
    json labels = json::array();
    // The position in stockLabels is the prop's index, the same index that stockLabel takes.
    for (int i = 0; i < kPropCount; ++i) labels.push_back(bar->stockLabel(i));
    // For the guide, only whether a tap point exists is written, not where it is.
    return {{"selected", bar->selectedProp()}, {"isBoom", bar->isBoom}, {"power", bar->power()},
            {"guide", bar->guideTapPoint().has_value()}, {"stockLabels", labels}};
}

// Lists the visible screens by layer. Every layer gets a key, with an empty array when nothing
// shows on it, so a reader need not test for missing keys.
json screens() {
    const SUIManager* ui = SUIManager::Instance;
    if (!ui) return nullptr;
    json layers = json::object();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        json names = json::array();
        for (const auto& s : ui->_dicVisibleUIObj[static_cast<size_t>(layer)])
            if (s) names.push_back(toString(s->UIType));
        // The cast relies on the EUILEVELTYPE values running from 0 to kLayerCount - 1 in the
        // order of _dicVisibleUIObj.
        layers[toString(static_cast<EUILEVELTYPE>(layer))] = names;
    }
    return {{"visible", layers}, {"CurrentUI", ui->CurrentUI ? json(toString(ui->CurrentUI->UIType)) : json(nullptr)}};
}
}  // namespace

// Passes functions and not finished values, so a section shows the state at the time its function
// is called.
void addGameStateDump(engine::StateDump& dump) {
    dump.addSection("GameManager", gameState);
    dump.addSection("grid", grid);
    dump.addSection("launcher", launcher);
    dump.addSection("screens", screens);
    dump.addSection("topBar", topBar);
    dump.addSection("sounds", sounds);
    dump.addSection("MyMenu", propsBar);
    dump.addSection("prefs", [] { return engine::PlayerPrefs::instance().toJson(); });
}

}  // namespace hexpop
