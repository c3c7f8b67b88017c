// The effect pool: effects are handed out by name, taken back after a
// delay, and handed out again instead of being made anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/GameSceneHarness.h"
#include "game/MyPool.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace hexpop::testing {
namespace {

using engine::Object;
using engine::Ref;

TEST(EffectPool, EffectsInUseAreDistinctAndRecycledOnesAreHandedOutAgain) {
    GameScene game;
    MyPool& pool = MyPool::GetInstance();

    // Nothing has been recycled yet, so both requests have to make an object.
    Object* a = pool.GetObj("redBall");
    Object* b = pool.GetObj("redBall");  // within the same second: a second object
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->name, "redBall");
    EXPECT_TRUE(a->activeSelf() && b->activeSelf());
    ASSERT_EQ(pool.templates.count("redBall"), 1u);
    EXPECT_EQ(pool.templates["redBall"].path(), "effects/redBall");
    // GetObj keeps a template for the name but opens no list; the list appears when a recycle
    // ends.
    EXPECT_EQ(pool.pool.count("redBall"), 0u) << "filed only when recycled";

    pool.Recycle(*a);
    pool.Recycle(*b);
    // The checks at 0.9 s and 1.1 s bracket the one-second wait, during which a recycled effect
    // stays active.
    game.run(0.9);
    EXPECT_TRUE(a->activeSelf() && b->activeSelf());
    game.run(0.2);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(b->activeSelf());
    const auto& list = pool.pool["redBall"];
    ASSERT_EQ(list.size(), 2u);
    // Counting each object once leaves the order of the list open while ruling out a double entry.
    EXPECT_EQ(std::count(list.begin(), list.end(), Ref<Object>(a)), 1);
    EXPECT_EQ(std::count(list.begin(), list.end(), Ref<Object>(b)), 1);

    // Taken after both effects are filed, so an equal count after the next two requests means that
    // neither made an object.
    const size_t objects = game.scene().objectCount();
    Object* c = pool.GetObj("redBall");
    Object* d = pool.GetObj("redBall");
    EXPECT_EQ(game.scene().objectCount(), objects) << "both came from the pool";
    EXPECT_TRUE((c == a && d == b) || (c == b && d == a));
    EXPECT_TRUE(c->activeSelf() && d->activeSelf());
    Object* e = pool.GetObj("redBall");  // both in use again: a new one
    EXPECT_NE(e, a);
    EXPECT_NE(e, b);
    // An object keeps its place in the list while it is in use: c and d are both out, yet the size
    // is still 2. The new object e is not in it, since it has not been recycled.
    EXPECT_EQ(pool.pool["redBall"].size(), 2u);
}

TEST(EffectPool, TheTimedRecyclesWaitOneSecondAndHalfASecond) {
    GameScene game;
    MyPool& pool = MyPool::GetInstance();
    Object* slow = pool.GetObj("star1");
    Object* fast = pool.GetObj("star1");
    pool.Recycle(*slow);
    pool.Recycle2(*fast);
    // The checks fall at 0.45, 0.55 and 1.05 s, so the half-second recycle ends between the first
    // two and the one-second recycle between the last two.
    game.run(0.45);
    EXPECT_TRUE(fast->activeSelf());
    game.run(0.1);
    EXPECT_FALSE(fast->activeSelf());
    EXPECT_TRUE(slow->activeSelf());
    game.run(0.5);
    EXPECT_FALSE(slow->activeSelf());
}

TEST(EffectPool, AnObjectIsFiledOnceUnderItsNameHoweverOftenItIsRecycled) {
    GameScene game;
    MyPool& pool = MyPool::GetInstance();
    Object& stray = game.scene().createObject("neverRequested");
    // RecycleObj works at once, with no frame run in between. The object did not come from GetObj,
    // so its list is made here under its own name, and the second call finds it already filed.
    pool.RecycleObj(stray);
    pool.RecycleObj(stray);
    EXPECT_FALSE(stray.activeSelf());
    ASSERT_EQ(pool.pool.count("neverRequested"), 1u);
    EXPECT_EQ(pool.pool["neverRequested"].size(), 1u);
}

TEST(EffectPool, ANameWithoutATemplateGivesNoObject) {
    GameScene game;
    std::string log;
    engine::Log::captureTo(&log);
    Object* none = MyPool::GetInstance().GetObj("noSuchEffect");
    // The capture holds a pointer to the local string, so it is ended before that string goes out
    // of scope.
    engine::Log::captureTo(nullptr);
    EXPECT_EQ(none, nullptr);
    EXPECT_NE(log.find("effects/noSuchEffect"), std::string::npos) << log;
}

}  // namespace
}  // namespace hexpop::testing
