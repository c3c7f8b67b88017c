#pragma once
// A Catmull-Rom spline through a list of points, walked at constant speed:
// a fraction of the way is a fraction of the curve's length, measured on
// `samplesPerSegment` chords per segment. The curve passes through every point.
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class CatmullRomPath {
public:
    CatmullRomPath() = default;
    explicit CatmullRomPath(std::vector<Vec3> points, int samplesPerSegment = 10);

    // The point `fraction` (0..1, clamped) of the length along the curve; 0 is
    // the first point and 1 the last, exactly.
    Vec3 at(float fraction) const;
    float length() const { return lengths_.empty() ? 0.f : lengths_.back(); }
    const std::vector<Vec3>& points() const { return points_; }

private:
    // Point at parameter t (0..1) of the segment from points_[i] to points_[i+1].
    Vec3 segmentPoint(size_t i, float t) const;

    std::vector<Vec3> points_;
    int samples_ = 10;
    std::vector<float> lengths_;  // arc length at each sample, from 0
};

}  // namespace engine
