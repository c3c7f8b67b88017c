/*
 * Shows a prize just won, with its icon, amount and the progress of its collection. OnEnter passes
 * the prize index and amount to InitInfo, which reads the collection counts and calls showInfo.
 * There the index decides the progress bar, the point the prize flies to and whether the panel
 * slides. A slide ends by starting backImage, which returns the panel and closes the screen.
 */
#include "ui/GetTips.h"

#include <cstdio>
#include <string>

#include "game/Exchange.h"
#include "game/GameManager.h"
#include "hud/UITopMenu.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/tween/TweenAwait.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "sdk/facade/QSDKManager.h"
#include "ui/LevelFlow.h"
#include "ui/SUIManager.h"
#include "ui/ScreenKit.h"

namespace hexpop {

using engine::Object;

namespace {
constexpr float kSlide = 160;

}  // namespace

void GetTips::resolve() {
    panel_ = need({0}, "tip panel");
    lightImage_ = need({0, 0}, "glow");
    icon_ = need({0, 1}, "prize icon");
    amount_ = need({0, 2}, "amount label");
    progress_ = need({0, 3}, "progress bar");
    fill_ = need<engine::Image>({0, 3, 0}, "progress fill");
}

void GetTips::OnEnter() {
    GameManager& gm = *GameManager::Instance;
    // One full turn every 3 s; linear easing and incremental loops join the turns without a pause
    // or a jump back.
    engine::doLocalRotate(*lightImage_, -360, 3, engine::RotateMode::Beyond360)
        .setEase(engine::Ease::Linear)
        .setLoops(-1, engine::LoopType::Incremental);
    engine::Log::info("GetTips: prize " + std::to_string(gm.iconIndex));
    InitInfo(gm.iconIndex, gm.boxNumber);
    gm.amazonBallNumber = 0;
    SUIBase::OnEnter();
}

void GetTips::InitInfo(int index, float number) {
    // The resting place and both sums must be set before showInfo, which slides from the one and
    // fills the bar from the others.
    startpoint = panel_->transform().localPosition();
    const Exchange* ledger = GameManager::Instance->exChange;
    sumShaizi = ledger ? ledger->shaiziNumber() : 0;
    sumBaoshi = ledger ? ledger->baoshiNumber() : 0;
    showInfo(index);
    char buffer[32];
    // Two decimals at first, then closing zeros are cut: 2.50 becomes 2.5, and 2.00 becomes 2.
    // with its point removed last. The point also stops the cutting, so 100.00 ends as 100 and not
    // as 1.
    std::snprintf(buffer, sizeof buffer, "%.2f", number);
    std::string s = buffer;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    screen::setText(amount_, "X" + s);
}

int GetTips::showInfo(int i) {
    GameManager& gm = *GameManager::Instance;
    // Prizes 54 to 57 don't slide, and so don't start backImage either. For the others the tip
    // takes 0.8 s out, 1 s of rest and 1 s back.
    if (i < 54 || i == 58) {
        engine::Ref<GetTips> self(this);
        engine::doLocalMoveX(*panel_, startpoint.x + kSlide, 0.8f).setEase(engine::Ease::Linear).onComplete([self] {
            if (self) self->startRoutine("backImage", self->backImage());
        });
    }
    int kind = 0;
    screen::show(progress_, true);
    if (i >= 0 && i <= 17) {
        // Nine of the 18 dice fill half the bar.
        fill_->setFillAmount(static_cast<float>(sumShaizi) / 18.f);
        kind = 3;
    } else if (i >= 18 && i <= 41) {
        fill_->setFillAmount(static_cast<float>(sumBaoshi) / 24.f);
        kind = 3;
    } else if (i >= 42 && i <= 53) {
        const Exchange* ledger = gm.exChange;
        const size_t gift = static_cast<size_t>(i - 42);
        // Without a ledger, an entry for this gift or a maximum above 0 the bar stays empty, which
        // also avoids a division by zero. Index 45 is gift 3.
        const bool known = ledger && gift < ledger->maxObjNumber.size() && ledger->maxObjNumber[gift] > 0;
        fill_->setFillAmount(known ? ledger->currentObjNumber[gift] / static_cast<float>(ledger->maxObjNumber[gift]) : 0);
        kind = 1;
    } else if (i == 58) {
        fill_->setFillAmount(gm.amazonNumber / 1000.f);
        kind = 4;
    } else if (i >= 54 && i <= 57) {
        // Bomb, laser, lightning, rainbow ball: their slots in the props bar.
        static const int kSlots[4] = {0, 3, 2, 1};
        // Index 55, for example, takes slot 3, the child at {1, 3} of the menu.
        if (gm.menuUi) gm.targetPoint = engine::findChildAt(*gm.menuUi, {1, kSlots[i - 54]});
        screen::show(progress_, false);
        kind = 2;
    }
    // Dice, gems, gift items and gift-card points fly to the top bar's gift counter.
    if (kind == 1 || kind == 3 || kind == 4)
        if (UITopMenu* top = topBar()) gm.targetPoint = top->slotObject(TopBarSlot::GiftCard);
    if (i >= 0 && i < static_cast<int>(gm.boxIcon.size())) {
        screen::setSprite(icon_, gm.boxIcon[static_cast<size_t>(i)]);
        if (auto* image = icon_->getComponent<engine::Image>()) image->setNativeSize();
    }
    QSDKManager::Track513Commit("s_giftreward", std::to_string(gm.LeveL), std::to_string(kind));
    return kind;
}

engine::Routine GetTips::backImage() {
    co_await engine::wait(1);
    co_await engine::finished(engine::doLocalMoveX(*panel_, startpoint.x, 1).setEase(engine::Ease::Linear));
    SUIManager::Instance->CloseUI(EUITYPE::GetTips);
}

}  // namespace hexpop
