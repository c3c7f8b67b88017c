// Voices built from the toolkit. Each renders one note or one gesture into its own buffer
// (ringing tail included), ready to be mixed into a clip at the moment it sounds.
#pragma once

#include "Synth.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace soundgen {

// One sine partial of an additive voice: frequency ratio to the fundamental, level, decay time.
struct Partial {
    double ratio;
    double gain;
    double tau;
};

// Sum of decaying sine partials; with inharmonic ratios it rings like a bar or a bell.
Buffer partials(double hz, double seconds, const std::vector<Partial>& set);
Buffer marimba(double hz, double seconds = 0.6);
Buffer vibraphone(double hz, double seconds = 1.2);
// Plucked string: harmonics fall off with `brightness` (lower is brighter) and die faster upwards.
Buffer pluck(double hz, double seconds, double decay = 0.5, double brightness = 1.2);
// FM bell: the modulation index decays faster than the tone, so the strike is bright, the tail pure.
Buffer bell(double hz, double seconds, double ratio = 3.5, double index = 2.0, double tau = 0.5);
// The little two-step ring of a coin.
Buffer coinDing(double hz, float gain = 1.0f);
// Two detuned saws through a lowpass that opens with the attack; `vibrato` is the depth (0.006 = 0.6 %).
Buffer brass(double hz, double seconds, double brightness = 1.0, double vibrato = 0.006);
// A sung "ah": a vibrato source through three formant filters of a high voice.
Buffer vocal(double hz, double seconds);

// Oscillator blip whose pitch glides from `fromHz` to `toHz` in `sweepSeconds`, decaying with `tau`.
Buffer chirp(Wave wave, double fromHz, double toHz, double sweepSeconds, double tau, double seconds);
// Band-passed noise whose centre glides from `fromHz` to `toHz`: whooshes, puffs and swishes.
Buffer noiseSweep(std::uint32_t seed, double seconds, double fromHz, double toHz, double q, double attack,
                  double tau);

Buffer kick(float punch = 1.0f);
Buffer hat(std::uint32_t seed, double tau = 0.03);
Buffer clap(std::uint32_t seed);

// A note in a phrase: start (seconds), pitch (MIDI number), length (seconds), level.
struct Note {
    double at;
    double midi;
    double length;
    float gain = 1.0f;
};
// The notes of a chord struck together.
std::vector<Note> chord(double at, std::initializer_list<double> midis, double length, float gain);
using Voice = std::function<Buffer(double hz, double length)>;
Buffer play(const std::vector<Note>& notes, const Voice& voice);

}  // namespace soundgen
