/*
 * Generates and shapes mono sound at one fixed sample rate. Envelopes and glides are pure
 * functions of time, while noise, oscillators, filters and the reverb carry state from call to
 * call and expect one call per sample, in order. The render functions call a sample function at
 * successive times to fill a buffer, and the buffer helpers then mix, colour, level and trim it in
 * place. Reverb and echo lengthen the buffer, so any trimming or folding into a loop belongs after
 * them.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

// Equal temperament: 12 notes double the frequency, so note 69 gives 440 Hz and note 81 gives 880
// Hz. Fractional notes are allowed.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Rounds to the nearest sample, so 0.5 s gives 11025. Negative times count as zero, which keeps
// the conversion to an unsigned size valid.
std::size_t samplesFor(double seconds)
{
    return static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate + 0.5);
}

// ---- noise ----

Noise::Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}

// The xorshift state must never be zero, or it would stay zero for good; the constructor replaces
// a zero seed for that reason. The top 24 bits divided by 2^24 give a result that stays below 1.
double Noise::uniform()
{
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ >> 8) * (1.0 / 16777216.0);
}

float Noise::white() { return static_cast<float>(uniform() * 2.0 - 1.0); }

double Noise::range(double low, double high) { return low + (high - low) * uniform(); }

// ---- oscillator ----

namespace {

// Polynomial band-limited step: smooths the jump of a saw or square at phase 0.
double polyBlep(double t, double dt)
{
    // Just after the jump the correction runs from -1 at t = 0 to 0 at t = dt; just before the
    // next one it climbs from 0 to 1. Subtracted from a saw, it brings both sides of the jump to
    // 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, double startPhase) : wave_(wave), phase_(startPhase) {}

// Returns the value at the current phase, then advances. Because the phase accumulates, hz may
// change on every call without a jump in the wave.
float Oscillator::next(double hz)
{
    // The step is the fraction of a cycle per sample, held to half a cycle, which is the highest
    // frequency the sample rate can carry.
    const double dt = std::clamp(hz / kSampleRate, 0.0, 0.5);
    double value = 0.0;
    switch (wave_) {
    case Wave::Sine:
        value = std::sin(2.0 * kPi * phase_);
        break;
    case Wave::Triangle:
        value = 4.0 * std::abs(phase_ - 0.5) - 1.0;
        break;
    case Wave::Saw:
        value = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
        break;
    case Wave::Square: {
        value = phase_ < 0.5 ? 1.0 : -1.0;
        // A square jumps twice per cycle: up at phase 0 and down at 0.5. The second correction has
        // the opposite sign and uses a phase shifted by half a cycle.
        value += polyBlep(phase_, dt);
        value -= polyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
        break;
    }
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= std::floor(phase_);
    return static_cast<float>(value);
}

// ---- envelopes ----

float Adsr::at(double t, double held) const
{
    if (t < 0.0) return 0.0f;
    // The strict comparisons skip a stage of zero length, so neither division is reached with a
    // zero divisor.
    auto sustained = [this](double time) {
        if (time < attack) return time / attack;
        if (time < attack + decay) return 1.0 - (1.0 - sustain) * (time - attack) / decay;
        return sustain;
    };
    if (t < held) return static_cast<float>(sustained(t));
    const double released = t - held;
    if (released >= release) return 0.0f;
    // Release starts from the level reached when the note ended, not from the sustain level. With
    // an attack of 0.01 s and a hold of 0.005 s it falls from 0.5, so there is no step.
    return static_cast<float>(sustained(held) * (1.0 - released / release));
}

float expDecay(double t, double tau) { return t < 0.0 ? 0.0f : static_cast<float>(std::exp(-t / tau)); }

// Interpolates by ratio, so equal times cover equal musical intervals: halfway from 200 to 800 is
// 400. Both ends must be nonzero and of the same sign.
double glide(double from, double to, double t, double duration)
{
    const double u = std::clamp(t / duration, 0.0, 1.0);
    return from * std::pow(to / from, u);
}

// ---- filters ----

void OnePole::setCutoff(double hz)
{
    coefficient_ = 1.0 - std::exp(-2.0 * kPi * std::clamp(hz, 1.0, kSampleRate * 0.49) / kSampleRate);
}

float OnePole::lowpass(float x)
{
    state_ += coefficient_ * (x - state_);
    return static_cast<float>(state_);
}

// Advances the same state as lowpass, so use one instance for one of the two outputs only.
float OnePole::highpass(float x) { return x - lowpass(x); }

// Call this before process; until then low and band stay silent. It leaves the filter's memory
// alone, so the cutoff can move between samples. The upper clamp keeps tan away from its pole at
// half the sample rate.
void Svf::set(double cutoffHz, double q)
{
    const double g = std::tan(kPi * std::clamp(cutoffHz, 10.0, kSampleRate * 0.45) / kSampleRate);
    k_ = 1.0 / std::max(q, 0.1);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

Svf::Out Svf::process(float x)
{
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
}

// ---- reverb ----

Reverb::Reverb(double room, double damping)
    : feedback_(static_cast<float>(0.7 + 0.28 * std::clamp(room, 0.0, 1.0))),
      damping_(static_cast<float>(std::clamp(damping, 0.0, 1.0)))
{
    // Mutually prime delay lengths (in samples at 22050 Hz) keep the echoes from lining up.
    for (std::size_t length : {557u, 593u, 641u, 677u}) combs_.push_back({std::vector<float>(length), 0, 0});
    for (std::size_t length : {277u, 173u}) allpasses_.push_back({std::vector<float>(length), 0});
}

// Returns only the reverberated signal. The first echo leaves the shortest comb after 557 samples,
// about 25 ms. Damping acts inside the feedback path, so each pass round a comb loses more treble.
float Reverb::process(float x)
{
    float sum = 0.0f;
    for (Comb& comb : combs_) {
        const float delayed = comb.line[comb.pos];
        comb.filtered = delayed * (1.0f - damping_) + comb.filtered * damping_;
        comb.line[comb.pos] = x + comb.filtered * feedback_;
        comb.pos = (comb.pos + 1) % comb.line.size();
        sum += delayed;
    }
    float out = sum * 0.25f;
    for (Allpass& pass : allpasses_) {
        const float delayed = pass.line[pass.pos];
        pass.line[pass.pos] = out + delayed * 0.5f;
        pass.pos = (pass.pos + 1) % pass.line.size();
        out = delayed - out * 0.5f;
    }
    return out;
}

// ---- buffers ----

Buffer render(double seconds, const std::function<float(double t)>& sample)
{
    Buffer out(samplesFor(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = sample(static_cast<double>(i) / kSampleRate);
    return out;
}

Buffer renderVoice(double seconds, const std::function<float(double t)>& sample)
{
    Buffer out = render(seconds, [&](double t) { return sample(t) * static_cast<float>(std::min(1.0, t / 0.002)); });
    fadeOut(out, std::min(0.1, seconds * 0.3));
    return out;
}

Buffer silence(double seconds) { return Buffer(samplesFor(seconds), 0.0f); }

// The buffers must be distinct, since growing dst would also change the size of src. A negative
// start time mixes from the beginning.
void mixInto(Buffer& dst, const Buffer& src, double atSeconds, float gain)
{
    const std::size_t offset = samplesFor(atSeconds);
    if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += src[i] * gain;
}

void addReverb(Buffer& buffer, float wet, double room, double damping)
{
    // Room for the reverb's own tail.
    buffer.resize(buffer.size() + samplesFor(0.6 + room), 0.0f);
    Reverb reverb(room, damping);
    for (float& sample : buffer) sample += wet * reverb.process(sample);
}

void addEcho(Buffer& buffer, double delaySeconds, float feedback, float wet)
{
    const std::size_t delay = std::max<std::size_t>(1, samplesFor(delaySeconds));
    // Leaves room for four repeats of the last sample. With wet 0.4 and feedback 0.5 a sample of 1
    // returns as 0.4, 0.2, 0.1 and 0.05.
    buffer.resize(buffer.size() + delay * 4, 0.0f);
    std::vector<float> line(delay, 0.0f);
    std::size_t pos = 0;
    for (float& sample : buffer) {
        const float delayed = line[pos];
        line[pos] = sample + delayed * feedback;
        pos = (pos + 1) % delay;
        sample += wet * delayed;
    }
}

void softClip(Buffer& buffer, float drive)
{
    const float norm = std::tanh(drive);
    for (float& sample : buffer) sample = std::tanh(sample * drive) / norm;
}

float peakOf(const Buffer& buffer)
{
    float peak = 0.0f;
    for (float sample : buffer) peak = std::max(peak, std::abs(sample));
    return peak;
}

void scaleToPeak(Buffer& buffer, float peak)
{
    const float current = peakOf(buffer);
    // Silence has no peak to scale by and is left as it is.
    if (current <= 0.0f) return;
    for (float& sample : buffer) sample *= peak / current;
}

void fadeOut(Buffer& buffer, double seconds)
{
    const std::size_t fade = std::min(buffer.size(), samplesFor(seconds));
    for (std::size_t i = 0; i < fade; ++i) {
        buffer[buffer.size() - fade + i] *= static_cast<float>(fade - i) / static_cast<float>(fade);
    }
}

void trimTail(Buffer& buffer, float threshold, double fadeSeconds)
{
    std::size_t end = buffer.size();
    while (end > 0 && std::abs(buffer[end - 1]) < threshold) --end;
    // Keeps 20 ms, or 441 samples, after the last one that reaches the threshold; the min stops a
    // clip from growing.
    buffer.resize(std::min(buffer.size(), end + samplesFor(0.02)));
    // A short clip fades over its last 30 % at most, or the fade would swallow it.
    fadeOut(buffer, std::min(fadeSeconds, 0.3 * static_cast<double>(buffer.size()) / kSampleRate));
}

void foldIntoLoop(Buffer& buffer, double loopSeconds)
{
    const std::size_t length = samplesFor(loopSeconds);
    if (buffer.size() < length) buffer.resize(length, 0.0f);
    // Tails longer than one loop wrap repeatedly: with a length of 100, sample 250 lands on 50.
    // Adding rather than overwriting lets the tail ring over the start.
    for (std::size_t i = length; i < buffer.size(); ++i) buffer[i % length] += buffer[i];
    buffer.resize(length);
}

}  // namespace soundgen
