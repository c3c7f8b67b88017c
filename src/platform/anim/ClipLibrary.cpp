/*
 * Turns a clip name into a shared, immutable clip: get() answers from the map and goes to disk
 * through load() only for a name it doesn't hold, so a clip put in by add() hides a file of the
 * same name.
 */
#include "platform/anim/ClipLibrary.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/storage/Paths.h"
#include "platform/storage/JsonReader.h"

namespace engine {

ClipLibrary& ClipLibrary::instance() {
    static ClipLibrary library;
    return library;
}

void ClipLibrary::add(AnimationClip clip) {
    // Copied first: the assignment below evaluates its right side, which moves clip away, before
    // the key.
    std::string name = clip.name;
    // Whoever holds the replaced clip keeps it alive through their own pointer.
    clips_[name] = std::make_shared<const AnimationClip>(std::move(clip));
}

std::shared_ptr<const AnimationClip> ClipLibrary::get(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    // A failed load is stored as well, so a file repaired on disk is not read until clear().
    return clips_[name] = load(name);
}

std::shared_ptr<const AnimationClip> ClipLibrary::load(const std::string& name) const {
    const auto file = Paths::assetPath("anim", name + ".json");
    if (!file) return nullptr;  // refused name, already logged
    JsonRead data = readJsonFile(*file);
    if (!data.ok()) {
        Log::error("animation clip '" + name + "': " + data.error);
        return nullptr;
    }
    std::string error;
    auto clip = AnimationClip::fromJson(data.value, name, &error);
    if (!clip) {
        Log::error("animation clip '" + name + "': " + *file + ": " + error);
        return nullptr;
    }
    return std::make_shared<const AnimationClip>(std::move(*clip));
}

}  // namespace engine
