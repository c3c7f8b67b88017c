#pragma once
// Position, rotation about z and scale of an object relative to its parent.
// The world is 2D in the z = 0 plane; z orders drawing only.
#include <cstdint>
#include <string>

#include "platform/core/Math.h"

namespace engine {

class Object;

// Told whenever a transform it listens to changes (its local values or its
// parent) and when the transform's object changes layer: the physics marks
// its colliders this way instead of looking at every one each frame.
class PlacementListener {
public:
    virtual void placementChanged() = 0;
    // The transform is being destroyed with its object: it tells no more.
    virtual void transformGone() {}

protected:
    ~PlacementListener() = default;

private:
    friend class Transform;
    PlacementListener* nextListener_ = nullptr;
};

class Transform {
public:
    explicit Transform(Object& owner) : owner_(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return *owner_; }
    Transform* parent() const;
    int childCount() const;
    Transform& child(int index) const;
    // Finds a descendant by a path of names separated by '/'.
    Transform* find(const std::string& path) const;

    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        if (p == localPosition_) return;
        markDrawChanged();
        localPosition_ = p;
        changed();
    }
    float localRotationZ() const { return localRotationZ_; }  // degrees
    void setLocalRotationZ(float degrees) {
        if (degrees == localRotationZ_) return;
        markDrawChanged();
        localRotationZ_ = degrees;
        changed();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s) {
        if (s == localScale_) return;
        markDrawChanged();
        localScale_ = s;
        changed();
    }

    // Grows whenever any transform anywhere moves, turns, scales or changes
    // parent, so caches of world positions (the physics' collider shapes)
    // know when they can skip a refresh.
    static std::uint64_t changeStamp() { return changeStamp_; }
    // The stamp of this transform's own last change (its local values or its
    // parent; not its ancestors'): 0 while it never changed.
    std::uint64_t changedAt() const { return changedAt_; }
    // Set by the world's renderer list on the transforms its renderers hang
    // from (theirs and their ancestors'): a change of one is told to the
    // scene's transform watcher. 0 on the others.
    std::uint64_t worldStamp() const { return worldStamp_; }
    void setWorldStamp(std::uint64_t stamp) { worldStamp_ = stamp; }

    Vec3 position() const;  // world
    void setPosition(Vec3 world);
    float rotationZ() const;  // world, degrees
    void setRotationZ(float degrees);
    Vec3 lossyScale() const;

    // Maps a point between this transform's local space and the world.
    Vec3 transformPoint(Vec3 local) const;
    Vec3 inverseTransformPoint(Vec3 world) const;

    void setParent(Transform* parent, bool worldPositionStays = true);

    // A listener is told of this transform's changes until it is removed.
    void addListener(PlacementListener& listener);
    void removeListener(PlacementListener& listener);

    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();

private:
    friend class Object;
    void changed() {
        changedAt_ = ++changeStamp_;
        if (worldStamp_) tellWorldWatcher();
        if (listeners_) tellListeners();
    }
    void tellWorldWatcher();
    void tellListeners();
    // The mark of the screen-layer canvas this object draws under (see Object::setDrawMark).
    void markDrawChanged() const {
        if (drawMark_) *drawMark_ = 1;
    }

    std::uint8_t* drawMark_ = nullptr;
    PlacementListener* listeners_ = nullptr;

    inline static std::uint64_t changeStamp_ = 0;
    std::uint64_t changedAt_ = 0;
    std::uint64_t worldStamp_ = 0;
    Object* owner_;
    Vec3 localPosition_{};
    float localRotationZ_ = 0;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
