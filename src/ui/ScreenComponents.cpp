// Template fields of the screen manager and the screens.
#include "app/GameComponents.h"
#include "platform/storage/ComponentRegistry.h"
#include "platform/tween/AnimationCurveField.h"
#include "hud/UITopMenu.h"
#include "ui/DollarDouble.h"
#include "ui/GameFailure.h"
#include "ui/GetTips.h"
#include "ui/InadequateSteps.h"
#include "ui/Loding.h"
#include "ui/Mask.h"
#include "ui/OpenBox.h"
#include "ui/PlainScreen.h"
#include "ui/Rules.h"
#include "ui/SUIManager.h"
#include "ui/StepsNumber.h"
#include "ui/Suspended.h"
#include "ui/Debris.h"
#include "ui/TemplateOnlyScreens.h"
#include "ui/Test.h"
#include "ui/UIFiveStar.h"
#include "ui/UIScore.h"
#include "ui/UISetting.h"
#include "ui/UIThank.h"
#include "ui/UIWin.h"

namespace hexpop {

// Ties each component type to the name it is registered under, and template keys to the members
// they fill. The quoted strings are data keys, so a member can be renamed freely in code, but
// changing a string cuts the link to templates that use it. registerScreenFields hands back the
// registration it was given work on, which is why a screen's own fields can be chained straight
// onto it.
void registerScreenComponents() {
    auto& r = engine::ComponentRegistry::instance();
    // The manager and its root are added without registerScreenFields, since they are plain
    // components and not screens. None of their members gets a key here.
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
    // The keys "start" and "end" lack the underscore that the members start_ and end_ carry; the
    // key follows the template, not the member's spelling.
    registerScreenFields<Loding>(r.add<Loding>("Loding"))
        .field("start", &Loding::start_)
        .field("end", &Loding::end_)
        .field("firstGame", &Loding::firstGame)
        .field("chuangkou", &Loding::chuangkou)
        .field("gou", &Loding::gou);
    registerScreenFields<UIWin>(r.add<UIWin>("UIWin")).field("width", &UIWin::width);
    registerScreenFields<StepsNumber>(r.add<StepsNumber>("StepsNumber")).field("nextTime", &StepsNumber::nextTime);
    registerScreenFields<InadequateSteps>(r.add<InadequateSteps>("InadequateSteps"))
        .field("noAdIcon", &InadequateSteps::noAdIcon)
        .field("adIcon", &InadequateSteps::adIcon);
    // A screen with no field() call after it adds no keys of its own here; the same holds for the
    // other bare lines further down.
    registerScreenFields<GameFailure>(r.add<GameFailure>("GameFailure"));
    {
        // The registration is kept in a local because the loop below has to add more fields after
        // this chain has ended.
        auto reg = registerScreenFields<DollarDouble>(r.add<DollarDouble>("DollarDouble"));
        reg.field("point", &DollarDouble::point)
            .field("round", &DollarDouble::round)
            .field("roundTime", &DollarDouble::roundTime)
            .field("animationCurve", &DollarDouble::animationCurve)
            .field("adIcon", &DollarDouble::adIcon);
        // dollar0 to dollar8 are nine separate members, so pointers to members put them in an
        // order a loop can walk. The position in this array becomes the number in the key:
        // tables[3] must be dollar3, because it is registered as "dollar3". Swapping two entries
        // would still compile and would load each list into the other's member.
        std::vector<int> DollarDouble::*const tables[9] = {&DollarDouble::dollar0, &DollarDouble::dollar1, &DollarDouble::dollar2,
                                                          &DollarDouble::dollar3, &DollarDouble::dollar4, &DollarDouble::dollar5,
                                                          &DollarDouble::dollar6, &DollarDouble::dollar7, &DollarDouble::dollar8};
        for (int b = 0; b < 9; ++b) reg.field("dollar" + std::to_string(b), tables[b]);
    }
    {
        auto reg = registerScreenFields<OpenBox>(r.add<OpenBox>("OpenBox"));
        reg.field("noAdIcon", &OpenBox::noAdIcon).field("adIcon", &OpenBox::adIcon).field("my_Icon", &OpenBox::my_Icon);
        // The numbered tables of the template ("weightBox0" ... "weightBox8" and the like).
        auto table = [&reg](const std::string& name, auto member, int index) {
            // Here the member is itself an array of lists, so a custom reader picks one element of
            // it. The reader captures member and index by value, because it is kept and run for a
            // box later, when this loop is long over; reg is captured by reference only in the
            // outer lambda, which is used just inside this block. The index is not checked, so the
            // loop bounds below must not exceed the array sizes in OpenBox.
            reg.custom(name + std::to_string(index), [member, index](OpenBox& box, const nlohmann::json& v, engine::FieldContext&) {
                auto& slot = (box.*member)[index];
                // This test comes before clear(), so a value of the wrong kind leaves the list as
                // it was, while an empty array does empty it.
                if (!v.is_array()) return;
                slot.clear();
                // Entries that are not numbers are dropped and later ones move up: [5, "x", 7]
                // gives a list of 5 and 7. Numbers are converted to the list's own element type,
                // so one reader serves tables whose element types differ.
                for (const auto& e : v)
                    if (e.is_number()) slot.push_back(e.template get<typename std::decay_t<decltype(slot)>::value_type>());
            });
        };
        // Nine turns register three tables each, 27 keys from "weightBox0" to "weightDollar8".
        for (int b = 0; b < 9; ++b) {
            table("weightBox", &OpenBox::weightBox, b);
            table("dollarNumber", &OpenBox::dollarNumber, b);
            table("weightDollar", &OpenBox::weightDollar, b);
        }
        // The gold tables stop at 6, so a key such as "goldNumber7" has no reader.
        for (int b = 0; b < 7; ++b) {
            table("goldNumber", &OpenBox::goldNumber, b);
            table("weightGold", &OpenBox::weightGold, b);
        }
        // The amazon tables run from 0 to 3 only.
        for (int b = 0; b < 4; ++b) {
            table("amazon", &OpenBox::amazon, b);
            table("weightAmazon", &OpenBox::weightAmazon, b);
        }
    }
    registerScreenFields<UISetting>(r.add<UISetting>("UISetting"))
        .field("audios1", &UISetting::audios1)
        .field("audios2", &UISetting::audios2)
        .field("mute1", &UISetting::mute1)
        .field("mute2", &UISetting::mute2)
        .field("Vibration1", &UISetting::Vibration1)
        .field("Vibration2", &UISetting::Vibration2)
        .field("supportEmail", &UISetting::supportEmail);
    registerScreenFields<Suspended>(r.add<Suspended>("Suspended"));
    registerScreenFields<GetTips>(r.add<GetTips>("GetTips"));
    registerScreenFields<UIFiveStar>(r.add<UIFiveStar>("UIFiveStar")).field("sp_chose", &UIFiveStar::sp_chose);
    registerScreenFields<Mask>(r.add<Mask>("Mask")).field("number", &Mask::number);
    registerScreenFields<UIThank>(r.add<UIThank>("UIThank"));
    registerScreenFields<Background>(r.add<Background>("Background"));
    registerScreenFields<Debris>(r.add<Debris>("Debris"));
    registerScreenFields<Rules>(r.add<Rules>("Rules")).field("rule1", &Rules::rule1).field("rule2", &Rules::rule2);
    registerScreenFields<Test>(r.add<Test>("Test"));
    // PauseKey is registered by name alone, without the fields that screens get.
    r.add<PauseKey>("PauseKey");
}

}  // namespace hexpop
