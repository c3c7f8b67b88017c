#pragma once
// A polyline drawn as one triangle strip. Width and colour run from the start
// values at the first point to the end values at the last, by length along the
// line. The drawn colour is the material colour times the start/end colour.
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/RenderContext.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;  // false: positions are in the object's local space
    float startWidth = 0.1f;    // world units
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    Ref<Material> material;

    int positionCount() const { return static_cast<int>(positions.size()); }
    void setPositionCount(int count) { positions.resize(count > 0 ? static_cast<size_t>(count) : 0); }
    void setPosition(int index, Vec3 p);
    Vec3 getPosition(int index) const;
    void setPositions(std::vector<Vec3> points) { positions = std::move(points); }
    void setWidth(float start, float end) { startWidth = start; endWidth = end; }

    void draw(RenderContext& context, const Camera& camera) override;

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
