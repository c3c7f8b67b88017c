#pragma once
// The scene's tween scheduler: steps every tween once a frame, after the
// routines. Get it with `scene.system<TweenScheduler>()`; game code mostly
// uses the doMove/doScale/... shorthands of TweenShortcuts.h instead.
//
// Timing: a tween made in frame N starts moving in frame N + 1, so a tween of
// d seconds ends on the same frame as a routine's wait(d) begun in frame N.
// Completion actions run inside step(), on the main thread; they may make or
// kill tweens (their own included). Tweens made inside step() move from the
// next frame on.
//
// Adding a tween of your own value (the UI toolkit's alpha, colour and fill
// amount are made this way):
//     TweenHandle fadeTo(CanvasGroup& g, float alpha, float duration) {
//         return g.object().scene().system<TweenScheduler>().to<float>(g,
//             [](CanvasGroup& c) { return c.alpha; },
//             [](CanvasGroup& c, float a) { c.alpha = a; }, alpha, duration);
//     }
// The owner is the tween's target: killAll(owner) ends it, and it ends
// silently when the owner is destroyed.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/tween/PropertyTween.h"
#include "platform/tween/TransformAccessors.h"
#include "platform/tween/TweenHandle.h"

namespace engine {

class TweenScheduler final : public SceneSystem {
public:
    // Tweens move things before physics and the other systems see them.
    static constexpr int kOrder = 0;

    explicit TweenScheduler(Scene& scene);
    ~TweenScheduler() override;

    int order() const override { return kOrder; }
    // Busy while a tween may change the picture or run a completion: an
    // endless one on an object hidden in the hierarchy does neither (it goes
    // on with the frames there are, and is where it should be when shown).
    bool busy() const override;
    // Every tween that keeps the scheduler busy is steady and has moved in
    // two steps or more.
    bool busyOnlySteadily() const override;
    void step() override;

    // --- transform tweens (the target is the object) ---
    TweenHandle move(Object& object, Vec3 end, float duration, Space space = Space::World);
    TweenHandle moveAxis(Object& object, Axis axis, float end, float duration, Space space = Space::World);
    // Along a Catmull-Rom curve from the current position through `points`.
    TweenHandle path(Object& object, std::vector<Vec3> points, float duration, Space space = Space::World,
                     int samplesPerSegment = 10);
    TweenHandle jump(Object& object, Vec3 end, float power, int jumps, float duration, Space space = Space::World);
    TweenHandle scale(Object& object, Vec3 end, float duration);
    TweenHandle rotate(Object& object, float degrees, float duration, Space space = Space::World,
                       RotateMode mode = RotateMode::Shortest);

    // --- any value through a getter and a setter that take the owner ---
    template <class T, class Owner, class Getter, class Setter>
        requires std::is_base_of_v<Tracked, Owner>
    TweenHandle to(Owner& owner, Getter&& getter, Setter&& setter, T end, float duration) {
        OwnerAccessor<T, Owner> access{&owner, std::forward<Getter>(getter), std::forward<Setter>(setter)};
        return add(std::make_shared<PropertyTween<T, OwnerAccessor<T, Owner>>>(owner, std::move(access), end, duration));
    }
    template <class T, class Owner, class Getter, class Setter>
    TweenHandle to(const Ref<Owner>& owner, Getter&& getter, Setter&& setter, T end, float duration) {
        if (!owner) return {};
        return to<T>(*owner, std::forward<Getter>(getter), std::forward<Setter>(setter), end, duration);
    }
    // From a fixed start value; each step hands the value to `setter`. The
    // tween lives as long as `owner` does.
    template <class T>
    TweenHandle fromTo(const Tracked& owner, T from, T end, float duration, std::function<void(T)> setter) {
        FromToAccessor<T> access{from, std::move(setter)};
        return add(std::make_shared<PropertyTween<T, FromToAccessor<T>>>(owner, std::move(access), end, duration));
    }

    // Registers a tween of a kind of your own (derive from Tween).
    TweenHandle add(std::shared_ptr<Tween> tween);

    // Ends every tween whose target is `target` (an object, or a component for
    // tweens made on one). With `complete`, each jumps to its end and runs its
    // completion action first. Returns how many were ended.
    int killAll(const Tracked& target, bool complete = false);
    // Tweens not yet ended.
    int activeCount() const;
    int countOf(const Tracked& target) const;

private:
    Scene& scene_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Tween>> incoming_;  // made since the last step
    bool stepping_ = false;
};

}  // namespace engine
