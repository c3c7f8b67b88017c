#pragma once
// A named clip: a short timeline of keyframed changes to an object and its
// children, loaded from data (assets/anim/<name>.json):
//
//     {"duration": 0.6,
//      "nodes": [{"path": "",          // "" the animated object, else a child path
//                 "rotation": [[0, 0], [0.2, 35, "OutSine"], [0.3, -20, "InQuad"]],
//                 "position": [[0, [0, 0]], [0.3, [0, 12]]],
//                 "scale":    [[0, [1, 1]], [0.3, [1.1, 0.9]]],
//                 "alpha":    [[0, 1]],
//                 "sprite":   [[0, "box_closed"], [0.3, "box_open"]]}]}
//
// A key is [time, value] or [time, value, "Ease"], the ease shaping the
// stretch that arrives at that key (Linear when left out). Position and
// rotation are offsets from the node's rest pose, scale a factor on it; alpha
// is absolute; sprite switches at its key times. "duration" defaults to the
// last key's time.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/tween/Ease.h"

namespace engine {

template <class T>
struct ClipKey {
    float time = 0;
    T value{};
    Ease ease = Ease::Linear;  // of the stretch from the previous key to this one
};

// Interpolated keys of one value.
template <class T>
struct ClipChannel {
    std::vector<ClipKey<T>> keys;
    bool empty() const { return keys.empty(); }
    T sample(float time) const;
};

// Sprite names switching at their key times.
struct SpriteChannel {
    std::vector<ClipKey<std::string>> keys;
    bool empty() const { return keys.empty(); }
    // The sprite of the last key at or before `time` (the first before it starts).
    const std::string& sample(float time) const;
};

struct ClipNode {
    std::string path;
    ClipChannel<Vec3> position;
    ClipChannel<float> rotation;
    ClipChannel<Vec3> scale;
    ClipChannel<float> alpha;
    SpriteChannel sprite;
};

struct AnimationClip {
    std::string name;
    float duration = 0;
    std::vector<ClipNode> nodes;

    // Reads the data form above; nullopt (and `error` set) when malformed.
    static std::optional<AnimationClip> fromJson(const nlohmann::json& data, std::string name,
                                                 std::string* error = nullptr);
};

}  // namespace engine
