#pragma once
// A listener the SDK layer keeps in a table: a callable plus the owner that
// registered it. Two listeners are the same one when they have the same
// owner, so a screen can add itself twice without being called twice and
// remove itself by its own address. A listener made without an owner is
// never equal to another one.
#include <functional>
#include <utility>

namespace hexpop {

template <class... Args>
class SdkListener {
public:
    SdkListener() = default;
    SdkListener(const void* owner, std::function<void(Args...)> call) : owner_(owner), call_(std::move(call)) {}
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, Args...>>>
    SdkListener(F call) : call_(std::move(call)) {}

    void operator()(Args... args) const {
        if (call_) call_(args...);
    }
    explicit operator bool() const { return static_cast<bool>(call_); }
    const void* owner() const { return owner_; }
    bool operator==(const SdkListener& other) const { return owner_ != nullptr && owner_ == other.owner_; }

private:
    const void* owner_ = nullptr;
    std::function<void(Args...)> call_;
};

}  // namespace hexpop
