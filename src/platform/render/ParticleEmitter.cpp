/*
 * Simulates a particle effect and draws it as one image per live particle. Each update() ages and
 * moves the living particles, drops the expired ones and only then emits new ones, so a new
 * particle is first drawn at its starting point with age 0. While it plays or particles live,
 * update() asks for another frame, which keeps the effect moving.
 */
#include "platform/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderContext.h"

namespace engine {

float ParticleEmitter::nextUnit() {
    return static_cast<float>(random_() - random_.min()) / static_cast<float>(random_.max() - random_.min() + 1.0);
}

void ParticleEmitter::play() {
    if (!playing_) playedFor_ = 0;
    playing_ = true;
    object().scene().requestFrame();
}

void ParticleEmitter::stop() { playing_ = false; emitted_ = 0; }

void ParticleEmitter::clear() { particles_.clear(); }

void ParticleEmitter::onEnable() {
    if (playOnAwake) play();
}

void ParticleEmitter::onDisable() {
    stop();
    clear();
}

void ParticleEmitter::emit(int count) {
    const Transform& t = transform();
    Vec3 origin = t.position();
    float base = t.rotationZ();
    for (int i = 0; i < count && particleCount() < maxParticles; ++i) {
        float angle = (base + (nextUnit() - 0.5f) * spreadAngle) * kDegToRad;
        Particle p;
        p.position = origin.xy();
        p.z = origin.z;
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * startSpeed;
        // The floor keeps draw() from dividing by zero when it computes age over life.
        p.life = std::max(1e-3f, lifetime);
        particles_.push_back(p);
    }
}

void ParticleEmitter::update() {
    float dt = object().scene().time().deltaTime;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
    // Live particles move again next frame, and so does an emitter that plays.
    if (playing_ || !particles_.empty()) object().scene().requestFrame();

    if (!playing_) return;
    playedFor_ += dt;
    if (!looping && playedFor_ >= duration) {
        stop();
        return;
    }
    // The fraction owed carries over: at 100 a second and a 0.016 s step, 1.6 are owed, one is
    // emitted and 0.6 waits. Particles that maxParticles turns away in emit() are not owed again.
    emitted_ += emissionRate * dt;
    int whole = static_cast<int>(emitted_);
    emitted_ -= static_cast<float>(whole);
    emit(whole);
}

void ParticleEmitter::draw(RenderContext& context, const Camera& camera) {
    if (particles_.empty()) return;
    float ppu = camera.pixelsPerUnit();
    float finalSize = endSize < 0 ? startSize : endSize;
    // One texture at the larger of the two sizes serves particles of every age.
    float pixels = std::max(startSize, finalSize) * ppu;
    TexturePtr texture = sprite.empty() ? context.softDot() : context.sprite(sprite, pixels, pixels);
    for (const Particle& p : particles_) {
        float f = p.age / p.life;
        float half = (startSize + (finalSize - startSize) * f) * 0.5f * ppu;
        Color c = startColor;
        if (fadeOut) c.a *= 1 - f;
        Vec2 centre = camera.worldToDrawPoint({p.position.x, p.position.y, p.z});
        context.drawImage(texture.get(), {centre.x - half, centre.y - half, 2 * half, 2 * half}, c);
    }
}

}  // namespace engine
