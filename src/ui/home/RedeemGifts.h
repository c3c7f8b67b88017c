#pragma once
// The gift redemption page: twelve goods; pressing one opens its detail with
// the picture, the name and the progress toward it from the redeem ledger;
// the exchange button shows a short notice. It grants nothing. The launcher
// does not fire while it is open.
//
// Template contract: tipsMask has its background on child 0 and its text on
// child 1. Buttons by path: "goods/<i>" (i = 0-11), "tips/panel/close",
// "tips/panel/exchange", "tipsMask", "back".
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "locale/Localization.h"
#include "ui/SUIBase.h"

namespace engine {
class Image;
class Object;
class Text;
}  // namespace engine

namespace hexpop {

class RedeemGifts : public SUIBase {
public:
    using ObjectRef = engine::Ref<engine::Object>;

    ObjectRef tips;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> number;
    std::vector<std::string> my_sprite;
    engine::Ref<engine::Image> jdt;
    engine::Ref<engine::Text> currentNumber;
    ObjectRef tipsMask;
    ObjectRef roundObj;
    engine::Ref<engine::Text> textChange;

    static constexpr TextKeyRange kGoodsNames{"实物兑换界面-物品标签", 1, 12};
    static constexpr float kRoundSeconds = 3;

    void awake() override;
    void OnEnter() override;
    void OnExit() override;

    void clickObj(int i);
    void closeTips();
    void clickExchange();
    void closeTipsMask();
    void clickBack();
};

}  // namespace hexpop
