// The synthesiser toolkit: oscillators, envelopes, filters, noise, a small reverb and buffer
// helpers. Everything is deterministic: noise comes from seeded generators of our own, never from
// the standard library's distributions, whose output differs between implementations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace soundgen {

inline constexpr int kSampleRate = 22050;
inline constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

double midiToHz(double note);
std::size_t samplesFor(double seconds);

// Seeded xorshift noise.
class Noise {
public:
    explicit Noise(std::uint32_t seed);
    float white();          // uniform in [-1, 1)
    double uniform();       // uniform in [0, 1)
    double range(double low, double high);

private:
    std::uint32_t state_;
};

enum class Wave { Sine, Triangle, Saw, Square };

// Phase-accumulating oscillator; saw and square are band-limited (polyBLEP) so sweeps stay clean.
class Oscillator {
public:
    explicit Oscillator(Wave wave, double startPhase = 0.0);
    float next(double hz);

private:
    Wave wave_;
    double phase_;
};

struct Adsr {
    double attack = 0.01;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.2;
    // Level at time t of a note held for `held` seconds (release starts then).
    float at(double t, double held) const;
};

float expDecay(double t, double tau);
// Exponential glide from `from` to `to` over `duration`, held at `to` afterwards.
double glide(double from, double to, double t, double duration);

class OnePole {
public:
    void setCutoff(double hz);
    float lowpass(float x);
    float highpass(float x);

private:
    double coefficient_ = 1.0;
    double state_ = 0.0;
};

// State-variable filter (trapezoidal form): stable under fast cutoff sweeps.
class Svf {
public:
    struct Out {
        float low, band, high;
    };
    void set(double cutoffHz, double q);
    Out process(float x);

private:
    double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
    double ic1_ = 0, ic2_ = 0;
};

// A small Schroeder reverb (four damped combs, two all-passes) for a sense of room.
class Reverb {
public:
    explicit Reverb(double room = 0.8, double damping = 0.25);
    float process(float x);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float filtered = 0;
    };
    struct Allpass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    float feedback_;
    float damping_;
};

// Renders `seconds` of sound by calling `sample(t)` for every sample time t.
Buffer render(double seconds, const std::function<float(double t)>& sample);
// Like render, with a 2 ms fade in and a damping fade over the last 30 % (at most 0.1 s): a note
// or gesture, however early it is cut, starts and ends without a click.
Buffer renderVoice(double seconds, const std::function<float(double t)>& sample);
Buffer silence(double seconds);
// Adds `src` into `dst` starting at `atSeconds`, growing `dst` when needed.
void mixInto(Buffer& dst, const Buffer& src, double atSeconds, float gain = 1.0f);
void addReverb(Buffer& buffer, float wet, double room = 0.8, double damping = 0.25);
// Feedback echo: repeats fade by `feedback` every `delaySeconds`.
void addEcho(Buffer& buffer, double delaySeconds, float feedback, float wet);
void softClip(Buffer& buffer, float drive);
float peakOf(const Buffer& buffer);
void scaleToPeak(Buffer& buffer, float peak);
void fadeOut(Buffer& buffer, double seconds);
// Cuts the silent tail (below `threshold`) and fades the last `fadeSeconds` (at most 30 %) out.
void trimTail(Buffer& buffer, float threshold, double fadeSeconds);
// Folds everything past `loopSeconds` back onto the start, so the loop seam is seamless.
void foldIntoLoop(Buffer& buffer, double loopSeconds);

}  // namespace soundgen
