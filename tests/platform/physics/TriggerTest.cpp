#include <string>
#include <vector>

#include "PhysicsFixture.h"

using namespace engine;
using namespace physics_test;

namespace {

// Writes "<own object> touched <other object>" for every trigger contact.
struct ContactLog : Component {
    std::vector<std::string>* log;
    explicit ContactLog(std::vector<std::string>* l) : log(l) {}
    void onTriggerEnter(Collider& other) override { log->push_back(object().name + " touched " + other.object().name); }
};

constexpr double kFrame = 1.0 / 60;

class TriggerContactsTest : public PhysicsFixture {
protected:
    std::vector<std::string> log;

    // A bubble ball: a trigger outside the aim layers.
    Object& bubble(Vec2 at) {
        CircleCollider& c = circle(at, 0.295f, 9, "bubble");
        c.setTrigger(true);
        c.object().addComponent<ContactLog>(&log);
        return c.object();
    }
    // The flying ball, tagged "move".
    Object& flyingBall(Vec2 at) {
        CircleCollider& c = circle(at, 0.3f, kBallLayer, "shot");
        c.object().tag = "move";
        c.object().addComponent<ContactLog>(&log);
        return c.object();
    }
    void moveTo(Object& obj, Vec2 at) {
        obj.transform().setPosition(at);
        scene.tick(kFrame);
    }
};

// Both objects hear of the contact (the one enabled first hears first).
const std::vector<std::string> kOneContact{"bubble touched shot", "shot touched bubble"};

}  // namespace

TEST_F(TriggerContactsTest, FastBallCrossingABubbleInOneFrameTouchesItOnce) {
    bubble({0, 5});
    Object& shot = flyingBall({0, 3});
    scene.tick(kFrame);
    EXPECT_TRUE(log.empty());

    moveTo(shot, {0, 7});  // through the bubble and out again within one frame
    EXPECT_EQ(log, kOneContact);
    moveTo(shot, {0, 9});
    moveTo(shot, {0, 9});
    EXPECT_EQ(log, kOneContact) << "moving on or resting reports nothing more";

    moveTo(shot, {0.1f, 3});  // back through: a new contact
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(TriggerContactsTest, StayingInsideIsOneContactAndLeavingForgetsIt) {
    bubble({0, 5});
    Object& shot = flyingBall({0, 3});
    scene.tick(kFrame);
    // 25 units per second at 60 frames per second, straight through the bubble.
    for (float y = 3; y < 7; y += 25.f / 60) moveTo(shot, {0, y});
    EXPECT_EQ(log, kOneContact);

    log.clear();
    moveTo(shot, {0, 5.3f});  // into it again
    scene.tick(kFrame);       // a frame at rest inside
    moveTo(shot, {0.2f, 5.1f});
    moveTo(shot, {-0.2f, 4.9f});
    EXPECT_EQ(log, kOneContact);

    log.clear();
    moveTo(shot, {0, 5.594f});  // still overlapping, just
    EXPECT_TRUE(log.empty());
    moveTo(shot, {0, 5.596f});  // now only touching: the contact ends
    moveTo(shot, {0, 5.5f});
    EXPECT_EQ(log, kOneContact);
}

TEST_F(TriggerContactsTest, OnlyMovementMakesContacts) {
    Object& a = bubble({0, 0});
    bubble({0.59f, 0});               // the next cell: touching, not overlapping
    circle({0, 0.59f}, 0.295f);       // a board ball above, at rest
    scene.tick(kFrame);
    scene.tick(kFrame);
    EXPECT_TRUE(log.empty()) << "neighbouring cells touch but do not overlap";

    moveTo(a, {0.1f, 0});  // a trigger moving into another trigger
    EXPECT_EQ(log, (std::vector<std::string>{"bubble touched bubble", "bubble touched bubble"}));

    log.clear();
    flyingBall({0, -0.2f});  // made inside the bubble
    scene.tick(kFrame);
    EXPECT_EQ(log, kOneContact) << "appearing inside a trigger enters it";
}

TEST_F(TriggerContactsTest, DisabledTriggerIsNotTouchedAndDestroyedOneIsGone) {
    Object& b = bubble({0, 5});
    Object& shot = flyingBall({0, 3});
    scene.tick(kFrame);
    b.getComponent<CircleCollider>()->setEnabled(false);
    moveTo(shot, {0, 7});
    EXPECT_TRUE(log.empty());

    b.getComponent<CircleCollider>()->setEnabled(true);
    scene.tick(kFrame);
    scene.destroy(b);
    moveTo(shot, {0, 3});  // crossing it in the frame it is destroyed: it still counts
    EXPECT_EQ(log, (std::vector<std::string>{"shot touched bubble", "bubble touched shot"}))
        << "enabled again, the bubble now comes after the shot";
    log.clear();
    moveTo(shot, {0, 7});
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerContactsTest, BoxesTakePartToo) {
    BoxCollider& zone = box({0, 5}, {4, 1}, 9, "zone");
    zone.setTrigger(true);
    zone.object().addComponent<ContactLog>(&log);
    Object& shot = flyingBall({0, 3});
    BoxCollider& crate = box({5, 3}, {0.5f, 0.5f}, 0, "crate");
    crate.object().addComponent<ContactLog>(&log);
    scene.tick(kFrame);

    moveTo(shot, {0, 7});
    EXPECT_EQ(log, (std::vector<std::string>{"zone touched shot", "shot touched zone"}));
    log.clear();
    moveTo(crate.object(), {1.9f, 5.4f});  // a box moving into the box trigger's corner
    EXPECT_EQ(log, (std::vector<std::string>{"zone touched crate", "crate touched zone"}));
    moveTo(crate.object(), {1.5f, 5.2f});  // further in: the same contact
    EXPECT_EQ(log.size(), 2u);
}

// Each frame sweeps only the colliders whose shape changed; these are the
// ways a shape changes without its own transform moving, and the table's
// indices moving under the contacts.
TEST_F(TriggerContactsTest, MoversAreFoundThroughParentsRemovalsAndFlagChanges) {
    Object& wall = box({9, 0}, {1, 1}).object();  // enabled first: its removal moves every index
    Object& grand = scene.createObject("grand");
    Object& board = scene.createObject("board", &grand);
    bubble({0, 5});
    Object& shot = circle({0, 3}, 0.3f, kBallLayer, "shot", &board).object();
    shot.addComponent<ContactLog>(&log);
    scene.tick(kFrame);
    scene.tick(kFrame);
    EXPECT_TRUE(log.empty());

    grand.transform().setLocalPosition({0, 2});  // the grandparent carries the ball into the bubble
    scene.tick(kFrame);
    EXPECT_EQ(log, kOneContact);
    grand.transform().setLocalPosition({0, 0});
    scene.tick(kFrame);

    scene.destroy(wall);
    scene.tick(kFrame);
    log.clear();
    grand.transform().setLocalPosition({0, 2});
    scene.tick(kFrame);
    EXPECT_EQ(log, kOneContact) << "after a removal";

    // A collider becoming a trigger in place touches nothing; the next move does.
    log.clear();
    CircleCollider& late = circle({3, 0}, 0.3f, kBallLayer, "late");
    late.object().addComponent<ContactLog>(&log);
    Object& mover = flyingBall({3, 0.1f});
    scene.tick(kFrame);
    late.setTrigger(true);
    scene.tick(kFrame);
    EXPECT_TRUE(log.empty());
    moveTo(mover, {3, 0.2f});
    EXPECT_EQ(log, (std::vector<std::string>{"late touched shot", "shot touched late"}));

    // A shape growing without a move is swept too: it appears inside.
    log.clear();
    CircleCollider& far = circle({6, 0}, 0.3f, kBallLayer, "far");
    far.setTrigger(true);
    far.object().addComponent<ContactLog>(&log);
    flyingBall({6, 1});
    scene.tick(kFrame);
    EXPECT_TRUE(log.empty());
    far.setRadius(1);
    scene.tick(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"far touched shot", "shot touched far"}));
}
