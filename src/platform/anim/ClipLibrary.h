#pragma once
// Where clips come from: anim/<name>.json in the packaged assets folder
// (Paths::assetsDir(), so --assets applies), read once and kept.
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/anim/AnimationClip.h"

namespace engine {

class ClipLibrary {
public:
    static ClipLibrary& instance();

    // The clip of that name; nullptr (reported once per name) when its file
    // is missing or malformed, or the name would leave the assets folder.
    std::shared_ptr<const AnimationClip> get(const std::string& name);
    // Puts a clip in by hand (tests, clips made in code); replaces one of that name.
    void add(AnimationClip clip);
    // Forgets every clip read so far (after the assets folder changes).
    void clear() { clips_.clear(); }

private:
    ClipLibrary() = default;
    std::shared_ptr<const AnimationClip> load(const std::string& name) const;

    // nullptr entries remember names that failed, so they are reported once.
    std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> clips_;
};

}  // namespace engine
