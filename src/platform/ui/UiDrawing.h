#pragma once
// How each kind of screen-layer graphic is drawn at its laid-out node.
namespace engine {

struct UiNode;
class RenderContext;
class Image;
class RawImage;
class Text;

void drawImage(Image& image, const UiNode& node, RenderContext& context);
void drawRawImage(RawImage& image, const UiNode& node, RenderContext& context);
void drawText(Text& text, const UiNode& node, RenderContext& context);

}  // namespace engine
