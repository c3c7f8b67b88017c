#pragma once
// The tip that slides in when a box pickup on the board pays a prize: its
// icon, the amount, and how far the prize's collection has come. Prop prizes
// show no tip (it stays out of sight until the win screen closes it).
//
// Template contract: 0 the tip panel: 0 rotating glow, 1 prize icon,
// 2 amount label, 3 progress bar (child 0 its fill Image).
#include "platform/core/Math.h"
#include "ui/SUIBase.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

namespace hexpop {

class GetTips : public SUIBase {
public:
    int sumShaizi = 0;  // distinct dice collected
    int sumBaoshi = 0;  // distinct gems collected
    engine::Vec3 startpoint{};

    void OnEnter() override;
    void InitInfo(int index, float number);
    // The kind the prize counts as for analytics (0 nothing, 1 gift item,
    // 2 prop, 3 die or gem, 4 gift-card points).
    int showInfo(int i);

protected:
    void resolve() override;

private:
    engine::Routine backImage();

    engine::Object* panel_ = nullptr;
    engine::Object* lightImage_ = nullptr;
    engine::Object* icon_ = nullptr;
    engine::Object* amount_ = nullptr;
    engine::Object* progress_ = nullptr;
    engine::Image* fill_ = nullptr;
};

}  // namespace hexpop
