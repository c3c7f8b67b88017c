#pragma once
// Weak handles. Game code never keeps a raw pointer across frames: it keeps a
// Ref<T>, which tests false once the object or component it names has been
// destroyed (at the end of the frame in which destroy() was called).
#include <cassert>
#include <memory>

namespace engine {

class Object;

struct Lifetime {
    bool alive = true;
};

// Base of everything a Ref can name.
class Tracked {
public:
    Tracked() : lifetime_(std::make_shared<Lifetime>()) {}
    Tracked(const Tracked&) : lifetime_(std::make_shared<Lifetime>()) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { lifetime_->alive = false; }
    const std::shared_ptr<Lifetime>& lifetime() const { return lifetime_; }
    bool alive() const { return lifetime_->alive; }
    // The object this is or sits on (an object, a component's object);
    // nullptr for anything else. Cheaper than asking dynamic_cast each frame.
    virtual const Object* trackedObject() const { return nullptr; }

protected:
    void markDead() { lifetime_->alive = false; }

private:
    std::shared_ptr<Lifetime> lifetime_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->lifetime() : nullptr) {}
    Ref(T& p) : Ref(&p) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.get()), life_(o.get() ? o.get()->lifetime() : nullptr) {}

    explicit operator bool() const { return life_ && life_->alive; }
    T* get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
    T* operator->() const {
        assert(*this && "dereferenced a destroyed object");
        return ptr_;
    }
    T& operator*() const {
        assert(*this && "dereferenced a destroyed object");
        return *ptr_;
    }
    // Two handles are equal when they name the same live thing; all dead or
    // empty handles are equal to each other and to nullptr.
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }
    void reset() { ptr_ = nullptr; life_.reset(); }

    template <class U>
    Ref<U> as() const { return Ref<U>(dynamic_cast<U*>(get())); }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Lifetime> life_;
};

}  // namespace engine
