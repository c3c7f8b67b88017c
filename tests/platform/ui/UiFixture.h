#pragma once
// A scene with one canvas, elements placed on it in screen-layer units
// (origin at the screen's centre, y up), a pointer driven frame by frame, and
// a 720 x 1280 software frame to draw the screen layer into.
#include <gtest/gtest.h>
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/core/Scene.h"
#include "platform/render/RenderContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiGeometry.h"
#include "platform/ui/UiRenderer.h"

namespace uitest {

using engine::Object;
using engine::Vec2;

class UiScene {
public:
    UiScene() : canvas(scene.createObject("Canvas")) { canvas.addComponent<engine::Canvas>(); }

    // An element centred (pivot and anchors in the middle) at `position` in its parent.
    Object& element(const std::string& name, Vec2 position, Vec2 size, Object* parent = nullptr) {
        Object& o = scene.createObject(name, parent ? parent : &canvas);
        auto& rect = o.addComponent<engine::RectTransform>();
        rect.setSizeDelta(size);
        rect.setAnchoredPosition(position);
        return o;
    }

    // One frame with the pointer going down / up at a screen-layer point.
    void press(Vec2 layerPoint) { frame([&](engine::Input& in) { in.press(engine::layerToScreen(layerPoint)); }); }
    void release(Vec2 layerPoint) { frame([&](engine::Input& in) { in.release(engine::layerToScreen(layerPoint)); }); }
    void click(Vec2 layerPoint) {
        press(layerPoint);
        release(layerPoint);
    }
    template <class Fn>
    void frame(Fn&& pointer) {
        pointer(scene.input());
        scene.tick(1.0 / 60);
        scene.input().endFrame();
    }

    engine::Scene scene;
    Object& canvas;
};

// A white, bold, 40-unit label centred in a 400 x 80 rectangle at the screen's centre.
inline engine::Text& centredLabel(UiScene& ui, const std::string& words) {
    auto& text = ui.element("Label", {0, 0}, {400, 80}).addComponent<engine::Text>();
    text.setText(words);
    text.setFont("NotoSans-Bold");
    text.setFontSize(40);
    text.setColor(engine::Color::white());
    text.setAlignment(engine::TextAnchor::MiddleCenter);
    return text;
}

struct Rgba {
    int r, g, b, a;
};

// The software renderer drawing into a surface the test can read.
class SoftwareFrame {
public:
    SoftwareFrame() {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, engine::RenderContext::kWidth, engine::RenderContext::kHeight, 32,
                                                  SDL_PIXELFORMAT_RGBA32);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
        if (renderer_) context_ = std::make_unique<engine::RenderContext>(renderer_);
        spritesDir_ = std::filesystem::temp_directory_path() / ("hexpop-ui-" + std::to_string(::getpid()));
        std::filesystem::create_directories(spritesDir_);
        // Left half red, right half blue: shows which part of a texture is drawn.
        std::ofstream(spritesDir_ / "split.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
            << R"(<rect width="50" height="100" fill="#ff0000"/><rect x="50" width="50" height="100" fill="#0000ff"/>)"
            << "</svg>";
        if (context_) context_->setSpritesDir(spritesDir_.string());
    }
    ~SoftwareFrame() {
        context_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
        std::filesystem::remove_all(spritesDir_);
    }

    bool ok() const { return context_ != nullptr; }
    engine::RenderContext& context() { return *context_; }

    // Clears to opaque black and draws the screen layer.
    void draw(engine::Scene& scene) {
        context_->beginFrame();
        context_->clear(engine::Color::black());
        engine::drawUi(scene, *context_);
        context_->flush();
        SDL_RenderPresent(renderer_);
    }

    // The pixel under a screen-layer point.
    Rgba atLayer(Vec2 layerPoint) const {
        Vec2 p = engine::layerToPixel(layerPoint);
        return atPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // The pixel at (x, y) of the frame, origin top-left.
    Rgba atPixel(int x, int y) const {
        const Uint8* px = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch + x * 4;
        return {px[0], px[1], px[2], px[3]};
    }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::RenderContext> context_;
    std::filesystem::path spritesDir_;
};

inline bool isRed(Rgba c) { return c.r > 200 && c.g < 40 && c.b < 40; }
inline bool isBlue(Rgba c) { return c.b > 200 && c.r < 40 && c.g < 40; }
inline bool isBlack(Rgba c) { return c.r < 10 && c.g < 10 && c.b < 10; }

}  // namespace uitest
