#pragma once
// The state dump written at exit (--dump-state FILE): one JSON object with the
// frame, the objects by path, and whatever sections the game adds (its state,
// the grid, the launcher, the screens, the preferences).
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class Scene;

class StateDump {
public:
    using Section = std::function<nlohmann::json()>;

    // Adds (or replaces) a top-level member filled when the dump is made.
    void addSection(const std::string& name, Section fill);
    nlohmann::json make(Scene& scene) const;
    bool write(Scene& scene, const std::string& path, std::string& error) const;

    // Every object as {"path": {"active": bool, "position": [x, y, z]}}.
    static nlohmann::json objectsOf(Scene& scene);

private:
    std::vector<std::pair<std::string, Section>> sections_;
};

}  // namespace engine
