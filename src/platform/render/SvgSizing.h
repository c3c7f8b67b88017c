#pragma once
// Rasterising an SVG at any width and height. SDL_image keeps a document's
// aspect (a 60 x 36 button comes out 60 x 20), so a sprite stretched to a
// rectangle would be drawn scaled every frame. Rewriting the root element to
// the wanted size with preserveAspectRatio="none" makes the rasteriser fill
// exactly that size instead.
#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace engine {

// The document with its root <svg> element sized `width` x `height` and its
// drawing stretched to fill it. A document without a viewBox gets one from
// its declared width and height. Returns the text unchanged when it has no
// <svg> element.
std::string svgStretchedTo(const std::string& document, int width, int height);

// Rows firstRow .. firstRow + rowCount - 1 of the document stretched to
// width x height, as a document of their own (width x rowCount), so that a
// large picture can be rasterised in bands side by side. nullopt when the
// document cannot be cut so exactly: it has no size, or places something in
// percent of the viewport.
std::optional<std::string> svgRowsOf(const std::string& document, int width, int height, int firstRow, int rowCount);

// The size the document declares: its root's width and height, else its
// viewBox's; nullopt when it declares neither (or in units other than pixels).
std::optional<Vec2> svgDeclaredSize(const std::string& document);

}  // namespace engine
