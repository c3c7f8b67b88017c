/*
 * Shows a won level, pays its coins and leads on to what comes next. OnEnter() counts the win on
 * the box bar and grows the panel; when that is done, starSequence() flies the earned stars to
 * their slots, starts the coin count and frees the next button. The ways out end in CloseUI(), and
 * OnExit() then offers the dollar doubling or starts the level. The coins are paid once, by the
 * finished count or by OnExit(), whichever is first.
 */
#include "ui/UIWin.h"

#include <string>

#include "audio/PAudiosManager.h"
#include "game/GameManager.h"
#include "game/MyPool.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/storage/Template.h"
#include "platform/tween/TweenAwait.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/LevelFlow.h"
#include "ui/SUIManager.h"

namespace hexpop {

using engine::Object;
using engine::Vec3;

namespace {
constexpr int kStarSlots = 0;   // stars group: the three target slots come first
constexpr int kStars = 3;       // then the three stars
constexpr int kStarFlyLook = 2;  // a star's flying look; children 0 and 1 show when it lands
// Pointers to members, so the table can name the three sounds before a PAudiosManager exists.
std::string PAudiosManager::*const kStarSounds[3] = {&PAudiosManager::start01, &PAudiosManager::start02,
                                                      &PAudiosManager::start03};
}  // namespace

void UIWin::resolve() {
    Object& root = object();
    bg_ = need({0}, "dimming background");
    panel_ = need({1}, "main panel");
    glow_ = engine::childAt(root, {1, 0}, "glow");
    levelLabel_ = need({1, 1}, "level label");
    progress_ = need({1, 2}, "box progress");
    fill_ = need<engine::Image>({1, 2, 0}, "box progress fill");
    kdc = need({1, 2, 0, 0}, "first division mark");
    boxButton_ = need({1, 2, 1}, "box button");
    fireworks_ = engine::childAt(root, {1, 3}, "fireworks anchor");
    dollarLabel_ = need({1, 4}, "dollar label");
    nextBtn = need({1, 5}, "next button");
    stars_ = need({1, 6}, "stars group");
    for (int k = 0; k < 3; ++k) {
        // The results are not kept: these calls check the template up front, because star() and
        // starSequence() later reach the same children by index without a test.
        need({1, 6, kStarSlots + k}, "star target slot");
        need({1, 6, kStars + k, kStarFlyLook}, "star with its landing looks and flying look");
    }
    goldLabel_ = need({2, 1}, "gold label");
    gainLabel_ = need({2, 2}, "gain label");
    sparks_ = engine::childAt(root, {3}, "sparks");
    replayBtn_ = engine::childAt(root, {4}, "replay button");
    boxHint_ = engine::childAt(root, {6}, "box hint");
    group_ = root.getComponent<engine::CanvasGroup>();
    if (!group_) markContractBroken("CanvasGroup on the screen");
}

Object* UIWin::star(int k) const { return &stars_->child(kStars + k); }

void UIWin::OnEnter() {
    GameManager& gm = *GameManager::Instance;
    Object* next = nextBtn.get();
    // The next button stays dead until starSequence() has landed the stars.
    screen::setInteractable(next, false);
    screen::onClick(next, [this] { clickNextLeveL(); });
    screen::onClick(boxButton_, [this] { clickBx(); });
    screen::onClick(replayBtn_, [this] { clickRes(); });

    if (gm.currentDollarNumber <= 0) screen::show(dollarLabel_, false);
    // Places the division marks for the same box size that the fill is measured against below.
    checkBoxJd();
    QSDKManager::Track513Commit("finish_level", std::to_string(gm.LeveL));
    // The board's moves counter is already hidden by the win run.
    gm.openWin = true;
    if (Object* burst = fireworksPoint()) g1 = burst;
    PAudiosManager::play(&PAudiosManager::win);
    gm.isShort = false;

    // The win being shown counts on the bar it is shown on: the first box
    // comes with the second win, the next ones as the bar's size says.
    gm.allXxNumber += 1;
    const int boxWins = checkOpenBox();
    // With a box size of 2, the first win fills the bar to 0.5 and the second to 1, which makes
    // the box ready. A size of 0 or less counts as full, which also avoids the division.
    fill_->setFillAmount(boxWins > 0 ? static_cast<float>(gm.allXxNumber) / static_cast<float>(boxWins) : 1.f);
    const bool boxReady = fill_->fillAmount() >= 1;
    screen::show(boxHint_, boxReady);
    if (boxReady) screen::breathe(boxButton_, 0.85f, 0.5f);

    screen::setAlpha(bg_, 0);
    screen::fade(bg_, 0.85f, 0.5f);
    panel_->transform().setLocalScale({0, 0, 1});
    engine::Ref<UIWin> self(this);
    // The stars wait for the panel to reach full size. Their slots are read as world positions,
    // and at scale 0 those would fall together in one point.
    screen::scale(panel_, 1, 0.5f, engine::Ease::OutBounce).onComplete([self] {
        if (self) self->startRoutine("starSequence", self->starSequence());
    });
    if (glow_) engine::doRotate(*glow_, -360, 6.f, engine::RotateMode::Beyond360).setLoops(-1, engine::LoopType::Incremental);
    burstSparks();

    screen::setText(levelLabel_, std::to_string(gm.LeveL));
    screen::setText(goldLabel_, std::to_string(gm.gold));
    screen::show(gainLabel_, false);
    changeGoldText();
    // A pause screen still open when the win comes is closed directly, not through clickClo(), so
    // shooting is not given back under the win screen.
    if (gm.settingObjRest && SUIManager::Instance) SUIManager::Instance->CloseUI(EUITYPE::UISetting);
    SUIBase::OnEnter();
}

// The number of wins the current box takes, by level. Up to openBox1 it is the first value, after
// openBox2 the last one; in between, the second value counts from the start, so the first is taken
// off: 5 - 2 leaves 3.
int UIWin::checkOpenBox() const {
    const GameManager& gm = *GameManager::Instance;
    const int first = QSDKManager::GetAB("progress_bar_first", 2);
    if (gm.LeveL <= gm.openBox1) return first;
    if (gm.LeveL > gm.openBox2) return QSDKManager::GetAB("progress_bar_logic", 5);
    return QSDKManager::GetAB("progress_bar_second", 5) - first;
}

void UIWin::checkBoxJd() {
    const int n = checkOpenBox();
    const float step = static_cast<float>(n > 0 ? width / n : 0);
    Object* mark = kdc.get();
    Vec3 at = mark->transform().localPosition();
    mark->transform().setLocalPosition({step, at.y, at.z});
    // The template's own mark is the first, so n parts need n - 2 copies: for n = 5 the mark
    // stands at 1 step and the copies at 2, 3 and 4. For n = 2 there is nothing to copy.
    for (int marks = 1; marks < n - 1; ++marks) {
        Object& copy = engine::instantiate(*mark, &fill_->object());
        copy.transform().setLocalPosition({step * static_cast<float>(marks + 1), at.y, at.z});
    }
}

// The pooled fireworks play on the board behind the panel, under its anchor.
Object* UIWin::fireworksPoint() {
    auto* anchor = fireworks_ ? fireworks_->getComponent<engine::RectTransform>() : nullptr;
    engine::Camera* camera = engine::Camera::main(object().scene());
    if (!anchor || !camera) return nullptr;
    // The anchor goes from its own space to the screen and from there into the world, where z is
    // set to 0. The effect returned is kept in g1 until OnExit() recycles it.
    const engine::Vec2 screenPoint = anchor->localPointToScreenPoint({0, 0});
    const Vec3 world = camera->screenToWorldPoint({screenPoint.x, screenPoint.y, 0});
    return GameManager::Instance->PlayTx(GameManager::LIHUA, {world.x, world.y, 0});
}

// Writes the dollar label, in spite of its name; the gold label is handled by OnEnter() and
// goldCountUp().
void UIWin::changeGoldText() {
    screen::setText(dollarLabel_, screen::dollarsText(GameManager::Instance->currentDollarNumber));
}

void UIWin::burstSparks() {
    if (!sparks_) return;
    for (int k = 0; k < sparks_->childCount(); ++k) {
        Object& spark = sparks_->child(k);
        // A spark's place in the template is where it should end, so it is saved before the spark
        // is moved to the middle. Starts are staggered by 0 to 0.15 seconds in groups of four; the
        // fade starts at 0.8 seconds, as the last ones arrive.
        const Vec3 out = spark.transform().localPosition();
        spark.transform().setLocalPosition({0, 0, 0});
        spark.transform().setLocalScale({0.2f, 0.2f, 1});
        screen::setAlpha(&spark, 1);
        engine::doLocalMove(spark, out, 0.7f).setEase(engine::Ease::OutCubic).setDelay(0.05f * static_cast<float>(k % 4));
        engine::doScale(spark, 1.f, 0.7f).setEase(engine::Ease::OutBack);
        screen::fade(&spark, 0, 0.6f).setDelay(0.8f);
    }
}

engine::Routine UIWin::starSequence() {
    GameManager& gm = *GameManager::Instance;
    const int earned = gm.xxNumber;
    // A win with no star still counts its coins in and lets the player go on.
    for (int k = 0; k < earned && k < 3; ++k) {
        Object* s = star(k);
        s->setActive(true);
        screen::show(&s->child(kStarFlyLook), true);
        screen::scale(s, 1.1f, 0.3f, engine::Ease::Linear);
        const Vec3 slot = stars_->child(kStarSlots + k).transform().position();
        // Waiting here lands the stars one after another; the look and the sound change at the
        // moment of landing.
        co_await engine::finished(engine::doMove(*s, slot, 0.3f).setEase(engine::Ease::InSine));
        screen::scale(panel_, 0.98f, 0.1f, engine::Ease::Linear).onComplete([panel = engine::Ref<Object>(panel_)] {
            if (panel) screen::scale(panel.get(), 1, 0.1f, engine::Ease::Linear);
        });
        PAudiosManager::play(kStarSounds[k]);
        screen::show(&s->child(kStarFlyLook), false);
        screen::show(&s->child(0), true);
        screen::show(&s->child(1), true);
    }
    // The count runs beside this routine, so the player can go on a frame later without waiting
    // for it.
    startRoutine("goldCountUp", goldCountUp(gm.gold, gm.gold + gm.currentGold, gm.currentGold));
    co_await engine::nextFrame();
    screen::setInteractable(nextBtn.get(), true);
}

engine::Routine UIWin::goldCountUp(int start, int target, int amount) {
    screen::show(gainLabel_, true);
    screen::setText(gainLabel_, "+" + std::to_string(amount));
    int shown = start, remaining = amount;
    // Runs amount + 1 rounds: from 10 to 13 it shows 10, 11, 12, 13 while the gain falls from +3
    // to +0. This moves just the labels; the balance changes in creditGold().
    while (shown <= target) {
        co_await engine::wait(0.01);
        screen::setText(gainLabel_, "+" + std::to_string(remaining));
        screen::setText(goldLabel_, std::to_string(shown));
        ++shown;
        --remaining;
    }
    screen::setText(goldLabel_, std::to_string(target));
    screen::show(gainLabel_, false);
    co_await engine::wait(0.1);
    creditGold();
}

void UIWin::creditGold() {
    // Both goldCountUp() and OnExit() call this, so without the guard a count that had finished
    // would be paid twice.
    if (!goldPaid_.take()) return;
    GameManager& gm = *GameManager::Instance;
    gm.gold += gm.currentGold;
}

void UIWin::clickNextLeveL() {
    screen::keySound();
    clickWin();
}

void UIWin::clickWin() {
    // Shared with clickRes(), so next and replay can't both leave the screen.
    if (!leaving_.take()) return;
    screen::setInteractable(nextBtn.get(), false);
    for (int k = 0; k < 3; ++k) {
        screen::show(&star(k)->child(kStarFlyLook), true);
        screen::show(&star(k)->child(0), false);
    }
    engine::Ref<UIWin> self(this);
    engine::doFade(*group_, 0, 0.2f).setEase(engine::Ease::Linear).onComplete([self] {
        if (!self) return;
        for (int k = 0; k < 3; ++k) screen::show(&self->star(k)->child(0), false);
    });
    screen::scale(panel_, {0.8f, 0.8f, 1}, 0.2f, engine::Ease::Linear).onComplete([self] {
        if (!self) return;
        GameManager& gm = *GameManager::Instance;
        screen::show(self->panel_, false);
        // The level has to go up before ClosWin(), because OnExit() starts the current level or
        // checks the rating prompt against it.
        gm.LeveL += 1;
        storeBoxProgress();
        PAudiosManager::play(&PAudiosManager::Level_New);
        emptyBoardSnapshot();
        self->ClosWin();
    });
}

void UIWin::ClosWin() {
    if (SUIManager::Instance) SUIManager::Instance->CloseUI(EUITYPE::UIWin);
}

void UIWin::clickBx() {
    // The fill is tested first, so a tap on a box that is not full does not use up boxTaken_.
    if (fill_->fillAmount() < 1 || !boxTaken_.take()) return;
    GameManager& gm = *GameManager::Instance;
    // LeveL has not gone up yet, so this is the same size the bar was filled by. Wins beyond it
    // stay on the count: 6 with a size of 5 leaves 1.
    gm.allXxNumber -= checkOpenBox();
    storeBoxProgress();
    engine::killTweens(*boxButton_);
    // Stopping the pulse can leave the button at any size between its ends, so full size is set
    // again.
    boxButton_->transform().setLocalScale({1, 1, 1});
    screen::show(boxHint_, false);
    // Without a box screen the box stays shut and the player goes on.
    openScreenOr(EUITYPE::OpenBox, [self = engine::Ref<UIWin>(this)] {
        if (self) self->clickNextLeveL();
    });
}

// Leaves without raising LeveL, so the level started afterwards is the one just won.
void UIWin::clickRes() {
    if (!leaving_.take()) return;
    screen::keySound();
    GameManager::Instance->isShort = false;
    ClosWin();
}

void UIWin::checkOpenFiveStar() {
    const GameManager& gm = *GameManager::Instance;
    if (!QSDKManager::IsRateOpen()) return;
    const int level = gm.LeveL;
    // After clickWin() LeveL is already the next level: openBox1 + 1 means that openBox1 was just
    // won, and 16 that level 15 was.
    if (level == gm.openBox1 + 1 || level == gm.openBox2 + 1 || level == 16) openScreenOr(EUITYPE::UIFiveStar, nullptr);
}

void UIWin::OnExit() {
    GameManager& gm = *GameManager::Instance;
    gm.openWin = false;
    // Coins still counting when the player leaves are paid all the same.
    creditGold();
    if (gm.currentDollarNumber > 0) {
        // With dollars won, the next level is not started here. bankLevelDollars is handed over as
        // the fallback for the doubling screen, and the rating prompt is considered just when
        // openScreenOr() returns true.
        if (openScreenOr(EUITYPE::DollarDouble, bankLevelDollars)) checkOpenFiveStar();
    } else {
        startCurrentLevel();
    }
    screen::fade(bg_, 0, 0.2f);
    screen::scale(panel_, 0, 0.2f, engine::Ease::Linear);
    if (g1) {
        MyPool::GetInstance().RecycleObj(*g1);
        // Cleared after recycling, so the effect can't go back to the pool twice.
        g1 = nullptr;
    }
    if (SUIManager::Instance) SUIManager::Instance->CloseUI(EUITYPE::GetTips);
    SUIBase::OnExit();
}

}  // namespace hexpop
