/*
 * Carries activity changes, messages and name look-ups through the object tree. setActive() hands
 * the new state to updateActiveInHierarchy(), which wakes components, has the scene deliver enable
 * or disable, and then does the same for the children; attachComponent() takes a single new
 * component through these steps. Callbacks may attach components meanwhile, so the loops that run
 * them go by index.
 */
#include "platform/core/Object.h"

#include "platform/core/FaultGuard.h"
#include "platform/core/Scene.h"

namespace engine {

Object::Object(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene), transform_(*this) {}

Object::~Object() {
    // Children first, then components, so no component outlives its object.
    children_.clear();
    components_.clear();
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    scene_->structureChanged();
    // A root has no parent to hold it back, so it counts as having an active one.
    updateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Object::updateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // Nothing below can change either, so the subtree is skipped. A child that is itself switched
    // off stops the walk here when its parent turns on.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Every component sees the change before any callback runs.
    for (auto& c : components_) c->inActiveObject_ = now;
    if (now) {
        // The size is read anew each round, since awake() may add to the vector. That can move the
        // pointers but not the components, so `c` stays valid.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (c.destroyPending_) continue;
            if (!c.awoken_) {
                c.awoken_ = true;
                guarded(c, "awake", [&c] { c.awake(); });
            }
            // Read again because awake() may have disabled the component or turned the object off.
            if (c.enabled_ && activeInHierarchy_) scene_->deliverEnable(c);
        }
    } else {
        for (size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            scene_->deliverDisable(c);
            c.stopAllRoutines();
        }
    }
    // Passes the member rather than `now`: a callback above may have switched this object again,
    // and the children must follow its latest state.
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->updateActiveInHierarchy(activeInHierarchy_);
}

Object* Object::findChild(const std::string& childName) const {
    for (auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

Object* Object::find(const std::string& path) const {
    const Object* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty parts are passed over, so "/a//b/" finds the same object as "a/b".
        if (!part.empty()) at = at->findChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    // A path of slashes alone never left this object and gives nullptr, while an empty path gives
    // the object itself.
    return const_cast<Object*>(at == this && !path.empty() ? nullptr : at);
}

std::string Object::path() const {
    return parent_ ? parent_->path() + "/" + name : name;
}

Component& Object::attachComponent(std::unique_ptr<Component> c, bool awakeNow) {
    Component& ref = *c;
    // Linked before registering and waking, because awake() may already use object() and
    // isActiveAndEnabled().
    ref.object_ = this;
    ref.inActiveObject_ = activeInHierarchy_;
    components_.push_back(std::move(c));
    scene_->registerComponent(ref);
    if (awakeNow && activeInHierarchy_) {
        ref.awoken_ = true;
        guarded(ref, "awake", [&ref] { ref.awake(); });
        if (ref.enabled_ && activeInHierarchy_ && !ref.destroyPending_) scene_->deliverEnable(ref);
    }
    return ref;
}

bool Object::sendMessage(const std::string& message, const std::any& args) {
    bool any = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        auto it = c.receivers_.find(message);
        if (it == c.receivers_.end() || c.destroyPending_) continue;
        auto receiver = it->second;  // the receiver may replace itself
        guarded(c, "message \"" + message + "\"", [&] { receiver(args); });
        // A receiver that threw counts as well: guarded() has logged the fault, and the remaining
        // components still get the message.
        any = true;
    }
    return any;
}


}  // namespace engine
