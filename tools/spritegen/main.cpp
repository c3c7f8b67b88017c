// spritegen — writes the sprite families that follow a pattern (colour balls, aim dots, banknote
// marks and coins, buttons, dice, gems, backgrounds, the home screen's art, the props bar's pieces,
// the level-end screens' pieces) into the sprite folder. The one-of-a-kind sprites there are drawn by
// hand and left alone. The output is committed; the game never runs this.
//
//   spritegen [SPRITE_DIR]      (default: assets/sprites)

#include <cstdio>
#include <exception>
#include <filesystem>

#include "Balls.h"
#include "Banknotes.h"
#include "Buttons.h"
#include "Dice.h"
#include "Gems.h"
#include "Backgrounds.h"
#include "HomeArt.h"
#include "LevelEnd.h"
#include "Logo.h"
#include "PropsBar.h"

int main(int argc, char** argv) {
    std::filesystem::path dir = argc > 1 ? argv[1] : "assets/sprites";
    try {
        std::filesystem::create_directories(dir);
        spritegen::writeColourBalls(dir);
        spritegen::writeAimDots(dir);
        spritegen::writeBanknoteMarks(dir);
        spritegen::writeDollarIcon(dir);
        spritegen::writeCurrencyCoins(dir);
        spritegen::writeCurrencyNotes(dir);
        spritegen::writeButtons(dir);
        spritegen::writeDice(dir);
        spritegen::writeGems(dir);
        spritegen::writeBoardBackground(dir);
        spritegen::writeLoadingBackground(dir);
        spritegen::writeHomeBackground(dir);
        spritegen::writeLogo(dir);
        spritegen::writeHomeArt(dir);
        spritegen::writePropsBarArt(dir);
        spritegen::writeLevelEndArt(dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "spritegen: %s\n", e.what());
        return 1;
    }
    return 0;
}
