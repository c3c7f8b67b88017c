// Template fields of the home screen, the cash-out and gift pages and the daily pots.
#include "ui/home/HomeComponents.h"

#include "platform/storage/ComponentRegistry.h"
#include "ui/home/CatOut.h"
#include "ui/home/MainUI.h"
#include "ui/home/PActivity.h"
#include "ui/home/RedeemGifts.h"

namespace hexpop {

namespace {

// The strings are the names that template data uses, and the member pointers say where each value
// goes. The compiler checks the pointers but not the strings, so odd spellings such as
// "proSptires" and "currentcyImg" have to stay in step with the templates. proIcon and proSptires
// are indexed by prop number (0 bomb, 1 rainbow, 2 lightning, 3 laser), so the order of their
// entries matters. State worked out while running, such as dayProIndex and yanchi, is not listed.
void registerMainUI(engine::ComponentRegistry& r) {
    registerScreenFields<MainUI>(r.add<MainUI>("MainUI"))
        .field("funObjs", &MainUI::funObjs)
        .field("home", &MainUI::home)
        .field("shopping", &MainUI::shopping)
        .field("setting", &MainUI::setting)
        .field("curLevel", &MainUI::curLevel)
        .field("dollarBg", &MainUI::dollarBg)
        .field("goldBg", &MainUI::goldBg)
        .field("idleHomeImage", &MainUI::idleHomeImage)
        .field("clickHomeImage", &MainUI::clickHomeImage)
        .field("idleShoppingImage", &MainUI::idleShoppingImage)
        .field("clickShoppingImage", &MainUI::clickShoppingImage)
        .field("idleSettingImage", &MainUI::idleSettingImage)
        .field("clickSettingImage", &MainUI::clickSettingImage)
        .field("btnHome", &MainUI::btnHome)
        .field("btnShopping", &MainUI::btnShopping)
        .field("btnSetting", &MainUI::btnSetting)
        .field("dollarText", &MainUI::dollarText)
        .field("goldText", &MainUI::goldText)
        .field("tuguan", &MainUI::tuguan)
        .field("freeIcon", &MainUI::freeIcon)
        .field("adFreeIcon", &MainUI::adFreeIcon)
        .field("freeBtn", &MainUI::freeBtn)
        .field("audios", &MainUI::audios)
        .field("Vibration", &MainUI::Vibration)
        .field("mute", &MainUI::mute)
        .field("audios1", &MainUI::audios1)
        .field("audios2", &MainUI::audios2)
        .field("Vibration1", &MainUI::Vibration1)
        .field("Vibration2", &MainUI::Vibration2)
        .field("mute1", &MainUI::mute1)
        .field("mute2", &MainUI::mute2)
        .field("pro01", &MainUI::pro01)
        .field("pro02", &MainUI::pro02)
        .field("proIcon", &MainUI::proIcon)
        .field("lvIcon", &MainUI::lvIcon)
        .field("huiIcon", &MainUI::huiIcon)
        .field("proSptires", &MainUI::proSptires)
        .field("flyImage1", &MainUI::flyImage1)
        .field("flyImage2", &MainUI::flyImage2)
        .field("allProBtn", &MainUI::allProBtn)
        .field("liuguang", &MainUI::liuguang)
        .field("Btn_rules", &MainUI::Btn_rules)
        .field("rules", &MainUI::rules)
        .field("rule1Img", &MainUI::rule1Img)
        .field("rule2Img", &MainUI::rule2Img)
        .field("shiwuduihuan", &MainUI::shiwuduihuan)
        .field("currentcyImg", &MainUI::currentcyImg)
        .field("shareFlyDollar", &MainUI::shareFlyDollar)
        .field("liheStartPoint", &MainUI::liheStartPoint)
        .field("btn_Share", &MainUI::btn_Share)
        .field("cost1", &MainUI::cost1)
        .field("cost2", &MainUI::cost2)
        .field("cost3", &MainUI::cost3)
        .field("cost4", &MainUI::cost4)
        .field("languageName", &MainUI::languageName);
}

// shaiziIcon and shaiziJianying are parallel lists, as are baoshiIcon and baoshiJianying: entry n
// of each belongs to album slot n, and a slot without an entry in both is left alone by showAlbum.
// The max values are the divisors of the bars and must not be zero; the goal labels come from
// constants in CatOut.cpp, so a changed maxDollar moves the bar but not its label. now_shaizi and
// now_baoshi are left out because showInfo computes them.
void registerCatOut(engine::ComponentRegistry& r) {
    registerScreenFields<CatOut>(r.add<CatOut>("CatOut"))
        .field("tips", &CatOut::tips)
        .field("maxGold", &CatOut::maxGold)
        .field("maxDollar", &CatOut::maxDollar)
        .field("maxAmazon", &CatOut::maxAmazon)
        .field("maxShaizi", &CatOut::maxShaizi)
        .field("maxBaoshi", &CatOut::maxBaoshi)
        .field("jinbi", &CatOut::jinbi)
        .field("dollar", &CatOut::dollar)
        .field("amazon", &CatOut::amazon)
        .field("shaizi", &CatOut::shaizi)
        .field("baoshi", &CatOut::baoshi)
        .field("shaiziParent", &CatOut::shaiziParent)
        .field("shaiziContent", &CatOut::shaiziContent)
        .field("shaiziJdt", &CatOut::shaiziJdt)
        .field("shaiziText", &CatOut::shaiziText)
        .field("baoshiParent", &CatOut::baoshiParent)
        .field("baoshiContent", &CatOut::baoshiContent)
        .field("baoshiJdt", &CatOut::baoshiJdt)
        .field("baoshiText", &CatOut::baoshiText)
        .field("shaiziIcon", &CatOut::shaiziIcon)
        .field("shaiziJianying", &CatOut::shaiziJianying)
        .field("baoshiIcon", &CatOut::baoshiIcon)
        .field("baoshiJianying", &CatOut::baoshiJianying)
        .field("tanchuang", &CatOut::tanchuang)
        .field("jilu", &CatOut::jilu)
        .field("text1", &CatOut::text1)
        .field("text2", &CatOut::text2)
        .field("text3", &CatOut::text3)
        .field("text4", &CatOut::text4)
        .field("text5", &CatOut::text5)
        .field("IconSmall", &CatOut::IconSmall)
        .field("supportEmail", &CatOut::supportEmail)
        .field("jianyingColor", &CatOut::jianyingColor);
}

// Each field call takes its type from the member pointer, so a member that changes type needs no
// edit here, while one that is renamed needs a new pointer and can keep its old string. A member
// added to RedeemGifts is not filled from a template until it gets a line in this chain.
void registerRedeemGifts(engine::ComponentRegistry& r) {
    registerScreenFields<RedeemGifts>(r.add<RedeemGifts>("RedeemGifts"))
        .field("tips", &RedeemGifts::tips)
        .field("icon", &RedeemGifts::icon)
        .field("title", &RedeemGifts::title)
        .field("number", &RedeemGifts::number)
        .field("my_sprite", &RedeemGifts::my_sprite)
        .field("jdt", &RedeemGifts::jdt)
        .field("currentNumber", &RedeemGifts::currentNumber)
        .field("tipsMask", &RedeemGifts::tipsMask)
        .field("roundObj", &RedeemGifts::roundObj)
        .field("textChange", &RedeemGifts::textChange);
}

// Follows the same pattern as the other screens: the component is added under its class name,
// registerScreenFields wraps that entry, and the screen's own fields are chained after it. The
// name given to r.add is what a template has to use to ask for this component, so it is as fixed
// as the field names.
void registerPActivity(engine::ComponentRegistry& r) {
    registerScreenFields<PActivity>(r.add<PActivity>("PActivity"))
        .field("myBoxList", &PActivity::myBoxList)
        .field("my_jiangpin", &PActivity::my_jiangpin)
        .field("m_sprite", &PActivity::m_sprite)
        .field("proInfo", &PActivity::proInfo)
        .field("posui", &PActivity::posui)
        .field("boxParent", &PActivity::boxParent)
        .field("m_boxParent", &PActivity::m_boxParent)
        .field("targetParent", &PActivity::targetParent)
        .field("countTimeText", &PActivity::countTimeText)
        .field("day", &PActivity::day)
        .field("tips", &PActivity::tips)
        .field("instruction", &PActivity::instruction);
}

}  // namespace

// The registry is a single shared instance, and these component names are registered only once
// this has run, so call it before loading any template that uses them. The four registrations do
// not use each other's results, so their order does not matter here. A new screen of this group
// needs its own function and a call in this list.
void registerHomeComponents() {
    auto& r = engine::ComponentRegistry::instance();
    registerMainUI(r);
    registerCatOut(r);
    registerRedeemGifts(r);
    registerPActivity(r);
}

}  // namespace hexpop
