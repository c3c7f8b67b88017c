/*
 * Takes a template from JSON text to drawn pixels: the component types are registered, the file is
 * loaded, and an object tree is instantiated from it. That tree is then copied live, to show that
 * a reference between nodes ends up inside whichever tree holds it.
 */
#include "platform/render/RenderComponents.h"

#include "OffscreenFrame.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Template.h"

namespace rendertest {
namespace {

// An aim-line-like template: a line that shares the material of a sibling node.
constexpr const char* kLineTemplate = R"({
  "name": "aim",
  "components": [{"type": "LineRenderer", "positions": [[-2, 0, 0], [2, 0, 0]],
                  "startWidth": 0.3, "endWidth": 0.3, "material": {"ref": "mat"}, "sortingOrder": 1}],
  "children": [
    {"name": "mat", "components": [{"type": "Material", "color": "#00ff00", "floats": {"_Brightness": 1.5}}]},
    {"name": "dot", "transform": {"position": [0, 2, 0]},
     "components": [{"type": "SpriteRenderer", "sprite": "red", "size": [0.5, 0.5]}]}
  ]
})";

class RenderTemplates : public OffscreenFrame {};

TEST_F(RenderTemplates, TemplateDataSetsTheDrawingComponents) {
    // Comes before the load, since the template names its components by type.
    engine::registerRenderComponents();
    auto file = std::filesystem::temp_directory_path() / ("hexpop-aim-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // it is loaded.
    std::ofstream(file) << kLineTemplate;
    engine::TemplateLoadResult loaded = engine::loadTemplateFile(file.string(), "test/aim");
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded.ok());

    engine::Object& aim = engine::instantiate(*scene, loaded.ref, nullptr);
    auto* line = aim.getComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    ASSERT_TRUE(line->material);
    EXPECT_EQ(&line->material->object(), aim.find("mat"));
    EXPECT_FLOAT_EQ(line->material->getFloat("_Brightness"), 1.5f);

    // A live copy keeps its own material with the float properties.
    engine::Object& copy = engine::instantiate(aim, nullptr);
    auto* copiedLine = copy.getComponent<engine::LineRenderer>();
    ASSERT_TRUE(copiedLine->material);
    // The reference must follow the copy: pointing at aim's material would tie the two trees
    // together.
    EXPECT_EQ(&copiedLine->material->object(), copy.find("mat"));
    EXPECT_FLOAT_EQ(copiedLine->material->getFloat("_Brightness"), 1.5f);
    // Leaves only aim to be drawn, so the pixels below are not the copy's.
    copy.setActive(false);

    drawFrame();
    Rgba onLine = atWorld({1, 0, 0});
    EXPECT_TRUE(onLine.g > 200 && onLine.r < 40) << onLine;
    EXPECT_TRUE(isRed(atWorld({0, 2, 0})));
}

}  // namespace
}  // namespace rendertest
