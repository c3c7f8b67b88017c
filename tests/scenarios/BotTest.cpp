// The bot: how it values a landing cell on a small board of our own, and
// that it wins the first levels of the game within their move budgets,
// playing the real scene in-process through the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Bot.h"
#include "app/BotBoard.h"
#include "app/BotLevelRun.h"
#include "game/GameManager.h"
#include "game/GameSceneHarness.h"
#include "game/LevelData.h"
#include "platform/core/Scene.h"

namespace hexpop::testing {
namespace {

// A board from its rows, top row first, by letters: . empty, R red,
// Y yellow, S sha, T tie. Rows alternate full and one cell shorter.
BoardSnapshot boardOf(const std::vector<std::string>& rowsTopFirst) {
    BoardSnapshot board;
    const int rows = static_cast<int>(rowsTopFirst.size());
    board.grid.reset(static_cast<int>(rowsTopFirst.front().size()), rows, 0.295f);
    board.kinds.assign(static_cast<size_t>(board.grid.cellCount()), kind::Empty);
    for (int fromTop = 0; fromTop < rows; ++fromTop) {
        const int row = rows - 1 - fromTop;
        const std::string& letters = rowsTopFirst[static_cast<size_t>(fromTop)];
        for (int column = 0; column < static_cast<int>(letters.size()); ++column) {
            int k = kind::Empty;
            switch (letters[static_cast<size_t>(column)]) {
                case 'R': k = 1; break;
                case 'Y': k = 2; break;
                case 'S': k = kind::Sha; break;
                case 'T': k = 10; break;
                default: break;
            }
            board.kinds[static_cast<size_t>(board.grid.index(column, row))] = k;
        }
    }
    return board;
}

struct LandingCase {
    const char* name;
    std::vector<std::string> rows;
    int column, row;  // the landing cell (rows from the bottom)
    int burst, dropped, coloursCleared, sameColourGroup;
};

// A red lands in the second row from the top, column 0, under the top row's
// columns 0 and 1.
const LandingCase kLandingCases[] = {
    // The yellow and the tie below hang from the landing cell only.
    {"JoiningTwoBurstsThreeAndDropsWhatHangsBelow", {"RRTT", "...", "YT.."}, 0, 1, 3, 2, 3, 0},
    {"TouchingOneBurstsNothing", {"RTTT", "...", "...."}, 0, 1, 0, 0, 0, 1},
    // The sha ball goes with the burst but is no colour ball.
    {"ShaBallsTouchingTheBurstGoWithIt", {"RRS.", "...", "...."}, 0, 1, 4, 0, 2, 0},
    // A yellow ball joins nothing of red.
    {"AnotherColourJoinsNothing", {"YYTT", "...", "...."}, 0, 1, 0, 0, 0, 0},
};

class BotLanding : public ::testing::TestWithParam<LandingCase> {};

TEST_P(BotLanding, ValuesTheLandingCell) {
    const LandingCase& c = GetParam();
    const BoardSnapshot board = boardOf(c.rows);
    const ShotValue value = valueOfLanding(board, board.grid.index(c.column, c.row), 1);
    EXPECT_EQ(value.burst, c.burst);
    EXPECT_EQ(value.dropped, c.dropped);
    EXPECT_EQ(value.coloursCleared, c.coloursCleared);
    EXPECT_EQ(value.sameColourGroup, c.sameColourGroup);
}

INSTANTIATE_TEST_SUITE_P(Cases, BotLanding, ::testing::ValuesIn(kLandingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- whole levels ---

constexpr uint64_t kSeed = 5;
constexpr double kGameSecondsCap = 600;

std::string laterLaunchOn(int level) {
    return R"({"int": {"hightScore": )" + std::to_string(level) +
           R"(}, "string": {"firstGame": "firstGame", "OneGame": "1"}})";
}

class BotLevel : public ::testing::TestWithParam<int> {};

TEST_P(BotLevel, WinsWithinTheMoveBudget) {
    const int level = GetParam();
    GameScene game(HEXPOP_SOURCE_ASSETS, kSeed, laterLaunchOn(level));
    Bot bot;
    BotLevelResult result;
    result.level = level;
    BotLevelWatch watch(result);
    do {
        bot.beforeFrame(game.scene());
        game.frame();
    } while (watch.running(game.scene().time().time) && game.scene().time().time < kGameSecondsCap);
    result.shots = bot.shotsFired();

    ASSERT_TRUE(result.started) << "level " << level << " was not laid out";
    if (!result.shootable)
        GTEST_SKIP() << "level " << level << " never lets the player shoot";
    EXPECT_TRUE(result.won) << describe(result);
    EXPECT_FALSE(BoardSnapshot::of(game.map()).hasColours());
    EXPECT_GE(result.movesLeft, 0);
    EXPECT_LE(result.shots, result.moveBudget);
    // The win run has spent the moves left as bonus balls.
    EXPECT_EQ(game.gm().moveNum, 0);
    EXPECT_FALSE(game.gm().isShort);
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, BotLevel, ::testing::Range(1, 6));

}  // namespace
}  // namespace hexpop::testing
