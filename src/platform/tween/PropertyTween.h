#pragma once
// A tween of one value of type T reached through an accessor: the general
// kind behind moves, scales, rotations and every getter/setter tween.
//
// An accessor is a small struct with `T get()` and `void set(T)`; it is only
// called while the tween's target lives. It may also offer
// `void resolveEnd(T start, T& end)` to choose the value the tween heads for
// once the start is known (rotations the short way round); the last step
// still sets the end value as given.
#include <functional>
#include <utility>

#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

namespace engine {

// How values of T blend; any T with +, - and * float works as is.
template <class T>
struct TweenMath {
    static T blend(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T add(const T& a, const T& b) { return a + b; }
};

template <>
struct TweenMath<Color> {
    static Color blend(const Color& a, const Color& b, float t) { return Color::lerp(a, b, t); }
    static Color add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};

template <class T, class Accessor>
class PropertyTween final : public Tween {
public:
    PropertyTween(const Tracked& target, Accessor accessor, T end, float duration)
        : Tween(target, duration), accessor_(std::move(accessor)), end_(end) {}

private:
    void begin() override {
        start_ = accessor_.get();
        if (relative()) end_ = TweenMath<T>::add(start_, end_);
        heading_ = end_;
        if constexpr (requires { accessor_.resolveEnd(start_, heading_); }) accessor_.resolveEnd(start_, heading_);
    }
    void apply(int pass, float eased) override {
        if (pass == 0 && eased == 0) accessor_.set(start_);
        else if (pass == 0 && eased == 1) accessor_.set(end_);
        else accessor_.set(TweenMath<T>::blend(start_, heading_, static_cast<float>(pass) + eased));
    }

    Accessor accessor_;
    T start_{};
    T end_;
    T heading_{};  // what the steps blend towards: end_, or an equal angle the short way
};

// Getter and setter that take the owner, e.g. for an Image's fill amount:
//     [](Image& i) { return i.fillAmount; }, [](Image& i, float v) { i.fillAmount = v; }
template <class T, class Owner>
struct OwnerAccessor {
    Owner* owner;
    std::function<T(Owner&)> getter;
    std::function<void(Owner&, T)> setter;
    T get() const { return getter(*owner); }
    void set(const T& v) const { setter(*owner, v); }
};

// A fixed start value and a setter: "animate from a to b and hand me each value".
template <class T>
struct FromToAccessor {
    T from;
    std::function<void(T)> setter;
    T get() const { return from; }
    void set(const T& v) const { setter(v); }
};

}  // namespace engine
