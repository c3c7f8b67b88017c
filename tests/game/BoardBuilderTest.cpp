// The level catalogue and the board builder on the game's own scene: which
// catalogue entry a level number plays, how the rows of a level are laid out,
// which pickups the balances and the remote switch take away, the colour
// folding, and the colours the launcher may draw.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/GameManager.h"
#include "game/GameSceneHarness.h"
#include "game/LevelData.h"
#include "game/MapInfoManager.h"
#include "game/ReadMapInfo.h"
#include "platform/core/Object.h"
#include "sdk/facade/QSDKManager.h"

namespace hexpop::testing {
namespace {

const std::string kBoardLevels = std::string(HEXPOP_TEST_FIXTURES) + "/board/Level";

// A level whose cells are given in the order the board consumes them
// (lowest level row first, left to right).
LevelData makeLevel(const std::string& size, int moves, const std::vector<std::pair<int, PropsType>>& cells) {
    LevelData level;
    level.levelId = 1;
    level.levelSize = size;
    level.MoveNum = moves;
    for (auto [t, p] : cells) {
        auto b = std::make_shared<ballData>();
        b->ballType = t;
        b->propsType = p;
        level.blocks.push_back(b);
    }
    return level;
}

std::vector<std::pair<int, PropsType>> plain(std::initializer_list<int> kinds) {
    std::vector<std::pair<int, PropsType>> cells;
    for (int t : kinds) cells.emplace_back(t, PropsType::None);
    return cells;
}

const BallRecord& cellAt(ReadMapInfo& map, int column, int row) {
    return *map.m_ball.at(static_cast<size_t>(column)).at(static_cast<size_t>(row));
}

// --- level number to catalogue position ---

TEST(CataloguePosition, LevelsPastTheCatalogueRepeatIt) {
    const std::pair<int, int> cases[] = {{1, 0},   {2, 1},   {105, 104}, {106, 0}, {107, 1},
                                         {209, 103}, {210, 0}, {211, 0},   {316, 0}, {0, 0},
                                         {-2147483647 - 1, 0}, {2147483647, 21}};
    for (auto [level, position] : cases)
        EXPECT_EQ(MapInfoManager::catalogPosition(level), position) << "level " << level;
}

TEST(CataloguePosition, StartLevelPlaysTheEntryAtThatPositionOfTheSortedCatalogue) {
    // The fixture's files are Level1, Level2 and Level10: by file name Level10
    // comes second, by levelId it comes third.
    TempDir dir;
    GameScene game(assetsWithLevels(dir, kBoardLevels).string());
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 10}, {107, 2}};
    for (auto [level, levelId] : cases) {
        game.gm().LeveL = level;
        ASSERT_TRUE(game.map().startLevel()) << "level " << level;
        EXPECT_EQ(game.map().nowLevel, MapInfoManager::catalogPosition(level));
        EXPECT_EQ(game.map().curLeveData.levelId, levelId) << "level " << level;
    }
    // A position the catalogue does not reach starts nothing and says so.
    game.gm().LeveL = 4;
    EXPECT_FALSE(game.map().startLevel());
    EXPECT_FALSE(game.map().lastError.empty());
}

TEST(CataloguePosition, ASavedLevelBelowOneStartsTheFirstLevel) {
    GameScene game(HEXPOP_SOURCE_ASSETS, 1, R"({"int": {"hightScore": -2147483648}})");
    EXPECT_EQ(game.gm().LeveL, 1);
    ASSERT_TRUE(game.map().startLevel()) << game.map().lastError;
    EXPECT_EQ(game.map().nowLevel, 0);
}

// --- rows of an 11 x 12 level: an even row count lays out one row fewer ---

struct RowCase {
    int moves;
    int curY;
    int spareRows;     // empty rows below the level
    size_t recordsUsed;
    int firstRowCells;  // cells in the lowest level row
    friend void PrintTo(const RowCase& c, std::ostream* os) { *os << c.moves << " moves"; }
};

class LevelRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(LevelRows, SpareRowsBelowAndTheLevelsRecordsInOrderAbove) {
    const RowCase c = GetParam();
    GameScene game;
    LevelData level = LevelData::parse(readFile(kBoardLevels + "/Level1.json"));
    ASSERT_EQ(level.levelSize, "11*12");
    level.MoveNum = c.moves;
    ReadMapInfo& map = game.map();
    map.RestoreLevel(level);
    ASSERT_TRUE(map.lastError.empty()) << map.lastError;

    EXPECT_EQ(map.curX, 11);
    EXPECT_EQ(map.curY, c.curY);
    EXPECT_EQ(game.gm().moveNum, c.moves);
    EXPECT_EQ(map.rowLength(c.spareRows), c.firstRowCells);
    const float r = map.m_BallRadius, h = map.offsetY;
    EXPECT_FLOAT_EQ(h, r * 1.732f);

    size_t k = 0;
    int balls = 0;
    for (int i = 0; i < map.curY; ++i) {
        for (int j = 0; j < map.rowLength(i); ++j) {
            ASSERT_TRUE(map.m_ball[static_cast<size_t>(j)][static_cast<size_t>(i)]) << j << "," << i;
            const BallRecord& cell = cellAt(map, j, i);
            const float x = 2 * j * r + (i % 2 == 1 ? r : 0.f);
            EXPECT_NEAR(cell.ballPostion.x, x, 1e-4) << j << "," << i;
            EXPECT_NEAR(cell.ballPostion.y, h * i, 1e-4) << j << "," << i;
            if (i < c.spareRows) {
                EXPECT_EQ(cell.ballData->ballType, 0) << j << "," << i;
                EXPECT_FALSE(cell.myBall) << j << "," << i;
                continue;
            }
            ASSERT_LT(k, level.blocks.size());
            // The cell holds the level's very record, consumed in order.
            EXPECT_EQ(cell.ballData.get(), level.blocks[k].get()) << "record " << k << " at " << j << "," << i;
            EXPECT_EQ(static_cast<bool>(cell.myBall), level.blocks[k]->ballType != 0) << j << "," << i;
            if (cell.myBall) {
                ++balls;
                EXPECT_EQ(cell.x, j);
                EXPECT_EQ(cell.y, i);
            }
            ++k;
        }
        // The missing last cell of an odd row keeps no record.
        if (i % 2 == 1) {
            EXPECT_FALSE(map.m_ball[static_cast<size_t>(map.curX - 1)][static_cast<size_t>(i)]);
        }
    }
    EXPECT_EQ(k, c.recordsUsed);
    EXPECT_EQ(map.ballNumber, balls);
}

INSTANTIATE_TEST_SUITE_P(ElevenByTwelve, LevelRows,
                         ::testing::Values(RowCase{20, 33, 22, 116, 11},  // 32 rows: even, one level row dropped
                                           RowCase{21, 33, 21, 126, 10}));  // 33 rows: odd, all 12 laid out

TEST(BoardBuilder, ADocumentTooShortForItsRowsStartsNoBoard) {
    GameScene game;
    // 3 x 2 needs 3 + 2 cells in the odd case (no moves).
    game.map().RestoreLevel(makeLevel("3*2", 1, plain({1, 2, 4, 5})));
    EXPECT_FALSE(game.map().lastError.empty());
    game.map().RestoreLevel(makeLevel("3*x", 0, plain({1, 2, 4})));
    EXPECT_FALSE(game.map().lastError.empty());
}

// A board of a million cells took gigabytes and minutes; a negative budget
// aborted the game and a huge one overflowed the row count; a budget of 0
// opened a board on which shooting never starts.
TEST(BoardBuilder, ALevelBeyondTheFormatsLimitsStartsNoBoard) {
    GameScene game;
    const std::pair<const char*, int> cases[] = {
        {"1000*1000", 20}, {"12*5", 2}, {"11*101", 20}, {"11*5", 0}, {"11*5", -11}, {"11*5", 1000}, {"11*5", 2147483647}};
    // Enough cells for every size but the first, so that only the limits stop them.
    const std::vector<std::pair<int, PropsType>> cells(1100, {1, PropsType::None});
    for (auto [size, moves] : cases) {
        ReadMapInfo& map = game.map();
        map.RestoreLevel(makeLevel(size, moves, cells));
        EXPECT_EQ(map.lastError, "Level 1 cannot be loaded.") << size << " with " << moves << " moves";
        EXPECT_EQ(map.ballNumber, 0) << size << " with " << moves << " moves";
    }
}

TEST(LevelCatalogue, ADocumentBeyondTheFormatsLimitsIsRefusedAtLoadWithItsReason) {
    TempDir dir;
    GameScene game(assetsWithLevels(dir, dir.path() / "Level").string());
    MapInfoManager& catalogue = MapInfoManager::Instance();
    const std::pair<const char*, const char*> cases[] = {
        {R"("levelSize": "11*1", "MoveNum": 0)", "\"MoveNum\" must be at least 1 (found 0)"},
        {R"("levelSize": "11*1", "MoveNum": -11)", "\"MoveNum\" must be at least 1 (found -11)"},
        {R"("levelSize": "11*1", "MoveNum": 20.5)", "\"MoveNum\" must be a whole number"},
        {R"("levelSize": "1000*1000", "MoveNum": 20)", "wider than the board's 11 columns"},
        {R"("levelSize": "11*1", "MoveNum": 1e400)", "number overflow"},
    };
    for (auto [members, reason] : cases) {
        dir.write("Level/Level1.json", std::string(R"({"levelId": 1, "blocks": [], )") + members + "}");
        EXPECT_TRUE(catalogue.GetAllLevelData().empty()) << members;
        ASSERT_EQ(catalogue.loadErrors.size(), 1u) << members;
        EXPECT_NE(catalogue.loadErrors[0].message.find(reason), std::string::npos) << catalogue.loadErrors[0].message;
    }
}

// --- pickups taken away by balances and the remote switch ---

struct StripCase {
    PropsType pickup;
    int goldNumber;
    float dollarNumber;
    float amazonNumber;
    bool funOpen;
    int placed;  // of twelve, the first ones in board order
    friend void PrintTo(const StripCase& c, std::ostream* os) {
        *os << "pickup " << static_cast<int>(c.pickup) << ", coins " << c.goldNumber << ", dollars " << c.dollarNumber
            << ", gift " << c.amazonNumber << ", switch " << (c.funOpen ? "on" : "off");
    }
};

class PickupStripping : public ::testing::TestWithParam<StripCase> {};

TEST_P(PickupStripping, TheBoardPlacesOnlyWhatTheBalancesAllow) {
    const StripCase c = GetParam();
    GameScene game;
    GameManager& gm = game.gm();
    gm.goldNumber = c.goldNumber;
    gm.dollarNumber = c.dollarNumber;
    gm.amazonNumber = c.amazonNumber;
    QSDKManager::setFunOpen(c.funOpen);
    std::vector<std::pair<int, PropsType>> cells(11, {1, c.pickup});
    ReadMapInfo& map = game.map();
    map.RestoreLevel(makeLevel("11*1", 2, cells));  // two spare rows below the one level row
    ASSERT_TRUE(map.lastError.empty()) << map.lastError;

    for (int j = 0; j < 11; ++j) {
        const BallRecord& cell = cellAt(map, j, 2);
        const bool keeps = j < c.placed;
        ASSERT_TRUE(cell.myBall) << "cell " << j;
        EXPECT_EQ(cell.ballData->propsType, keeps ? c.pickup : PropsType::None) << "cell " << j;
        EXPECT_EQ(cell.ballData->ballType, 1);
        // A stripped ball is a plain ball, without the pickup's mark.
        EXPECT_EQ(cell.myBall->findChild("mark") != nullptr, keeps) << "cell " << j;
    }
    const int counted = c.pickup == PropsType::gold     ? map.goldBall
                        : c.pickup == PropsType::dollar ? map.dollarBall
                        : c.pickup == PropsType::amazon ? map.amazonBall
                                                        : c.placed;
    EXPECT_EQ(counted, c.placed);
}

INSTANTIATE_TEST_SUITE_P(
    Balances, PickupStripping,
    ::testing::Values(StripCase{PropsType::gold, 2999980, 0, 0, true, 0},
                      StripCase{PropsType::gold, 2999979, 0, 0, true, 10},
                      StripCase{PropsType::gold, 2995000, 0, 0, true, 10},
                      StripCase{PropsType::gold, 2994999, 0, 0, true, 11},
                      StripCase{PropsType::gold, 0, 0, 0, false, 11},  // the switch leaves coins alone
                      StripCase{PropsType::dollar, 0, 299.98f, 0, true, 0},
                      StripCase{PropsType::dollar, 0, 295.f, 0, true, 10},
                      StripCase{PropsType::dollar, 0, 294.99f, 0, true, 11},
                      StripCase{PropsType::amazon, 0, 0, 995.f, true, 0},
                      StripCase{PropsType::amazon, 0, 0, 900.f, true, 10},
                      StripCase{PropsType::amazon, 0, 0, 899.5f, true, 11},
                      StripCase{PropsType::box, 0, 0, 0, true, 11},
                      // Remote switch off: no dollar, gift-card or box pickup whatever the balances.
                      StripCase{PropsType::dollar, 0, 0, 0, false, 0},
                      StripCase{PropsType::amazon, 0, 0, 0, false, 0},
                      StripCase{PropsType::box, 0, 0, 0, false, 0}));

TEST(PickupStripping, ACellCollectedInAnEarlierAttemptShowsAPlainBall) {
    GameScene game;
    QSDKManager::setFunOpen(true);
    ReadMapInfo& map = game.map();
    map.offsetY = map.m_BallRadius * 1.732f;
    game.gm().desBallObj = {map.cellCentre(1, 2)};
    map.RestoreLevel(makeLevel("3*1", 2, {{1, PropsType::dollar}, {2, PropsType::dollar}, {4, PropsType::dollar}}));

    EXPECT_EQ(cellAt(map, 0, 2).ballData->propsType, PropsType::dollar);
    EXPECT_EQ(cellAt(map, 1, 2).ballData->propsType, PropsType::None);
    EXPECT_EQ(cellAt(map, 1, 2).myBall->findChild("mark"), nullptr);
    EXPECT_EQ(cellAt(map, 2, 2).ballData->propsType, PropsType::dollar);
    EXPECT_EQ(map.dollarBall, 2);
}

// --- colour folding at level start ---

TEST(ColourFolding, OnlyFiveColoursReachTheBoard) {
    TempDir dir;
    GameScene game(assetsWithLevels(dir, kBoardLevels).string());
    const LevelData file = LevelData::parse(readFile(kBoardLevels + "/Level1.json"));
    game.gm().LeveL = 1;
    ReadMapInfo& map = game.map();
    ASSERT_TRUE(map.startLevel()) << map.lastError;

    const std::pair<int, std::string> folded[] = {{1, "red(Clone)"}, {2, "yellow(Clone)"}, {3, "lv(Clone)"},
                                                  {4, "lv(Clone)"},  {5, "blue(Clone)"},   {6, "zi(Clone)"},
                                                  {7, "zi(Clone)"}};
    const int fold[] = {0, 1, 2, 4, 4, 5, 6, 6, 8, 9};
    std::vector<int> seen;
    for (size_t k = 0; k < map.curLeveData.blocks.size(); ++k) {
        const int original = file.blocks[k]->ballType;
        EXPECT_EQ(map.curLeveData.blocks[k]->ballType, fold[original]) << "record " << k;
        seen.push_back(original);
    }
    for (auto [kind, name] : folded) ASSERT_NE(std::count(seen.begin(), seen.end(), kind), 0) << "fixture lacks " << kind;
    for (int i = 0; i < map.curY; ++i)
        for (int j = 0; j < map.rowLength(i); ++j) {
            const BallRecord& cell = cellAt(map, j, i);
            if (!cell.myBall) continue;
            const int t = cell.ballData->ballType;
            EXPECT_TRUE(t == 1 || t == 2 || t == 4 || t == 5 || t == 6 || t == 9) << "kind " << t;
            if (kind::isColour(t)) {
                EXPECT_EQ(cell.myBall->name, folded[t - 1].second);
            }
        }
}

// --- the catalogue reloads clean records ---

TEST(LevelCatalogue, EveryLoadReturnsFreshRecordsEqualToTheFiles) {
    TempDir dir;
    GameScene game(assetsWithLevels(dir, kBoardLevels).string());
    const std::string fileText = LevelData::parse(readFile(kBoardLevels + "/Level1.json")).toText();
    MapInfoManager& catalogue = MapInfoManager::Instance();

    std::vector<LevelData> first = catalogue.GetAllLevelData();
    ASSERT_EQ(first.size(), 3u);
    first[0].blocks[0]->ballType = 0;
    first[0].blocks.pop_back();
    first[0].MoveNum = 99;
    std::vector<LevelData> second = catalogue.GetAllLevelData();
    EXPECT_EQ(second[0].toText(), fileText);
    EXPECT_NE(second[0].blocks[0].get(), first[0].blocks[0].get());

    // The board shares the entry's records: what play changes on the board
    // changes the entry, and the next level start begins from the file again.
    ReadMapInfo& map = game.map();
    ASSERT_TRUE(map.startLevel());
    const int row = map.curY - 1;
    const BallRecord& cell = cellAt(map, 0, row);
    const int before = cell.ballData->ballType;
    ASSERT_NE(before, 0);
    const auto& entry = map.levelDatas[static_cast<size_t>(map.nowLevel)].blocks;
    EXPECT_NE(std::find(entry.begin(), entry.end(), cell.ballData), entry.end());
    cell.ballData->ballType = 0;  // as a burst does
    game.frame();
    ASSERT_TRUE(map.startLevel());
    EXPECT_EQ(cellAt(map, 0, row).ballData->ballType, before);
}

TEST(LevelCatalogue, ADocumentChangedOnDiskIsReadAgain) {
    TempDir dir;
    const LevelData original = LevelData::parse(readFile(kBoardLevels + "/Level2.json"));
    dir.write("Level/Level2.json", original.toText());
    GameScene game(assetsWithLevels(dir, dir.path() / "Level").string());
    MapInfoManager& catalogue = MapInfoManager::Instance();
    ASSERT_EQ(catalogue.GetAllLevelData().at(0).MoveNum, original.MoveNum);

    LevelData edited = original;
    edited.MoveNum = original.MoveNum + 7;
    dir.write("Level/Level2.json", edited.toText());
    EXPECT_EQ(catalogue.GetAllLevelData().at(0).MoveNum, original.MoveNum + 7);

    dir.write("Level/Level2.json", "{\"levelId\": 2,");
    EXPECT_TRUE(catalogue.GetAllLevelData().empty());
    ASSERT_EQ(catalogue.loadErrors.size(), 1u);
    EXPECT_EQ(catalogue.loadErrors[0].file, "Level2.json");
    EXPECT_NE(catalogue.loadErrors[0].message.find("parse error"), std::string::npos);
}

// --- the colours the launcher may draw, and where the camera rests ---

struct ColourCase {
    const char* name;
    std::string size;
    int moves;
    std::vector<int> cells;
    std::vector<int> allBallColor;
    std::vector<int> nowAllBallColro;
    int landedInRowZero = 0;  // a colour that a shot put into row 0, below the level's rows
    friend void PrintTo(const ColourCase& c, std::ostream* os) { *os << c.name; }
};

class LauncherColours : public ::testing::TestWithParam<ColourCase> {};

TEST_P(LauncherColours, TheDistinctColoursOfTheThreeLowestColourRows) {
    const ColourCase& c = GetParam();
    GameScene game;
    std::vector<std::pair<int, PropsType>> cells;
    for (int t : c.cells) cells.emplace_back(t, PropsType::None);
    ReadMapInfo& map = game.map();
    map.RestoreLevel(makeLevel(c.size, c.moves, cells));
    ASSERT_TRUE(map.lastError.empty()) << map.lastError;
    if (c.landedInRowZero) map.m_ball[0][0]->ballData->ballType = c.landedInRowZero;
    map.nowAllBallCrolor();
    EXPECT_EQ(map.allBallColor, c.allBallColor);
    EXPECT_EQ(map.nowAllBallColro, c.nowAllBallColro);
}

constexpr int R = 1, Y = 2, G = 4, B = 5, Z = 6, S = 9;

INSTANTIATE_TEST_SUITE_P(
    Rows, LauncherColours,
    ::testing::Values(
        // From the bottom: red; yellow; red and blue; green. Green is the fourth row.
        ColourCase{"SpareRowBelow", "3*4", 1, {R, 0, Y, 0, 0, R, B, G, G, G}, {R, Y, B}, {R, Y, B, G}},
        // A colour in row 0 itself does not move the row counter, so four rows count.
        ColourCase{"ColourInRowZero", "3*4", 1, {Y, 0, R, B, 0, G, 0, Z, 0, 0}, {R, Y, B, G}, {R, Y, B, G, Z}, R},
        // A row of sha balls only is no colour row.
        ColourCase{"ShaRowSkipped", "3*5", 2, {R, 0, 0, S, S, Y, 0, 0, B, 0, G, 0, 0}, {R, Y, B}, {R, Y, B, G}}),
    [](const auto& info) { return std::string(info.param.name); });

struct RestCase {
    const char* name;
    std::string size;
    int moves;
    int lowestRow;
    bool nearTop;  // the lowest ball is within the top seven rows
    friend void PrintTo(const RestCase& c, std::ostream* os) { *os << c.name; }
};

class CameraRest : public ::testing::TestWithParam<RestCase> {};

TEST_P(CameraRest, OneRowBelowTheLowestBallButNeverInsideTheTopSevenRows) {
    const RestCase& c = GetParam();
    GameScene game;
    ReadMapInfo& map = game.map();
    map.RestoreLevel(makeLevel(c.size, c.moves, std::vector<std::pair<int, PropsType>>(40, {R, PropsType::None})));
    ASSERT_TRUE(map.lastError.empty()) << map.lastError;
    map.nowAllBallCrolor();
    const float r = map.m_BallRadius, h = map.offsetY;
    const float expected = c.nearTop ? h * (map.curY - 7) - 2 * h + r : h * c.lowestRow - h;
    EXPECT_NEAR(map.moveNextY, expected, 1e-4);
    EXPECT_EQ(map.indexChangeY, 1);
}

INSTANTIATE_TEST_SUITE_P(Heights, CameraRest,
                         ::testing::Values(RestCase{"FarBelowTheTop", "3*9", 2, 2, false},  // 11 rows, lowest ball row 2
                                           RestCase{"OnTheSeventhRowFromTheTop", "3*7", 4, 4, true},  // row 4 of 11
                                           RestCase{"NearTheTop", "3*3", 10, 10, true}),  // row 10 of 13
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hexpop::testing
