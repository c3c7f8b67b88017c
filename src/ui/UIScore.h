#pragma once
// The praise words after a big burst. Its first child holds the praise
// images, one per index (0 for 3–5 balls … 4 for more than 20).
#include "ui/SUIBase.h"

namespace hexpop {

class UIScore : public SUIBase {
public:
    void awake() override;
    void showImage(int i);
};

}  // namespace hexpop
