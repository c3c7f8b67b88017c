// The number keys choose the props of the bar as a tap on their buttons
// does, and a prop chosen by key is aimed and fired by the keyboard alone.
#include <gtest/gtest.h>

#include <string>

#include "game/GameManager.h"
#include "hud/MyMenu.h"
#include "hud/PropsGame.h"

namespace hexpop::testing {
namespace {

void pressKey(PropsGame& play, const std::string& key) {
    engine::Input& input = play.game().scene().input();
    input.pressKey(key);
    play.game().frame();
    input.releaseKey(key);
    play.game().frame();
}

TEST(PropKeys, EachNumberKeyChoosesItsPropAndTakesItBack) {
    PropsGame play({10, {row("TTTTTRRTTTR")}, 10,
                    {{"boomNumber", 1}, {"caiqiuNumber", 1}, {"lightningNmber", 1}, {"laserNumber", 1}, {"hammerNumber", 1}}});
    ASSERT_TRUE(play.startLevel());
    for (int n = 1; n <= 5; ++n) {
        const std::string key = std::to_string(n);
        pressKey(play, n == 3 ? "keypad_3" : key);  // the keypad's digits too
        EXPECT_EQ(play.bar().selectedProp(), n) << key;
        pressKey(play, key);
        EXPECT_EQ(play.bar().selectedProp(), 0) << key << " again takes it back";
    }
    EXPECT_EQ(play.gm().boomNumber, 1) << "nothing was spent";
    EXPECT_FALSE(play.gm().isHammer);
    EXPECT_TRUE(play.gm().isShort);
}

TEST(PropKeys, ABombChosenByKeyIsAimedAndFiredByTheKeys) {
    PropsGame play({10, {row("RRRRRRRRRRR"), row("..........")}, 9, {{"boomNumber", 2}, {"proIndex", 4}}});
    ASSERT_TRUE(play.startLevel());
    pressKey(play, "1");
    ASSERT_EQ(play.bar().selectedProp(), 1);
    pressKey(play, "right");  // a degree right of straight up: no landing cell ties
    pressKey(play, "space");
    play.wait(2);
    EXPECT_EQ(play.gm().boomNumber, 1);
    EXPECT_EQ(play.bar().selectedProp(), 0);
    EXPECT_EQ(play.kindFromTop(5, 0), 0) << "the bomb burst the top row over the launcher";
    EXPECT_EQ(play.gm().moveNum, 8);
}

}  // namespace
}  // namespace hexpop::testing
