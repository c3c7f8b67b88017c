#pragma once
// Plays every clip of assets/sounds once, one after another, and logs each
// name as it starts: the gallery's ear test for sound designers.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace hexpop {

class SoundCheck : public engine::Component {
public:
    float gap = 0.25f;  // seconds of silence between two clips

    void start() override;
    // The clips it plays, in order (file names without ".wav").
    const std::vector<std::string>& clips() const { return clips_; }

private:
    engine::Routine playAll();
    std::vector<std::string> clips_;
};

}  // namespace hexpop
