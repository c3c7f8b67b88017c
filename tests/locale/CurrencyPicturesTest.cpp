// Pictures that follow the install's country (board dollar balls, the home
// screen's note, the cycling icon), the one chosen by the display language,
// and the developer's currency switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameManager.h"
#include "locale/Currency.h"
#include "locale/CurrencyImages.h"
#include "locale/Lange.h"
#include "locale/Localization.h"
#include "locale/Money.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/Resources.h"
#include "platform/storage/Template.h"
#include "platform/ui/Image.h"
#include "ui/home/HomeScene.h"
#include "ui/home/MainUI.h"

namespace hexpop::testing {
namespace {

using engine::Object;

TEST(CurrencyPictures, DollarBallsAndTheHomeNoteShowTheCountrysMoney) {
    struct Case { const char* country; const char* code; };
    // "id" in lower case checks that a stored code matches in any case, and "DE", which has no
    // money of its own here, falls back to the dollar pictures.
    for (const Case c : {Case{"TH", "thb"}, Case{"id", "idr"}, Case{"VN", "vnd"}, Case{"BR", "brl"}, Case{"MY", "myr"},
                         Case{"DE", "usd"}}) {
        // A new scene for each country, with its code already stored under "cirCt", so that the
        // home screen and the ball below both choose their pictures for it.
        HomeScene scene({}, {}, {{"lucky_gold_switch", 1}}, {{"cirCt", c.country}});
        auto& home = static_cast<MainUI&>(scene.home());
        EXPECT_EQ(home.currentcyImg->sprite(), std::string("note_") + c.code) << c.country;
        Object& ball = engine::instantiate(engine::Resources::loadTemplate("balls/red_dollar"), nullptr);
        EXPECT_EQ(ball.findChild("mark")->getComponent<engine::SpriteRenderer>()->sprite(),
                  std::string("mark_dollar_") + c.code)
            << c.country;
    }
}

// The cash icons beside amounts, on buttons and in flights are the country's
// notes, not green dollar bills beside baht or dong. Each object is shown
// first, as the screens show their flights and badges in play.
void collectDollarBills(Object& object, const std::string& path, std::vector<std::string>& found) {
    // A parent is shown before its children are visited, so a child's picture is read with the
    // objects above it, up to the template's root, already active.
    object.setActive(true);
    // The name is compared whole: pictures whose names merely contain "icon_dollar" do not count.
    if (auto* image = object.getComponent<engine::Image>(); image && image->sprite() == "icon_dollar")
        found.push_back(path);
    // The path grows by the child's name at each level, so a failure tells which object inside
    // which template still has the bill.
    for (int i = 0; i < object.childCount(); ++i)
        collectDollarBills(object.child(i), path + "/" + object.child(i).name, found);
}

TEST(CurrencyPictures, EveryCashIconOfTheScreensShowsTheCountrysMoney) {
    HomeScene scene({}, {}, {{"lucky_gold_switch", 1}}, {{"cirCt", "TH"}});
    // Called for its effect, not its result: the home screen is up before the templates are
    // instantiated.
    scene.home();
    for (const char* name : {"UIPrefabs/MainUI", "UIPrefabs/UITopMenu", "UIPrefabs/MyMenu", "UIPrefabs/UIWin",
                             "UIPrefabs/DollarDouble", "UIPrefabs/OpenBox", "UIPrefabs/FlyIcons/flyDollar"}) {
        Object& screen = engine::instantiate(engine::Resources::loadTemplate(name), nullptr);
        std::vector<std::string> dollarBills;
        collectDollarBills(screen, name, dollarBills);
        // Comparing with an empty list, instead of asking for emptiness, makes a failure print the
        // paths found.
        EXPECT_EQ(dollarBills, std::vector<std::string>{}) << "green dollar bills in Thailand";
    }
}

// An icon made inactive, given its pictures, then shown.
CurrencyIcon& cyclingIcon(engine::Scene& scene, int pictures) {
    Object& icon = scene.createObject("icon");
    // Kept inactive until Icon_America is filled, so the icon does not start on an empty list.
    // Activating it has to stay the last step.
    icon.setActive(false);
    icon.addComponent<engine::Image>();
    auto& cycle = icon.addComponent<CurrencyIcon>();
    // Names the pictures by index, "s0", "s1" and so on, so that the sprite tells which entry is
    // shown.
    for (int i = 0; i < pictures; ++i) cycle.Icon_America.push_back(std::string(1, 's').append(std::to_string(i)));
    icon.setActive(true);
    return cycle;
}

TEST(CurrencyPictures, TheIconStepsThroughNinePicturesFiveSecondsEach) {
    HomeScene scene;
    scene.home();
    const auto& image = *cyclingIcon(scene.game().scene(), 10).object().getComponent<engine::Image>();
    std::string shown = image.sprite();
    // Ten steps give eleven entries with the first picture. The ninth step passes over s9 and
    // lands on s0, and the tenth shows s1, which proves that the cycle goes on after the wrap.
    for (int step = 1; step <= 10; ++step) {
        scene.game().run(CurrencyIcon::kSecondsPerPicture);
        shown += " " + image.sprite();
    }
    EXPECT_EQ(shown, "s0 s1 s2 s3 s4 s5 s6 s7 s8 s0 s1") << "the tenth picture is replaced in the frame it is set";

    const auto& short3 = *cyclingIcon(scene.game().scene(), 3).object().getComponent<engine::Image>();
    shown = short3.sprite();
    // Three pictures and four steps: the third step wraps to s0 and the fourth goes on to s1. No
    // entry is passed over here, unlike in the list of ten.
    for (int step = 1; step <= 4; ++step) {
        scene.game().run(CurrencyIcon::kSecondsPerPicture);
        shown += " " + short3.sprite();
    }
    EXPECT_EQ(shown, "s0 s1 s2 s0 s1") << "a short list goes round";
}

TEST(CurrencyPictures, TheLanguagePictureFollowsTheDisplayLanguage) {
    struct Case { int language; const char* picture; };
    // LanguageId::Unknown selects the Malaysian picture, and 7, a language without a picture list,
    // falls back to the American one.
    for (const Case c : {Case{LanguageId::Thai, "th"}, Case{LanguageId::Unknown, "my"}, Case{LanguageId::Portuguese, "br"},
                         Case{LanguageId::English, "us"}, Case{7, "us"}}) {
        HomeScene scene({}, {{"Language", c.language}});
        scene.home();
        Object& o = scene.game().scene().createObject("picture");
        // Inactive while the lists are filled, for the same reason as in cyclingIcon: the picture
        // is chosen once the object is shown.
        o.setActive(false);
        o.addComponent<engine::Image>();
        auto& picture = o.addComponent<CurrencyLanguageImg>();
        // Each list holds one name of its own, so the sprite proves which list was read, including
        // the two that no case expects.
        picture.Icon_Thailand = {"th"};
        picture.Icon_Malaysia = {"my"};
        picture.Icon_Brazil = {"br"};
        picture.Icon_America = {"us"};
        picture.Icon_Indonesia = {"id"};
        picture.Icon_Vietnam = {"vi"};
        o.setActive(true);
        EXPECT_EQ(o.getComponent<engine::Image>()->sprite(), c.picture) << c.language;
    }
}

// Lange replaces the currency used by dollarText while the scene runs. What was settled earlier
// has to stay: the decimals, the stored country and the pictures already on the screen.
TEST(CurrencySwitch, ChangesTheAmountsOnlyForTheRun) {
    HomeScene scene({}, {}, {{"lucky_gold_switch", 1}}, {{"cirCt", "US"}});
    auto& home = static_cast<MainUI&>(scene.home());
    Lange lange;
    lange.Th();
    EXPECT_EQ(dollarText(1), "฿30");
    // 3 is the dollar row's number of decimals; Thailand's row has 2, so a full change of row
    // would show here.
    EXPECT_EQ(scene.game().gm().currency->scount, 3) << "the decimals told to the SDK stay";
    EXPECT_EQ(homePrefs().getString("cirCt"), "US");
    EXPECT_EQ(home.currentcyImg->sprite(), "note_usd") << "pictures already chosen stay";
    lange.ID();
    // 0.25 dollars at 14000 is 3500, written without decimals.
    EXPECT_EQ(dollarText(0.25), "Rp3500");
    lange.Us();
    EXPECT_EQ(dollarText(1.5), "$1.5");
}

}  // namespace
}  // namespace hexpop::testing
