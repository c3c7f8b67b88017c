#pragma once
// What the desktop ad simulator shows: a plain full-screen "advert" above
// every screen, with what it stands for, a countdown, a progress bar and a
// close button. It takes every press while it is up. Adverts asked for while
// one is showing wait their turn. The component also drives the simulator's
// clock once a frame.
//
// It lives on a root object "SdkSimulator" whose canvas draws after all others.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace engine {
class Object;
class Text;
class Image;
}  // namespace engine

namespace hexpop {

class SimWorker;

struct SimAdvertRequest {
    enum class Ending {
        PersonCloses,  // the close button; before the end of the countdown a video pays nothing
        AtEnd,         // closes itself when the countdown ends
        Halfway,       // closes itself halfway through
    };
    bool rewarded = false;
    std::string label;  // the position's name and id
    double seconds = 5;
    Ending ending = Ending::AtEnd;
    // Main thread, once the advert is gone: whether it ran to its end.
    std::function<void(bool watchedToEnd)> onClosed;
};

class SimAdvert : public engine::Component {
public:
    static constexpr const char* kObjectName = "SdkSimulator";
    static constexpr int kSortingOrder = 10000;  // above every screen

    // The running scene's simulator host, made on first use (main thread).
    static SimAdvert* Current();

    void addClock(std::weak_ptr<SimWorker> clock);
    void show(SimAdvertRequest request);
    bool showing() const { return current_.has_value(); }
    // What the close button does.
    void closeNow();

    void awake() override;
    void onDestroy() override;
    void update() override;

private:
    void open(SimAdvertRequest request);
    void close(bool watchedToEnd);
    void refresh(double remaining);
    double now() const;

    std::vector<std::weak_ptr<SimWorker>> clocks_;
    std::deque<SimAdvertRequest> waiting_;
    std::optional<SimAdvertRequest> current_;
    double startedAt_ = 0;
    engine::Ref<engine::Object> panel_;
    engine::Ref<engine::Text> countdown_;
    engine::Ref<engine::Text> hint_;
    engine::Ref<engine::Text> closeLabel_;
    engine::Ref<engine::Image> fill_;
};

}  // namespace hexpop
