/*
 * Exercises ray casts, sphere casts and overlap queries against circles and boxes placed by hand.
 * A table of cases fixes the contact geometry for one collider at a time: each row builds a shape,
 * casts at it and compares distance, point and normal with expected values. The tests after it
 * cover what a single shape cannot show, such as layer masks, the order of hits, casts that begin
 * inside a collider, and a chain of bounces. Queries run straight after the scene is changed, with
 * a tick only where a destroyed object has to go.
 */
#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/LayerMask.h"
#include "PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

// One collider, one cast, the contact it must give.
struct CastCase {
    // Becomes part of the test's name with punctuation and spaces turned into underscores, so two
    // rows must differ in more than those.
    const char* name;
    bool isBox;
    Vec2 centre;
    // Read for a box alone; circle rows leave it empty and give circleRadius instead.
    Vec2 boxSize;
    float circleRadius;
    Vec2 origin;
    float castRadius;  // 0: a ray
    // Need not have unit length: the off-centre row passes (0, 3) and still expects its distance
    // in world units.
    Vec2 direction;
    float maxDistance;
    bool hits;
    // The travel of the sphere's centre up to contact, not the way to the contact point. Head-on
    // that is 5 - 0.295 - 0.2 = 4.505, while the point lies at y = 4.705.
    float distance;
    Vec2 point;
    Vec2 normal;
};

// Contact comes when the centres are one radius sum apart. Off-centre, the sum is 0.495 and the
// sideways offset 0.3, so the sphere stops sqrt(0.495² - 0.3²) = 0.393732 short of y = 5, at
// 4.606268. At the left wall the centre stops at x = -0.295 + 0.2 = -0.095, a sideways way of
// 1.095, times sqrt(2) along the diagonal = 1.548564. At the corner (1, 1) the centre is 0.3 above
// it and so 0.4 to its right: it travels from x = 3 to 1.4, which is 1.6.
const CastCase kCastCases[] = {
    {"head-on at a ball", false, {0, 5}, {}, 0.295f, {0, 0}, 0.2f, {0, 1}, 50, true, 4.505f, {0, 4.705f}, {0, -1}},
    {"off-centre at a ball", false, {0.3f, 5}, {}, 0.295f, {0, 0}, 0.2f, {0, 3}, 50, true, 4.606268f,
     {0.121212f, 4.765352f}, {-0.606061f, -0.795418f}},
    // 0.25 + 0.25 sideways offset: the sphere just grazes the ball.
    {"grazing a ball", false, {0.5f, 5}, {}, 0.25f, {0, 0}, 0.25f, {0, 1}, 50, true, 5, {0.25f, 5}, {-1, 0}},
    {"passing just beside a ball", false, {0.501f, 5}, {}, 0.25f, {0, 0}, 0.25f, {0, 1}, 50, false, 0, {}, {}},
    {"ball beyond the maximum distance", false, {0, 5}, {}, 0.295f, {0, 0}, 0.2f, {0, 1}, 4.5f, false, 0, {}, {}},
    {"ball just within the maximum distance", false, {0, 5}, {}, 0.295f, {0, 0}, 0.2f, {0, 1}, 4.51f, true, 4.505f,
     {0, 4.705f}, {0, -1}},
    {"ball behind the caster", false, {0, -5}, {}, 0.295f, {0, 0}, 0.2f, {0, 1}, 50, false, 0, {}, {}},
    // The left wall's face at x = -0.295, met diagonally.
    {"into the left wall", true, {-0.545f, 5}, {0.5f, 20}, 0, {1, 0}, 0.2f, {-1, 1}, 50, true, 1.548564f,
     {-0.295f, 1.095f}, {1, 0}},
    // Passing above the box's top-right corner: the sphere meets the corner itself.
    {"onto a box corner", true, {0, 0}, {2, 2}, 0, {3, 1.3f}, 0.5f, {-1, 0}, 50, true, 1.6f, {1, 1}, {0.8f, 0.6f}},
    {"ray onto a box face", true, {0, 0}, {2, 2}, 0, {0, -3}, 0, {0, 1}, 50, true, 2, {0, -1}, {0, -1}},
    {"ray at a ball", false, {1, 0}, {}, 0.5f, {-2, 0}, 0, {1, 0}, 50, true, 2.5f, {0.5f, 0}, {-1, 0}},
    {"ray passing a ball", false, {1, 0.6f}, {}, 0.5f, {-2, 0}, 0, {1, 0}, 50, false, 0, {}, {}},
};

class SphereCastGeometry : public PhysicsFixture, public ::testing::WithParamInterface<CastCase> {};

}  // namespace

TEST_P(SphereCastGeometry, GivesPointNormalAndDistance) {
    const CastCase& c = GetParam();
    // The two helpers return unrelated reference types, so both branches are cast to the shared
    // base to give the conditional one type.
    Collider& target = c.isBox ? static_cast<Collider&>(box(c.centre, c.boxSize))
                               : static_cast<Collider&>(circle(c.centre, c.circleRadius));
    RaycastHit hit;
    bool hits = c.castRadius > 0
                    ? world().sphereCast(c.origin, c.castRadius, c.direction, c.maxDistance, kAllLayers, hit)
                    : world().raycast(c.origin, c.direction, c.maxDistance, kAllLayers, hit);
    ASSERT_EQ(hits, c.hits);
    // A row that expects a miss holds zeros for distance, point and normal; they are placeholders
    // and are not compared.
    if (!hits) return;
    EXPECT_EQ(hit.collider, &target);
    EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
    expectNear(hit.point, c.point, "point");
    expectNear(hit.normal, c.normal, "normal");
    // Checked apart from the components, whose tolerance of 1e-4 is looser than the one wanted for
    // the length.
    EXPECT_NEAR(hit.normal.magnitude(), 1.f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, SphereCastGeometry, ::testing::ValuesIn(kCastCases),
                         [](const ::testing::TestParamInfo<CastCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "head-on at a ball" becomes "head_on_at_a_ball". The cast to
                             // unsigned char matters because isalnum is undefined for negative
                             // char values.
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return name;
                         });

TEST_F(PhysicsFixture, WallHitReflectsTheAimBackIntoTheBoard) {
    box({-0.545f, 5}, {0.5f, 20});
    const Vec2 dir = Vec2{-1, 1}.normalized();
    RaycastHit hit;
    // The wall's face is at x = -0.545 + 0.25 = -0.295, and its normal (1, 0) flips just the x
    // part of the direction.
    ASSERT_TRUE(world().sphereCast({1, 0}, 0.2f, dir, 50, layerMask({kWallLayer}), hit));
    EXPECT_LT(hit.point.x, 0.f) << "a left-wall hit lies left of x = 0";
    expectNear(Vec2::reflect(dir, hit.normal), Vec2{1, 1}.normalized(), "reflected direction");
}

TEST_F(PhysicsFixture, LayerMaskDecidesWhatACastSees) {
    // Bit n stands for layer n: 256 for layer 8 plus 1024 for layer 10 gives 1280.
    static_assert(layerMask({8, 10}) == 1280 && layerMask({8}) == 256);
    static_assert(layerBit(32) == 0 && layerBit(-1) == 0, "layers outside 0..31 are in no mask");
    CircleCollider& ball = circle({0, 3}, 0.295f, kBallLayer);
    BoxCollider& wall = box({0, 6}, {10, 1}, kWallLayer);
    // Stands at y = 1, in front of the ball at y = 3, so a cast that failed to filter by layer
    // would report it first.
    circle({0, 1}, 0.295f, 9, "bubble").setTrigger(true);  // a bubble, outside the aim mask

    RaycastHit hit;
    ASSERT_TRUE(world().sphereCast({0, 0}, 0.2f, {0, 1}, 50, layerMask({kBallLayer, kWallLayer}), hit));
    EXPECT_EQ(hit.collider, &ball) << "the aim passes through the bubble";
    ASSERT_TRUE(world().sphereCast({0, 0}, 0.2f, {0, 1}, 50, layerMask({kWallLayer}), hit));
    EXPECT_EQ(hit.collider, &wall);
    EXPECT_FALSE(world().sphereCast({0, 0}, 0.2f, {0, 1}, 50, layerMask({3}), hit));

    // With all layers in the mask the bubble is the nearest shape. The same ray with
    // QueryTriggers::Ignore must go on to the ball, which shows that the trigger flag filters
    // separately from the layer.
    ASSERT_TRUE(world().raycast({0, 0}, {0, 1}, 50, kAllLayers, hit));
    EXPECT_EQ(hit.collider->object().name, "bubble") << "queries see triggers by default";
    ASSERT_TRUE(world().raycast({0, 0}, {0, 1}, 50, kAllLayers, hit, QueryTriggers::Ignore));
    EXPECT_EQ(hit.collider, &ball);

    // Layer 3 is not in the mask below, so the ball still stands in the way but the wall behind it
    // becomes the first hit.
    ball.object().setLayer(3);  // a layer change is seen by the next cast
    ASSERT_TRUE(world().sphereCast({0, 0}, 0.2f, {0, 1}, 50, layerMask({kBallLayer, kWallLayer}), hit));
    EXPECT_EQ(hit.collider, &wall);
}

// The colliders are created out of distance order, with "middle" between the two mirrored balls,
// so neither creation order alone nor an unstable sort gives the expected list by design.
TEST_F(PhysicsFixture, AllHitsComeNearestFirstAndTiesInEnablingOrder) {
    circle({0, 7}, 0.3f, kBallLayer, "far");
    CircleCollider& nearLeft = circle({-0.2f, 3}, 0.3f, kBallLayer, "near-left");
    circle({0, 5}, 0.3f, kBallLayer, "middle");
    circle({0.2f, 3}, 0.3f, kBallLayer, "near-right");  // mirror of near-left
    circle({0, 4}, 0.3f, 9, "other layer");
    circle({2, 4}, 0.3f, kBallLayer, "off the path");

    // The radius sum is 0.5. The near pair, 0.2 to either side, is met at 3 - sqrt(0.25 - 0.04),
    // about 2.54; "middle" at 4.5 and "far" at 6.5. The ball at x = 2 is out of reach, and layer 9
    // is masked out.
    std::vector<RaycastHit> hits = world().sphereCastAll({0, 0}, 0.2f, {0, 1}, 50, layerMask({kBallLayer}));
    std::vector<std::string> names;
    for (const RaycastHit& h : hits) names.push_back(h.collider->object().name);
    EXPECT_EQ(names, (std::vector<std::string>{"near-left", "near-right", "middle", "far"}));
    // A fatal check, as the lines below index up to hits[3].
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_FLOAT_EQ(hits[0].distance, hits[1].distance);
    EXPECT_NEAR(hits[2].distance, 4.5f, 1e-5f);
    EXPECT_NEAR(hits[3].distance, 6.5f, 1e-5f);

    RaycastHit first;
    ASSERT_TRUE(world().sphereCast({0, 0}, 0.2f, {0, 1}, 50, layerMask({kBallLayer}), first));
    EXPECT_EQ(first.collider, &nearLeft) << "the first-hit cast breaks the tie the same way";

    // A ray has no radius to add, so "middle" is met at 4.7, within the length of 5, and "far" at
    // 6.7, beyond it.
    std::vector<RaycastHit> rays = world().raycastAll({0, 0}, {0, 1}, 5, layerMask({kBallLayer}));
    names.clear();
    for (const RaycastHit& h : rays) names.push_back(h.collider->object().name);
    EXPECT_EQ(names, (std::vector<std::string>{"near-left", "near-right", "middle"}))
        << "the far ball lies beyond the ray's length";
}

TEST_F(PhysicsFixture, CastStartingInsideACollider) {
    BoxCollider& wall = box({-0.545f, 5}, {0.5f, 20});
    CircleCollider& ball = circle({3, 3}, 0.295f);
    // The aim trace restarts on the wall's face with its sphere half inside it.
    const Vec2 onWall{-0.295f, 0};
    // Points almost straight at the ball's centre, which is about 4.46 away; less the radius sum
    // of 0.495, the hit comes near 3.96.
    const Vec2 away = Vec2{3.3f, 3}.normalized();

    RaycastHit hit;
    ASSERT_TRUE(world().sphereCast(onWall, 0.2f, away, 50, kAllLayers, hit));
    EXPECT_EQ(hit.collider, &ball) << "the first-hit cast passes over the wall it starts in";
    EXPECT_GT(hit.distance, 3.f);

    // Unlike the first-hit cast, this one reports the collider it starts in. No surface was
    // crossed there, so the entry carries distance 0, the reversed direction as normal and the
    // origin as point.
    std::vector<RaycastHit> all = world().sphereCastAll(onWall, 0.2f, away, 50);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider, &wall) << "the all-hits cast lists it first";
    EXPECT_EQ(all[0].distance, 0.f);
    expectNear(all[0].normal, -away, "normal opposite the direction");
    expectNear(all[0].point, onWall, "the cast's origin");
    EXPECT_EQ(all[1].collider, &ball);

    // x = -0.6 lies between the wall's faces at -0.795 and -0.295. The ray then leaves the wall
    // and goes on to the ball at the same height.
    std::vector<RaycastHit> fromWall = world().raycastAll({-0.6f, 3}, {1, 0}, 50);
    ASSERT_EQ(fromWall.size(), 2u);
    EXPECT_EQ(fromWall[0].collider, &wall) << "a ray starting inside a box lists it too";
    EXPECT_EQ(fromWall[0].distance, 0.f);

    std::vector<RaycastHit> fromBall = world().raycastAll({3, 3}, {1, 0}, 50);
    ASSERT_EQ(fromBall.size(), 1u);
    EXPECT_EQ(fromBall[0].collider, &ball);
    // The ball that raycastAll has just listed is passed over here, and the wall is to the left,
    // so the first-hit ray finds nothing.
    EXPECT_FALSE(world().raycast({3, 3}, {1, 0}, 50, kAllLayers, hit)) << "nothing else lies to the right";
}

TEST_F(PhysicsFixture, CollidersFollowTheirObjectsWithoutAFrame) {
    Object& board = scene.createObject("board");
    board.transform().setLocalPosition({1, 2, 0});
    board.transform().setLocalScale({2, 2, 1});
    // The position and radius given here are local to the board and doubled by its scale: (1, 2) +
    // 2 * (1, 0.5) = (3, 3).
    CircleCollider& ball = circle({1, 0}, 0.25f, kBallLayer, "ball", &board);
    ball.setOffset({0, 0.5f});  // world centre (3, 3), radius 0.5

    RaycastHit hit;
    ASSERT_TRUE(world().raycast({0, 3}, {1, 0}, 50, kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);

    // The centre rises to (3, 5), so the ball covers y from 4.5 to 5.5 and the ray at y = 3 must
    // now miss.
    board.transform().setLocalPosition({1, 4, 0});  // moved between two casts of one frame
    EXPECT_FALSE(world().raycast({0, 3}, {1, 0}, 50, kAllLayers, hit));
    ASSERT_TRUE(world().raycast({0, 5}, {1, 0}, 50, kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-5f);

    // With the board at (1, 4) the centre comes to (1, 4) + (-1, 2) = (0, 6), and its left edge to
    // x = -0.5.
    board.transform().setLocalRotationZ(90);  // local (1, 0.5) turns to (-0.5, 1), times 2
    ASSERT_TRUE(world().raycast({-5, 6}, {1, 0}, 50, kAllLayers, hit));
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-4f);

    ball.object().transform().setParent(nullptr);  // world position stays
    // Moving the former parent far away shows that the ball no longer follows it.
    board.transform().setLocalPosition({100, 100, 0});
    ASSERT_TRUE(world().raycast({-5, 6}, {1, 0}, 50, kAllLayers, hit));
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-4f);
}

// Shapes are worked out again only where something changed: each still
// follows its own move, its radius and a move of any ancestor, while another
// object (the hint arrow) moves in the same frame.
TEST_F(PhysicsFixture, EachShapeFollowsItsOwnChangesWhileOthersMove) {
    Object& root = scene.createObject("root");
    Object& board = scene.createObject("board", &root);
    CircleCollider& a = circle({0, 0}, 0.5f, kBallLayer, "a", &board);
    CircleCollider& b = circle({0, 10}, 0.5f, kBallLayer, "b", &board);
    Object& arrow = scene.createObject("arrow");
    // Where a ray along the row at height y first meets a ball.
    auto leftEdge = [&](float y) {
        RaycastHit hit;
        // 99 marks a miss; it is far from each expected edge, so a lost ball fails the comparison.
        return world().raycast({-20, y}, {1, 0}, 50, kAllLayers, hit) ? hit.point.x : 99.f;
    };
    EXPECT_NEAR(leftEdge(0), -0.5f, 1e-4f);
    EXPECT_NEAR(leftEdge(10), -0.5f, 1e-4f);

    // Just one ball and the arrow, which has no collider, change here. The other ball must keep
    // its shape and not be dropped or confused with its neighbour.
    a.object().transform().setLocalPosition({3, 0});
    arrow.transform().setLocalRotationZ(30);
    EXPECT_NEAR(leftEdge(0), 2.5f, 1e-4f) << "the ball that moved";
    EXPECT_NEAR(leftEdge(10), -0.5f, 1e-4f) << "its neighbour stays";

    b.setRadius(2);
    arrow.transform().setLocalRotationZ(60);
    EXPECT_NEAR(leftEdge(10), -2.f, 1e-4f) << "a radius changed without a move";

    // Both balls shift by 1 through two levels of parents: 2.5 becomes 3.5, and the grown ball's
    // edge goes from -2 to -1.
    root.transform().setLocalPosition({1, 0, 0});
    EXPECT_NEAR(leftEdge(0), 3.5f, 1e-4f) << "the board's parent moved";
    EXPECT_NEAR(leftEdge(10), -1.f, 1e-4f);
}

TEST_F(PhysicsFixture, DisabledInactiveAndDestroyedCollidersAreNotHit) {
    CircleCollider& ball = circle({0, 3}, 0.3f);
    RaycastHit hit;
    auto hitsBall = [&] { return world().raycast({0, 0}, {0, 1}, 50, kAllLayers, hit); };
    ASSERT_TRUE(hitsBall());

    ball.setEnabled(false);
    EXPECT_FALSE(hitsBall());
    ball.setEnabled(true);
    EXPECT_TRUE(hitsBall());

    ball.object().setActive(false);
    EXPECT_FALSE(hitsBall());
    // An inactive object is hidden from overlap queries as well as from casts, though its collider
    // is still enabled.
    EXPECT_TRUE(world().overlapCircle({0, 3}, 1).empty());
    ball.object().setActive(true);
    EXPECT_TRUE(hitsBall());

    scene.destroy(ball.object());
    // The tick carries out the destruction; the test makes no claim about queries between destroy
    // and this point.
    scene.tick(1.0 / 60);
    EXPECT_FALSE(hitsBall());
    EXPECT_TRUE(world().sphereCastAll({0, 0}, 1, {0, 1}, 50).empty());
}

TEST_F(PhysicsFixture, OverlapFindsWhatLiesUnderAPoint) {
    CircleCollider& ball = circle({0, 0}, 0.3f);
    BoxCollider& wall = box({2, 0}, {1, 4});
    EXPECT_EQ(world().overlapPoint({0.1f, 0.2f}), &ball);
    // Close to the corner of the box, which reaches from x = 1.5 to 2.5 and up to y = 2.
    EXPECT_EQ(world().overlapPoint({2.4f, 1.9f}), &wall);
    EXPECT_EQ(world().overlapPoint({1, 0}), nullptr);
    EXPECT_EQ(world().overlapPoint({0.1f, 0.2f}, layerMask({kWallLayer})), nullptr);
    // The circle reaches back to x = 0.3, exactly the ball's edge, so a bare touch is expected to
    // count. The wall, 0.5 away, is well within reach.
    EXPECT_EQ(world().overlapCircle({1, 0}, 0.7f), (std::vector<Collider*>{&ball, &wall}));
}

// The aim trace: sphere casts of radius 0.2 against balls and walls, each
// restarting where the last touched a wall, ending at the first ball.
TEST_F(PhysicsFixture, AimTraceBouncesOffTheWallAndEndsOnABall) {
    const float r = 0.295f, h = 0.511f;
    box({-r - 0.5f, 5}, {1, 30});          // left wall, face at x = -r
    box({21 * r + 0.5f, 5}, {1, 30});      // right wall, face at x = 21r
    // Centres run from 0 to 20r in steps of one diameter, so the row fills the space between the
    // wall faces at -r and 21r.
    for (int j = 0; j < 11; ++j) circle({2 * j * r, 10 * h}, r);  // one row of balls
    const LayerMask aim = layerMask({kBallLayer, kWallLayer});

    std::vector<Vec2> points;
    Vec2 start{10 * r, -3}, dir = Vec2{-1, 1.3f}.normalized();
    float budget = 50;
    for (int times = 10; times >= 1 && budget > 0; --times) {
        RaycastHit hit;
        if (!world().sphereCast(start, 0.2f, dir, budget, aim, hit)) break;
        points.push_back(hit.point);
        dir = Vec2::reflect(dir, hit.normal);
        // Charged up to the contact point, not the sphere's travel, and taken before start is
        // overwritten. The first leg, from (2.95, -3) to about (-0.295, 0.96), costs about 5.12 of
        // the 50.
        budget -= Vec2::distance(start, hit.point);
        // The next cast begins on the wall's face, already overlapping it, and gets away because a
        // first-hit cast passes over the collider it starts in.
        start = hit.point;
        // The circle helper sets this tag and the box helper does not, so walls let the loop go
        // on.
        if (hit.collider->tag() == "ball") break;
    }
    ASSERT_EQ(points.size(), 2u) << "one bounce, then a ball";
    EXPECT_NEAR(points[0].x, -r, 1e-4f);
    // The underside of the row is at 10h - r = 4.815; the tolerance is wide because the sphere may
    // meet a ball off its lowest point.
    EXPECT_NEAR(points[1].y, 10 * h - r, 0.1f) << "it meets the row from below";
    EXPECT_GT(points[1].x, 0.f);
}
