#pragma once
// A list of listeners, as a button's onClick or an input field's onEndEdit.
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    int listenerCount() const { return static_cast<int>(listeners_.size()); }

    // Calls every listener in the order they were added. A listener may add or
    // remove listeners (or destroy the element); the ones present when the
    // event fired all run.
    void invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& listener : snapshot)
            if (listener) listener(args...);
    }

    // The same, each listener run through `call(listener)` (the button runs
    // each one under the fault policy, so one that throws does not stop the rest).
    template <class Call>
    void invokeEach(Call&& call) const {
        auto snapshot = listeners_;
        for (auto& listener : snapshot)
            if (listener) call(listener);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
