#include "app/Gallery.h"

#include "OffscreenFrame.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteFolder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiGeometry.h"

namespace rendertest {
namespace {

// The gallery of the shipped sprites: every one must load and show something.
class Gallery : public OffscreenFrame {
protected:
    void SetUp() override {
        OffscreenFrame::SetUp();
        backend.context()->setSpritesDir(engine::spritesFolder());
    }
    // Share of the pixels in the element's box that differ from the corner
    // pixel of `backdrop`'s box (by default the element's own). A sprite is
    // measured against its tile's corner, since a sprite that fills its whole
    // box would otherwise be its own background.
    double coveredShare(engine::Object& element, engine::Object* backdrop = nullptr) {
        auto corners = element.getComponent<engine::RectTransform>()->layerCorners();
        engine::Vec2 topLeft = engine::layerToPixel(corners[1]), bottomRight = engine::layerToPixel(corners[3]);
        auto backCorners = (backdrop ? *backdrop : element).getComponent<engine::RectTransform>()->layerCorners();
        engine::Vec2 backCorner = engine::layerToPixel(backCorners[1]);
        Rgba background = at(static_cast<int>(backCorner.x) + 1, static_cast<int>(backCorner.y) + 1);
        int covered = 0, total = 0;
        for (int y = static_cast<int>(topLeft.y); y < static_cast<int>(bottomRight.y); ++y)
            for (int x = static_cast<int>(topLeft.x); x < static_cast<int>(bottomRight.x); ++x, ++total) {
                Rgba c = at(x, y);
                if (std::abs(c.r - background.r) + std::abs(c.g - background.g) + std::abs(c.b - background.b) > 40)
                    ++covered;
            }
        return total ? static_cast<double>(covered) / total : 0;
    }
};

TEST_F(Gallery, ShowsEveryShippedSpriteAndTheSixLanguageLines) {
    std::string log;
    engine::Log::captureTo(&log);
    hexpop::buildGallery(*scene);
    drawFrame();
    engine::Log::captureTo(nullptr);
    EXPECT_EQ(log.find("sprite"), std::string::npos) << "sprite problems while drawing: " << log;

    std::vector<std::string> names = engine::listSprites(engine::spritesFolder());
    ASSERT_GT(names.size(), 50u);
    for (const std::string& name : names) {
        engine::Object* picture = scene->find("Gallery/" + name + "/sprite");
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_GT(coveredShare(*picture, picture->parent()), 0.01) << "sprite '" << name << "' draws (next to) nothing";
        engine::Object* label = scene->find("Gallery/" + name + "/name");
        ASSERT_NE(label, nullptr) << name;
        EXPECT_GT(coveredShare(*label), 0.02) << "no name under '" << name << "'";
    }
    int lines = 0;
    for (auto& child : scene->find("Gallery")->children())
        if (child->name.rfind("sample ", 0) == 0) {
            ++lines;
            EXPECT_GT(coveredShare(*child), 0.03) << child->name << " shows no text";
        }
    EXPECT_EQ(lines, 6);
}

}  // namespace
}  // namespace rendertest
