// The collider table works out again, and hands to the trigger contacts,
// only the shapes that changed since the last remembered positions.
#include <vector>

#include "PhysicsFixture.h"
#include "platform/physics/ColliderTable.h"

using namespace engine;
using namespace physics_test;

namespace {

class ColliderTableTest : public PhysicsFixture {
protected:
    ColliderTable table;

    // The colliders whose shape changed since the last call, in table order.
    std::vector<int> changedNow() {
        table.sync();
        std::vector<int> changed = table.changedSinceRememberedList();
        table.rememberPositions();
        return changed;
    }
};

TEST_F(ColliderTableTest, OnlyChangedShapesAreHandedOn) {
    Object& grand = scene.createObject("grand");
    Object& board = scene.createObject("board", &grand);
    CircleCollider& a = circle({0, 0}, 0.3f, kBallLayer, "a", &board);
    CircleCollider& b = circle({1, 0}, 0.3f, kBallLayer, "b", &board);
    CircleCollider& loose = circle({5, 0}, 0.3f);
    for (Collider* c : std::vector<Collider*>{&a, &b, &loose}) table.add(*c);

    EXPECT_EQ(changedNow(), (std::vector<int>{0, 1, 2})) << "joined";
    EXPECT_EQ(changedNow(), std::vector<int>{}) << "nothing changed";

    Object& elsewhere = scene.createObject("arrow");
    elsewhere.transform().setLocalRotationZ(90);
    EXPECT_EQ(changedNow(), std::vector<int>{}) << "a transform without a collider turned";

    b.object().transform().setLocalScale({1.1f, 1.1f, 1});
    EXPECT_EQ(changedNow(), std::vector<int>{1}) << "one ball pulses";
    b.object().transform().setLocalScale({1.1f, 1.1f, 1});
    EXPECT_EQ(changedNow(), std::vector<int>{}) << "the same scale again";

    grand.transform().setLocalPosition({0, 1});
    EXPECT_EQ(changedNow(), (std::vector<int>{0, 1})) << "the board's grandparent moved";

    loose.radius = 0.5f;
    EXPECT_EQ(changedNow(), std::vector<int>{2}) << "a radius changed in place";

    a.object().transform().setLocalPosition({0, 0});  // where it is already: no change
    loose.object().transform().setLocalPosition({5, 0.5f});
    EXPECT_EQ(table.triggers(), std::vector<int>{});
    loose.isTrigger = true;
    EXPECT_EQ(changedNow(), std::vector<int>{2});
    EXPECT_EQ(table.triggers(), std::vector<int>{2}) << "the triggers as of the sync";
}

TEST_F(ColliderTableTest, ChangesSurviveARemovalThatMovesTheIndices) {
    CircleCollider& first = circle({0, 0}, 0.3f);
    CircleCollider& second = circle({1, 0}, 0.3f);
    CircleCollider& third = circle({2, 0}, 0.3f);
    const std::uint64_t firstSerial = table.add(first);
    table.add(second);
    table.add(third);
    changedNow();

    third.object().transform().setLocalPosition({2, 1});
    table.sync();  // a query's sync between two steps
    table.remove(first, firstSerial);
    EXPECT_EQ(changedNow(), std::vector<int>{1}) << "the third collider, now at index 1";
    EXPECT_EQ(changedNow(), std::vector<int>{});
}

}  // namespace
