/*
 * Builds clips from parsed JSON and samples their channels at a given time. fromJson checks the
 * entries of each node, and readKeys turns a channel's array into keys sorted by time; what they
 * reject is thrown as a ClipDataError, which fromJson catches and returns as nullopt with a text.
 * Sampling relies on the sorting: keyAfter finds the first key later than the time, and a channel
 * blends towards it from the key before, while sprites hold the earlier one.
 */
#include "platform/anim/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

template <class T>
T blend(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

// Gives 0 before the first key and keys.size() from the last key on. A key exactly at the time
// counts as passed: with keys at 0, 0.2 and 0.2, time 0.2 gives 3, so the later of two equal keys
// wins.
template <class Key>
size_t keyAfter(const std::vector<Key>& keys, float time) {
    size_t i = 0;
    while (i < keys.size() && keys[i].time <= time) ++i;
    return i;
}

// Thrown inside the reader, turned into the error text at the top.
struct ClipDataError {
    std::string what;
};

// fromJson rejects a node with any other entry, so a misspelled channel is reported rather than
// ignored. A new channel has to be added here as well as read there.
bool isNodeKey(const std::string& key) {
    for (const char* k : {"path", "position", "rotation", "scale", "alpha", "sprite"})
        if (key == k) return true;
    return false;
}

bool readValue(const nlohmann::json& v, float& out) {
    if (!v.is_number()) return false;
    out = v.get<float>();
    return true;
}

bool readValue(const nlohmann::json& v, Vec3& out) {
    if (!v.is_array() || v.size() < 2 || v.size() > 3) return false;
    for (const auto& n : v)
        if (!n.is_number()) return false;
    // Two numbers leave z as it was: 0 for an offset, 1 for a scale factor.
    out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : out.z};
    return true;
}

bool readValue(const nlohmann::json& v, std::string& out) {
    if (!v.is_string()) return false;
    out = v.get<std::string>();
    return true;
}

template <class T>
std::vector<ClipKey<T>> readKeys(const nlohmann::json& node, const char* channel, const std::string& where,
                                 T unset = T{}) {
    std::vector<ClipKey<T>> keys;
    // No keys means that the channel is empty, which ClipAnimator takes as leaving that property
    // alone.
    if (!node.contains(channel)) return keys;
    const auto& list = node[channel];
    const std::string at = where + " \"" + channel + "\"";
    if (!list.is_array()) throw ClipDataError{at + " must be an array of keys"};
    for (size_t i = 0; i < list.size(); ++i) {
        const auto& k = list[i];
        const std::string keyAt = at + " key " + std::to_string(i);
        if (!k.is_array() || k.size() < 2 || k.size() > 3 || !k[0].is_number())
            throw ClipDataError{keyAt + " must be [time, value] or [time, value, \"Ease\"]"};
        // The key starts from unset because a two-number Vec3 keeps its z. Scale passes ones, so
        // [1.1, 0.9] is read as (1.1, 0.9, 1); starting from zero would flatten z.
        ClipKey<T> key{k[0].get<float>(), unset, Ease::Linear};
        if (!readValue(k[1], key.value)) throw ClipDataError{keyAt + " has a value of the wrong kind"};
        if (k.size() == 3) {
            // A third entry that is not a string ends in the same error as an unknown ease name.
            auto ease = k[2].is_string() ? easeFromName(k[2].get<std::string>()) : std::nullopt;
            if (!ease) throw ClipDataError{keyAt + " names an unknown ease"};
            key.ease = *ease;
        }
        keys.push_back(std::move(key));
    }
    // Stable, so keys with the same time keep their order in the data. Two such keys make a jump:
    // the value runs up to the first and goes on from the second.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    return keys;
}

}  // namespace

template <class T>
T ClipChannel<T>::sample(float time) const {
    // A default value is not neutral for every channel (a scale or alpha of 0 hides the node), so
    // callers check empty() first.
    if (keys.empty()) return T{};
    const size_t next = keyAfter(keys, time);
    if (next == 0) return keys.front().value;
    if (next == keys.size()) return keys.back().value;
    const ClipKey<T>& a = keys[next - 1];
    const ClipKey<T>& b = keys[next];
    // a.time <= time < b.time holds here, so the divisor is above zero. Between the keys [0, 0]
    // and [0.4, 20], time 0.1 gives t = 0.25 and, with a linear ease, the value 5.
    const float t = (time - a.time) / (b.time - a.time);
    return blend(a.value, b.value, evaluateEase(b.ease, t));
}

// The body of sample is visible in this source file alone, so each value type used elsewhere needs
// its instantiation here or the program will not link.
template struct ClipChannel<float>;
template struct ClipChannel<Vec3>;

// Returns a reference into keys, valid while they are unchanged; the static empty string serves a
// channel without keys.
const std::string& SpriteChannel::sample(float time) const {
    static const std::string none;
    if (keys.empty()) return none;
    const size_t next = keyAfter(keys, time);
    return keys[next == 0 ? 0 : next - 1].value;
}

std::optional<AnimationClip> AnimationClip::fromJson(const nlohmann::json& data, std::string name,
                                                     std::string* error) {
    AnimationClip clip;
    clip.name = std::move(name);
    try {
        if (!data.is_object()) throw ClipDataError{"a clip must be an object with \"nodes\""};
        // "notes" is accepted but not read, which leaves room for remarks in the data.
        for (const auto& [key, value] : data.items())
            if (key != "duration" && key != "nodes" && key != "notes")
                throw ClipDataError{"unknown entry \"" + key + "\" (a clip has duration, nodes and notes)"};
        if (!data.contains("nodes") || !data["nodes"].is_array()) throw ClipDataError{"\"nodes\" must be an array"};
        float lastKey = 0;
        for (size_t i = 0; i < data["nodes"].size(); ++i) {
            const auto& n = data["nodes"][i];
            const std::string where = "node " + std::to_string(i);
            if (!n.is_object()) throw ClipDataError{where + " must be an object"};
            for (const auto& [key, value] : n.items())
                if (!isNodeKey(key)) throw ClipDataError{where + " has an unknown channel \"" + key + "\""};
            ClipNode node;
            if (n.contains("path")) {
                if (!n["path"].is_string()) throw ClipDataError{where + " \"path\" must be a string"};
                node.path = n["path"].get<std::string>();
            }
            node.position.keys = readKeys<Vec3>(n, "position", where);
            node.rotation.keys = readKeys<float>(n, "rotation", where);
            node.scale.keys = readKeys<Vec3>(n, "scale", where, Vec3{1, 1, 1});
            node.alpha.keys = readKeys<float>(n, "alpha", where);
            node.sprite.keys = readKeys<std::string>(n, "sprite", where);
            // Works on back() because readKeys has sorted the keys by time.
            auto last = [&](const auto& keys) { if (!keys.empty()) lastKey = std::max(lastKey, keys.back().time); };
            last(node.position.keys);
            last(node.rotation.keys);
            last(node.scale.keys);
            last(node.alpha.keys);
            last(node.sprite.keys);
            clip.nodes.push_back(std::move(node));
        }
        // A duration in the data replaces the last key's time. A longer one holds the final values
        // until the pass ends; with a shorter one, ClipAnimator does not reach the later keys.
        clip.duration = lastKey;
        if (data.contains("duration")) {
            if (!data["duration"].is_number() || data["duration"].get<float>() < 0)
                throw ClipDataError{"\"duration\" must be a number of seconds, 0 or more"};
            clip.duration = data["duration"].get<float>();
        }
    } catch (const ClipDataError& e) {
        if (error) *error = e.what;
        return std::nullopt;
    }
    return clip;
}

}  // namespace engine
