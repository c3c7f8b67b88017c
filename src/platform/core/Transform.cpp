/*
 * Converts positions, rotations and scales between an object's local space and the world, and
 * moves objects within the tree. The world getters climb the parent chain on every call, so their
 * cost grows with depth; the world setters work out the matching local value and pass it to the
 * local setters. Parent and child links belong to the objects, so a transform asks its owner for
 * them.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"

namespace engine {
namespace {
Vec3 rotateZ(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    // Turns x towards y: (1, 0) by 90 degrees gives about (0, 1), with z untouched.
    float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

void Transform::tellWorldWatcher() {
    if (TransformWatcher* watcher = owner_->scene().transformWatcher()) watcher->transformChanged(*this);
}

Transform::~Transform() {
    // Each listener is unlinked before it is told, so it may join another transform's list from
    // transformGone.
    while (PlacementListener* l = listeners_) {
        listeners_ = l->nextListener_;
        l->nextListener_ = nullptr;
        l->transformGone();
    }
}

void Transform::addListener(PlacementListener& listener) {
    // The link is stored in the listener itself, so a listener can be in only one list at a time
    // and must not be added twice.
    listener.nextListener_ = listeners_;
    listeners_ = &listener;
}

void Transform::removeListener(PlacementListener& listener) {
    // at points to the link leading to the listener, so the head needs no special case. A listener
    // that is not in the list is left alone.
    for (PlacementListener** at = &listeners_; *at; at = &(*at)->nextListener_) {
        if (*at != &listener) continue;
        *at = listener.nextListener_;
        listener.nextListener_ = nullptr;
        return;
    }
}

void Transform::tellListeners() {
    for (PlacementListener* l = listeners_; l; l = l->nextListener_) l->placementChanged();
}

Transform* Transform::parent() const {
    Object* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}
int Transform::childCount() const { return owner_->childCount(); }
Transform& Transform::child(int index) const { return owner_->child(index).transform(); }
Transform* Transform::find(const std::string& path) const {
    Object* o = owner_->find(path);
    return o ? &o->transform() : nullptr;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // The order is scale, rotation, translation. Point (1, 0) with scale 2, rotation 90 and
    // position (5, 0) becomes (2, 0), then (0, 2), then (5, 2).
    Vec3 p = rotateZ(Vec3::scale(local, localScale_), localRotationZ_) + localPosition_;
    const Transform* up = parent();
    return up ? up->transformPoint(p) : p;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Transform* up = parent();
    // Undoes the outermost parent first, then this transform's own steps in reverse. An axis
    // scaled by 0 has no inverse and comes out as 0 instead of infinity.
    Vec3 p = up ? up->inverseTransformPoint(world) : world;
    p = rotateZ(p - localPosition_, -localRotationZ_);
    auto inv = [](float s) { return s == 0 ? 0.f : 1.f / s; };
    return {p.x * inv(localScale_.x), p.y * inv(localScale_.y), p.z * inv(localScale_.z)};
}

Vec3 Transform::position() const {
    const Transform* up = parent();
    return up ? up->transformPoint(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* up = parent();
    setLocalPosition(up ? up->inverseTransformPoint(world) : world);
}

float Transform::rotationZ() const {
    const Transform* up = parent();
    return localRotationZ_ + (up ? up->rotationZ() : 0.f);
}

void Transform::setRotationZ(float degrees) {
    const Transform* up = parent();
    // For a world angle of 90 under a parent at 30, the local angle becomes 60. Angles are plain
    // sums and are not wrapped at 360.
    setLocalRotationZ(degrees - (up ? up->rotationZ() : 0.f));
}

Vec3 Transform::lossyScale() const {
    const Transform* up = parent();
    // Multiplies axis by axis and ignores rotation, so under a rotated parent with uneven scale
    // the result is only approximate.
    return up ? Vec3::scale(up->lossyScale(), localScale_) : localScale_;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
    Object& self = *owner_;
    Object* target = newParent ? &newParent->object() : nullptr;
    if (target == self.parent()) return;
    // Climbing from the target meets self if the target is self or lies below it. Such a link
    // would make a loop, and every later climb would run forever.
    for (Object* p = target; p; p = p->parent()) {
        if (p == &self) {
            Log::error("cannot make '" + self.name + "' a child of its own descendant '" + target->name + "'");
            return;
        }
    }
    changed();
    self.scene().structureChanged();
    // The world values have to be read while the old parent is still linked.
    Vec3 worldPos = position();
    float worldRot = rotationZ();
    Vec3 worldScale = lossyScale();

    std::unique_ptr<Object> holder;
    auto& fromList = self.parent() ? self.parent()->children_ : self.scene().roots_;
    auto it = std::find_if(fromList.begin(), fromList.end(), [&](auto& u) { return u.get() == &self; });
    // The holder keeps the object alive between leaving one list and entering the other.
    holder = std::move(*it);
    fromList.erase(it);
    self.parent_ = target;
    (target ? target->children_ : self.scene().roots_).push_back(std::move(holder));

    if (worldPositionStays) {
        setPosition(worldPos);
        setRotationZ(worldRot);
        Vec3 ps = parent() ? parent()->lossyScale() : Vec3::one();
        // World scale 2 under a parent scale of 4 gives 0.5. Under a parent scale of 0 no local
        // value could restore it, so the world value is used as it is.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    self.updateActiveInHierarchy(target ? target->activeInHierarchy() : true);
}

int Transform::siblingIndex() const {
    const auto& list = owner_->parent() ? owner_->parent()->children() : owner_->scene().roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == owner_) return static_cast<int>(i);
    return -1;
}

void Transform::setSiblingIndex(int index) {
    auto& list = owner_->parent() ? owner_->parent()->children_ : owner_->scene().roots_;
    int from = siblingIndex();
    if (from < 0) return;
    // Clamping is what lets setAsLastSibling pass a huge index. The index counts places after the
    // removal: in A, B, C, moving A to 1 gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    auto holder = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + index, std::move(holder));
    owner_->scene().structureChanged();
}

void Transform::setAsLastSibling() { setSiblingIndex(1 << 30); }
void Transform::setAsFirstSibling() { setSiblingIndex(0); }

}  // namespace engine
