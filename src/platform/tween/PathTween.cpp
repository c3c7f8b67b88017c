/*
 * Builds a curve through the object's position at start and the given points, then places the
 * object by sampling it at the eased fraction.
 */
#include "platform/tween/PathTween.h"

#include "platform/core/Object.h"

namespace engine {

PathTween::PathTween(Object& object, Space space, std::vector<Vec3> points, float duration, int samplesPerSegment)
    : Tween(object, duration), position_{&object, space}, points_(std::move(points)), samples_(samplesPerSegment) {}

void PathTween::begin() {
    const Vec3 start = position_.get();
    std::vector<Vec3> nodes;
    nodes.reserve(points_.size() + 1);
    nodes.push_back(start);
    // Relative points all count from the start, not from each other: from x = 2, points 1 and 3
    // become 3 and 5.
    for (const Vec3& p : points_) nodes.push_back(relative() ? start + p : p);
    points_.clear();
    path_ = CatmullRomPath(std::move(nodes), samples_);
}

void PathTween::apply(int pass, float eased) {
    Vec3 p = path_.at(eased);
    // Incremental loops repeat the curve from where the last pass ended.
    if (pass != 0) p += (path_.points().back() - path_.points().front()) * static_cast<float>(pass);
    position_.set(p);
}

}  // namespace engine
