#include "platform/ui/UiRenderer.h"

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiDrawing.h"
#include "platform/ui/UiTree.h"

namespace engine {

void drawUi(Scene& scene, RenderContext& context) {
    walkUi(scene, true, [&](const UiNode& node) {
        if (node.alpha <= 0) return;
        for (Graphic* graphic : node.object->getComponents<Graphic>()) {
            if (!graphic->enabled()) continue;
            if (auto* image = dynamic_cast<Image*>(graphic)) drawImage(*image, node, context);
            else if (auto* raw = dynamic_cast<RawImage*>(graphic)) drawRawImage(*raw, node, context);
            else if (auto* text = dynamic_cast<Text*>(graphic)) drawText(*text, node, context);
        }
    });
}

}  // namespace engine
