// A render context made before its renderer exists (a window's renderer is
// made on a thread of its own): drawing rasterises the sprites and labels it
// is asked for, and the first frame with the renderer only uploads them.
#include <gtest/gtest.h>
#include <SDL.h>

#include "platform/render/RenderContext.h"
#include "platform/ui/UiFixture.h"
#include "platform/ui/text/TextRaster.h"

using namespace engine;

TEST(EarlyRaster, WhatIsRasterisedBeforeTheRendererIsUploadedWithoutRasterisingAgain) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, RenderContext::kWidth, RenderContext::kHeight, 32,
                                                         SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(target);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_TRUE(renderer) << SDL_GetError();
    {
        RenderContext context(nullptr);
        uitest::UiScene ui;
        uitest::centredLabel(ui, "Level 12");
        auto drawFrame = [&] {
            context.beginFrame();
            context.clear(Color::black());
            context.drawImage(context.sprite("ball_red", 80, 80).get(), {320, 900, 80, 80}, Color::white());
            drawUi(ui.scene, context);
            context.flush();
        };

        drawFrame();  // no renderer yet: nothing is drawn, but everything is rasterised
        EXPECT_FALSE(context.sprite("ball_red", 80, 80)) << "a texture without a renderer";
        int spriteLoads = context.spriteLoads();
        long labels = textRasterizations();
        EXPECT_EQ(spriteLoads, 1);

        context.attachRenderer(renderer);
        drawFrame();
        SDL_RenderPresent(renderer);
        EXPECT_EQ(context.spriteLoads(), spriteLoads) << "the sprite was rasterised again";
        EXPECT_EQ(textRasterizations(), labels) << "the label was rasterised again";
        TexturePtr ball = context.sprite("ball_red", 80, 80);
        ASSERT_TRUE(ball);
        EXPECT_EQ(ball->width(), 80);
        const Uint8* centre = static_cast<const Uint8*>(target->pixels) + 940 * target->pitch + 360 * 4;
        EXPECT_GT(centre[0], 150) << "the ball is not drawn";
        const Uint8* label = static_cast<const Uint8*>(target->pixels) + 640 * target->pitch;
        int lit = 0;
        for (int x = 160; x < 560; ++x) lit += label[x * 4] > 128;
        EXPECT_GT(lit, 10) << "the label is not drawn";
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
