/*
 * Shows simulated adverts one at a time and moves the clocks of the registered workers. show()
 * opens a request at once or queues it while another is up; open() builds the panel, update()
 * counts it down through refresh() and picks the moment to close, and close() reports the result
 * and takes the next request from the queue. current_ ties these together: it holds a value just
 * while an advert is up. awake() and onDestroy() keep the file's `current` pointer on the live
 * host, which Current() creates when there is none.
 */
#include "sdk/sim/SimAdvert.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "sdk/sim/SimWorker.h"

namespace hexpop {

namespace {
SimAdvert* current = nullptr;

engine::Object& element(engine::Object& parent, const char* name, engine::Vec2 at, engine::Vec2 size) {
    engine::Object& o = parent.scene().createObject(name, &parent);
    auto& rect = o.addComponent<engine::RectTransform>();
    rect.setSizeDelta(size);
    rect.setAnchoredPosition(at);
    return o;
}

engine::Text& label(engine::Object& parent, const char* name, engine::Vec2 at, engine::Vec2 size, int fontSize,
                    const std::string& text, bool bold = false) {
    engine::Object& o = element(parent, name, at, size);
    auto& t = o.addComponent<engine::Text>();
    t.setText(text);
    t.setFontSize(fontSize);
    t.setFont(bold ? "NotoSans-Bold" : "NotoSans-Regular");
    t.setAlignment(engine::TextAnchor::MiddleCenter);
    t.setColor(engine::Color::white());
    // Text lets presses through, so the label inside the Close button does not take them from the
    // button.
    t.raycastTarget = false;
    return t;
}

engine::Image& box(engine::Object& parent, const char* name, engine::Vec2 at, engine::Vec2 size, engine::Color color) {
    engine::Object& o = element(parent, name, at, size);
    auto& image = o.addComponent<engine::Image>();
    image.setColor(color);
    return image;
}
}  // namespace

SimAdvert* SimAdvert::Current() {
    if (current) return current;
    engine::Scene* scene = engine::Scene::current();
    // Without a running scene there is nowhere to put the host, so callers have to expect null.
    if (!scene) return nullptr;
    engine::Object& host = scene->createObject(kObjectName);
    host.addComponent<engine::Canvas>().setSortingOrder(kSortingOrder);
    return &host.addComponent<SimAdvert>();
}

void SimAdvert::awake() { current = this; }

void SimAdvert::onDestroy() {
    // A host that is not the recorded one must leave the pointer alone, or it would cut off the
    // one in use.
    if (current == this) current = nullptr;
}

void SimAdvert::addClock(std::weak_ptr<SimWorker> clock) { clocks_.push_back(std::move(clock)); }

double SimAdvert::now() const { return object().scene().time().unscaledTime; }

void SimAdvert::update() {
    const double t = now();
    // The clocks advance before the check of current_, so workers keep running while no advert is
    // up. A worker that is already gone fails to lock and is passed over.
    for (auto& weak : clocks_)
        if (auto clock = weak.lock()) clock->advance(t);
    if (!current_) return;
    const double elapsed = t - startedAt_;
    const double remaining = current_->seconds - elapsed;
    refresh(remaining);
    using Ending = SimAdvertRequest::Ending;
    // PersonCloses matches neither branch, so that advert stays up at 0 until closeNow(). A
    // Halfway advert of 8 seconds closes once 4 have passed and counts as not watched to the end.
    if (current_->ending == Ending::AtEnd && remaining <= 0) close(true);
    else if (current_->ending == Ending::Halfway && elapsed >= current_->seconds / 2) close(false);
}

void SimAdvert::show(SimAdvertRequest request) {
    if (current_) waiting_.push_back(std::move(request));
    else open(std::move(request));
}

void SimAdvert::open(SimAdvertRequest request) {
    current_ = std::move(request);
    startedAt_ = now();
    engine::Log::info(std::string("SDK>>>>simulated ") + (current_->rewarded ? "rewarded video" : "advert") +
                      " up: " + current_->label);
    engine::Object& panel = element(object(), "Advert", {0, 0}, {0, 0});
    auto& rect = *panel.getComponent<engine::RectTransform>();
    // Anchors in opposite corners, with the zero size given above, stretch the panel over the
    // whole canvas.
    rect.setAnchorMin({0, 0});
    rect.setAnchorMax({1, 1});
    // The backdrop takes every press, as a real advert covers the game.
    panel.addComponent<engine::Image>().setColor({0.05f, 0.06f, 0.09f, 0.96f});
    panel_ = &panel;

    box(panel, "Frame", {0, 60}, {600, 760}, {0.16f, 0.19f, 0.28f, 1}).raycastTarget = false;
    label(panel, "Title", {0, 330}, {560, 90}, 64, "ADVERT", true);
    label(panel, "Kind", {0, 250}, {560, 60}, 34, current_->rewarded ? "rewarded video" : "full-screen advert");
    label(panel, "Placement", {0, 195}, {560, 50}, 28, current_->label);
    countdown_ = &label(panel, "Countdown", {0, 40}, {400, 200}, 150, "", true);
    box(panel, "Bar", {0, -120}, {480, 22}, {0.3f, 0.33f, 0.42f, 1}).raycastTarget = false;
    engine::Image& fill = box(panel, "Fill", {0, -120}, {480, 22}, {0.98f, 0.78f, 0.2f, 1});
    fill.raycastTarget = false;
    fill_ = &fill;
    hint_ = &label(panel, "Hint", {0, -200}, {560, 60}, 28, "");

    engine::Image& button = box(panel, "Close", {240, 560}, {190, 84}, {0.92f, 0.3f, 0.3f, 1});
    button.object().addComponent<engine::Button>().onClick.addListener([this] { closeNow(); });
    closeLabel_ = &label(button.object(), "Text", {0, 0}, {190, 84}, 34, "Close", true);
    // Fills the countdown and hint, created empty, and the bar now instead of at the next
    // update().
    refresh(current_->seconds);
}

void SimAdvert::refresh(double remaining) {
    if (!current_) return;
    const bool ended = remaining <= 0;
    // Rounds up, so 4.2 seconds left reads 5 and 0 appears only once the time is over.
    if (countdown_) countdown_->setText(ended ? "0" : std::to_string(static_cast<int>(std::ceil(remaining))));
    // With 2 of 8 seconds left the fill is 1 - 2/8 = 0.75. The max() holds it at 1 when a frame
    // overshoots the end.
    if (fill_) fill_->setFillAmount(static_cast<float>(1 - std::max(0.0, remaining) / current_->seconds));
    if (hint_ && current_->rewarded)
        hint_->setText(ended ? "reward earned" : "watch to the end for the reward");
    if (closeLabel_) closeLabel_->setText(current_->rewarded && !ended ? "Skip" : "Close");
}

void SimAdvert::closeNow() {
    // A press after the countdown counts as watched to the end. With no advert up the call does
    // nothing.
    if (current_) close(now() - startedAt_ >= current_->seconds);
}

void SimAdvert::close(bool watchedToEnd) {
    // Needs an advert to be up; both callers check. The request is moved out first so that its
    // callback and label outlive the reset, and showing() is already false when onClosed runs.
    SimAdvertRequest done = std::move(*current_);
    current_.reset();
    engine::Log::info(std::string("SDK>>>>simulated advert closed ") + (watchedToEnd ? "at its end" : "early") + ": " +
                      done.label);
    if (panel_) engine::destroy(panel_);
    panel_.reset();
    if (done.onClosed) done.onClosed(watchedToEnd);
    if (!waiting_.empty()) {
        SimAdvertRequest next = std::move(waiting_.front());
        waiting_.pop_front();
        open(std::move(next));
    }
}

}  // namespace hexpop
