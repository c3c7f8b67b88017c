#pragma once
// A scene drawn through the real SDL backend with the offscreen driver and the
// software renderer, and a sprites folder of test sprites written on the spot:
//  "red":   a solid red square, 100 x 100
//  "split": left half red, right half blue, 100 x 100
#include <gtest/gtest.h>
#include <SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string>

#include "platform/backend/sdl/SdlBackend.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace rendertest {

struct Rgba {
    int r, g, b, a;
};
inline std::ostream& operator<<(std::ostream& os, Rgba c) {
    return os << "rgba(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

class OffscreenFrame : public ::testing::Test {
protected:
    static constexpr engine::Color kClear{0, 0, 0, 1};

    void SetUp() override {
        spritesDir_ = std::filesystem::temp_directory_path() / ("hexpop-render-" + std::to_string(::getpid()));
        std::filesystem::create_directories(spritesDir_);
        writeSvg("red", R"(<rect width="100" height="100" fill="#ff0000"/>)");
        writeSvg("split", R"(<rect width="50" height="100" fill="#ff0000"/><rect x="50" width="50" height="100" fill="#0000ff"/>)");

        engine::BackendOptions options;
        options.offscreen = true;
        options.audio = false;
        ASSERT_TRUE(backend.open(options)) << SDL_GetError();
        backend.context()->setSpritesDir(spritesDir_.string());

        scene = std::make_unique<engine::Scene>();
        engine::Object& cam = scene->createObject("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().setPosition({0, 0, -10});
        camera = &cam.addComponent<engine::Camera>();
        camera->orthographicSize = 5;  // 128 logical pixels per unit
        camera->clearColor = kClear;
    }

    void TearDown() override {
        scene.reset();  // before the renderer its textures belong to
        backend.close();
        std::filesystem::remove_all(spritesDir_);
    }

    void writeSvg(const std::string& name, const std::string& body) {
        std::ofstream(spritesDir_ / (name + ".svg"))
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)" << body
            << "</svg>";
    }

    // Draws a frame and keeps its pixels for at().
    void drawFrame() {
        backend.draw(*scene);
        pixels_.reset(backend.readFrame());
        ASSERT_TRUE(pixels_) << "no frame to read";
    }

    // The drawn pixel at logical (x, y), origin top-left.
    Rgba at(int x, int y) const {
        const auto* row = static_cast<const Uint8*>(pixels_->pixels) + y * pixels_->pitch;
        const Uint8* p = row + x * 4;  // RGBA32: bytes in r, g, b, a order
        return {p[0], p[1], p[2], p[3]};
    }
    // The pixel under a world point, as the main camera maps it.
    Rgba atWorld(engine::Vec3 world) const {
        engine::Vec2 p = camera->worldToDrawPoint(world);
        return at(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    static bool isRed(Rgba c) { return c.r > 200 && c.g < 40 && c.b < 40; }
    static bool isBlue(Rgba c) { return c.b > 200 && c.r < 40 && c.g < 40; }
    static bool isClear(Rgba c) { return c.r < 10 && c.g < 10 && c.b < 10; }

    engine::SdlBackend backend;
    std::unique_ptr<engine::Scene> scene;
    engine::Camera* camera = nullptr;

private:
    struct SurfaceFree {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, SurfaceFree> pixels_;
    std::filesystem::path spritesDir_;
};

}  // namespace rendertest
