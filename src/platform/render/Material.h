#pragma once
// What a renderer is drawn with: a colour, an optional texture (a sprite name)
// and named float properties that effects animate ("_Brightness", ...). A
// material lives on an object of the scene and renderers share it through a
// handle, so changing one material recolours everything that uses it.
#include <map>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Material : public Component {
public:
    Color color = Color::white();
    std::string texture;  // sprite name; empty draws flat colour
    std::map<std::string, float> floats;

    void setFloat(const std::string& name, float value) { floats[name] = value; }
    float getFloat(const std::string& name, float fallback = 0) const {
        auto it = floats.find(name);
        return it == floats.end() ? fallback : it->second;
    }
    bool hasFloat(const std::string& name) const { return floats.count(name) > 0; }
};

}  // namespace engine
