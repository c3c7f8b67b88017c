#pragma once
// Animates the brightness, saturation and contrast of an image's
// colour-adjust material, each back and forth between two values.
#include <map>
#include <string>

#include "platform/core/Component.h"

namespace hexpop {

struct ColorAdjustShaderData {
    bool IsLoopChange = false;
    float Duration = 1;
    float CurValue = 1;
    float MaxValue = 1;
    float MinValue = 0;
};

class ColorAdjust : public engine::Component {
public:
    ColorAdjustShaderData Brightness, Saturation, Contrast;
    // The image's own colour-adjust material ("_Brightness", "_Saturation", "_Contrast").
    std::map<std::string, float> material;

    void awake() override;
    void start() override;
    void update() override;

private:
    void write(const char* property, float value);
};

}  // namespace hexpop
