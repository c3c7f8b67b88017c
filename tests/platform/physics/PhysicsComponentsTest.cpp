// Colliders made from template data.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/physics/PhysicsComponents.h"
#include "platform/storage/Template.h"
#include "PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

// The wall's size 1 and offset 0.5 make it span x from 0 to 1, so a lost offset would show as a
// face at 0.5.
constexpr const char* kBoardTemplate = R"({
  "name": "board",
  "children": [
    {"name": "wall", "layer": 10,
     "components": [{"type": "BoxCollider", "size": [1, 20], "offset": [0.5, 0]}]},
    {"name": "bubble", "layer": 9, "transform": {"position": [3, 2, 0]},
     "components": [{"type": "CircleCollider", "radius": 0.295, "isTrigger": true}]}
  ]
})";

TemplateLoadResult loadBoard() {
    // The process id keeps test processes running at the same time from writing to one another's
    // file.
    auto file = std::filesystem::temp_directory_path() / ("hexpop-physics-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, closed at the end of this statement, so the text is fully written
    // before the loader opens the file.
    std::ofstream(file) << kBoardTemplate;
    TemplateLoadResult loaded = loadTemplateFile(file.string(), "test/board");
    std::filesystem::remove(file);
    return loaded;
}

}  // namespace

TEST_F(PhysicsFixture, TemplateDataSetsTheColliders) {
    // Comes before loading, as the template names its components by type.
    registerPhysicsComponents();
    TemplateLoadResult loaded = loadBoard();
    ASSERT_TRUE(loaded.ok());
    Object& board = instantiate(scene, loaded.ref, nullptr);

    RaycastHit hit;
    ASSERT_TRUE(world().raycast({5, 0}, {-1, 0}, 50, layerMask({kWallLayer}), hit));
    EXPECT_EQ(&hit.collider->object(), board.find("wall"));
    EXPECT_NEAR(hit.point.x, 1.f, 1e-5f) << "size and offset came from the data";

    Collider* bubble = world().overlapPoint({3.29f, 2});
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(&bubble->object(), board.find("bubble"));
    EXPECT_TRUE(bubble->isTrigger());
    // The point is 0.3 from the centre, just outside; the one above, at 0.29, is just inside.
    EXPECT_EQ(world().overlapPoint({3.3f, 2}), nullptr) << "radius 0.295";

    // A copy of the live tree has colliders of its own, in the same places.
    Object& copy = instantiate(board, nullptr);
    std::vector<RaycastHit> both = world().raycastAll({5, 0}, {-1, 0}, 50, layerMask({kWallLayer}));
    ASSERT_EQ(both.size(), 2u);
    // Both walls are met at distance 4, and the tie goes to the collider enabled first, so the
    // copy comes second.
    EXPECT_EQ(&both[1].collider->object(), copy.find("wall"));
    EXPECT_FLOAT_EQ(both[1].distance, both[0].distance);
}
