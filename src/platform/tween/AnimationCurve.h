#pragma once
// A curve of keyframes (time, value, in/out tangents) evaluated as a cubic
// Hermite spline between neighbouring keys, the way game engines store
// designer-drawn curves. Used as a tween's easing (the fall of detached balls,
// the wobble of neighbours) and by anything else that wants a shaped value.
//
// Data form (templates, clip files):
//     [[0, 0], [0.5, 1, 0, 0], [1, 0]]     // [time, value] or [time, value, inTangent, outTangent]
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at this key
    float outTangent = 0;  // slope leaving this key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; two keys at one time keep their given order.
    explicit AnimationCurve(std::vector<CurveKey> keys);

    // The straight line from (0, 0) to (1, 1): a curve that eases nothing.
    static AnimationCurve linear();

    // Parses the data form above. On malformed data returns nullopt and, when
    // `error` is given, says what is wrong.
    static std::optional<AnimationCurve> fromJson(const nlohmann::json& data, std::string* error = nullptr);

    // Value at `time`. Before the first key the first key's value, after the
    // last key the last one's; an empty curve is 0 everywhere.
    float evaluate(float time) const;

    const std::vector<CurveKey>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    float startTime() const { return keys_.empty() ? 0.f : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

private:
    std::vector<CurveKey> keys_;
};

}  // namespace engine
