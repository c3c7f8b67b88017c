/*
 * Draws the screen layer by handing UiTree a visitor that sends each enabled graphic to the
 * drawing function for its kind. UiTree decides the order and which canvases need the visitor at
 * all.
 */
#include "platform/ui/UiRenderer.h"

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawing.h"
#include "platform/ui/UiTree.h"

namespace engine {

void drawUi(Scene& scene, RenderContext& context) {
    scene.system<UiTree>().draw(context, [&](const UiNode& node, std::span<const UiGraphic> graphics) {
        // Alpha is a product down the tree, so descendants of a fully faded element return here
        // too.
        if (node.alpha <= 0) return;
        for (const UiGraphic& g : graphics) {
            if (!g.graphic->enabled()) continue;
            switch (g.kind) {
                // The static casts rely on the kind UiTree found by dynamic_cast when gathering.
                case UiGraphic::Kind::Image: drawImage(static_cast<Image&>(*g.graphic), node, context); break;
                case UiGraphic::Kind::RawImage: drawRawImage(static_cast<RawImage&>(*g.graphic), node, context); break;
                case UiGraphic::Kind::Text: drawText(static_cast<Text&>(*g.graphic), node, context); break;
                case UiGraphic::Kind::Other: break;
            }
        }
    });
}

}  // namespace engine
