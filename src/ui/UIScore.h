#pragma once
// The praise after a big burst: a banner with its word pops in, stays a
// moment and fades away.
//
// Template contract: child 0 holds the praise images, one per index (0 for
// 3-5 balls ... 4 for more than 20); each carries a CanvasGroup.
#include "ui/SUIBase.h"

namespace hexpop {

class UIScore : public SUIBase {
public:
    void awake() override;
    void showImage(int i);

protected:
    void resolve() override;

private:
    engine::Routine praise(int i);

    engine::Object* images_ = nullptr;
};

}  // namespace hexpop
