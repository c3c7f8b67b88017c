// A canvas of the screen layer is walked and drawn again when, and only when,
// something under it that its drawing reads was written; otherwise it records
// what it drew last. Two canvases: the changes are all made under the first,
// and the second must never be walked for them.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/render/RedrawCheck.h"
#include "platform/ui/UiTree.h"

using namespace engine;
using uitest::SoftwareFrame;
using uitest::UiScene;

namespace {

struct Screens {
    UiScene ui;
    // The first canvas: a panel with a group, a flat image, a sprite image, a
    // scrolled texture, a label and a button.
    Object& panel = ui.element("Panel", {0, 300}, {500, 300});
    CanvasGroup& group = panel.addComponent<CanvasGroup>();
    Object& flatObject = ui.element("Flat", {-150, 0}, {100, 100}, &panel);
    Image& flat = flatObject.addComponent<Image>();
    Image& picture = ui.element("Picture", {100, 0}, {120, 120}, &panel).addComponent<Image>();
    RawImage& reel = ui.element("Reel", {0, -200}, {200, 100}).addComponent<RawImage>();
    Text& label = uitest::centredLabel(ui, "Level 2");
    Object& buttonObject = ui.element("Button", {0, -450}, {200, 100});
    Button& button = makeButton(buttonObject);
    // The second canvas, drawn above the first.
    Object& otherCanvas = ui.scene.createObject("Other");
    Canvas& other = addCanvas(otherCanvas);
    Image& otherImage = ui.element("Badge", {0, 500}, {80, 80}, &otherCanvas).addComponent<Image>();

    Canvas& first() { return *ui.canvas.getComponent<Canvas>(); }
    int redraws(const Canvas& canvas) { return ui.scene.system<UiTree>().redraws(canvas); }

    Screens() {
        picture.setSprite("split");
        reel.setTexture("split");
        otherImage.setColor({0, 1, 0, 1});
    }
    static Canvas& addCanvas(Object& o) {
        Canvas& canvas = o.addComponent<Canvas>();
        canvas.setSortingOrder(1);
        return canvas;
    }
    static Button& makeButton(Object& o) {
        o.addComponent<Image>();
        return o.addComponent<Button>();
    }
};

void drawFrames(SoftwareFrame& frame, Screens& s, int frames) {
    for (int i = 0; i < frames; ++i) frame.draw(s.ui.scene);
}

// A sprite asked for at a size new to it settles over a few frames (see
// SpriteCache): a canvas showing one is walked until it does.
constexpr int kNewSprite = 2;   // rasterised at that size, then kept
constexpr int kNewSize = 3;     // a stepped stand-in, rasterised at that size, then kept

struct WriteCase {
    const char* name;
    std::function<void(Screens&)> write;
    int redraws;  // of the first canvas
};

RectTransform& rectOf(Object& o) { return *o.getComponent<RectTransform>(); }

const std::vector<WriteCase> kWrites = {
    {"position", [](Screens& s) { s.flatObject.transform().setLocalPosition({-140, 0, 0}); }, 1},
    {"rotation", [](Screens& s) { s.flatObject.transform().setLocalRotationZ(20); }, 1},
    {"scale of a parent", [](Screens& s) { s.panel.transform().setLocalScale({0.5f, 0.5f, 1}); }, kNewSize},
    {"anchor min", [](Screens& s) { rectOf(s.flatObject).setAnchorMin({0.4f, 0.5f}); }, 1},
    {"anchor max", [](Screens& s) { rectOf(s.flatObject).setAnchorMax({0.6f, 0.5f}); }, 1},
    {"pivot", [](Screens& s) { rectOf(s.flatObject).setPivot({0, 0}); }, 1},
    {"size", [](Screens& s) { rectOf(s.flatObject).setSizeDelta({60, 100}); }, 1},
    {"group alpha", [](Screens& s) { s.group.setAlpha(0.5f); }, 1},
    {"colour", [](Screens& s) { s.flat.setColor({1, 0, 0, 1}); }, 1},
    {"sprite", [](Screens& s) { s.flat.setSprite("plain"); }, kNewSprite},
    {"fill amount", [](Screens& s) { s.flat.setFillAmount(0.5f); }, 1},
    {"fill method", [](Screens& s) {
         s.flat.setFillAmount(0.6f);
         s.flat.setFillMethod(FillMethod::Radial360);
     }, 1},
    {"fill origin", [](Screens& s) {
         s.flat.setFillAmount(0.6f);
         s.flat.setFillOrigin(1);
     }, 1},
    {"fill direction", [](Screens& s) {
         s.flat.setFillAmount(0.6f);
         s.flat.setFillMethod(FillMethod::Radial360);
         s.flat.setFillClockwise(false);
     }, 1},
    {"preserve aspect", [](Screens& s) {
         rectOf(s.picture.object()).setSizeDelta({120, 60});
         s.picture.setPreserveAspect(true);
     }, kNewSize},
    {"raw texture", [](Screens& s) { s.reel.setTexture("plain"); }, kNewSprite},
    {"raw window", [](Screens& s) { s.reel.setUvRect({{0.5f, 0}, {1, 1}}); }, 1},
    {"text", [](Screens& s) { s.label.setText("Level 3"); }, 1},
    {"font", [](Screens& s) { s.label.setFont("NotoSans-Regular"); }, 1},
    {"font size", [](Screens& s) { s.label.setFontSize(30); }, 1},
    {"alignment", [](Screens& s) { s.label.setAlignment(TextAnchor::UpperLeft); }, 1},
    {"wrap", [](Screens& s) {
         s.label.setText("a label far too long for its rectangle");
         s.label.setWrap(false);
     }, 1},
    {"best fit", [](Screens& s) {
         s.label.setText("a label far too long for its rectangle");
         s.label.setBestFit(true);
     }, 1},
    {"best fit smallest size", [](Screens& s) {
         s.label.setText("a label far too long for its rectangle, longer still, and more");
         s.label.setBestFit(true);
         s.label.setBestFitMinSize(30);
     }, 1},
    {"line spacing", [](Screens& s) {
         s.label.setText("two\nlines");
         s.label.setLineSpacing(2);
     }, 1},
    {"graphic disabled", [](Screens& s) { s.flat.setEnabled(false); }, 1},
    {"group disabled", [](Screens& s) { s.group.setEnabled(false); }, 1},
    {"object deactivated", [](Screens& s) { s.flatObject.setActive(false); }, 1},
    {"moved to another parent", [](Screens& s) { s.flatObject.transform().setParent(&s.ui.canvas.transform()); }, 1},
    {"sorting order", [](Screens& s) { s.first().setSortingOrder(2); }, 1},
    {"the same values again", [](Screens& s) {
         s.flat.setColor(s.flat.color());
         s.label.setText("Level 2");
         s.flatObject.transform().setLocalPosition(s.flatObject.transform().localPosition());
         rectOf(s.flatObject).setSizeDelta({100, 100});
     }, 0},
};

// The redraw check on or off for a while (the tests run with it on; a
// canvas that is replayed, not walked, is seen only with it off).
class RedrawCheckAs {
public:
    explicit RedrawCheckAs(bool on) : was_(redrawCheckOn()) { setRedrawCheck(on); }
    ~RedrawCheckAs() { setRedrawCheck(was_); }

private:
    bool was_;
};

// A second sprite for the frame's sprites folder.
void addPlainSprite(SoftwareFrame& frame) {
    std::ofstream(frame.context().spritesDir() + "/plain.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">)"
        << R"(<rect width="100" height="50" fill="#00ff00"/></svg>)";
}

// The canvases drawn until their sprites have settled.
constexpr int kSettleFrames = 4;

class CanvasRedraw : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(frame.ok()) << SDL_GetError();
        addPlainSprite(frame);
        missedBefore = missedRedraws();
    }
    // Whatever the case did, the check (on in the tests) found no change that marked nothing.
    void TearDown() override { EXPECT_EQ(missedRedraws(), missedBefore); }

    SoftwareFrame frame;
    int missedBefore = 0;
};

}  // namespace

TEST_F(CanvasRedraw, AWriteRedrawsItsOwnCanvasOnlyAndOnlyUntilItSettles) {
    for (const WriteCase& c : kWrites) {
        SCOPED_TRACE(c.name);
        SoftwareFrame caseFrame;  // a sprite cache of its own: no sizes left from the case before
        addPlainSprite(caseFrame);
        Screens s;
        drawFrames(caseFrame, s, kSettleFrames);
        const int first = s.redraws(s.first()), second = s.redraws(s.other);
        c.write(s);
        drawFrames(caseFrame, s, kSettleFrames + 2);
        EXPECT_EQ(s.redraws(s.first()) - first, c.redraws);
        EXPECT_EQ(s.redraws(s.other) - second, 0);
    }
}

TEST_F(CanvasRedraw, NothingWrittenNothingWalked) {
    RedrawCheckAs off(false);
    Screens s;
    drawFrames(frame, s, kSettleFrames);
    const int first = s.redraws(s.first()), second = s.redraws(s.other);
    EXPECT_EQ(first, kNewSize) << "one sprite at two sizes";
    EXPECT_EQ(second, 1);
    drawFrames(frame, s, 30);
    EXPECT_EQ(s.redraws(s.first()), first);
    EXPECT_EQ(s.redraws(s.other), second);
    // What the canvases record again is what they show: the badge is there.
    const uitest::Rgba badge = frame.atLayer({0, 500});
    EXPECT_EQ(badge.g, 255);
    EXPECT_EQ(badge.r, 0);
}

TEST_F(CanvasRedraw, APressedButtonRedrawsAtItsPressedSize) {
    Screens s;
    drawFrames(frame, s, kSettleFrames);
    const int first = s.redraws(s.first()), second = s.redraws(s.other);
    s.ui.press({0, -450});
    drawFrames(frame, s, 2);
    EXPECT_TRUE(s.button.isPressed());
    EXPECT_EQ(s.redraws(s.first()) - first, 1);
    s.ui.release({0, -450});
    drawFrames(frame, s, 2);
    EXPECT_EQ(s.redraws(s.first()) - first, 2);
    EXPECT_EQ(s.redraws(s.other) - second, 0);
}

TEST_F(CanvasRedraw, AChangedRenderContextRedrawsEveryCanvas) {
    const std::vector<std::pair<const char*, std::function<void(RenderContext&)>>> changes = {
        {"output scale", [](RenderContext& c) { c.setOutputTransform(0.5f, {0, 0}); }},
        {"output offset", [](RenderContext& c) { c.setOutputTransform(1, {0, 8}); }},
        {"clip", [](RenderContext& c) { c.setClip({0, 0, 720, 900}); }},
        {"sprites let go", [](RenderContext& c) { c.setSpritesDir(c.spritesDir()); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Screens s;
        drawFrames(frame, s, kSettleFrames);
        const int first = s.redraws(s.first()), second = s.redraws(s.other);
        change(frame.context());
        frame.draw(s.ui.scene);
        EXPECT_EQ(s.redraws(s.first()) - first, 1);
        EXPECT_EQ(s.redraws(s.other) - second, 1);
        frame.context().setOutputTransform(1, {});
        frame.context().clearClip();
    }
}

TEST_F(CanvasRedraw, SpritesRecordedAgainStayCachedAsUsed) {
    RedrawCheckAs off(false);
    Screens s;
    drawFrames(frame, s, kSettleFrames);
    const int loads = frame.context().spriteLoads();
    const int first = s.redraws(s.first());
    // Far past the sprite cache's ten seconds unused. The stepped stand-in
    // the reel showed while settling is let go then, which walks every canvas
    // once; the sprites the canvas draws without asking for them must not be.
    drawFrames(frame, s, 700);
    EXPECT_EQ(s.redraws(s.first()), first + 1);
    EXPECT_EQ(frame.context().spriteLoads(), loads) << "the picture and the reel were not rasterised again";
    s.label.setText("Level 3");
    drawFrames(frame, s, 2);
    EXPECT_EQ(s.redraws(s.first()), first + 2);
}

TEST_F(CanvasRedraw, TheCheckCatchesAChangeThatMarkedNothing) {
    Screens s;
    drawFrames(frame, s, kSettleFrames);
    // The badge loses its canvas's mark, so its colour change marks nothing.
    s.otherImage.object().setDrawMark(nullptr);
    s.otherImage.setColor({1, 0, 0, 1});
    {
        RedrawCheckAs on(true);
        frame.draw(s.ui.scene);
    }
    EXPECT_EQ(missedRedraws(), missedBefore + 1);
    // And the frame shows the change all the same.
    EXPECT_EQ(frame.atLayer({0, 500}).r, 255);
    forgetMissedRedraws();  // made on purpose: the tests after this one count their own
    missedBefore = 0;
}
