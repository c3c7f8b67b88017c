/*
 * Stores keys in time order and interpolates between the two that surround the requested time.
 * Sorting happens once in the constructor, and evaluate relies on it for its end checks and its
 * search. Curves read from JSON go through the same constructor, so their keys may be listed in
 * any order.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
    // The sort is stable because two keys at one time form a jump: the first ends the span before
    // it and the second starts the span after it.
    std::stable_sort(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::linear() { return AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}); }

std::optional<AnimationCurve> AnimationCurve::fromJson(const nlohmann::json& data, std::string* error) {
    auto fail = [&](const std::string& what) -> std::optional<AnimationCurve> {
        if (error) *error = what;
        return std::nullopt;
    };
    if (!data.is_array()) return fail("a curve must be an array of keys [time, value, inTangent, outTangent]");
    std::vector<CurveKey> keys;
    keys.reserve(data.size());
    for (size_t i = 0; i < data.size(); ++i) {
        const auto& k = data[i];
        const std::string where = "curve key " + std::to_string(i);
        if (!k.is_array() || (k.size() != 2 && k.size() != 4))
            return fail(where + " must be [time, value] or [time, value, inTangent, outTangent]");
        for (const auto& n : k)
            if (!n.is_number()) return fail(where + " holds a value that is not a number");
        // The two-number form leaves both tangents at 0, so the curve is flat at that key.
        CurveKey key{k[0].get<float>(), k[1].get<float>(), 0, 0};
        if (k.size() == 4) {
            key.inTangent = k[2].get<float>();
            key.outTangent = k[3].get<float>();
        }
        keys.push_back(key);
    }
    return AnimationCurve(std::move(keys));
}

float AnimationCurve::evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    // Past this point `time` lies strictly between the first and last key, so there are at least
    // two keys and the search below stops before the end.
    if (time >= keys_.back().time) return keys_.back().value;
    // First key later than `time`; curves hold a handful of keys.
    size_t hi = 1;
    while (keys_[hi].time <= time) ++hi;
    const CurveKey& a = keys_[hi - 1];
    const CurveKey& b = keys_[hi];
    // Greater than zero even with duplicate times, because key `hi` is later than `time` and key
    // `hi - 1` is not.
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    // Cubic Hermite basis; tangents are slopes per unit of time, hence * span.
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // For linear() at 0.25 the terms are 0, 0.140625, 0.15625 and -0.046875, which add up to 0.25.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
