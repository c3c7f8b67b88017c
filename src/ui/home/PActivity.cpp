/*
 * Runs the screen of pots: on a given day one pot holds a prize, two hold props and the others are
 * empty, and opening the first pot of a cycle starts a countdown. Entering the screen restores the
 * stored pots, then loads or draws the day's prizes and wires each pot's button to what that pot
 * holds. A click first does the bookkeeping in clickBox() and then shows the content. The pot
 * flags, click count and countdown are shared with GameManager and partly mirrored in PlayerPrefs.
 * Its isRefresh flag asks for a reset, which update() or InitInfo() carries out through refresh().
 */
#include "ui/home/PActivity.h"

#include <algorithm>

#include "audio/PAudiosManager.h"
#include "game/DailyDraws.h"
#include "game/GameClock.h"
#include "game/GameManager.h"
#include "platform/core/ChildPath.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/SUIManager.h"
#include "ui/ScreenButtons.h"
#include "ui/home/FadingTip.h"

namespace hexpop {

using engine::Object;

namespace {

engine::PlayerPrefs& potPrefs() { return engine::PlayerPrefs::instance(); }
std::string indexed(const char* prefix, int i) { return prefix + std::to_string(i); }
void potSound() { PAudiosManager::play(&PAudiosManager::bubble_pot); }

// The rewarded video's cut: three hours off a running countdown. It works on
// the game state alone, so a reward that arrives after the screen closed
// still counts; it is stored, so it lasts past a restart.
void cutCountdown() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    // clickBoxTime is an end time in seconds of the day, not a remaining time. At 36000 with an
    // end of 40000, a cut of 10800 moves the end to 29200, which is already past, so a second
    // reward then changes nothing.
    if (GameClock::secondsOfDay() < gm->clickBoxTime && gm->clickBoxNumber > 0) {
        gm->clickBoxTime -= PActivity::kAdvertCutSeconds;
        potPrefs().setInt("clickBoxTime", gm->clickBoxTime);
    }
}

void setImage(Object* o, const std::string& sprite) {
    if (!o) return;
    if (auto* image = o->getComponent<engine::Image>()) image->setSprite(sprite);
}

}  // namespace

void PActivity::awake() {
    Object& root = object();
    onClick(root, "sheet/back", [this] { clickBack(); });
    onClick(root, "sheet/help", [this] { clickHelp(); });
    onClick(root, "sheet/ad", [this] { adClick(); });
    onClick(root, "sheet/prizes", [this] { clickDollar(); });
    onClick(root, "tips", [this] { closeDollar(); });
    onClick(root, "instruction/panel/close", [this] { closeHelp(); });
}

// InitInfo() comes first because it may reset the pots for a new day, which draws new prizes. The
// RefreshTarget() after it then finds them stored and just reloads and rewires them.
void PActivity::OnEnter() {
    InitInfo();
    RefreshTarget();
    QSDKManager::OnUIShow(RewardAdsType::flushTime);
    QSDKManager::Track513Commit("b_pot", std::to_string(GameManager::Instance ? GameManager::Instance->LeveL : 0));
    SUIBase::OnEnter();
}

void PActivity::OnExit() {
    saveBoxInfo();
    SUIBase::OnExit();
}

// refresh() clears the flag itself, so one request gives one reset.
void PActivity::update() {
    if (GameManager::Instance && GameManager::Instance->isRefresh) refresh();
}

Object* PActivity::pot(int i) const {
    Object* parent = boxParent ? boxParent.get() : m_boxParent.get();
    return parent ? engine::childAt(*parent, {i}, "pot") : nullptr;
}

// Child 0 is the closed pot and carries the button; children 1 to 3 belong to the opened look. A
// pot with fewer than four children is left as it is.
void PActivity::showClosed(int i) {
    Object* p = pot(i);
    if (!p || p->childCount() < 4) return;
    p->child(0).setActive(true);
    for (int c = 1; c <= 3; ++c) p->child(c).setActive(false);
}

// Hiding child 0 also takes the pot's button away, so an opened pot can't be clicked again until
// showClosed() brings it back. The content picture goes on child 2.
void PActivity::showOpened(int i, const std::string& content) {
    Object* p = pot(i);
    if (!p || p->childCount() < 4) return;
    p->child(3).setActive(true);
    p->child(0).setActive(false);
    p->child(2).setActive(true);
    setImage(&p->child(2), content);
}

// Does not reset the pots itself: deleting targetRefresh makes the next RefreshTarget() draw new
// prizes, and isRefresh gets refresh() called, by InitInfo() on entry or by update() while the
// screen is shown. Storing theDay first keeps the check from firing again on the same day.
void PActivity::newDay() {
    theDay = GameClock::today();
    potPrefs().setInt("theDay", theDay);
    potPrefs().deleteKey("targetRefresh");
    if (GameManager::Instance) GameManager::Instance->isRefresh = true;
}

void PActivity::InitInfo() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    auto& prefs = potPrefs();
    theDay = prefs.getInt("theDay", 0);
    // The cycle's pots, also when the pots are reset before they are shown:
    // a reset that keeps today's prizes keeps their pots too.
    for (int slot = 0; slot < 3; ++slot) myBoxList[slot] = prefs.getInt(indexed("myBoxList", slot), 0);
    gm->countTime = true;
    gm->time = countTimeText ? &countTimeText->object() : nullptr;
    const int now = GameClock::secondsOfDay();
    if (countTimeText) countTimeText->setText(GameManager::countdownText(gm->clickBoxTime - now));
    // Must stand before the isRefresh test below, so that a day change found on entry is handled
    // there at once. A stored day later than today resets nothing.
    if (theDay < GameClock::today()) newDay();
    if (day) day->setText(GameClock::timeSpan(downDay - now));
    startRoutine("day", dayLabel());
    if (countTimeText) countTimeText->object().setActive(gm->startCountDown);
    // After a reset every pot is closed, so there is no opened pot to restore.
    if (gm->isRefresh) {
        refresh();
        return;
    }
    my_Obtatin = prefs.getInt("my_Obtatin", 0);
    pro1 = prefs.getInt("pro1", 0);
    pro2 = prefs.getInt("pro2", 0);
    for (int i = 0; i < kPots; ++i) {
        if (gm->clickBoxNumber == 0) {
            showClosed(i);
        } else if (!gm->m_boxInfo[i]) {
            // Prize ids start at 1 and sprites at 0. With no prize stored, 0 - 1 wraps to the
            // largest size_t, fails the size check and shows posui.
            const size_t prize = static_cast<size_t>(my_Obtatin - 1);
            std::string content = posui;
            if (i == myBoxList[0]) content = prize < m_sprite.size() ? m_sprite[prize] : posui;
            else if (i == myBoxList[1] && static_cast<size_t>(pro1) < proInfo.size()) content = proInfo[pro1];
            else if (i == myBoxList[2] && static_cast<size_t>(pro2) < proInfo.size()) content = proInfo[pro2];
            showOpened(i, content);
        }
    }
}

engine::Routine PActivity::dayLabel() {
    for (;;) {
        co_await engine::waitRealtime(1);
        if (day) day->setText(GameClock::timeSpan(downDay - GameClock::secondsOfDay()));
        // Midnight passed while the pots are shown: the new day resets them.
        if (theDay < GameClock::today()) newDay();
    }
}

// Draws the day's prizes once and afterwards reloads them: a missing or zero targetRefresh means
// they are still to be drawn. A reset within the same day therefore keeps the prizes, their found
// marks and the pots they lie in.
void PActivity::RefreshTarget() {
    auto& prefs = potPrefs();
    auto& random = dailyDraws();
    targetRefresh = prefs.getInt("targetRefresh", 0) == 0;
    for (int index = 0; index < kPrizes; ++index) my_jiangpin[index] = prefs.getInt(indexed("my_jiangpin", index), 0);
    if (targetRefresh) {
        all_jiangpin.clear();
        for (int id = 1; id <= kPrizeIds; ++id) all_jiangpin.push_back(id);
        for (int index = 0; index < kPrizes; ++index) {
            const int at = random.range(0, static_cast<int>(all_jiangpin.size()));
            my_jiangpin[index] = all_jiangpin[static_cast<size_t>(at)];
            // Taking the drawn id out of the pool keeps the day's prizes distinct; the pool needs
            // at least kPrizes ids for this. From 1, 2, 3, 4 a draw at index 1 gives id 2 and
            // leaves 1, 3, 4.
            all_jiangpin.erase(all_jiangpin.begin() + at);
            prefs.setInt(indexed("my_jiangpin", index), my_jiangpin[index]);
            prefs.deleteKey(indexed("my_number", index));
        }
        noObtain = random.range(0, kPrizes);
        prefs.setInt("noObtain", noObtain);
        prefs.setInt("targetRefresh", 1);
        randowmBox();
    }
    showPrizes();
    // Comes after randowmBox(), because the listeners are chosen by the positions in myBoxList.
    addClickBtn();
}

void PActivity::showPrizes() {
    if (!targetParent) return;
    for (int index = 0; index < kPrizes; ++index) {
        auto* picture = engine::componentAt<engine::Image>(*targetParent, {index}, "prize picture");
        if (!picture) continue;
        // Id 1 is sprite 0. An id of 0 wraps past the size check and leaves the picture's sprite
        // unchanged.
        const size_t sprite = static_cast<size_t>(my_jiangpin[index] - 1);
        if (sprite < m_sprite.size()) picture->setSprite(m_sprite[sprite]);
        // The my_number key marks a found prize by its mere presence; its value isn't read here.
        picture->setAlpha(potPrefs().hasKey(indexed("my_number", index)) ? kFoundAlpha : kHiddenAlpha);
    }
}

void PActivity::randowmBox() {
    auto& random = dailyDraws();
    for (int slot = 0; slot < 3; ++slot) {
        int drawn;
        do {
            drawn = random.range(0, kPots);
        } while (std::find(myBoxList.begin(), myBoxList.end(), drawn) != myBoxList.end());
        myBoxList[slot] = drawn;
        potPrefs().setInt(indexed("myBoxList", slot), drawn);
    }
}

void PActivity::addClickBtn() {
    for (int i = 0; i < kPots; ++i) {
        Object* p = pot(i);
        auto* button = p && p->childCount() > 0 ? p->child(0).getComponent<engine::Button>() : nullptr;
        if (!button) continue;
        // This runs on every entry and every reset; without the removal, one click would count
        // several times.
        button->onClick.removeAllListeners();
        std::function<void()> content;
        if (i == myBoxList[0]) content = [this] { randowmTarget(); };
        else if (i == myBoxList[1]) content = [this] { randowmPro1(); };
        else if (i == myBoxList[2]) content = [this] { randowmPro2(); };
        else content = [this, i] { nullBox(i); };
        // clickBox() goes first, so the pot is counted and the countdown started before its
        // content is drawn and shown.
        button->onClick.addListener([this, i, content] {
            clickBox(i);
            content();
        });
    }
}

void PActivity::clickBox(int i) {
    GameManager* gm = GameManager::Instance;
    if (!gm || i < 0 || i >= kPots) return;
    // In m_boxInfo true means closed and false means opened.
    gm->m_boxInfo[i] = false;
    ++gm->clickBoxNumber;
    potPrefs().setInt("clickBoxNumber", gm->clickBoxNumber);
    if (countTimeText && !countTimeText->object().activeSelf()) {
        countTimeText->object().setActive(true);
        countTimeText->setText(GameManager::countdownText(GameManager::kPotCycleSeconds));
    }
    // The first pot of a cycle alone sets the end time; pots opened later don't extend it. Opened
    // at 36000, the cycle ends at 36000 + kPotCycleSeconds.
    if (gm->clickBoxNumber == 1) {
        gm->clickBoxTime = GameClock::secondsOfDay() + GameManager::kPotCycleSeconds;
        potPrefs().setInt("clickBoxTime", gm->clickBoxTime);
        gm->startTime();
    }
}

void PActivity::randowmTarget() {
    auto& prefs = potPrefs();
    noObtain = prefs.getInt("noObtain", 0);
    // Any prize but the one at noObtain, all alike.
    const int never = my_jiangpin[static_cast<size_t>(std::clamp(noObtain, 0, kPrizes - 1))];
    std::vector<int> findable;
    for (int i = 0; i < kPrizes; ++i)
        if (my_jiangpin[i] != never) findable.push_back(i);
    // The remainder wraps the last index round to 0, so the fallback is a valid index too.
    if (findable.empty()) findable.push_back((noObtain + 1) % kPrizes);  // a store that lost the day's prizes
    const int index = findable[static_cast<size_t>(dailyDraws().range(0, static_cast<int>(findable.size())))];
    QSDKManager::Track513Commit("pot_stop", "1");
    my_Obtatin = my_jiangpin[index];
    prefs.setInt("my_Obtatin", my_Obtatin);
    prefs.setInt(indexed("my_number", index), 1);
    if (targetParent)
        if (auto* picture = engine::componentAt<engine::Image>(*targetParent, {index}, "prize picture"))
            engine::doFade(*picture, kFoundAlpha, kFoundFadeSeconds).setEase(engine::Ease::Linear);
    potSound();
    const size_t prize = static_cast<size_t>(my_Obtatin - 1);
    showOpened(myBoxList[0], prize < m_sprite.size() ? m_sprite[prize] : posui);
}

// Draws one of four props, adds it to the player's stock and stores the draw under key, so that
// InitInfo() can show the same picture on a later entry.
void PActivity::randowmPro(int slot, int& pro, const char* key) {
    GameManager* gm = GameManager::Instance;
    const int drawn = dailyDraws().range(0, 4);
    if (gm) {
        // proInfo must list its pictures in this same order, since the drawn index picks from
        // both. It differs from the order of MainUI's dayProIndex: lightning is 1 here and 2
        // there.
        int* counters[4] = {&gm->boomNumber, &gm->lightningNmber, &gm->caiqiuNumber, &gm->laserNumber};
        ++*counters[drawn];
    }
    QSDKManager::Track513Commit("pot_stop", "0");
    potSound();
    showOpened(myBoxList[static_cast<size_t>(slot)], static_cast<size_t>(drawn) < proInfo.size() ? proInfo[drawn] : posui);
    pro = drawn;
    potPrefs().setInt(key, drawn);
}

void PActivity::randowmPro1() { randowmPro(1, pro1, "pro1"); }
void PActivity::randowmPro2() { randowmPro(2, pro2, "pro2"); }

void PActivity::nullBox(int i) {
    potSound();
    showOpened(i, posui);
}

// Closes every pot and ends the countdown. New prizes come with it just when targetRefresh was
// cleared beforehand, as newDay() does.
void PActivity::refresh() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    auto& prefs = potPrefs();
    gm->stopTime();
    if (countTimeText) countTimeText->object().setActive(false);
    for (int i = 0; i < kPots; ++i) {
        gm->m_boxInfo[i] = true;
        showClosed(i);
    }
    gm->clickBoxNumber = 0;
    gm->startCountDown = false;
    prefs.setInt("clickBoxNumber", 0);
    prefs.setInt("startCountDown", 0);
    prefs.deleteKey("sumTime");
    RefreshTarget();
    // While this flag stays set, update() resets again on each call and would close any pot just
    // opened.
    gm->isRefresh = false;
    prefs.setInt("isRefresh", 0);
}

void PActivity::adClick() {
    buttonSound();
    // The callback must not capture this, as the screen may be gone by the time the reward
    // arrives.
    QSDKManager::OnAdClick(RewardAdsType::flushTime, [] { cutCountdown(); });
}

void PActivity::sc() { cutCountdown(); }

void PActivity::saveBoxInfo() {
    GameManager* gm = GameManager::Instance;
    if (!gm) return;
    gm->countTime = false;
    for (int i = 0; i < kPots; ++i) {
        // Stored the other way round from memory: 0 for a closed pot, 1 for an opened one. Code
        // reading these keys has to invert them again.
        potPrefs().setInt(indexed("m_boxInfo", i), gm->m_boxInfo[i] ? 0 : 1);
        potPrefs().setInt(indexed("m_sprite", i), gm->m_sprite[i]);
    }
}

void PActivity::clickDollar() {
    buttonSound();
    if (tips) showFadingTip(*this, *tips);
}

void PActivity::closeDollar() {
    buttonSound();
    if (tips) hideFadingTip(*this, *tips);
}

void PActivity::clickHelp() {
    QSDKManager::Track513Commit("c_p_help");
    buttonSound();
    if (instruction) instruction->setActive(true);
}

void PActivity::closeHelp() {
    buttonSound();
    if (instruction) instruction->setActive(false);
}

void PActivity::clickShuaXin() { refresh(); }

void PActivity::clickBack() {
    buttonSound();
    SUIManager::Instance->CloseUI(EUITYPE::Activity);
}

}  // namespace hexpop
