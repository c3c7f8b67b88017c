/*
 * Steps scenes by hand in fixed frames and checks the order of lifecycle calls, deferred
 * destruction, the object tree, messages, pause and time. In the lifecycle tests, components
 * append to one shared list of strings, which is compared whole, so an extra or missing call fails
 * as surely as a misplaced one. Those tests often clear the list after setting up, to leave out
 * the calls that creation itself makes. Destruction and first starts take effect in a tick, while
 * activation and reparenting take effect at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Scene.h"

using namespace engine;

namespace {
// Records every lifecycle call it gets, prefixed with its label.
struct Recorder : Component {
    // Not owned. It is set in the constructor because awake() may already run inside addComponent.
    std::vector<std::string>* log;
    std::string label;
    Recorder(std::vector<std::string>* l, std::string n) : log(l), label(std::move(n)) {}
    void awake() override { log->push_back(label + ".awake"); }
    void onEnable() override { log->push_back(label + ".onEnable"); }
    void start() override { log->push_back(label + ".start"); }
    void update() override { log->push_back(label + ".update"); }
    void onDisable() override { log->push_back(label + ".onDisable"); }
    void onDestroy() override { log->push_back(label + ".onDestroy"); }
    void onApplicationPause(bool p) override { log->push_back(label + (p ? ".pause" : ".resume")); }
};
// Below the 0.1 s limit on a frame's delta, so each tick moves game time on by the full step.
constexpr double kStep = 1.0 / 60;
}  // namespace

TEST(Scene, LifecycleRunsInOrderAcrossFrames) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    Object& obj = scene.createObject("A");
    obj.addComponent<Recorder>(&log, "a");
    // Both calls come from addComponent itself, before any tick; start() waits for the first frame
    // and comes just before the first update.
    EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.onEnable"}));
    scene.tick(kStep);
    scene.tick(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "a.onEnable", "a.start", "a.update", "a.update"}));
    log.clear();
    obj.setActive(false);
    scene.tick(kStep);
    obj.setActive(true);
    scene.tick(kStep);
    // The frame spent inactive logs nothing, and switching on again repeats onEnable but neither
    // awake nor start.
    EXPECT_EQ(log, (std::vector<std::string>{"a.onDisable", "a.onEnable", "a.update"}));
}

// A frame calls only the updates that do something, but still every one of
// them in creation order, including one made or destroyed by another's update.
TEST(Scene, UpdatesKeepTheirOrderWhileComponentsWithoutOneAreLeftOut) {
    struct Quiet : Component {};  // the default update and lateUpdate
    struct Spawner : Component {
        std::vector<std::string>* log;
        Object* into = nullptr;
        Component* doomed = nullptr;
        explicit Spawner(std::vector<std::string>* l) : log(l) {}
        void update() override {
            log->push_back("spawner.update");
            // Adds to the scene's components while the updates are being walked, so the walk must
            // survive its list growing.
            if (into) into->addComponent<Recorder>(log, "late");
            into = nullptr;
            // Destruction is deferred, so b, which comes later in creation order, still gets this
            // frame's update.
            if (doomed) object().scene().destroy(*doomed);
            doomed = nullptr;
        }
    };
    std::vector<std::string> log;
    Scene scene;
    Object& obj = scene.createObject("A");
    // Quiet components stand before and between the others, so leaving them out must not shift the
    // order of the rest.
    for (int k = 0; k < 3; ++k) obj.addComponent<Quiet>();
    obj.addComponent<Recorder>(&log, "a");
    auto& spawner = obj.addComponent<Spawner>(&log);
    obj.addComponent<Quiet>();
    auto& b = obj.addComponent<Recorder>(&log, "b");
    scene.tick(kStep);
    scene.tick(kStep);
    log.clear();
    spawner.into = &obj;
    spawner.doomed = &b;
    scene.tick(kStep);  // "late" is made: it starts next frame; b updates once more, then goes
    scene.tick(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"a.update", "spawner.update", "late.awake", "late.onEnable", "b.update",
                                             "b.onDisable", "b.onDestroy", "late.start", "a.update", "spawner.update",
                                             "late.update"}));
}

// A frame calls only the components enabled in active objects, yet one that
// another's update switches on updates in that same frame when it comes later
// in creation order, and from the next frame when it comes earlier; none is
// called twice.
TEST(Scene, ComponentsSwitchedOnDuringTheUpdatesKeepCreationOrder) {
    struct Switcher : Component {
        std::vector<std::string>* log;
        std::function<void()> action;
        explicit Switcher(std::vector<std::string>* l) : log(l) {}
        void update() override {
            log->push_back("switcher.update");
            // Emptied before it is called, so an action runs in one frame and the test can set
            // another later.
            if (action) std::exchange(action, nullptr)();
        }
    };
    std::vector<std::string> log;
    Scene scene;
    // Front is made before the switcher and Back after it; this order decides which of them still
    // updates in the frame that switches them on.
    Object& front = scene.createObject("Front");
    front.addComponent<Recorder>(&log, "front");
    auto& switcher = scene.createObject("Switcher").addComponent<Switcher>(&log);
    Object& back = scene.createObject("Back");
    back.addComponent<Recorder>(&log, "back");
    Object& hidden = scene.createObject("Hidden");
    hidden.addComponent<Recorder>(&log, "hidden");
    // Hidden was awake and enabled when its component was added but goes off before any tick, so
    // its start() is still owed.
    hidden.setActive(false);
    scene.tick(kStep);
    front.setActive(false);
    back.setActive(false);
    // A whole frame with both off gives the scene the chance to drop them from its walk, so
    // switching them on has to bring them back.
    scene.tick(kStep);
    log.clear();

    switcher.action = [&] {
        front.setActive(true);
        back.setActive(true);
        back.setActive(false);  // off and on again before the list is tidied: still called once
        back.setActive(true);
    };
    scene.tick(kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"switcher.update", "front.onEnable", "back.onEnable", "back.onDisable",
                                             "back.onEnable", "back.update"}));
    log.clear();
    scene.tick(kStep);
    // Front now updates ahead of the switcher: it returned to its place in creation order and was
    // not put at the end.
    EXPECT_EQ(log, (std::vector<std::string>{"front.update", "switcher.update", "back.update"}));
    log.clear();

    // Enabled for the first time since it was made: it starts the next frame and updates from then on.
    switcher.action = [&] { hidden.setActive(true); };
    scene.tick(kStep);
    scene.tick(kStep);
    // The pending start runs ahead of the whole frame's updates, even that of Front, which was
    // made earlier. There is no second awake, since Hidden was awake before.
    EXPECT_EQ(log, (std::vector<std::string>{"front.update", "switcher.update", "hidden.onEnable",
                                             "back.update", "hidden.start", "front.update", "switcher.update",
                                             "back.update", "hidden.update"}));
}

TEST(Scene, InactiveObjectWakesOnFirstActivation) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    Object& parent = scene.createObject("P");
    parent.setActive(false);
    Object& child = scene.createObject("C", &parent);
    child.addComponent<Recorder>(&log, "c");
    // Adding a component under an inactive parent calls nothing; awake is held back until the
    // parent's activation reaches the child.
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c.awake", "c.onEnable"}));
}

TEST(Scene, DestructionIsDeferredToTheEndOfTheFrame) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    Object& obj = scene.createObject("A");
    Object& child = scene.createObject("B", &obj);
    Ref<Recorder> rec = &child.addComponent<Recorder>(&log, "b");
    Ref<Object> handle = &obj;
    scene.destroy(obj);
    EXPECT_TRUE(handle) << "handles stay true until the end of the frame";
    EXPECT_TRUE(rec);
    scene.tick(kStep);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(rec);
    EXPECT_EQ(scene.find("A"), nullptr);
    // The child was never destroyed by name: it goes with its parent, and is disabled before it is
    // destroyed.
    EXPECT_EQ(log.back(), "b.onDestroy");
    EXPECT_EQ(log[log.size() - 2], "b.onDisable");
}

// A board leaves ball by ball, some under balls that go too, in one frame.
TEST(Scene, ObjectsDestroyedTogetherLeaveOnceAndTheRestKeepTheirOrder) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    Object& board = scene.createObject("board");
    std::vector<Ref<Object>> balls;
    for (int i = 0; i < 6; ++i) balls.push_back(&scene.createObject("ball" + std::to_string(i), &board));
    Object& mark = scene.createObject("mark", balls[2].get());
    mark.addComponent<Recorder>(&log, "mark");
    scene.destroy(mark);  // under a ball that goes too
    // Neither in sibling order nor from one end, so taking several children out at once must not
    // disturb the order of those that stay.
    for (int i : {4, 0, 2}) scene.destroy(*balls[static_cast<size_t>(i)]);
    scene.destroy(*balls[4]);  // twice
    scene.tick(kStep);
    ASSERT_EQ(board.childCount(), 3);
    EXPECT_EQ(board.child(0).name, "ball1");
    EXPECT_EQ(board.child(1).name, "ball3");
    EXPECT_EQ(board.child(2).name, "ball5");
    for (int i : {0, 2, 4}) EXPECT_FALSE(balls[static_cast<size_t>(i)]) << i;
    // Mark was due to go both by its own request and with ball2, yet its onDestroy runs once.
    EXPECT_EQ(std::count(log.begin(), log.end(), "mark.onDestroy"), 1);
    // Eight objects were made; three balls and the mark are gone, which leaves the board and three
    // balls.
    EXPECT_EQ(scene.objectCount(), 4u);
}

TEST(Scene, DelayedDestroyWaitsForGameTime) {
    Scene scene;
    Ref<Object> handle = &scene.createObject("A");
    scene.destroy(*handle, 0.5f);
    // 29 frames are 0.483 s, still short of the half second. The two ticks after the check reach
    // 0.517 s, so rounding at exactly 30 frames does not matter.
    for (int i = 0; i < 29; ++i) scene.tick(kStep);
    EXPECT_TRUE(handle);
    scene.tick(kStep);
    scene.tick(kStep);
    EXPECT_FALSE(handle);
}

TEST(Scene, FindByPathWalksNamesFromARoot) {
    Scene scene;
    Object& root = scene.createObject("SUIManager");
    Object& ui = scene.createObject("UIRoot", &root);
    Object& main = scene.createObject("MainRoot", &ui);
    // Inactive objects are still found by path.
    main.setActive(false);
    EXPECT_EQ(scene.find("SUIManager/UIRoot/MainRoot"), &main);
    // A search from an object starts at its children, so the path leaves out the object's own
    // name.
    EXPECT_EQ(root.find("UIRoot/MainRoot"), &main);
    EXPECT_EQ(scene.find("SUIManager/Nope"), nullptr);
    EXPECT_EQ(main.path(), "SUIManager/UIRoot/MainRoot");
}

TEST(Scene, WorldPositionFollowsParentsAndSurvivesReparenting) {
    Scene scene;
    Object& a = scene.createObject("A");
    a.transform().setLocalPosition({1, 2, 0});
    a.transform().setLocalScale({2, 2, 1});
    Object& b = scene.createObject("B", &a);
    b.transform().setLocalPosition({1, 0, 0});
    // The parent's scale applies to the child's offset: 1 + 2 * 1 = 3.
    EXPECT_FLOAT_EQ(b.transform().position().x, 3);
    a.transform().setLocalRotationZ(90);
    // The offset (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2), then added to the
    // parent's (1, 2), giving (1, 4).
    EXPECT_NEAR(b.transform().position().x, 1, 1e-5);
    EXPECT_NEAR(b.transform().position().y, 4, 1e-5);
    Vec3 before = b.transform().position();
    b.transform().setParent(nullptr);
    EXPECT_NEAR(b.transform().position().x, before.x, 1e-5);
    EXPECT_NEAR(b.transform().position().y, before.y, 1e-5);
    // Without a parent, B is counted among the roots and comes after A, which has index 0.
    EXPECT_EQ(b.transform().siblingIndex(), 1);
}

TEST(Scene, MessagesReachRegisteredReceivers) {
    Scene scene;
    struct Receiver : Component {
        int got = 0;
        // Registered in awake, which addComponent has already run, so the message arrives without
        // a tick. The cast needs exactly an int; another number type would throw.
        void awake() override { receive("Init", [this](const std::any& a) { got = std::any_cast<int>(a); }); }
    };
    Object& o = scene.createObject("A");
    auto& r = o.addComponent<Receiver>();
    EXPECT_TRUE(o.sendMessage("Init", 7));
    EXPECT_EQ(r.got, 7);
    // The result tells whether a receiver was registered for that name.
    EXPECT_FALSE(o.sendMessage("Other"));
}

TEST(Scene, PauseReachesActiveComponents) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    scene.createObject("A").addComponent<Recorder>(&log, "a");
    Object& b = scene.createObject("B");
    b.addComponent<Recorder>(&log, "b");
    b.setActive(false);
    log.clear();
    scene.broadcastApplicationPause(true);
    // B has had its awake and onEnable but is inactive now, so the pause passes it by.
    EXPECT_EQ(log, (std::vector<std::string>{"a.pause"}));
}

TEST(Time, DeltaIsClampedAndScaled) {
    Time t;
    t.timeScale = 0.5f;
    t.advance(0.5);
    // The half second is first cut to 0.1 and then scaled by 0.5 to give 0.05; the real time since
    // startup keeps the full 0.5.
    EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 0.1f);
    EXPECT_FLOAT_EQ(t.deltaTime, 0.05f);
    EXPECT_DOUBLE_EQ(t.realtimeSinceStartup, 0.5);
}

namespace {
// Checks, whenever a callback runs, that every component's own copy of its
// object's state agrees with the object: the frame's walk reads the copy.
struct ActiveWitness : Component {
    std::vector<Component*>* all;
    int* disagreements;
    std::function<void(ActiveWitness&)> onDisableDoes;
    // Joins the shared list while being constructed, so it is already among those checked at its
    // own first callback.
    ActiveWitness(std::vector<Component*>* a, int* d) : all(a), disagreements(d) { a->push_back(this); }
    // Looks at every witness and not just its own: a callback must not run while a sibling or
    // child still holds the old state.
    void check() const {
        for (const Component* c : *all)
            if (c->inActiveObject() != c->object().activeInHierarchy()) ++*disagreements;
    }
    void onEnable() override { check(); }
    void onDisable() override {
        check();
        // The action may switch objects and so run more callbacks inside this one; it is emptied
        // first so that it cannot run again from there.
        if (onDisableDoes) std::exchange(onDisableDoes, nullptr)(*this);
        check();
    }
};
}  // namespace

TEST(Scene, AComponentKnowsWhetherItsObjectIsActiveAtEveryCallback) {
    std::vector<Component*> all;
    int disagreements = 0;
    Scene scene;
    Object& root = scene.createObject("root");
    Object& child = scene.createObject("child", &root);
    Object& other = scene.createObject("other");
    auto& onRoot = root.addComponent<ActiveWitness>(&all, &disagreements);
    child.addComponent<ActiveWitness>(&all, &disagreements);
    child.addComponent<ActiveWitness>(&all, &disagreements);
    other.setActive(false);
    other.addComponent<ActiveWitness>(&all, &disagreements);  // joins an inactive object

    // The steps build on each other: each starts from the state the one before it left, so their
    // order matters.
    const std::vector<std::pair<const char*, std::function<void()>>> steps{
        {"the root goes off", [&] { root.setActive(false); }},
        {"the root comes on", [&] { root.setActive(true); }},
        {"the child goes off alone", [&] { child.setActive(false); }},
        {"the child comes on", [&] { child.setActive(true); }},
        {"the child moves under an inactive parent", [&] { child.transform().setParent(&other.transform()); }},
        {"that parent comes on", [&] { other.setActive(true); }},
        {"the child moves back", [&] { child.transform().setParent(&root.transform()); }},
        {"the root goes off and its handler turns it on again",
         [&] {
             // Turns the root on while it is still going off, so the nested change must not be
             // overwritten by what remains of the outer one.
             onRoot.onDisableDoes = [&](ActiveWitness&) { root.setActive(true); };
             root.setActive(false);
         }},
    };
    for (const auto& [what, step] : steps) {
        step();
        // Callbacks see the middle of a change; this looks at the result once the step is over,
        // also for components that got no callback.
        for (const Component* c : all) {
            EXPECT_EQ(c->inActiveObject(), c->object().activeInHierarchy()) << what;
            EXPECT_EQ(c->isActiveAndEnabled(), c->enabled() && c->object().activeInHierarchy()) << what;
        }
        // The count is not reset between steps, so after a failure the first step named is the one
        // to look at.
        EXPECT_EQ(disagreements, 0) << what;
    }
}
