/*
 * Checks that template files become object trees, that scene files become roots, and that live
 * objects can be copied. Most tests load a fixture, instantiate it, then read the resulting Probe
 * components to see which values and references arrived. Failure cases capture the log as well,
 * because an error has to be both returned to the caller and written out. The references are the
 * delicate part: they must point into the new copy, and they must be set before awake() runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/storage/Template.h"
#include "platform/storage/StorageTestSupport.h"

using namespace engine;
using namespace storage_test;

namespace {

// googletest builds a new fixture for each test. storage is declared before scene, so it is
// constructed first and destroyed last, and the scene's objects go away while the registry and the
// assets folder are still set.
class TemplateTest : public ::testing::Test {
protected:
    StorageScope storage;
    Scene scene;
};

// Walks one fixture that uses many field kinds. The ASSERT checks guard pointers and indexes that
// later lines use, while the EXPECT checks let the rest go on after a mismatch.
TEST_F(TemplateTest, BuildsTheTreeWithEveryKindOfField) {
    TemplateRef panel = Resources::loadTemplate("templates/panel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(Resources::templateErrors("templates/panel").empty());
    EXPECT_EQ(panel.path(), "templates/panel");

    Object& holder = scene.createObject("Holder");
    Object& root = instantiate(panel, &holder);

    // The root's name gets the "(Clone)" suffix; the children below keep the names from the file.
    EXPECT_EQ(root.name, "Panel(Clone)");
    EXPECT_EQ(root.parent(), &holder);
    EXPECT_EQ(root.tag, "Screen");
    EXPECT_EQ(root.layer(), 5);
    EXPECT_EQ(root.transform().localPosition(), Vec3(10, 20, 1));
    EXPECT_EQ(root.transform().localRotationZ(), 90.f);
    EXPECT_EQ(root.transform().localScale(), Vec3(2, 2, 1));
    ASSERT_EQ(root.childCount(), 3);
    EXPECT_EQ(root.child(0).name, "Icon");
    EXPECT_EQ(root.child(1).name, "Label");
    EXPECT_EQ(root.child(2).name, "Hidden");
    EXPECT_FALSE(root.child(2).activeSelf());
    // The path given to find starts below the root, so "Icon/Glow" does not include the root's own
    // name.
    EXPECT_EQ(root.find("Icon/Glow")->transform().localPosition(), Vec3(0, -3, 0));

    auto* p = root.getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->speed, 2.5f);
    EXPECT_EQ(p->count, 3);
    EXPECT_EQ(p->weight, 0.125);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->label, "hello");
    EXPECT_EQ(p->size, Vec2(64, 32));
    EXPECT_EQ(p->offset, Vec3(1, 2, 0));
    // An alpha byte of 128 becomes 128 / 255, about 0.502. The expected value uses the same
    // division, so exact comparison works.
    EXPECT_EQ(p->tint, Color(1, 0, 0, 128 / 255.f));
    EXPECT_EQ(p->mode, Mode::Jump);
    EXPECT_EQ(p->counts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(p->steps, (std::vector<float>{0.5f, 1.5f}));
    EXPECT_EQ(p->names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(p->points, (std::vector<Vec3>{{1, 2, 3}, {4, 5, 0}}));
    EXPECT_EQ(p->palette, (std::vector<Color>{{0, 1, 0, 1}, {0, 0, 1, 0.5f}}));
    // The custom reader upper-cases the text, which shows that it ran instead of a plain string
    // field.
    EXPECT_EQ(p->word, "SHOUT");

    // Node references point into this copy.
    EXPECT_EQ(p->target.get(), root.find("Icon/Glow"));
    EXPECT_EQ(p->self.get(), &root);
    auto* labelProbe = root.find("Label")->getComponent<Probe>();
    EXPECT_EQ(p->partner.get(), labelProbe);
    // An empty entry keeps its slot in the list: index 1 is null and the node after it stays at
    // index 2.
    ASSERT_EQ(p->targets.size(), 3u);
    EXPECT_EQ(p->targets[0].get(), root.find("Icon"));
    EXPECT_FALSE(p->targets[1]);
    EXPECT_EQ(p->targets[2].get(), root.find("Hidden/Deep"));
    ASSERT_EQ(p->partners.size(), 1u);
    EXPECT_EQ(p->partners[0].get(), labelProbe);

    // Template references are shared handles of the loaded template.
    EXPECT_TRUE(p->effect);
    EXPECT_EQ(p->effect.path(), "templates/effect");
    // Loading the same path again gives a handle equal to the one stored in the field.
    EXPECT_EQ(p->effect, Resources::loadTemplate("templates/effect"));
    ASSERT_EQ(p->effects.size(), 2u);
    EXPECT_EQ(p->effects[0], p->effect);
    EXPECT_FALSE(p->effects[1]);

    // "rect" is the RectTransform component.
    auto* rect = root.find("Icon")->getComponent<RectStandIn>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMin, Vec2(0, 1));
    EXPECT_EQ(rect->anchorMax, Vec2(1, 1));  // untouched default
    EXPECT_EQ(rect->sizeDelta, Vec2(100, 50));

    // "enabled": false is kept; the inactive branch is not awake yet.
    EXPECT_FALSE(labelProbe->enabled());
    EXPECT_FALSE(root.find("Hidden/Deep")->getComponent<Probe>()->awoken);
}

// The root's partner is on the child "Label". If nodes were filled and awakened one after the
// other, the root would see an empty label there, so all fields must be in place before the first
// awake().
TEST_F(TemplateTest, AwakeRunsAfterEveryFieldOfTheTreeIsSet) {
    Object& root = instantiate(Resources::loadTemplate("templates/panel"), nullptr);
    auto* p = root.getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->awoken);
    EXPECT_EQ(p->speedAtAwake, 2.5f);
    EXPECT_TRUE(p->targetSetAtAwake);
    // The partner sits on a later node; its label was set before this awake.
    EXPECT_EQ(p->partnerLabelAtAwake, "partner");
    // With a null parent the new object is appended as the last root of the scene.
    EXPECT_EQ(scene.roots().back().get(), &root);
}

// Two copies of one template must share no state. The second gets the same name as the first,
// without a number, and its target leads to its own "Glow" node.
TEST_F(TemplateTest, EachInstanceIsSeparateAndRefersToItself) {
    TemplateRef panel = Resources::loadTemplate("templates/panel");
    Object& a = instantiate(panel, nullptr);
    Object& b = instantiate(panel, nullptr);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(b.name, "Panel(Clone)");
    EXPECT_EQ(b.getComponent<Probe>()->target.get(), b.find("Icon/Glow"));
    // Growing the first copy's list to four entries must leave the second copy's list at three.
    a.getComponent<Probe>()->counts.push_back(9);
    EXPECT_EQ(b.getComponent<Probe>()->counts.size(), 3u);
}

// A bad field costs only itself: the load still gives a usable template plus a list of errors,
// each tied to a node path.
TEST_F(TemplateTest, BadFieldsAreReportedWithFileAndNodeAndTheRestBuilds) {
    std::string log;
    // Capturing ends before the first ASSERT, because a failed ASSERT leaves the test at once and
    // the logger would go on pointing at a string that no longer exists.
    Log::captureTo(&log);
    TemplateLoadResult loaded = loadTemplateFile(fixture("templates/bad_fields.json"), "templates/bad_fields");
    Log::captureTo(nullptr);
    ASSERT_TRUE(loaded.ref);

    struct Expected {
        const char* node;
        const char* text;
    };
    // The texts are fragments of the messages, so wording around them may change without breaking
    // the test.
    const Expected expected[] = {
        {"Root", "unknown key \"colour\""},
        {"Root", "component \"Probe\", field \"speed\": expected a number, got string"},
        {"Root", "field \"tint\": expected a colour"},
        {"Root", "component \"Probe\", field \"spede\": unknown field"},
        {"Root", "unknown component type \"Sprocket\""},
        {"Root", "component 2 needs a \"type\""},
        {"Root/Child", "field \"target\": no node \"Nowhere\" in this template"},
        {"Root/Child", "field \"count\": expected an integer"},
        {"Root/Other", "layer 40 is outside 0..31"},
        {"Root/Other", "key \"position\": expected [x, y]"},
        {"Root/Other", "field \"effect\": template \"templates/missing\" could not be loaded"},
    };
    // Each expected entry is searched for in the whole list, so the order of errors does not
    // matter and additional ones are accepted.
    for (const Expected& e : expected) {
        bool found = false;
        for (const TemplateError& err : loaded.errors)
            found = found || (err.nodePath == e.node && err.message.find(e.text) != std::string::npos);
        EXPECT_TRUE(found) << "no error at " << e.node << ": " << e.text;
    }
    // The opposite direction: every returned error names the fixture file and appears in the log
    // in the form that describe() gives.
    for (const TemplateError& err : loaded.errors) {
        EXPECT_NE(err.file.find("bad_fields.json"), std::string::npos);
        EXPECT_NE(log.find(err.describe()), std::string::npos) << "not logged: " << err.describe();
    }
    // The missing template is reported once more, as its own file.
    EXPECT_NE(log.find("missing.json: does not exist"), std::string::npos);

    Object& root = instantiate(loaded.ref, nullptr);
    auto* p = root.getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->count, 7);     // good fields beside bad ones are kept
    EXPECT_EQ(p->speed, 0.f);   // bad ones leave the default
    // Neither the unknown type nor the entry without a type leaves an empty component behind.
    EXPECT_EQ(root.components().size(), 1u);
    auto* child = root.find("Child")->getComponent<Probe>();
    EXPECT_EQ(child->label, "kept");
    // A reference to a node that does not exist stays null, while the label beside it is still
    // set.
    EXPECT_FALSE(child->target);
    // The rejected layer 40 is not clamped to 31; the object keeps layer 0.
    EXPECT_EQ(root.find("Other")->layer(), 0);
}

// When the root itself cannot be read there is nothing to build, so the result holds no template
// and exactly one error. This differs from a bad field, where the rest survives.
TEST_F(TemplateTest, AFileThatDoesNotParseYieldsNoTemplate) {
    struct Case {
        const char* file;
        const char* text;
    };
    const Case cases[] = {
        {"templates/malformed.json", "is not valid JSON"},
        {"templates/not_a_node.json", "a template must be one node"},
        {"templates/absent.json", "does not exist"},
        // A number no double holds, as a label's font size once aborted the game.
        {"templates/huge_number.json", "is not valid JSON: number overflow"},
    };
    for (const Case& c : cases) {
        std::string log;
        Log::captureTo(&log);
        TemplateLoadResult loaded = loadTemplateFile(fixture(c.file), c.file);
        Log::captureTo(nullptr);
        EXPECT_FALSE(loaded.ref) << c.file;
        // An ASSERT, because the lines below index errors[0].
        ASSERT_EQ(loaded.errors.size(), 1u) << c.file;
        // The error carries the full path from the first argument, not the short name passed
        // second.
        EXPECT_EQ(loaded.errors[0].file, fixture(c.file));
        EXPECT_NE(loaded.errors[0].message.find(c.text), std::string::npos) << loaded.errors[0].message;
        EXPECT_NE(log.find(fixture(c.file)), std::string::npos);
    }
    // Building from it is reported and makes an empty stand-in, not a crash.
    std::string log;
    // instantiate returns a reference, so even a failed load has to produce some object. The log
    // message must name the template that was asked for.
    Log::captureTo(&log);
    Object& stand = instantiate(Resources::loadTemplate("templates/malformed"), nullptr);
    Log::captureTo(nullptr);
    EXPECT_EQ(stand.childCount(), 0);
    EXPECT_NE(log.find("cannot instantiate template \"templates/malformed\""), std::string::npos);
}

// A file nested 50,000 levels deep ran the loader out of stack.
TEST_F(TemplateTest, NodesNestedTooDeepAreLeftOutWithAMessage) {
    // Each pass opens one node and its children list, and the second loop closes them again. With
    // the leaf inside, that makes 50,001 nested nodes.
    std::string text;
    const int depth = 50000;
    for (int i = 0; i < depth; ++i) text += R"({"name": "n", "children": [)";
    text += R"({"name": "leaf"})";
    for (int i = 0; i < depth; ++i) text += "]}";
    // The process id keeps test runs going on at the same time from using one file. The stream
    // that writes the text is a temporary, so the file is closed before the loader opens it.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("hexpop-deep-template-" + std::to_string(::getpid()) + ".json");
    { std::ofstream(file) << text; }

    std::string log;
    Log::captureTo(&log);
    TemplateLoadResult loaded = loadTemplateFile(file.string(), "templates/deep");
    Log::captureTo(nullptr);
    // Removed before the first ASSERT, so a failure does not leave the file behind.
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded.ref);
    // One message covers the whole cut, although 50,001 - 64 = 49,937 nodes are dropped.
    ASSERT_EQ(loaded.errors.size(), 1u);
    EXPECT_NE(loaded.errors[0].message.find("nest more than 64 levels deep"), std::string::npos)
        << loaded.errors[0].message;
    // What is within the cap still builds.
    Object& root = instantiate(loaded.ref, nullptr);
    // Counting starts at 1 for the root and adds one for each step to a first child, so 64 levels
    // mean 63 steps.
    int levels = 1;
    for (Object* o = &root; o->childCount() > 0; o = &o->child(0)) ++levels;
    EXPECT_EQ(levels, 64);
}

// Each of two templates names the other in its effect field, so loading must not follow the
// references for ever. Going from the first to the second and back must end at a handle equal to
// the first.
TEST_F(TemplateTest, TemplatesThatReferToEachOtherLoad) {
    TemplateRef a = Resources::loadTemplate("templates/cycle_a");
    ASSERT_TRUE(a);
    Object& objA = instantiate(a, nullptr);
    TemplateRef b = objA.getComponent<Probe>()->effect;
    ASSERT_TRUE(b);
    EXPECT_EQ(b.path(), "templates/cycle_b");
    Object& objB = instantiate(b, nullptr);
    EXPECT_EQ(objB.name, "B(Clone)");
    EXPECT_EQ(objB.getComponent<Probe>()->effect, a);
}

// References may cross from one root to another, so the whole file has to be read before they are
// resolved. The roots are found by their plain names, with no "(Clone)" added.
TEST_F(TemplateTest, SceneFileLoadsRootsThatReferToEachOther) {
    SceneLoadResult loaded = loadScene(scene, fixture("templates/scene.json"));
    ASSERT_TRUE(loaded.loaded);
    EXPECT_TRUE(loaded.errors.empty());
    ASSERT_EQ(loaded.roots.size(), 2u);
    Object* manager = scene.find("Manager");
    Object* main = scene.find("UIRoot/Main");
    ASSERT_TRUE(manager && main);
    EXPECT_EQ(manager->getComponent<Probe>()->target.get(), main);
    EXPECT_EQ(main->getComponent<Probe>()->partner.get(), manager->getComponent<Probe>());
    // The label was seen inside awake(), so the other root's fields were already set by then.
    EXPECT_EQ(main->getComponent<Probe>()->partnerLabelAtAwake, "manager");
}

// --- copying live objects ---

TEST_F(TemplateTest, CopyingALiveTreeRemapsReferencesInsideIt) {
    // The references set up below cover each case of the copy: to the child, to the root itself,
    // to an object outside the tree, and null.
    Object& outside = scene.createObject("Outside");
    Object& root = scene.createObject("Ball");
    Object& child = scene.createObject("Shine", &root);
    Object& hidden = scene.createObject("Hidden", &root);
    hidden.setActive(false);
    root.tag = "Ball";
    root.setLayer(3);
    child.transform().setLocalPosition({1, 2, 0});
    auto& rootProbe = root.addComponent<Probe>();
    auto& childProbe = child.addComponent<Probe>();
    child.addComponent<Unlisted>();
    childProbe.label = "shine";
    rootProbe.speed = 4;
    rootProbe.names = {"x"};
    rootProbe.word = "WORD";
    rootProbe.target = Ref<Object>(&child);
    // Despite its name, self points outside the tree here, to check that such a reference is kept
    // as it is.
    rootProbe.self = Ref<Object>(&outside);
    rootProbe.partner = Ref<Probe>(&childProbe);
    rootProbe.targets = {Ref<Object>(&root), Ref<Object>(&outside), {}};
    rootProbe.effect = Resources::loadTemplate("templates/effect");
    childProbe.setEnabled(false);

    std::string log;
    Log::captureTo(&log);
    // This overload copies a live object instead of building from a template.
    Object& copy = instantiate(root, nullptr);
    Log::captureTo(nullptr);

    EXPECT_EQ(copy.name, "Ball(Clone)");
    EXPECT_EQ(copy.tag, "Ball");
    EXPECT_EQ(copy.layer(), 3);
    ASSERT_EQ(copy.childCount(), 2);
    Object& copyChild = copy.child(0);
    EXPECT_EQ(copyChild.name, "Shine");
    EXPECT_EQ(copyChild.transform().localPosition(), Vec3(1, 2, 0));
    EXPECT_FALSE(copy.child(1).activeSelf());

    auto* p = copy.getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_NE(p, &rootProbe);
    EXPECT_EQ(p->speed, 4.f);
    EXPECT_EQ(p->names, std::vector<std::string>{"x"});
    // The registered copy function hands the stored word over directly, without the reader that
    // parses a file value.
    EXPECT_EQ(p->word, "WORD");
    EXPECT_EQ(p->effect, rootProbe.effect);
    EXPECT_EQ(p->target.get(), &copyChild);  // inside: follows the copy
    EXPECT_EQ(p->self.get(), &outside);      // outside: unchanged
    EXPECT_EQ(p->partner.get(), copyChild.getComponent<Probe>());
    ASSERT_EQ(p->targets.size(), 3u);
    EXPECT_EQ(p->targets[0].get(), &copy);
    EXPECT_EQ(p->targets[1].get(), &outside);
    EXPECT_FALSE(p->targets[2]);
    // The awake snapshot is not a registered field, so the 4 must come from the copy's own
    // awake(), run after its speed was set.
    EXPECT_EQ(p->speedAtAwake, 4.f);
    EXPECT_EQ(p->partnerLabelAtAwake, "shine");
    EXPECT_FALSE(copyChild.getComponent<Probe>()->enabled());

    // An unregistered component cannot be copied: left out, and said so.
    EXPECT_EQ(copyChild.getComponent<Unlisted>(), nullptr);
    // The message gives the path of the original node, not of its clone.
    EXPECT_NE(log.find("copying \"Ball/Shine\""), std::string::npos);
    // The original is untouched.
    EXPECT_EQ(rootProbe.target.get(), &child);
}

// The copy is attached below the object being copied. If the children were read while the copy was
// already among them, it would contain itself. The copy must have only "A", and the root then has
// "A" and the copy.
TEST_F(TemplateTest, CopyingIntoItsOwnSubtreeCopiesTheTreeAsItWas) {
    Object& root = scene.createObject("Root");
    scene.createObject("A", &root);
    Object& copy = instantiate(root, &root);
    EXPECT_EQ(copy.parent(), &root);
    EXPECT_EQ(copy.childCount(), 1);
    EXPECT_EQ(root.childCount(), 2);
}

}  // namespace
