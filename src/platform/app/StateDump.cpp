/*
 * Builds a JSON snapshot of a scene and writes it to disk. Registered sections are callbacks that
 * run only when make is called, so they report the state of that moment; write calls make and puts
 * the text in place through a temporary file.
 */
#include "platform/app/StateDump.h"

#include <fstream>

#include "platform/core/Scene.h"

namespace engine {

void StateDump::addSection(const std::string& name, Section fill) {
    for (auto& s : sections_)
        if (s.first == name) { s.second = std::move(fill); return; }
    sections_.emplace_back(name, std::move(fill));
}

nlohmann::json StateDump::objectsOf(Scene& scene) {
    nlohmann::json out = nlohmann::json::object();
    // A lambda cannot name itself, so it receives itself as self in order to recurse into the
    // children.
    auto walk = [&](auto& self, const Object& o) -> void {
        Vec3 p = o.transform().position();
        // Built as a value first: clang 14 never frees what a braced list
        // assigned to a member replaces, and objects of one name under one
        // parent share a path.
        out[o.path()] = nlohmann::json{{"active", o.activeInHierarchy()}, {"position", {p.x, p.y, p.z}}};
        for (auto& c : o.children()) self(self, *c);
    };
    for (auto& r : scene.roots()) walk(walk, *r);
    return out;
}

nlohmann::json StateDump::make(Scene& scene) const {
    nlohmann::json out = nlohmann::json::object();
    out["frame"] = scene.time().frameCount;
    out["time"] = scene.time().time;
    // Sections are filled after frame and time, so one with either name replaces that value. One
    // named "objects" takes the place of the default object listing.
    for (auto& [name, fill] : sections_) out[name] = fill();
    if (!out.contains("objects")) out["objects"] = objectsOf(scene);
    return out;
}

bool StateDump::write(Scene& scene, const std::string& path, std::string& error) const {
    // The text goes to a side file first, so a failed write leaves an existing dump at path
    // untouched. The inner scope closes the stream before the rename.
    std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::trunc);
        if (!f) { error = "cannot write state dump " + path; return false; }
        f << make(scene).dump(1) << "\n";
        if (!f.flush()) { error = "cannot write state dump " + path; return false; }
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        error = "cannot write state dump " + path;
        return false;
    }
    return true;
}

}  // namespace engine
