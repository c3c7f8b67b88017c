/*
 * Holds the fixed table of clips and the last step that turns a raw rendering into a finished one.
 * Each row ties an output name and a description to a render function, a target peak and a loop
 * flag. The generator's main program walks the table in order, passes each row to finish and
 * writes the result under the row's name, then walks the table again for its README. Names must
 * therefore be unique, or a later clip would overwrite an earlier one.
 */
#include "Recipes.h"

#include "ClipRecipes.h"

namespace soundgen {

// The columns follow the field order of Recipe: name, description, render function, peak, loop
// flag. The function need not share the clip's name, as with start01 and star1, so rename either
// side with care. The table is built on the first call and lives until the program ends, so the
// returned reference and pointers to its rows stay valid.
const std::vector<Recipe>& recipes()
{
    using namespace clips;
    // Peaks: taps and small pops sit lower than verdicts and explosions, music lowest of all.
    static const std::vector<Recipe> table{
        {"key", "button tap: a short soft click", key, 0.6f, false},
        {"launch", "a ball is fired: a quick rising whoosh", launch, 0.75f, false},
        {"ground", "balls drop off the board: a tumble of soft knocks", ground, 0.8f, false},
        {"clear", "a group bursts: a wet bubble pop with a glint", clear, 0.8f, false},
        {"switchs", "launcher balls swap: a two-step swish and blip", switchs, 0.65f, false},
        {"bomb", "the bomb ball lands: a deep explosion", bomb, 0.95f, false},
        {"rainbow", "the rainbow ball lands: a glittering upward run", rainbow, 0.85f, false},
        {"lightning", "the lightning ball or a lightning bubble fires: an electric crack and buzz", lightning,
         0.85f, false},
        {"laser", "the laser ball fires: a falling laser zap with echoes", laser, 0.8f, false},
        {"hammer", "the hammer strikes: a thud with a metallic ring", hammer, 0.9f, false},
        {"sand", "trickling sand grains", sand, 0.6f, false},
        {"air", "a bubble pops: a light airy puff", air, 0.65f, false},
        {"airGold", "a bubble with gold pops: the puff and a coin ding", airGold, 0.75f, false},
        {"warning", "five moves left: three alert beeps", warning, 0.6f, false},
        {"win", "level won: a brass fanfare", win, 0.9f, false},
        {"defeat", "level failed: a sad descending trombone sting", defeat, 0.85f, false},
        {"open", "something opens: a rising swoosh and a bright ding", open, 0.75f, false},
        {"card", "a card flips over: two paper snaps and a blip", card, 0.7f, false},
        {"start01", "first star of the win screen: a bright ding", star1, 0.8f, false},
        {"start02", "second star: a higher ding", star2, 0.8f, false},
        {"start03", "third star: the highest ding over a chord", star3, 0.85f, false},
        {"bubble_pot", "daily treasure pots: a bubbling pot", bubblePot, 0.7f, false},
        {"bubble_extra", "an extra bubble: two rising bloops", bubbleExtra, 0.7f, false},
        {"bubble_scroll", "scrolling: a slowing ratchet of ticks", bubbleScroll, 0.6f, false},
        {"sta", "a shower of twinkles", sparkle, 0.7f, false},
        {"card_coin", "gold coins arrive: a coin chime", cardCoin, 0.8f, false},
        {"card_dollar", "dollars arrive: a cash register ka-ching", cardDollar, 0.85f, false},
        {"oneOpen", "a single lid opens: a pop and an upward glide", oneOpen, 0.7f, false},
        {"penqian", "money spray: a cascade of coins", penqian, 0.85f, false},
        {"bxhq", "treasure box reward: a harp run and a shimmering chord", boxReward, 0.85f, false},
        {"Bg_fb", "dollar doubling reel spinning: a ticking, driving loop", reelSpin, 0.7f, true},
        {"Bg_fbStop", "the doubling reel stops: a clunk and two dings", reelStop, 0.85f, false},
        {"Level_New", "a new level: a glissando up and a brass pair", levelNew, 0.85f, false},
        {"specialBubble", "the staged burst: a magic whoosh into a bell cluster", specialBubble, 0.85f, false},
        {"girlClip0", "praise for a small burst: a two-note marimba and a sung note", praise0, 0.8f, false},
        {"girlClip1", "praise for a bigger burst: three bells and a sung note", praise1, 0.8f, false},
        {"girlClip2", "praise for a large burst: a harp arpeggio and a sung note", praise2, 0.82f, false},
        {"girlClip3", "praise for a huge burst: a vibraphone run, chord and sung third", praise3, 0.85f,
         false},
        {"girlClip4", "praise for the biggest bursts: a brass run, bells and a sung chord", praise4, 0.88f,
         false},
        {"bgm", "background music: a light, bouncy 16 s loop in C major", bgm, 0.6f, true},
    };
    return table;
}

// Renders afresh on each call and returns a new buffer; the recipe itself is not changed.
Buffer finish(const Recipe& recipe)
{
    Buffer clip = recipe.render();
    // Levelling has to come before trimming, because the trim threshold is an absolute level:
    // 0.004 must mean the same loudness for a clip rendered softly as for one rendered at full
    // scale.
    scaleToPeak(clip, recipe.peak);
    // A loop skips this step, since cutting or fading its end would be heard at each repeat. Other
    // clips fade over at most 0.08 s; one that is 0.1 s long after the cut fades over 0.03 s.
    if (!recipe.loops) trimTail(clip, 0.004f, 0.08);
    return clip;
}

}  // namespace soundgen
