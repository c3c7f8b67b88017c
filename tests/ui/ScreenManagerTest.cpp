// The screen manager: where a screen goes in its layer's list, which screen
// takes the player's input, and what opening and closing do to a screen.
// The screens are built from small templates written for each test, with a
// screen class that records its life cycle.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameSceneHarness.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/storage/ComponentRegistry.h"
#include "platform/storage/Paths.h"
#include "platform/storage/Resources.h"
#include "ui/SUIManager.h"

namespace hexpop::testing {
namespace {

// Drives an SUIManager over a hand-built object tree and checks, after screens open and close, the
// order of a layer's list, the current screen and the exact sequence of life-cycle events. SetUp
// prepares the registry, the tree and the manager; a test then writes its templates with
// screenTemplate, opens screens by type and reads the results through visible, current and take.
// The manager builds the screens itself, so a test cannot hand them its event list; they reach it
// through this global pointer, which is null outside a test.
std::vector<std::string>* lifeCycle = nullptr;

// Each override records its event before it calls the base class, so the list keeps the order in
// which the manager made the calls, whatever the base does in turn.
class RecordingScreen : public SUIBase {
public:
    void OnEnter() override { note("enter"); SUIBase::OnEnter(); }
    void OnResume() override { note("resume"); SUIBase::OnResume(); }
    void OnPause() override { note("pause"); SUIBase::OnPause(); }
    void OnExit() override { note("exit"); SUIBase::OnExit(); }

private:
    // Reads UIType at the time of the call, so the entry carries the type set by the template, as
    // in "Rules enter". With no list attached it records nothing.
    void note(const char* what) {
        if (lifeCycle) lifeCycle->push_back(std::string(toString(UIType)) + " " + what);
    }
};

using Events = std::vector<std::string>;

class ScreenManager : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the scene goes before the registry and before the
    // folder its templates came from.
    engine::ScopedComponentRegistry registry;
    TempDir assets;
    engine::Scene scene;
    // The component belongs to the manager object in the scene; this pointer only refers to it and
    // must not be freed.
    SUIManager* ui = nullptr;
    Events events;
    std::string log;

    void SetUp() override {
        // The name must match the "type" that screenTemplate writes, because that string is how a
        // template picks its component class.
        registerScreenFields<RecordingScreen>(registry.registry().add<RecordingScreen>("RecordingScreen"));
        engine::Paths::setAssetsDir(assets.path().string());
        // Tests reuse paths such as UIPrefabs/Rules with another index or out type, so a template
        // cached by an earlier test must not stand in for the file this one writes.
        engine::Resources::clearCache();
        lifeCycle = &events;
        engine::Log::captureTo(&log);

        // The manager's object tree as the scene has it; the manager wakes last.
        engine::Object& manager = scene.createObject("SUIManager");
        engine::Object& root = scene.createObject("UIRoot", &manager);
        root.addComponent<SUIRoot>();
        scene.createObject("UICamera", &root).addComponent<engine::Camera>();
        // The names matter to the tests: a Main screen is looked up under MainRoot and a parked
        // one is expected under HideRoot.
        for (const char* name : {"HideRoot", "MainRoot", "MiddleRoot", "TipRoot", "PopRoot"}) scene.createObject(name, &root);
        ui = &manager.addComponent<SUIManager>();
    }

    // The events and log members are declared after the scene and so die before it. Detaching both
    // here keeps a screen that is torn down with the scene from writing into a dead list or
    // string.
    void TearDown() override {
        engine::Log::captureTo(nullptr);
        lifeCycle = nullptr;
        engine::Resources::clearCache();
        engine::Paths::setAssetsDir("");
    }

    // Writes the template "UIPrefabs/<type>" of a recording screen.
    void screenTemplate(EUITYPE type, EUILEVELTYPE layer, int siblingIndex = 0,
                        EUIOUTTYPE out = EUIOUTTYPE::Destroy) {
        // The enums go into the file as plain integers, so the template depends on their numeric
        // values.
        nlohmann::json screen = {{"type", "RecordingScreen"},
                                 {"UIType", static_cast<int>(type)},
                                 {"UILevelType", static_cast<int>(layer)},
                                 {"UIOutType", static_cast<int>(out)},
                                 {"SiblingIndex", siblingIndex}};
        // The inner braces around screen make an array of one component: screen is an object, not
        // a key and value pair, so the JSON library does not read them as an object.
        nlohmann::json node = {{"name", toString(type)}, {"components", {screen}}};
        assets.write(std::string("UIPrefabs/") + toString(type) + ".json", node.dump());
    }

    // Keeps the stored order, in which the first name is the front screen of the layer.
    std::vector<std::string> visible(EUILEVELTYPE layer) const {
        std::vector<std::string> names;
        for (const auto& s : ui->_dicVisibleUIObj[static_cast<size_t>(layer)]) names.push_back(toString(s->UIType));
        return names;
    }
    std::string current() const { return ui->CurrentUI ? toString(ui->CurrentUI->UIType) : "none"; }
    // Returns the events gathered so far and leaves the list empty, so the next check sees only
    // what came after. Some tests call it just to drop the events of their preparation.
    Events take() { return std::exchange(events, {}); }
};

TEST_F(ScreenManager, AScreenGoesBeforeTheFirstWithAnEqualOrHigherIndexOrElseToTheFront) {
    struct Step {
        EUITYPE type;
        int siblingIndex;
        std::vector<std::string> listAfter;
    };
    // The steps share one manager, so each list builds on the one before. The result need not be
    // sorted: the last step's 1 stops at the 5 in front and is not compared with the equal 1
    // behind it.
    const Step steps[] = {
        {EUITYPE::Rules, 3, {"Rules"}},
        {EUITYPE::Mask, 1, {"Mask", "Rules"}},                          // the list now holds 1 and 3
        {EUITYPE::Test, 2, {"Mask", "Test", "Rules"}},                  // 2 goes between them
        {EUITYPE::UIThank, 5, {"UIThank", "Mask", "Test", "Rules"}},    // nothing is 5 or more: the front
        {EUITYPE::Debris, 1, {"Debris", "UIThank", "Mask", "Test", "Rules"}},  // the front one is 5, so before it
    };
    for (const Step& s : steps) {
        screenTemplate(s.type, EUILEVELTYPE::Main, s.siblingIndex);
        ui->OpenUI(s.type);
        EXPECT_EQ(visible(EUILEVELTYPE::Main), s.listAfter) << "after opening " << toString(s.type);
        // Only one layer is in use here, so the current screen must be the first in its list.
        EXPECT_EQ(current(), s.listAfter.front());
    }
    // Built from its template, named as its type, under its layer's root.
    engine::Object* rules = scene.find("SUIManager/UIRoot/MainRoot/Rules");
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(&ui->find(EUITYPE::Rules)->object(), rules);
}

// The sequences fix the order inside one call. On opening, the new screen enters, the old current
// one pauses, then the new one resumes. On closing, the current screen pauses, its successor
// resumes, and only then does the closed one exit.
TEST_F(ScreenManager, TheFrontScreenOfTheHighestNonEmptyLayerTakesTheInput) {
    screenTemplate(EUITYPE::Rules, EUILEVELTYPE::Main);
    screenTemplate(EUITYPE::Mask, EUILEVELTYPE::Main);
    screenTemplate(EUITYPE::GetTips, EUILEVELTYPE::Pop);
    screenTemplate(EUITYPE::UIThank, EUILEVELTYPE::Tip);

    ui->OpenUI(EUITYPE::Rules);
    EXPECT_EQ(take(), (Events{"Rules enter", "Rules resume"}));
    ui->OpenUI(EUITYPE::Mask);  // equal index: the newest is in front
    EXPECT_EQ(take(), (Events{"Mask enter", "Rules pause", "Mask resume"}));
    ui->OpenUI(EUITYPE::GetTips);
    EXPECT_EQ(take(), (Events{"GetTips enter", "Mask pause", "GetTips resume"}));
    ui->OpenUI(EUITYPE::UIThank);  // Tip is below Pop
    // UIThank enters and is listed, but gets no resume while GetTips holds the input; that comes
    // later, when the Pop layer empties.
    EXPECT_EQ(take(), (Events{"UIThank enter"}));
    EXPECT_EQ(current(), "GetTips");

    ui->CloseUI(EUITYPE::GetTips);
    EXPECT_EQ(take(), (Events{"GetTips pause", "UIThank resume", "GetTips exit"}));
    ui->CloseUI(EUITYPE::UIThank);
    EXPECT_EQ(take(), (Events{"UIThank pause", "Mask resume", "UIThank exit"}));
    ui->CloseUI(EUITYPE::Mask);
    EXPECT_EQ(take(), (Events{"Mask pause", "Rules resume", "Mask exit"}));
    EXPECT_EQ(current(), "Rules");
}

TEST_F(ScreenManager, OpeningAVisibleScreenChangesNothing) {
    screenTemplate(EUITYPE::Rules, EUILEVELTYPE::Main);
    screenTemplate(EUITYPE::Mask, EUILEVELTYPE::Main);
    ui->OpenUI(EUITYPE::Rules);
    ui->OpenUI(EUITYPE::Mask);
    SUIBase* rules = ui->find(EUITYPE::Rules);
    take();

    // Rules stands behind Mask at this point, so this also shows that opening a visible screen
    // does not bring it to the front.
    ui->OpenUI(EUITYPE::Rules);
    EXPECT_EQ(take(), Events{});
    EXPECT_EQ(ui->find(EUITYPE::Rules), rules);
    EXPECT_EQ(visible(EUILEVELTYPE::Main), (std::vector<std::string>{"Mask", "Rules"}));
    EXPECT_EQ(current(), "Mask");
    // Two children, not three: no second copy of Rules was built.
    EXPECT_EQ(scene.find("SUIManager/UIRoot/MainRoot")->childCount(), 2);
}

TEST_F(ScreenManager, ClosingADestroyScreenForgetsItAndTheNextOpenBuildsItAgain) {
    screenTemplate(EUITYPE::Rules, EUILEVELTYPE::Main, 0, EUIOUTTYPE::Destroy);
    ui->OpenUI(EUITYPE::Rules);
    // A Ref and not a raw pointer, because the test asks after the destruction whether the object
    // still exists.
    const engine::Ref<engine::Object> first(&ui->find(EUITYPE::Rules)->object());
    take();

    ui->CloseUI(EUITYPE::Rules);  // the only visible screen
    EXPECT_EQ(take(), (Events{"Rules pause", "Rules exit"}));
    EXPECT_EQ(current(), "none");
    EXPECT_EQ(ui->find(EUITYPE::Rules), nullptr);
    scene.flushDestroyed();
    EXPECT_FALSE(first);

    ui->OpenUI(EUITYPE::Rules);
    EXPECT_EQ(take(), (Events{"Rules enter", "Rules resume"}));
    EXPECT_EQ(current(), "Rules");
}

TEST_F(ScreenManager, ClosingAHideScreenParksItAndTheNextOpenBringsItBackAsItWas) {
    screenTemplate(EUITYPE::Rules, EUILEVELTYPE::Main, 0, EUIOUTTYPE::Hide);
    ui->OpenUI(EUITYPE::Rules);
    SUIBase* rules = ui->find(EUITYPE::Rules);
    take();

    ui->CloseUI(EUITYPE::Rules);
    EXPECT_EQ(take(), (Events{"Rules pause", "Rules exit"}));
    EXPECT_EQ(rules->object().parent()->name, "HideRoot");
    // Parking moves the object under HideRoot and leaves its own active flag on, so the flag
    // cannot tell a parked screen from a shown one.
    EXPECT_TRUE(rules->object().activeSelf());
    EXPECT_EQ(ui->find(EUITYPE::Rules), rules);
    EXPECT_EQ(visible(EUILEVELTYPE::Main), std::vector<std::string>{});

    ui->OpenUI(EUITYPE::Rules);
    EXPECT_EQ(take(), (Events{"Rules resume"})) << "no OnEnter for a parked screen";
    EXPECT_EQ(ui->find(EUITYPE::Rules), rules);
    EXPECT_EQ(rules->object().parent()->name, "MainRoot");
}

TEST_F(ScreenManager, ClosingAScreenThatIsNotListedWarnsAndCloses) {
    screenTemplate(EUITYPE::Rules, EUILEVELTYPE::Main, 0, EUIOUTTYPE::Hide);
    ui->OpenUI(EUITYPE::Rules);
    ui->CloseUI(EUITYPE::Rules);
    take();
    log.clear();

    // The parked screen is in no visible list but is still known to the manager, so the call warns
    // and runs the exit again. There is no pause, since the screen was not the current one.
    ui->CloseUI(EUITYPE::Rules);
    EXPECT_NE(log.find("RemoveVisibleUIObj Rules not in VisibleList"), std::string::npos) << log;
    EXPECT_EQ(take(), (Events{"Rules exit"}));

    log.clear();
    ui->CloseUI(EUITYPE::Mask);  // never opened
    // The cast names the overload that takes a screen. Null is ignored without a log line, just
    // like a type that was never opened.
    ui->CloseUI(static_cast<SUIBase*>(nullptr));
    EXPECT_EQ(take(), Events{});
    EXPECT_EQ(log, "");
}

TEST_F(ScreenManager, ClosingAnInactiveScreenOnlyUnlistsIt) {
    screenTemplate(EUITYPE::Rules, EUILEVELTYPE::Main, 0, EUIOUTTYPE::Destroy);
    ui->OpenUI(EUITYPE::Rules);
    SUIBase* rules = ui->find(EUITYPE::Rules);
    rules->object().setActive(false);
    take();

    ui->CloseUI(EUITYPE::Rules);
    // The screen leaves the list and loses the input, hence the pause. Being inactive, it gets no
    // exit, and its Destroy out type is not acted on.
    EXPECT_EQ(take(), (Events{"Rules pause"}));
    EXPECT_EQ(ui->find(EUITYPE::Rules), rules) << "neither destroyed nor forgotten";
    EXPECT_FALSE(rules->object().destroyPending());
}

}  // namespace
}  // namespace hexpop::testing
