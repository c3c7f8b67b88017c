#pragma once
// Base of everything the world pass draws. The pass draws lower sortingOrder
// first, then, within one order, farther (greater) z first, then scene order.
//
// The world pass keeps what each renderer drew last frame and copies it
// instead of visiting the renderer again until something marks it: a change
// of its drawing fields (through their setters), of its sorting order or of a
// transform above it. A renderer whose drawing changes by itself every frame
// says so by leaving drawingKept() false.
#include <utility>

#include "platform/core/Component.h"

namespace engine {

class Camera;
class RenderContext;
class RendererList;

class Renderer : public Component {
public:
    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { setDrawing(sortingOrder_, order); }

    // The z the pass sorts by; the object's world z unless a renderer knows better.
    virtual float sortDepth() const;
    virtual void draw(RenderContext& context, const Camera& camera) = 0;
    // Whether what the last draw recorded stays right until the renderer is
    // marked: false (the default) draws afresh every frame.
    virtual bool drawingKept() const { return false; }

protected:
    // The next world frame draws this renderer afresh.
    void markDrawingChanged();
    // Writes a field the drawing reads, marking the renderer when the value differs.
    template <class Field, class Value>
    void setDrawing(Field& field, Value&& value) {
        if (field == value) return;
        field = std::forward<Value>(value);
        markDrawingChanged();
    }

private:
    friend class RendererList;

    int sortingOrder_ = 0;
    // Where the world's renderer list keeps this renderer (see RendererList).
    RendererList* worldList_ = nullptr;
    int worldSlot_ = -1;
};

}  // namespace engine
