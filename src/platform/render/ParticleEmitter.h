#pragma once
// A small particle effect: particles leave the object's position along its
// right axis (rotation 0 shoots towards +x), spread over a cone, fall with
// gravity and fade out over their lifetime. They move in world space and are
// drawn as tinted sprite quads (a soft round dot when no sprite is named).
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

class ParticleEmitter : public Renderer {
public:
    float emissionRate = 10;   // particles per second while playing
    float lifetime = 1;        // seconds
    float startSpeed = 1;      // world units per second
    float startSize = 0.2f;    // world units
    float endSize = -1;        // world units at the end of life; negative keeps startSize
    Color startColor = Color::white();
    bool fadeOut = true;       // alpha falls to zero over the lifetime
    Vec2 gravity{};            // world units per second squared
    float spreadAngle = 0;     // degrees, full width of the emission cone
    std::string sprite;        // empty: a soft round dot
    bool playOnAwake = true;
    bool looping = true;
    float duration = 1;        // seconds of emission when not looping
    int maxParticles = 200;

    void play();
    void stop();  // stops emitting; live particles finish their lives
    void clear();
    void emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void onEnable() override;
    void onDisable() override;
    void update() override;
    void draw(RenderContext& context, const Camera& camera) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
        float life = 1;
        float z = 0;
    };
    float nextUnit();  // uniform in [0, 1)

    std::vector<Particle> particles_;
    bool playing_ = false;
    float emitted_ = 0;     // fractional particles owed
    float playedFor_ = 0;   // seconds since play()
    // Effects draw their own numbers so they never disturb the game's seeded sequence.
    std::minstd_rand random_{12345u};
};

}  // namespace engine
