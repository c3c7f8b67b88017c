#pragma once
// The rectangle of a screen-layer element, laid out inside its parent's
// rectangle (a RectTransform parent, or the whole screen for the top of a
// canvas). Units are those of the screen layer: logical pixels, origin at the
// screen's centre, y up.
//
// The rule that ties it to the Transform:
//   - anchoredPosition IS the Transform's local position (x, y): there is no
//     separate copy. anchoredPosition() reads the Transform and
//     setAnchoredPosition() writes it, so moving the object with
//     transform().setLocalPosition() or a position tween moves the element.
//   - The anchors pick a box inside the parent's rectangle
//     (anchorMin..anchorMax as fractions of it). The element's size is that
//     box's size plus sizeDelta. Its pivot sits at the box's point at the
//     pivot fraction, plus anchoredPosition; the element is then rotated and
//     scaled about its pivot by the Transform.
//   - So with centred anchors under a parent with a centred pivot (and for
//     full-stretch anchors), the Transform's position is exactly the pivot's
//     position on the screen layer. With other anchors the pivot sits at an
//     extra offset from the Transform position; pivotLayerPosition() always
//     gives the drawn position.
// An object under a canvas without a RectTransform fills its parent's
// rectangle (moved, rotated and scaled by its Transform).
#include <array>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/UiGeometry.h"

namespace engine {

class RectTransform : public Component {
public:
    Vec2 anchorMin() const { return anchorMin_; }
    void setAnchorMin(Vec2 anchor) { setDrawn(anchorMin_, anchor); }
    Vec2 anchorMax() const { return anchorMax_; }
    void setAnchorMax(Vec2 anchor) { setDrawn(anchorMax_, anchor); }
    Vec2 pivot() const { return pivot_; }
    void setPivot(Vec2 pivot) { setDrawn(pivot_, pivot); }
    Vec2 sizeDelta() const { return sizeDelta_; }
    void setSizeDelta(Vec2 size) { setDrawn(sizeDelta_, size); }

    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);

    // The rectangle in the element's own space (origin at its pivot).
    UiRect rect() const;
    Vec2 size() const { return rect().size; }
    // The element's space → screen-layer units, including every parent.
    UiMatrix localToLayer() const;
    // Corners on the screen layer: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> layerCorners() const;
    Vec2 pivotLayerPosition() const;

    // Screen point (pixels, origin bottom-left) → point in the element's own
    // space; false when the element is squashed flat (scale 0).
    bool screenPointToLocalPoint(Vec2 screenPoint, Vec2& local) const;
    Vec2 localPointToScreenPoint(Vec2 local) const;
    bool containsScreenPoint(Vec2 screenPoint) const;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
