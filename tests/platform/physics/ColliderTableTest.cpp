// The collider table works out again, and hands to the trigger contacts,
// only the shapes that changed since the last remembered positions; it reads
// no collider that nothing changed.
#include <functional>
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/ColliderTable.h"

using namespace engine;
using namespace physics_test;

namespace {

// Gives the tests direct access to the table behind the physics world, so that they can check
// which entries were worked out and not just what a query returns.
class ColliderTableTest : public PhysicsFixture {
protected:
    ColliderTable& table() { return world().colliders(); }

    // The colliders whose shape changed since the last call, in table order.
    std::vector<int> changedNow() {
        // The order matters: the sync brings pending changes into the table, the list is copied,
        // and then remembering the positions starts a new period. Remembering before the copy
        // would lose the changes to be returned.
        table().sync();
        std::vector<int> changed = table().changedSinceRememberedList();
        table().rememberPositions();
        return changed;
    }
};

// Indices follow the order of creation here: a is 0, b is 1 and loose is 2. The colliders on the
// board share an ancestor, while loose has no parent, so a move higher up must list the first two
// and leave out the third.
TEST_F(ColliderTableTest, OnlyChangedShapesAreHandedOn) {
    Object& grand = scene.createObject("grand");
    Object& board = scene.createObject("board", &grand);
    CircleCollider& a = circle({0, 0}, 0.3f, kBallLayer, "a", &board);
    CircleCollider& b = circle({1, 0}, 0.3f, kBallLayer, "b", &board);
    CircleCollider& loose = circle({5, 0}, 0.3f);

    EXPECT_EQ(changedNow(), (std::vector<int>{0, 1, 2})) << "joined";
    EXPECT_EQ(changedNow(), std::vector<int>{}) << "nothing changed";

    Object& elsewhere = scene.createObject("arrow");
    elsewhere.transform().setLocalRotationZ(90);
    EXPECT_EQ(changedNow(), std::vector<int>{}) << "a transform without a collider turned";

    b.object().transform().setLocalScale({1.1f, 1.1f, 1});
    EXPECT_EQ(changedNow(), std::vector<int>{1}) << "one ball pulses";
    // Setting a value equal to the current one must not count as a change, or a ball written to
    // each frame would be handed on each time.
    b.object().transform().setLocalScale({1.1f, 1.1f, 1});
    EXPECT_EQ(changedNow(), std::vector<int>{}) << "the same scale again";

    grand.transform().setLocalPosition({0, 1});
    EXPECT_EQ(changedNow(), (std::vector<int>{0, 1})) << "the board's grandparent moved";

    loose.setRadius(0.5f);
    EXPECT_EQ(changedNow(), std::vector<int>{2}) << "a radius changed in place";

    a.object().transform().setLocalPosition({0, 0});  // where it is already: no change
    loose.object().transform().setLocalPosition({5, 0.5f});
    // No sync has run since loose moved, and its trigger flag is still off. The flag set next
    // shows up in triggers() after changedNow() has synced.
    EXPECT_EQ(table().triggers(), std::vector<int>{});
    loose.setTrigger(true);
    // The move and the new flag fall in the same period and give a single entry for index 2; a,
    // set to the place it already had, is missing.
    EXPECT_EQ(changedNow(), std::vector<int>{2});
    EXPECT_EQ(table().triggers(), std::vector<int>{2}) << "the triggers as of the sync";
}

TEST_F(ColliderTableTest, ChangesSurviveARemovalThatMovesTheIndices) {
    CircleCollider& first = circle({0, 0}, 0.3f);
    CircleCollider& second = circle({1, 0}, 0.3f);
    CircleCollider& third = circle({2, 0}, 0.3f);
    // Uses up the entries for the three colliders joining, so that the lists below hold later
    // changes alone.
    changedNow();

    third.object().transform().setLocalPosition({2, 1});
    // Records the third collider as changed while its index is still 2. Disabling the first one
    // then shifts it to 1, and the record has to shift with it, since positions have not been
    // remembered yet.
    table().sync();  // a query's sync between two steps
    first.setEnabled(false);
    EXPECT_EQ(changedNow(), std::vector<int>{1}) << "the third collider, now at index 1";
    EXPECT_EQ(changedNow(), std::vector<int>{});

    // Marked, then an earlier collider leaves before the next sync.
    third.object().transform().setLocalPosition({2, 2});
    scene.destroy(second.object());
    // Takes the destroyed object out at once, without a tick. The third collider's index falls
    // from 1 to 0 while its change is marked but not yet synced.
    scene.flushDestroyed();
    EXPECT_EQ(changedNow(), std::vector<int>{0}) << "the third collider, found again by its serial";
    expectNear(table().state(0).shape.centre, {2, 2}, "its new centre");
}

// Every change a shape, a layer or a trigger flag depends on reaches the
// next sync; the colliders nothing touched are not read at all.
TEST_F(ColliderTableTest, EveryKindOfChangeIsWorkedOutAndNothingElse) {
    Object& board = scene.createObject("board");
    Object& other = scene.createObject("other");
    other.transform().setLocalPosition({0, 10});
    Object& holder = scene.createObject("holder");
    for (int k = 0; k < 8; ++k) circle({static_cast<float>(k), 0}, 0.3f, kBallLayer, "ball", &board);
    CircleCollider& ball = circle({20, 0}, 0.3f, kBallLayer, "ball", &board);
    BoxCollider& wall = box({-5, 0}, {1, 20});
    // Takes in the ten new colliders, so that the first case starts with nothing left to refresh.
    table().sync();
    // Eight balls come first at 0 to 7, then this ball and the wall; no case removes a collider,
    // so the indices hold throughout.
    const int ballIndex = 8, wallIndex = 9;

    // Where the ball's shape should be now.
    auto ballIsWhereItsTransformSays = [&] {
        // The expected centre comes from the transform itself, so the check needs no numbers of
        // its own and stays right under turned parents.
        const Vec3 centre = ball.object().transform().transformPoint({ball.offset().x, ball.offset().y, 0});
        expectNear(table().state(ballIndex).shape.centre, centre.xy(), "the ball's centre");
    };
    struct Case {
        const char* change;
        std::function<void()> make;
        int refreshed;  // colliders worked out again
        std::function<void()> check;
    };
    // The cases build on one another and must keep their order: "set where it is" relies on the
    // move before it. The board's move refreshes 8 + 1 = 9 balls, but after the ball has gone to
    // another parent the holder's move refreshes 8. Putting the board under a holder at the origin
    // leaves its world frame as it was, hence 0; taking it out again moves it back by 1, hence 8.
    const std::vector<Case> cases{
        {"nothing", [] {}, 0, [] {}},
        {"a transform without a collider", [&] { other.transform().setLocalRotationZ(30); }, 0, [] {}},
        {"the ball moves", [&] { ball.object().transform().setLocalPosition({20, 1}); }, 1,
         ballIsWhereItsTransformSays},
        {"the ball is set where it is", [&] { ball.object().transform().setLocalPosition({20, 1}); }, 0, [] {}},
        {"the ball's offset", [&] { ball.setOffset({0, 1}); }, 1, ballIsWhereItsTransformSays},
        {"the ball's radius", [&] { ball.setRadius(0.5f); }, 1,
         [&] { EXPECT_FLOAT_EQ(table().state(ballIndex).shape.radius, 0.5f); }},
        {"the wall's size", [&] { wall.setSize({2, 20}); }, 1,
         [&] { EXPECT_FLOAT_EQ(table().state(wallIndex).shape.half.x, 1); }},
        {"the ball's layer", [&] { ball.object().setLayer(3); }, 1,
         [&] { EXPECT_EQ(table().state(ballIndex).layerBit, layerBit(3)); }},
        {"the ball becomes a trigger", [&] { ball.setTrigger(true); }, 1,
         [&] { EXPECT_EQ(table().triggers(), std::vector<int>{ballIndex}); }},
        {"the board moves: every ball on it", [&] { board.transform().setLocalPosition({0, -1}); }, 9,
         [&] { expectNear(table().state(0).shape.centre, {0, -1}, "the first ball's centre"); }},
        // A new layout works every collider out again.
        {"the ball goes to a turned parent", [&] { ball.object().transform().setParent(&other.transform(), false); },
         10, ballIsWhereItsTransformSays},
        {"that parent turns", [&] { other.transform().setLocalRotationZ(60); }, 1, ballIsWhereItsTransformSays},
        // The board's frame listens to the chain of parents it has now.
        {"the board goes under a holder at the origin", [&] { board.transform().setParent(&holder.transform(), false); },
         0, [] {}},
        {"the holder moves: the balls left on the board", [&] { holder.transform().setLocalPosition({1, 0}); }, 8,
         [&] { expectNear(table().state(0).shape.centre, {1, -1}, "the first ball's centre"); }},
        {"the board leaves the holder", [&] { board.transform().setParent(nullptr, false); }, 8,
         [&] { expectNear(table().state(0).shape.centre, {0, -1}, "the first ball's centre"); }},
        {"the holder it left moves", [&] { holder.transform().setLocalPosition({2, 0}); }, 0, [] {}},
    };
    for (const Case& c : cases) {
        c.make();
        table().sync();
        // Read straight after the sync, because the count describes the latest sync alone.
        EXPECT_EQ(table().refreshedAtLastSync(), c.refreshed) << c.change;
        c.check();
        // A second sync with no change between must find no work, which shows that the first one
        // cleared its marks.
        table().sync();
        EXPECT_EQ(table().refreshedAtLastSync(), 0) << c.change << ", then a second sync";
    }
}

}  // namespace
