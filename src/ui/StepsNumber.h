#pragma once
// A small tip of the moves left, with an arrow that turns over every few
// seconds.
//
// Template contract: 0 the moves label, 1 the arrow.
#include "ui/SUIBase.h"

namespace hexpop {

class StepsNumber : public SUIBase {
public:
    engine::Object* moveNum = nullptr;
    engine::Object* jiantou = nullptr;
    float nextTime = 3;  // seconds between flips
    float nowTime = 0;

    void OnEnter() override;
    void update() override;

protected:
    void resolve() override;
};

}  // namespace hexpop
