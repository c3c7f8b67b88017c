// A screen element that draws what it drew the frame before records its kept
// draws again; one whose drawing reads anything changed draws afresh. Each
// frame here is recorded twice, with the kept draws and with none, and the
// two lists must match command for command.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../render/SameCommands.h"
#include "UiFixture.h"
#include "platform/render/DisplayList.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/render/RedrawCheck.h"

using namespace engine;
using uitest::SoftwareFrame;
using uitest::UiScene;

namespace {

// A panel (with a CanvasGroup) holding a sprite image, a scrolled texture
// and a label: three graphics.
struct Screen {
    UiScene ui;
    Object& panel = ui.element("Panel", {0, 200}, {400, 200});
    CanvasGroup& group = panel.addComponent<CanvasGroup>();
    Object& imageObject = ui.element("Image", {0, 0}, {120, 120}, &panel);
    Image& image = imageObject.addComponent<Image>();
    RawImage& reel = ui.element("Reel", {0, -200}, {200, 100}).addComponent<RawImage>();
    Text& label = uitest::centredLabel(ui, "Level 2");
    std::vector<Graphic*> graphics{&image, &reel, &label};

    Screen() {
        image.setSprite("split");
        reel.setTexture("split");
        reel.setUvRect({{0.25f, 0}, {1, 1}});
    }
};

// Every canvas walked, unchanged or not, so that each element answers for
// itself (what is tested here); the redraw check walks them that way.
DisplayList record(Scene& scene, RenderContext& context) {
    const bool check = redrawCheckOn();
    setRedrawCheck(true);
    drawUi(scene, context);
    setRedrawCheck(check);
    return context.takeFrame();
}

// One frame recorded with the kept draws; returns how many graphics answered
// from them, and checks the frame against the same frame recorded afresh.
int frameMatchingFresh(Screen& s, RenderContext& context) {
    context.beginFrame();
    const int repeatedBefore = context.drawsRepeated();
    DisplayList kept = record(s.ui.scene, context);
    const int repeated = context.drawsRepeated() - repeatedBefore;
    for (Graphic* g : s.graphics) g->drawMemo.forget();
    DisplayList fresh = record(s.ui.scene, context);
    EXPECT_EQ(context.drawsRepeated() - repeatedBefore, repeated) << "nothing kept, nothing repeated";
    rendertest::expectSameCommands(kept, fresh);
    return repeated;
}

// Frames until every graphic answers from its kept draws (a new sprite size
// settles over two frames).
void settle(Screen& s, RenderContext& context) {
    int repeated = 0;
    for (int frame = 0; frame < 5 && repeated < 3; ++frame) repeated = frameMatchingFresh(s, context);
    ASSERT_EQ(repeated, 3) << "an unchanged screen is recorded from the kept draws";
}

struct ChangeCase {
    const char* name;
    std::function<void(Screen&, RenderContext&)> change;
    int drawnAfresh;  // graphics that must not answer from their kept draws in the frame of the change
};

const std::vector<ChangeCase> kChanges = {
    {"image colour", [](Screen& s, RenderContext&) { s.image.setColor({0, 1, 0, 1}); }, 1},
    {"colour alpha only", [](Screen& s, RenderContext&) { s.label.setAlpha(0.5f); }, 1},
    {"image sprite", [](Screen& s, RenderContext&) { s.image.setSprite("plain"); }, 1},
    {"image rect size", [](Screen& s, RenderContext&) {
         s.imageObject.getComponent<RectTransform>()->setSizeDelta({60, 120});
     }, 1},
    {"parent moved", [](Screen& s, RenderContext&) {
         s.panel.getComponent<RectTransform>()->setAnchoredPosition({3, 200});
     }, 1},
    {"parent turned", [](Screen& s, RenderContext&) { s.panel.transform().setLocalRotationZ(30); }, 1},
    {"group alpha", [](Screen& s, RenderContext&) { s.group.setAlpha(0.4f); }, 1},
    {"fill amount", [](Screen& s, RenderContext&) { s.image.setFillAmount(0.5f); }, 1},
    {"fill method", [](Screen& s, RenderContext&) {
         s.image.setFillAmount(0.7f);
         s.image.setFillMethod(FillMethod::Radial360);
     }, 1},
    {"preserve aspect", [](Screen& s, RenderContext&) {
         s.imageObject.getComponent<RectTransform>()->setSizeDelta({120, 60});
         s.image.setPreserveAspect(true);
     }, 1},
    {"reel scrolled", [](Screen& s, RenderContext&) { UiRect uv = s.reel.uvRect(); uv.min.x += 0.25f; s.reel.setUvRect(uv); }, 1},
    {"reel texture", [](Screen& s, RenderContext&) { s.reel.setTexture("plain"); }, 1},
    {"label text", [](Screen& s, RenderContext&) { s.label.setText("Level 3"); }, 1},
    {"label font size", [](Screen& s, RenderContext&) { s.label.setFontSize(30); }, 1},
    {"label alignment", [](Screen& s, RenderContext&) { s.label.setAlignment(TextAnchor::UpperLeft); }, 1},
    {"clip", [](Screen& s, RenderContext& c) { c.setClip({0, 0, 720, 700}); }, 3},
    {"output transform", [](Screen& s, RenderContext& c) { c.setOutputTransform(0.5f, {10, 20}); }, 3},
};

}  // namespace

TEST(UiKeptDraws, AChangedElementDrawsAfreshAndTheRestRepeatTheirKeptDraws) {
    for (const ChangeCase& c : kChanges) {
        SCOPED_TRACE(c.name);
        SoftwareFrame frame;
        ASSERT_TRUE(frame.ok()) << SDL_GetError();
        RenderContext& context = frame.context();
        std::ofstream(context.spritesDir() + "/plain.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50" viewBox="0 0 100 50">)"
            << R"(<rect width="100" height="50" fill="#00ff00"/></svg>)";
        Screen s;
        settle(s, context);
        c.change(s, context);
        EXPECT_EQ(frameMatchingFresh(s, context), 3 - c.drawnAfresh);
        settle(s, context);  // and once settled, the changed picture is the one kept
    }
}

TEST(UiKeptDraws, KeptDrawsStopWhenTheirTextureIsGone) {
    SoftwareFrame frame;
    ASSERT_TRUE(frame.ok()) << SDL_GetError();
    RenderContext& context = frame.context();
    Screen s;
    settle(s, context);
    // The label emptied and filled again with the same words (a language
    // changed there and back): its picture is made anew, and draws kept from
    // before name a texture that is gone.
    const DrawMemo before = s.label.drawMemo;
    s.label.setText("");
    frameMatchingFresh(s, context);
    s.label.setText("Level 2");
    s.label.drawMemo = before;
    EXPECT_EQ(frameMatchingFresh(s, context), 2);
}

TEST(UiKeptDraws, ASpriteDrawnFromKeptDrawsStaysCachedAsUsed) {
    SoftwareFrame frame;
    ASSERT_TRUE(frame.ok()) << SDL_GetError();
    RenderContext& context = frame.context();
    Screen s;
    settle(s, context);
    const int loads = context.spriteLoads();
    // Far past the cache's ten seconds unused: the sprites are still counted as used every frame.
    for (int i = 0; i < 700; ++i) {
        context.beginFrame();
        record(s.ui.scene, context);
    }
    EXPECT_EQ(context.spriteLoads(), loads);
    EXPECT_EQ(frameMatchingFresh(s, context), 3);
}
