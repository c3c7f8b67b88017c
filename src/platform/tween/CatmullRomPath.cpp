/*
 * Samples the spline once at construction into a table of running lengths, then answers each query
 * from that table. at() turns a fraction into a length, finds the chord that contains it and
 * converts the position on that chord back into a segment and its parameter. The table and the
 * lookup must use the same samples_, since the segment is derived from the chord's index.
 */
#include "platform/tween/CatmullRomPath.h"

#include <algorithm>

namespace engine {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int samplesPerSegment)
    : points_(std::move(points)), samples_(std::max(1, samplesPerSegment)) {
    // With fewer than two points the table stays empty, so length() is 0 and at() returns the
    // single point or a default one.
    if (points_.size() < 2) return;
    const size_t segments = points_.size() - 1;
    // One entry per chord plus the leading 0: three points with 10 samples give 21 entries.
    lengths_.reserve(segments * static_cast<size_t>(samples_) + 1);
    lengths_.push_back(0);
    Vec3 previous = points_.front();
    for (size_t i = 0; i < segments; ++i) {
        // Starts at 1 because the segment's start is the end of the one before it, or the first
        // point.
        for (int s = 1; s <= samples_; ++s) {
            Vec3 p = segmentPoint(i, static_cast<float>(s) / static_cast<float>(samples_));
            lengths_.push_back(lengths_.back() + Vec3::distance(previous, p));
            previous = p;
        }
    }
}

Vec3 CatmullRomPath::segmentPoint(size_t i, float t) const {
    const Vec3& p1 = points_[i];
    const Vec3& p2 = points_[i + 1];
    // The open ends get mirrored neighbours, so the curve leaves the first
    // point heading for the second and arrives at the last the same way.
    const Vec3 p0 = i > 0 ? points_[i - 1] : p1 * 2.f - p2;
    const Vec3 p3 = i + 2 < points_.size() ? points_[i + 2] : p2 * 2.f - p1;
    const float t2 = t * t, t3 = t2 * t;
    // At t = 0 this reduces to p1 and at t = 1 to p2, so neighbouring segments meet at the shared
    // point.
    return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 +
            (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) * 0.5f;
}

Vec3 CatmullRomPath::at(float fraction) const {
    if (points_.empty()) return {};
    if (fraction <= 0 || points_.size() < 2) return points_.front();
    // A zero length means that the sampled points coincide, so anything short of the end gives the
    // first point.
    if (fraction >= 1 || length() <= 0) return fraction >= 1 ? points_.back() : points_.front();
    const float wanted = fraction * length();
    // First sample at or beyond the wanted length; sample k ends chord k - 1.
    auto it = std::lower_bound(lengths_.begin() + 1, lengths_.end(), wanted);
    if (it == lengths_.end()) return points_.back();
    const size_t k = static_cast<size_t>(it - lengths_.begin());
    const float chordStart = lengths_[k - 1], chord = *it - chordStart;
    // Assumes even speed within one chord, so more samples per segment give a steadier pace.
    const float within = chord > 0 ? (wanted - chordStart) / chord : 0.f;
    const size_t chordIndex = k - 1;
    // With 10 samples, k = 14 is chord 13, which is chord 3 of segment 1; halfway along it, t is
    // 3.5 / 10 = 0.35.
    const size_t segment = chordIndex / static_cast<size_t>(samples_);
    const float step = static_cast<float>(chordIndex % static_cast<size_t>(samples_)) + within;
    return segmentPoint(segment, step / static_cast<float>(samples_));
}

}  // namespace engine
