// The daily pots by the game's wall clock: the countdown from the first pot,
// the video's cut, its end, a restart in the middle, midnight, and a clock
// set back by the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/GameClock.h"
#include "game/GameManager.h"
#include "platform/core/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"
#include "ui/home/HomeScene.h"
#include "ui/home/PActivity.h"

namespace hexpop::testing {
namespace {

using engine::Object;

// Drives the pots screen through HomeScene under a clock that the tests set and advance. The state
// lives in three places that must agree: the screen's labels and pots, the GameManager's
// countdown, and the store with the day, the prizes and the end time. The first pot opened fixes
// the end as seconds of the day, the video moves it nearer, and passing it closes the pots. After
// moving the clock, tests mostly run 1.1 seconds so that a whole second passes before they look.
// The cast is unchecked and relies on Activity being built as a PActivity.
PActivity& openPots(HomeScene& scene) { return static_cast<PActivity&>(scene.open(EUITYPE::Activity)); }

void openPot(HomeScene& scene, PActivity& pots, int i) { scene.press(pots, "sheet/pots/" + std::to_string(i) + "/closed"); }

// The first pot that is neither the prize pot nor a prop pot.
int emptyPot(const PActivity& pots) {
    // myBoxList holds the pots with content: entry 0 is the prize pot, entries 1 and 2 are prop
    // pots.
    for (int i = 0; i < PActivity::kPots; ++i)
        if (std::find(pots.myBoxList.begin(), pots.myBoxList.end(), i) == pots.myBoxList.end()) return i;
    return -1;
}

const std::string& countdown(const PActivity& pots) { return pots.countTimeText->text(); }

// Child 0 is the pot's closed look, so a pot counts as closed while that child is active.
bool closed(const PActivity& pots, int i) { return pots.boxParent->child(i).child(0).activeSelf(); }

// The day's prize ids as stored, in row order. Comparing two results shows whether a new draw was
// made between them.
std::vector<int> prizes() {
    std::vector<int> ids;
    for (int i = 0; i < PActivity::kPrizes; ++i) ids.push_back(homePrefs().getInt("my_jiangpin" + std::to_string(i)));
    return ids;
}

TEST(DailyPots, TheFirstPotAtTenStartsASixHourCountdownAndTheVideoCutsThreeHours) {
    HomeScene scene;
    PActivity& pots = openPots(scene);
    GameClock::setLocal(2024, 1, 31, 10, 0, 0);  // the loading bar took two seconds of it
    GameManager& gm = scene.game().gm();
    EXPECT_FALSE(pots.countTimeText->object().activeSelf());
    const int first = emptyPot(pots);
    openPot(scene, pots, first);
    // 10:00 is 36000 seconds into the day, and six hours add 21600: the countdown ends at 57600,
    // or 16:00.
    EXPECT_EQ(gm.clickBoxTime, 57600);
    EXPECT_TRUE(gm.startCountDown);
    EXPECT_TRUE(pots.countTimeText->object().activeSelf());
    EXPECT_EQ(countdown(pots), "06:00:00");
    EXPECT_FALSE(closed(pots, first));
    scene.game().run(1.1);
    EXPECT_EQ(countdown(pots), "05:59:59") << "the clock moves with the frames";

    // A second pot does not start it again.
    GameClock::advance(600);
    // Searches on from the first pot and skips those in myBoxList, so the second pot is an empty
    // one too.
    int second = first + 1;
    while (std::find(pots.myBoxList.begin(), pots.myBoxList.end(), second) != pots.myBoxList.end()) ++second;
    openPot(scene, pots, second);
    EXPECT_EQ(gm.clickBoxTime, 57600);

    scene.press(pots, "sheet/ad");
    // Three hours are 10800 seconds: 57600 less 10800 is 46800, or 13:00.
    EXPECT_EQ(gm.clickBoxTime, 46800);
    EXPECT_EQ(homePrefs().getInt("clickBoxTime"), 46800) << "the cut lasts past a restart";
    scene.game().run(1.1);
    // The clock was advanced ten minutes and two runs of 1.1 seconds were played, which gives
    // 10:10:02.
    EXPECT_EQ(countdown(pots), "02:49:58") << "13:00 less 10:10:02";
}

TEST(DailyPots, AtTheEndOfTheCountdownThePotsCloseAndKeepTodaysPrizes) {
    HomeScene scene({2024, 1, 31, 10, 0, 0});
    PActivity& pots = openPots(scene);
    GameManager& gm = scene.game().gm();
    const std::vector<int> today = prizes();
    const std::vector<int> potsOfTheCycle = pots.myBoxList;
    // A prop pot starts the countdown and the prize pot then stores the id of the prize found, so
    // the reset has both kinds to close.
    openPot(scene, pots, pots.myBoxList[1]);
    openPot(scene, pots, pots.myBoxList[0]);
    const int prizeFound = homePrefs().getInt("my_Obtatin");
    EXPECT_NE(prizeFound, 0);

    // The end lies six hours after the first pot was opened, so a further six hours reach it
    // whatever was played in between.
    GameClock::advance(6 * 3600);
    scene.game().run(1.1);
    EXPECT_FALSE(gm.startCountDown);
    for (int i = 0; i < PActivity::kPots; ++i) EXPECT_TRUE(closed(pots, i)) << "pot " << i;
    EXPECT_EQ(gm.clickBoxNumber, 0);
    EXPECT_FALSE(pots.countTimeText->object().activeSelf());
    EXPECT_EQ(prizes(), today) << "the prizes are drawn once a day";
    EXPECT_EQ(pots.myBoxList, potsOfTheCycle) << "and keep their pots";
    // The prize found stays lit.
    const auto row = pots.targetParent;
    // The row's children follow the order of the stored ids, so the position of the id found is
    // also the index of its image.
    const auto at = std::find(today.begin(), today.end(), prizeFound) - today.begin();
    EXPECT_EQ(row->child(static_cast<int>(at)).getComponent<engine::Image>()->color().a, PActivity::kFoundAlpha);
}

TEST(DailyPots, ACountdownEndedWhileClosedResetsThePotsOnOpening) {
    HomeScene scene({2024, 1, 31, 10, 0, 0});
    {
        // The block limits the reference's life: the back button destroys this screen, and the
        // next opening builds another.
        PActivity& pots = openPots(scene);
        openPot(scene, pots, emptyPot(pots));
        scene.press(pots, "sheet/back");
        scene.game().frame();
    }
    GameClock::advance(6 * 3600 + 5);
    scene.game().run(1.1);
    EXPECT_TRUE(scene.game().gm().isRefresh) << "kept by the game state while the pots are closed";
    PActivity& again = openPots(scene);
    for (int i = 0; i < PActivity::kPots; ++i) EXPECT_TRUE(closed(again, i));
    // Opening the screen carried out the pending reset and used up the flag.
    EXPECT_FALSE(scene.game().gm().isRefresh);
}

TEST(DailyPots, ARestartInTheMiddleOfTheCountdownGoesOnFromTheStore) {
    std::string store;
    {
        HomeScene first({2024, 1, 31, 10, 0, 0});
        PActivity& pots = openPots(first);
        const int pot = emptyPot(pots);
        openPot(first, pots, pot);
        first.press(pots, "sheet/back");  // leaving stores which pots are open
        first.game().frame();
        // Taken while the first scene still exists and given to the second as its starting store;
        // that hand-over is the restart.
        store = HomeScene::storeJson();
    }
    HomeScene second({2024, 1, 31, 11, 0, 0}, {}, {}, {}, store);
    GameManager& gm = second.game().gm();
    EXPECT_TRUE(gm.startCountDown) << "the countdown starts with the game";
    PActivity& pots = openPots(second);
    EXPECT_TRUE(pots.countTimeText->object().activeSelf());
    second.game().run(1.1);
    // Six hours less the hour between the two starts and the one second just played.
    EXPECT_EQ(countdown(pots), "04:59:59");
    int open = 0;
    for (int i = 0; i < PActivity::kPots; ++i) open += closed(pots, i) ? 0 : 1;
    EXPECT_EQ(open, 1);
}

TEST(DailyPots, MidnightDrawsNewPrizesAndResetsThePotsEvenWhileThePotsAreShown) {
    HomeScene scene({2024, 1, 31, 23, 59, 50});
    PActivity& pots = openPots(scene);
    const std::vector<int> yesterday = prizes();
    openPot(scene, pots, emptyPot(pots));
    EXPECT_EQ(homePrefs().getInt("theDay"), 20240131);
    // Twelve seconds from 23:59:50 end at 00:00:02 on the next day, which is also the next month:
    // theDay goes from 20240131 to 20240201.
    scene.game().run(12);
    EXPECT_EQ(homePrefs().getInt("theDay"), 20240201);
    EXPECT_NE(prizes(), yesterday);
    for (int i = 0; i < PActivity::kPots; ++i) EXPECT_TRUE(closed(pots, i));
    for (int i = 0; i < PActivity::kPrizes; ++i)
        EXPECT_FALSE(homePrefs().hasKey("my_number" + std::to_string(i))) << "no prize found yet today";
}

TEST(DailyPots, AClockSetBackNeverCountsBelowZeroNorDrawsTheDaysPrizesTwice) {
    HomeScene scene({2024, 1, 31, 10, 0, 0});
    PActivity& pots = openPots(scene);
    const std::vector<int> today = prizes();
    openPot(scene, pots, emptyPot(pots));

    GameClock::advance(-2 * 3600);  // back to 08:00: eight hours to the end
    scene.game().run(1.1);
    EXPECT_EQ(countdown(pots), "06:00:00") << "never more than a whole cycle";
    GameClock::advance(-GameClock::kSecondsPerDay);  // yesterday
    scene.game().run(1.1);
    EXPECT_EQ(prizes(), today);
    // The clock now reads the 30th, but the stored day stays at the 31st. Taking the earlier day
    // as a new one would draw the prizes again.
    EXPECT_EQ(homePrefs().getInt("theDay"), 20240131);
    scene.press(pots, "sheet/back");
    scene.game().frame();
    PActivity& again = openPots(scene);
    EXPECT_EQ(prizes(), today) << "opening again on the earlier day draws nothing";

    // Forward past the end: the label stops at zero until the pots reset.
    GameClock::advance(GameClock::kSecondsPerDay + 9 * 3600);
    // A day and nine hours after 08:00 on the 30th is 17:00 on the 31st, one hour past the 16:00
    // end. That is the -3600 given here, which the text holds at zero.
    EXPECT_EQ(GameManager::countdownText(-3600), "00:00:00");
    scene.game().run(1.1);
    for (int i = 0; i < PActivity::kPots; ++i) EXPECT_TRUE(closed(again, i));
}

TEST(DailyPots, ThePrizeAtNoObtainIsNeverFound) {
    HomeScene scene;
    PActivity& pots = openPots(scene);
    // noObtain is a position in the prize row, not an id, so the id is read from the key at that
    // position.
    const int never = homePrefs().getInt("my_jiangpin" + std::to_string(homePrefs().getInt("noObtain")));
    std::set<int> found;
    // Calls the draw directly, without opening a pot, and often enough for all the other prizes to
    // turn up.
    for (int k = 0; k < 200; ++k) {
        pots.randowmTarget();
        found.insert(pots.my_Obtatin);
    }
    EXPECT_EQ(found.count(never), 0u);
    EXPECT_EQ(found.size(), 4u) << "every other prize can be found";
    EXPECT_EQ(pots.targetParent->child(homePrefs().getInt("noObtain")).getComponent<engine::Image>()->color().a,
              PActivity::kHiddenAlpha);
}

TEST(DailyPots, PropPotsPayAPropAndThePlacementsAreAnnounced) {
    HomeScene scene;
    PActivity& pots = openPots(scene);
    EXPECT_NE(std::find(QSDKManager::adCalls().begin(), QSDKManager::adCalls().end(), "OnUIShow:flushTime"),
              QSDKManager::adCalls().end());
    GameManager& gm = scene.game().gm();
    // The four stocks are added up because the test does not know which prop each pot pays; two
    // pots must raise the sum by two.
    const int before = gm.boomNumber + gm.caiqiuNumber + gm.lightningNmber + gm.laserNumber;
    openPot(scene, pots, pots.myBoxList[1]);
    openPot(scene, pots, pots.myBoxList[2]);
    EXPECT_EQ(gm.boomNumber + gm.caiqiuNumber + gm.lightningNmber + gm.laserNumber, before + 2);
    // pro1 is an index into proInfo, the sprites of the props, and the first prop pot shows that
    // sprite on its child 2.
    EXPECT_EQ(pots.boxParent->child(pots.myBoxList[1]).child(2).getComponent<engine::Image>()->sprite(),
              pots.proInfo[static_cast<size_t>(homePrefs().getInt("pro1"))]);
}

}  // namespace
}  // namespace hexpop::testing
