#pragma once
// The part of an image its fill amount shows, as triangles in the unit square
// (0..1 both ways, y up). Drawing maps them onto the image's rectangle and
// its texture, so the texture is cut exactly where the shape is.
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/Image.h"

namespace engine {

struct FillMesh {
    std::vector<Vec2> points;
    std::vector<int> indices;  // three per triangle; empty at amount 0
};

// A rectangle comes out as one quad (four points, triangles 0 1 2 and 0 2 3),
// which the software renderer draws as a fast blit.
// `out` is emptied first: a drawing reuses one mesh frame after frame.
void fillMesh(FillMethod method, int origin, bool clockwise, float amount, FillMesh& out);

}  // namespace engine
