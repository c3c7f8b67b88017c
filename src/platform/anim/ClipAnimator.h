#pragma once
// Plays named clips (see AnimationClip.h) on up to four tracks of an object,
// standing in for a skeletal animation runtime:
//
//     auto& anim = *hammer.getComponent<ClipAnimator>();
//     anim.play(0, "chuizi-qiao2", false);
//     anim.setCompleteListener([](int track, const std::string& clip) { ... });
//
//     box.play(0, "animation1-11", false);
//     box.queue(0, "animation1-daiji", true);   // then idle for ever
//
// Clips move the nodes they name (children of this object by path) relative
// to each node's rest pose, read the first time a clip touches the node; a
// node a clip moves should not also be moved by hand. Alpha goes to the
// node's CanvasGroup, or else to the colour of its graphics; sprite keys set
// the node's Image sprite. A clip started in frame N shows its first pose at
// once and advances from frame N + 1, like a tween.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {

class Object;

class ClipAnimator : public Component {
public:
    static constexpr int kTracks = 4;

    // Template fields: a clip to play on track 0 from start(), and how.
    std::string clip;
    bool loop = true;
    bool unscaledTime = false;  // run while the time scale is 0

    // Plays `name` on `track` from its beginning, replacing what the track
    // played (the replaced clip reports no completion) and dropping its queue.
    // False, with a log line, for an unknown clip or a bad track.
    bool play(int track, const std::string& name, bool loop);
    // Plays `name` when the track's current clip (or loop pass) ends; at once
    // when the track is idle.
    bool queue(int track, const std::string& name, bool loop);
    void stop(int track);
    void stopAll();

    // A clip is on the track (a looping clip stays on until stopped).
    bool isPlaying(int track = 0) const;
    // The clip's name, "" when the track is idle.
    const std::string& playing(int track = 0) const;

    // Called each time a clip reaches its end: once for a clip played once,
    // after every pass for a looping one. May play or stop clips.
    using CompleteListener = std::function<void(int track, const std::string& clip)>;
    void setCompleteListener(CompleteListener listener) { listener_ = std::move(listener); }

    void start() override;
    void update() override;

private:
    struct Pose {
        Ref<Object> node;
        Vec3 position;
        float rotation = 0;
        Vec3 scale;
    };
    struct Pending {
        std::shared_ptr<const AnimationClip> clip;
        bool loop = false;
    };
    struct Track {
        std::shared_ptr<const AnimationClip> clip;
        bool loop = false;
        double time = 0;
        long long startFrame = -1;
        std::vector<Pose*> poses;  // one per clip node; null when the node is missing
        std::vector<Pending> queue;
    };

    std::shared_ptr<const AnimationClip> find(int track, const std::string& name) const;
    void begin(Track& track, std::shared_ptr<const AnimationClip> clip, bool loop);
    void advance(int index, float dt);
    void pose(const Track& track, float time);
    Pose* restPose(const std::string& path);

    std::array<Track, kTracks> tracks_;
    std::unordered_map<std::string, Pose> rest_;  // by node path
    CompleteListener listener_;
};

// Registers ClipAnimator for templates ("ClipAnimator": clip, loop, unscaledTime).
void registerAnimComponents();

}  // namespace engine
