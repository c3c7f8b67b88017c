/*
 * Apart from anchoredPosition, which goes straight to the Transform, the answers come from the
 * layout node nodeFor returns, asked for again on each call. Screen points become layer points and
 * then pass through the inverse of toLayer; local points take the opposite way.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Object.h"
#include "platform/ui/UiLayout.h"

namespace engine {

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition().xy(); }

void RectTransform::setAnchoredPosition(Vec2 position) {
    Vec3 p = transform().localPosition();
    // Writes the old z back, since the anchored position carries only x and y.
    transform().setLocalPosition({position.x, position.y, p.z});
}

UiRect RectTransform::rect() const { return nodeFor(object()).rect; }

UiMatrix RectTransform::localToLayer() const { return nodeFor(object()).toLayer; }

std::array<Vec2, 4> RectTransform::layerCorners() const {
    // One node supplies both rectangle and matrix, so the corners need a single lookup.
    UiNode node = nodeFor(object());
    Vec2 lo = node.rect.min, hi = node.rect.max();
    return {node.toLayer.apply(lo), node.toLayer.apply({lo.x, hi.y}), node.toLayer.apply(hi),
            node.toLayer.apply({hi.x, lo.y})};
}

Vec2 RectTransform::pivotLayerPosition() const { return localToLayer().apply({0, 0}); }

bool RectTransform::screenPointToLocalPoint(Vec2 screenPoint, Vec2& local) const {
    UiMatrix inverse;
    if (!localToLayer().inverse(inverse)) return false;
    local = inverse.apply(screenToLayer(screenPoint));
    return true;
}

Vec2 RectTransform::localPointToScreenPoint(Vec2 local) const { return layerToScreen(localToLayer().apply(local)); }

bool RectTransform::containsScreenPoint(Vec2 screenPoint) const {
    UiNode node = nodeFor(object());
    UiMatrix inverse;
    // The inverse is read only once it has succeeded, so an element without one contains no point.
    return node.toLayer.inverse(inverse) && node.rect.contains(inverse.apply(screenToLayer(screenPoint)));
}

}  // namespace engine
