/*
 * Sends pointer presses, moves, releases and typed text through a scene's UiEventSystem and checks
 * which element responds. The click tests share a fixture of two overlapping buttons whose
 * listeners bump counters, so a result reads as a pair of counts. A click takes two frames, one
 * for the press and one for the release, and each frame ticks the scene before the input frame is
 * ended. Every test builds its own scene, so focus, presses and counts don't carry over.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"

using namespace engine;
using uitest::UiScene;

namespace {

// Two overlapping buttons: "Lower" spans x -150..50, "Upper" (drawn later)
// spans x -50..150, both y -50..50. Upper carries a small label at x 40..80.
struct TwoButtons {
    // Members initialise in declaration order: the scene must exist before its elements, and the
    // elements before their buttons. The listeners keep references to these two counters, so a
    // copied fixture would still count into the original.
    int lowerClicks = 0, upperClicks = 0;
    UiScene ui;
    Object& lower = ui.element("Lower", {-50, 0}, {200, 100});
    Object& upper = ui.element("Upper", {50, 0}, {200, 100});
    // Placed relative to Upper's centre: 50 + 10 = 60, and 40 wide gives the span 40..80.
    Object& label = ui.element("Label", {10, 0}, {40, 20}, &upper);
    Button& lowerButton = addButton(lower, lowerClicks);
    Button& upperButton = addButton(upper, upperClicks);

    TwoButtons() { label.addComponent<Text>().setText("OK"); }

    // The Image gives the button something for the pointer to hit; with its raycastTarget off, a
    // click falls through to whatever lies below.
    Button& addButton(Object& o, int& counter) {
        o.addComponent<Image>();
        auto& button = o.addComponent<Button>();
        button.onClick.addListener([&counter] { ++counter; });
        return button;
    }
    UiEventSystem& events() { return ui.scene.system<UiEventSystem>(); }
};

// x -25 lies in both spans; -100 is left of Upper's edge at -50; 100 is right of Lower's edge at
// 50 and of the label's at 80; y 400 is far above both buttons.
constexpr Vec2 kOverlap{-25, 0}, kLowerOnly{-100, 0}, kUpperOnly{100, 0}, kOnLabel{60, 0}, kNothing{0, 400};

struct ClickCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture; they reach the fixture
    // through the argument.
    void (*arrange)(TwoButtons&);
    int lowerClicks, upperClicks;
};

// All cases click the overlap. Swallowed means 0 and 0, while falling through means Lower gets the
// click: 1 and 0.
const ClickCase kClicks[] = {
    {"the topmost button takes the click", [](TwoButtons&) {}, 0, 1},
    {"a button that is not interactable swallows it", [](TwoButtons& t) { t.upperButton.interactable = false; }, 0, 0},
    {"a group that is not interactable swallows it",
     [](TwoButtons& t) { t.upper.addComponent<CanvasGroup>().interactable = false; }, 0, 0},
    {"a group that does not block lets it fall through",
     [](TwoButtons& t) { t.upper.addComponent<CanvasGroup>().blocksRaycasts = false; }, 1, 0},
    {"an image that is no raycast target lets it fall through",
     [](TwoButtons& t) { t.upper.getComponent<Image>()->raycastTarget = false; }, 1, 0},
    {"an inactive button is not there", [](TwoButtons& t) { t.upper.setActive(false); }, 1, 0},
};

}  // namespace

TEST(UiEvents, ClickGoesToTheTopmostTargetUnderThePointer) {
    for (const auto& c : kClicks) {
        SCOPED_TRACE(c.name);
        TwoButtons t;
        c.arrange(t);
        t.ui.click(kOverlap);
        EXPECT_EQ(t.lowerClicks, c.lowerClicks);
        EXPECT_EQ(t.upperClicks, c.upperClicks);
    }
}

TEST(UiEvents, ALabelOnAButtonPassesThePressToTheButton) {
    TwoButtons t;
    // The hit is the label itself, not the button, so the click counted below must have passed
    // from child to parent.
    EXPECT_EQ(&t.events().raycastTop(layerToScreen(kOnLabel))->object(), &t.label);
    t.ui.click(kOnLabel);
    EXPECT_EQ(t.upperClicks, 1);
}

TEST(UiEvents, PressOnOneButtonAndReleaseOnAnotherClicksNothing) {
    TwoButtons t;
    t.ui.press(kLowerOnly);
    EXPECT_TRUE(t.lowerButton.isPressed());
    t.ui.frame([](Input& in) { in.move(layerToScreen(kUpperOnly)); });
    t.ui.release(kUpperOnly);
    EXPECT_FALSE(t.lowerButton.isPressed());
    EXPECT_EQ(t.lowerClicks, 0);
    EXPECT_EQ(t.upperClicks, 0);

    // Sliding off and back onto the same button still clicks it.
    t.ui.press(kLowerOnly);
    // The earlier press left the count at 0, so the 1 below comes from this press alone.
    t.ui.frame([](Input& in) { in.move(layerToScreen(kNothing)); });
    t.ui.release(kLowerOnly);
    EXPECT_EQ(t.lowerClicks, 1);
}

TEST(UiEvents, PointerIsOverUiForAPressThatBeganOnIt) {
    TwoButtons t;
    Input& input = t.ui.scene.input();
    // The shooter asks during its update, before the event system's step.
    input.press(layerToScreen(kUpperOnly));
    // Asked before the tick, so the answer has to come from the input as it stands now, not from a
    // press the event system has already handled.
    EXPECT_TRUE(t.events().isPointerOverUi());
    t.ui.scene.tick(1.0 / 60);
    input.endFrame();
    input.move(layerToScreen(kNothing));  // dragging off the button keeps the press on the UI
    EXPECT_TRUE(t.events().isPointerOverUi());
    // Ends the first press, so that the next one begins afresh on empty space.
    t.ui.release(kNothing);

    input.press(layerToScreen(kNothing));
    EXPECT_FALSE(t.events().isPointerOverUi());
    t.ui.scene.tick(1.0 / 60);
    input.endFrame();
    input.move(layerToScreen(kUpperOnly));  // a press that began on the board stays the shooter's
    EXPECT_FALSE(t.events().isPointerOverUi());
}

TEST(UiEvents, InputFieldTakesTypedTextUpToItsLimitAndReportsTheEndOfTheEdit) {
    UiScene ui;
    Object& box = ui.element("Box", {0, 0}, {300, 60});
    box.addComponent<Image>();
    Object& shown = ui.element("Text", {0, 0}, {300, 60}, &box);
    Object& hint = ui.element("Hint", {0, 0}, {300, 60}, &box);
    auto& field = box.addComponent<InputField>();
    field.textComponent = shown.addComponent<Text>();
    field.placeholder = hint;
    field.characterLimit = 4;
    std::string ended;
    field.onEndEdit.addListener([&](const std::string& text) { ended = text; });
    auto& events = ui.scene.system<UiEventSystem>();

    events.insertText("ignored: not focused");
    ui.click({0, 0});
    ASSERT_TRUE(field.isEditing());
    events.insertText("ก่");  // a consonant with its tone mark: two code points, six bytes
    // The limit counts code points, not bytes: the two already there plus a and b make 4, so the
    // euro sign and x are cut while the start of the insert is kept.
    events.insertText("ab€x");
    EXPECT_EQ(field.text(), "ก่ab");
    EXPECT_FALSE(hint.activeSelf());
    events.backspace();
    EXPECT_EQ(field.text(), "ก่a");
    EXPECT_EQ(shown.getComponent<Text>()->text(), "ก่a");

    ui.click({0, 400});  // a press elsewhere ends the edit
    EXPECT_FALSE(field.isEditing());
    EXPECT_EQ(ended, "ก่a");
}
