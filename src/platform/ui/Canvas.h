#pragma once
// The root of a tree of screen-layer elements. A canvas covers the whole
// screen whatever its own Transform says. Canvases that are not inside another
// canvas draw in ascending sortingOrder, ties in scene order (depth first); a
// canvas inside another one draws in place, as part of the outer one.
#include "platform/core/Component.h"

namespace engine {

class Canvas : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { setDrawn(sortingOrder_, order); }

    // Makes sure the scene routes pointer presses to the screen layer.
    void awake() override;

private:
    int sortingOrder_ = 0;
};

}  // namespace engine
