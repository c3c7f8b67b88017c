/*
 * Handles what a component does through its object and scene: switching on and off, dropping out
 * of the frame calls, and running routines. Object sets object_ when it attaches the component, so
 * transform(), startRoutine(), stopRoutine() and isRoutineRunning() may be called only after that;
 * the functions that test object_ also work before it.
 */
#include "platform/core/Component.h"

#include "platform/core/FaultGuard.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return object_->transform(); }

void Component::markDrawChanged() const {
    if (object_) object_->markDrawChanged();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    markDrawChanged();
    // In an inactive object only the flag changes; updateActiveInHierarchy() reads it when the
    // object turns active and delivers the enable then.
    if (!object_ || !object_->activeInHierarchy() || destroyPending_) return;
    if (enabled) {
        if (!awoken_) {
            // Set before the call, so an awake() that toggles the component cannot run awake() a
            // second time.
            awoken_ = true;
            guarded(*this, "awake", [this] { awake(); });
        }
        object_->scene().deliverEnable(*this);
    } else {
        object_->scene().deliverDisable(*this);
    }
}

void Component::update() {
    updates_ = false;
    if (object_) object_->scene().callListsStale_ = true;
}

void Component::lateUpdate() {
    lateUpdates_ = false;
    if (object_) object_->scene().callListsStale_ = true;
}

void Component::receive(const std::string& message, MessageReceiver receiver) {
    receivers_[message] = std::move(receiver);
}

bool Component::hasReceiver(const std::string& message) const { return receivers_.count(message) > 0; }

void Component::startRoutine(const std::string& name, Routine routine) {
    object_->scene().routines().start(*this, name, std::move(routine));
}
void Component::stopRoutine(const std::string& name) { object_->scene().routines().stop(*this, name); }
void Component::stopAllRoutines() {
    if (object_) object_->scene().routines().stopAll(*this);
}
bool Component::isRoutineRunning(const std::string& name) const {
    return object_->scene().routines().isRunning(*this, name);
}

}  // namespace engine
