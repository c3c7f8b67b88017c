/*
 * Keeps pairs in a vector so that encode writes them in the order they were put; lookups scan it
 * from the front.
 */
#include "sdk/analytics/KeyValueText.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace hexpop {

void KeyValueText::add(const std::string& key, std::string value, const std::string& owner) {
    if (find(key)) {
        engine::Log::error("SDK>>>>" + owner + ": the key " + key + " was put twice; the first value stays");
        return;
    }
    pairs_.emplace_back(key, std::move(value));
}

void KeyValueText::remove(const std::string& key) {
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [&](const auto& p) { return p.first == key; }),
                 pairs_.end());
}

// The pointer refers into pairs_, so the next add or remove can invalidate it.
const std::string* KeyValueText::find(const std::string& key) const {
    for (const auto& [k, v] : pairs_)
        if (k == key) return &v;
    return nullptr;
}

std::string KeyValueText::encode() const {
    std::string text;
    // Every pair ends in "#", the last one too, and no pairs give an empty text.
    for (const auto& [k, v] : pairs_) text += k + kSplitKey + v + kSplitArray;
    return text;
}

}  // namespace hexpop
