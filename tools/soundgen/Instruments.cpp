/*
 * Turns a pitch or a seed into a finished buffer of sound, in three ways. Additive voices hand a
 * table of decaying sines to partials(), the bell computes its modulated sine straight from the
 * time, and the remaining voices run oscillators or noise, often through a filter, sample by
 * sample. Those last ones carry state from one sample to the next, so their callbacks must run in
 * time order; the state is created afresh per call, so notes do not influence each other. play()
 * joins the voices into phrases by rendering each note and mixing it in at its start time.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Buffer partials(double hz, double seconds, const std::vector<Partial>& set)
{
    std::vector<Partial> audible;
    for (const Partial& p : set) {
        // Partials above 0.45 of the sample rate are dropped, as anything past half the rate would
        // fold back as a false lower tone. If none is left, the result is silence of the same
        // length.
        if (hz * p.ratio < kSampleRate * 0.45) audible.push_back(p);
    }
    return renderVoice(seconds, [&](double t) {
        double sum = 0.0;
        for (const Partial& p : audible) sum += p.gain * std::exp(-t / p.tau) * std::sin(2.0 * kPi * hz * p.ratio * t);
        return static_cast<float>(sum);
    });
}

Buffer marimba(double hz, double seconds)
{
    // The tuned bar's overtones sit near 4 and 10 times the fundamental and die quickly.
    return partials(hz, seconds, {{1.0, 1.0, 0.28}, {3.93, 0.3, 0.06}, {9.2, 0.08, 0.02}});
}

Buffer vibraphone(double hz, double seconds)
{
    Buffer out = partials(hz, seconds, {{1.0, 1.0, 0.9}, {4.0, 0.25, 0.25}, {10.0, 0.05, 0.06}});
    // The motor-driven tremolo of the instrument.
    for (std::size_t i = 0; i < out.size(); ++i) {
        // The factor swings between 0.64 and 1.0, so the tremolo only ever lowers the level.
        out[i] *= static_cast<float>(0.82 + 0.18 * std::sin(2.0 * kPi * 5.5 * i / kSampleRate));
    }
    return out;
}

Buffer pluck(double hz, double seconds, double decay, double brightness)
{
    std::vector<Partial> harmonics;
    // Harmonics rise with k, so the loop can stop at the first one that is too high.
    for (int k = 1; k <= 16 && hz * k < kSampleRate * 0.45; ++k) {
        // With the defaults the second harmonic has a level of about 0.44 and decays with 0.31 s
        // instead of 0.5 s.
        harmonics.push_back({static_cast<double>(k), 1.0 / std::pow(k, brightness), decay / (1.0 + 0.6 * (k - 1))});
    }
    return partials(hz, seconds, harmonics);
}

Buffer bell(double hz, double seconds, double ratio, double index, double tau)
{
    return renderVoice(seconds, [&](double t) {
        // The modulator shifts the phase of the tone. A whole ratio such as 2 keeps the overtones
        // harmonic; 3.5 puts them between the harmonics and sounds more metallic.
        const double modulation = index * std::exp(-t / (tau * 0.4)) * std::sin(2.0 * kPi * hz * ratio * t);
        return static_cast<float>(std::sin(2.0 * kPi * hz * t + modulation) * std::exp(-t / tau));
    });
}

Buffer coinDing(double hz, float gain)
{
    // A short strike a fourth below, then the ringing main tone: the familiar "ba-ding".
    Buffer out = bell(hz * 0.75, 0.09, 2.0, 0.8, 0.05);
    // The strike lasts 90 ms and the main tone enters at 60 ms, so they overlap and no gap is
    // heard.
    mixInto(out, bell(hz, 0.5, 2.0, 1.2, 0.18), 0.06);
    mixInto(out, bell(hz * 2.0, 0.3, 3.0, 0.5, 0.08), 0.06, 0.25f);
    for (float& sample : out) sample *= gain;
    return out;
}

Buffer brass(double hz, double seconds, double brightness, double vibrato)
{
    Oscillator a(Wave::Saw), b(Wave::Saw, 0.3);
    Svf filter;
    const Adsr amp{0.03, 0.15, 0.75, 0.12};
    // The release is taken out of the asked length, so a note ends about on time. The floor of
    // 0.05 s keeps very short notes audible: one of 0.08 s comes out 0.18 s long.
    const double held = std::max(0.05, seconds - amp.release);
    return renderVoice(held + amp.release + 0.01, [&, held](double t) {
        // Vibrato eases in after the attack, as a player would.
        const double depth = vibrato * std::min(1.0, std::max(0.0, t - 0.18) / 0.2);
        const double f = hz * (1.0 + depth * std::sin(2.0 * kPi * 5.2 * t));
        const double open = std::min(1.0, t / 0.05) * (0.55 + 0.45 * std::exp(-t / 0.2));
        // At brightness 1 the cutoff starts at 1.5 times the pitch, reaches about 6.9 times after
        // 50 ms and settles near 4.8, which gives the note its bite.
        filter.set(f * (1.5 + 6.0 * brightness * open), 0.9);
        const float source = 0.5f * (a.next(f) + b.next(f * 1.004));
        return filter.process(source).low * amp.at(t, held);
    });
}

Buffer vocal(double hz, double seconds)
{
    Oscillator source(Wave::Saw);
    // Formants of an open "ah" from a high voice: centre, width as Q, level.
    struct Formant {
        double hz, q, gain;
        Svf filter;
    };
    std::vector<Formant> formants{{850.0, 8.0, 1.0, {}}, {1250.0, 10.0, 0.55, {}}, {2900.0, 14.0, 0.3, {}}};
    for (Formant& f : formants) f.filter.set(f.hz, f.q);
    const Adsr amp{0.06, 0.1, 0.85, 0.18};
    const double held = std::max(0.08, seconds - amp.release);
    return renderVoice(held + amp.release + 0.01, [&, held](double t) {
        // A little scoop up into the note, then a singer's vibrato.
        const double scoop = 1.0 - 0.03 * std::exp(-t / 0.05);
        const double vibrato = 1.0 + 0.012 * std::min(1.0, t / 0.3) * std::sin(2.0 * kPi * 5.6 * t);
        const float x = source.next(hz * scoop * vibrato);
        double sum = 0.0;
        // All formants filter the same source sample, each with its own state. Dividing by q
        // cancels the gain of the resonance, so the gain column alone sets the balance.
        for (Formant& f : formants) sum += f.gain * f.filter.process(x).band / f.q;
        return static_cast<float>(sum * 4.0) * amp.at(t, held);
    });
}

Buffer chirp(Wave wave, double fromHz, double toHz, double sweepSeconds, double tau, double seconds)
{
    Oscillator osc(wave);
    return renderVoice(seconds, [&](double t) {
        // Sweep and decay run on separate clocks, so a chirp may fade long before its glide is
        // over.
        return osc.next(glide(fromHz, toHz, t, sweepSeconds)) * expDecay(t, tau);
    });
}

Buffer noiseSweep(std::uint32_t seed, double seconds, double fromHz, double toHz, double q, double attack,
                  double tau)
{
    Noise noise(seed);
    Svf filter;
    return renderVoice(seconds, [&](double t) {
        filter.set(glide(fromHz, toHz, t, seconds), q);
        // An attack of 0 means full level from the first sample, and the test also avoids dividing
        // by zero.
        const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
        // Divided by q: the band's peak gain is q, and a narrow band should not get louder.
        const float band = filter.process(noise.white()).band / static_cast<float>(q);
        // The decay starts counting only when the attack is over, so the peak sits exactly at the
        // attack time.
        return band * static_cast<float>(rise) * expDecay(std::max(0.0, t - attack), tau);
    });
}

Buffer kick(float punch)
{
    Oscillator body(Wave::Sine);
    return renderVoice(0.35, [&](double t) {
        // The pitch drops from 135 Hz towards 45 Hz, passing about 78 Hz after 30 ms; this fast
        // fall is the beat of the drum.
        const double f = 45.0 + 90.0 * std::exp(-t / 0.03);
        return body.next(f) * expDecay(t, 0.12) * punch;
    });
}

Buffer hat(std::uint32_t seed, double tau)
{
    Noise noise(seed);
    Svf filter;
    filter.set(8000.0, 0.8);
    // The length follows the decay at six times tau, 0.18 s by default, so a longer hat is not cut
    // short.
    return renderVoice(tau * 6.0, [&](double t) { return filter.process(noise.white()).high * expDecay(t, tau); });
}

Buffer clap(std::uint32_t seed)
{
    Noise noise(seed);
    Svf filter;
    filter.set(1800.0, 1.2);
    return renderVoice(0.25, [&](double t) {
        // Three quick slaps smear into one clap.
        const double slaps = t < 0.02 ? 0.6 + 0.4 * std::cos(2.0 * kPi * t / 0.008) : 1.0;
        return filter.process(noise.white()).band * static_cast<float>(slaps) * expDecay(t, 0.06);
    });
}

std::vector<Note> chord(double at, std::initializer_list<double> midis, double length, float gain)
{
    std::vector<Note> notes;
    for (double midi : midis) notes.push_back({at, midi, length, gain});
    return notes;
}

Buffer play(const std::vector<Note>& notes, const Voice& voice)
{
    Buffer out;
    // Start times count from the start of the returned buffer, and notes may overlap. An empty
    // phrase gives an empty buffer.
    for (const Note& note : notes) mixInto(out, voice(midiToHz(note.midi), note.length), note.at, note.gain);
    return out;
}

}  // namespace soundgen
