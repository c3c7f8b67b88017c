/*
 * Plays clips on numbered tracks, laying the sampled values over a remembered rest pose of each
 * node. play and queue look a clip up, begin resolves its nodes and shows time 0, and update
 * advances the tracks by the frame time. When a pass ends, advance starts the next queued clip,
 * loops or clears the track, and then tells the listener. All tracks share the rest poses and are
 * advanced in index order, so where two of them move the same channel of a node in one frame, the
 * higher track wins.
 */
#include "platform/anim/ClipAnimator.h"

#include <cmath>

#include "platform/anim/ClipLibrary.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace engine {
namespace {
// As for tweens: frame times summed must end a clip on its last frame.
constexpr double kTimeEpsilon = 1e-6;

// A CanvasGroup takes the alpha alone and the graphics keep their own; without one, each Graphic
// on the node itself is set.
void setAlpha(Object& node, float alpha) {
    if (auto* group = node.getComponent<CanvasGroup>()) {
        group->setAlpha(alpha);
        return;
    }
    for (Graphic* g : node.getComponents<Graphic>()) g->setAlpha(alpha);
}

void setSprite(Object& node, const std::string& sprite) {
    if (auto* image = node.getComponent<Image>()) image->setSprite(sprite);
}
}  // namespace

// Both failures are logged and give null, upon which play and queue return false and leave the
// track as it was.
std::shared_ptr<const AnimationClip> ClipAnimator::find(int track, const std::string& name) const {
    if (track < 0 || track >= kTracks) {
        Log::error("ClipAnimator on '" + object().name + "': no track " + std::to_string(track));
        return nullptr;
    }
    auto found = ClipLibrary::instance().get(name);
    if (!found) Log::error("ClipAnimator on '" + object().name + "': no clip '" + name + "'");
    return found;
}

bool ClipAnimator::play(int track, const std::string& name, bool loopIt) {
    auto found = find(track, name);
    if (!found) return false;
    Track& t = tracks_[static_cast<size_t>(track)];
    t.queue.clear();
    begin(t, std::move(found), loopIt);
    return true;
}

bool ClipAnimator::queue(int track, const std::string& name, bool loopIt) {
    auto found = find(track, name);
    if (!found) return false;
    Track& t = tracks_[static_cast<size_t>(track)];
    if (!t.clip) begin(t, std::move(found), loopIt);
    else t.queue.push_back({std::move(found), loopIt});
    return true;
}

// The nodes stay where the last pose put them, and the listener is not called.
void ClipAnimator::stop(int track) {
    if (track < 0 || track >= kTracks) return;
    Track& t = tracks_[static_cast<size_t>(track)];
    t.clip.reset();
    t.queue.clear();
    t.poses.clear();
}

void ClipAnimator::stopAll() {
    for (int i = 0; i < kTracks; ++i) stop(i);
}

bool ClipAnimator::isPlaying(int track) const {
    return track >= 0 && track < kTracks && tracks_[static_cast<size_t>(track)].clip != nullptr;
}

const std::string& ClipAnimator::playing(int track) const {
    static const std::string none;
    return isPlaying(track) ? tracks_[static_cast<size_t>(track)].clip->name : none;
}

void ClipAnimator::start() {
    // A clip that code has already started on track 0 wins over the one named in the template.
    if (!clip.empty() && !isPlaying(0)) play(0, clip, loop);
}

void ClipAnimator::update() {
    const Time& time = object().scene().time();
    const float dt = unscaledTime ? time.unscaledDeltaTime : time.deltaTime;
    for (int i = 0; i < kTracks; ++i) advance(i, dt);
    // A clip still playing moves again next frame.
    for (const Track& t : tracks_)
        if (t.clip) object().scene().requestFrame();
}

void ClipAnimator::begin(Track& t, std::shared_ptr<const AnimationClip> next, bool loopIt) {
    t.clip = std::move(next);
    t.loop = loopIt;
    t.time = 0;
    t.startFrame = object().scene().time().frameCount;
    object().scene().requestFrame();
    t.poses.clear();
    // A node that is not found still adds a null entry, because pose() pairs poses and clip nodes
    // by index.
    for (const ClipNode& node : t.clip->nodes) t.poses.push_back(restPose(node.path));
    pose(t, 0);
}

void ClipAnimator::advance(int index, float dt) {
    Track& t = tracks_[static_cast<size_t>(index)];
    // A clip begun in this frame waits for the next one; otherwise the frame time from before its
    // start would count and its first pose would be skipped.
    if (!t.clip || t.startFrame == object().scene().time().frameCount) return;
    t.time += dt;
    const float duration = t.clip->duration;
    // Summed frame times can fall just short: with a duration of 0.6, a sum of 0.5999995 already
    // ends the pass instead of costing another frame.
    if (t.time + kTimeEpsilon < duration) {
        pose(t, static_cast<float>(t.time));
        return;
    }
    // One pass is over.
    const std::string finished = t.clip->name;
    // Asked before the loop flag, so a looping clip gives way to a queued one at the end of its
    // pass. The final pose is set first, so channels that the next clip lacks stop at their end
    // values.
    if (!t.queue.empty()) {
        pose(t, duration);
        Pending next = std::move(t.queue.front());
        t.queue.erase(t.queue.begin());
        begin(t, std::move(next.clip), next.loop);
    } else if (t.loop && duration > 0) {
        // Keeps the time that ran over: at 0.65 of a 0.6 second clip, the next pass goes on from
        // 0.05. The test for a duration above 0 keeps fmod from giving NaN.
        t.time = std::fmod(t.time, double(duration));
        pose(t, static_cast<float>(t.time));
    } else {
        pose(t, duration);
        t.clip.reset();
        t.poses.clear();
    }
    // Called last, when the track is already in its new state, so the listener may call play,
    // queue or stop on it.
    if (listener_) {
        auto listener = listener_;  // the listener may replace itself
        listener(index, finished);
    }
}

// Recorded once per path and kept while the node exists, so a clip that starts halfway through
// another does not take the moved pose for the rest pose. Tracks hold the returned pointer, so
// entries of rest_ must stay in place when others are added.
ClipAnimator::Pose* ClipAnimator::restPose(const std::string& path) {
    auto it = rest_.find(path);
    if (it != rest_.end() && it->second.node) return &it->second;
    Object* node = path.empty() ? &object() : object().find(path);
    if (!node) {
        Log::warn("ClipAnimator on '" + object().name + "': no child '" + path + "' to animate");
        return nullptr;
    }
    const Transform& tr = node->transform();
    Pose& p = rest_[path];
    p = Pose{Ref<Object>(node), tr.localPosition(), tr.localRotationZ(), tr.localScale()};
    return &p;
}

void ClipAnimator::pose(const Track& t, float time) {
    for (size_t i = 0; i < t.clip->nodes.size(); ++i) {
        Pose* rest = t.poses[i];
        // Skips a child that was not found or has since gone, while the other nodes go on moving.
        if (!rest || !rest->node) continue;
        const ClipNode& channels = t.clip->nodes[i];
        Object& node = *rest->node;
        Transform& tr = node.transform();
        // Computed from the rest pose each time, so nothing adds up over frames: rest x 100 with
        // offset 12 gives 112, and rest scale 2 with factor 1.1 gives 2.2.
        if (!channels.position.empty()) tr.setLocalPosition(rest->position + channels.position.sample(time));
        if (!channels.rotation.empty()) tr.setLocalRotationZ(rest->rotation + channels.rotation.sample(time));
        if (!channels.scale.empty()) tr.setLocalScale(Vec3::scale(rest->scale, channels.scale.sample(time)));
        if (!channels.alpha.empty()) setAlpha(node, channels.alpha.sample(time));
        if (!channels.sprite.empty()) setSprite(node, channels.sprite.sample(time));
    }
}

}  // namespace engine
