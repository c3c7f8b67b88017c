// Template fields of the screen manager and the screens.
#include "app/GameComponents.h"
#include "platform/storage/ComponentRegistry.h"
#include "hud/UITopMenu.h"
#include "ui/Loding.h"
#include "ui/PlainScreen.h"
#include "ui/SUIManager.h"
#include "ui/UIScore.h"

namespace hexpop {

void registerScreenComponents() {
    auto& r = engine::ComponentRegistry::instance();
    r.add<SUIManager>("SUIManager");
    r.add<SUIRoot>("SUIRoot");
    registerScreenFields<PlainScreen>(r.add<PlainScreen>("PlainScreen"));
    registerScreenFields<UIScore>(r.add<UIScore>("UIScore"));
    registerScreenFields<UITopMenu>(r.add<UITopMenu>("UITopMenu"))
        .field("xx", &UITopMenu::xx)
        .field("xxdi", &UITopMenu::xxdi)
        .field("funObj", &UITopMenu::funObj)
        .field("dollarNumber", &UITopMenu::dollarNumber)
        .field("goldNumber", &UITopMenu::goldNumber)
        .field("currentDollarNumber", &UITopMenu::currentDollarNumber)
        .field("giftCardNumber", &UITopMenu::giftCardNumber)
        .field("goldSlider", &UITopMenu::goldSlider)
        .field("dolladSlider", &UITopMenu::dolladSlider)
        .field("zhuSlider", &UITopMenu::zhuSlider)
        .field("debrisSlider", &UITopMenu::debrisSlider)
        .field("gold", &UITopMenu::gold)
        .field("dollar", &UITopMenu::dollar)
        .field("zhudi", &UITopMenu::zhudi)
        .field("Debris", &UITopMenu::Debris);
    registerScreenFields<Loding>(r.add<Loding>("Loding"))
        .field("start", &Loding::start_)
        .field("end", &Loding::end_)
        .field("firstGame", &Loding::firstGame)
        .field("chuangkou", &Loding::chuangkou)
        .field("gou", &Loding::gou);
}

}  // namespace hexpop
