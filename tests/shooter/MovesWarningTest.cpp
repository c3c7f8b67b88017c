// The moves label pulses red while 1 to 5 moves are left and rests (white,
// scale 1, no pulse) otherwise: set to rest when the moves leave the range,
// and again only when something changes the label, not every frame.
#include <gtest/gtest.h>

#include "game/GameSceneHarness.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "shooter/ArrowRotation.h"
#include "shooter/ArrowRotationScene.h"

namespace hexpop::testing {
namespace moves_warning_test {

struct Level {
    GameScene game{HEXPOP_SOURCE_ASSETS, 1, kLaterLaunchPrefs};
    engine::Object* label = nullptr;
    engine::Text* text = nullptr;

    bool start() {
        if (!game.startFromHome()) return false;
        ArrowRotation* warning = findArrowRotation(game.scene());
        if (!warning || !warning->text01) return false;
        label = warning->text01.get();
        text = label->getComponent<engine::Text>();
        return text != nullptr;
    }
    void frames(int n) {
        for (int k = 0; k < n; ++k) game.frame();
    }
    int tweensOnLabel() {
        engine::TweenScheduler& tweens = engine::tweensOf(*label);
        return tweens.countOf(*label) + tweens.countOf(*text);
    }
    void expectResting(const char* when) {
        const engine::Color c = text->color();
        EXPECT_TRUE(c.r == 1 && c.g == 1 && c.b == 1) << when << ": " << c.r << " " << c.g << " " << c.b;
        EXPECT_EQ(label->transform().localScale(), (engine::Vec3{1, 1, 1})) << when;
        EXPECT_EQ(tweensOnLabel(), 0) << when;
    }
};

TEST(MovesWarning, RestsAsSoonAsTheMovesLeaveTheRangeMidPulse) {
    Level level;
    ASSERT_TRUE(level.start());
    level.game.gm().moveNum = 3;
    level.game.gm().changeText = true;
    level.frames(12);  // 0.2 s into the pulse: reddening and growing
    ASSERT_LT(level.text->color().g, 1.f) << "the label pulses with 3 moves left";
    ASSERT_GT(level.label->transform().localScale().x, 1.f);

    level.game.gm().moveNum = 8;  // extra moves bought
    level.frames(1);
    level.expectResting("the first frame with 8 moves");
    level.frames(60);
    level.expectResting("a second later");
    EXPECT_TRUE(level.game.gm().changeText) << "the next entry into the range pulses at once";
}

TEST(MovesWarning, RestsAgainOnlyWhenTheLabelChanges) {
    Level level;
    ASSERT_TRUE(level.start());
    level.game.gm().moveNum = 0;
    level.frames(1);
    level.expectResting("out of moves");

    // A move of the label is no change of its rest: it is not killed.
    const engine::Vec3 at = level.label->transform().localPosition();
    engine::doLocalMove(*level.label, at + engine::Vec3{0, 10, 0}, 0.5f).setEase(engine::Ease::Linear);
    const engine::Vec3 end = at + engine::Vec3{0, 10, 0};
    level.frames(40);
    EXPECT_EQ(level.label->transform().localPosition(), end) << "the move ran to its end";

    // The win run hides the label: its alpha is kept, and hiding is no change.
    level.text->setAlpha(0);
    level.frames(2);
    EXPECT_EQ(level.text->color().a, 0.f);
    level.expectResting("hidden");

    // Colour or scale written elsewhere: the label rests again, alpha kept.
    level.text->setColor({1, 0, 0, 0});
    level.label->transform().setLocalScale({1.3f, 1.3f, 1});
    level.frames(1);
    level.expectResting("after a foreign write");
    EXPECT_EQ(level.text->color().a, 0.f);
}

}  // namespace moves_warning_test
}  // namespace hexpop::testing
