// Melodic clips: the win and fail verdicts, stars, rewards and the five praise jingles of a burst,
// which grow with the size of the burst.
#include "ClipRecipes.h"
#include "Instruments.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace soundgen::clips {

namespace {

Voice bellVoice(double ratio, double index, double tau)
{
    // The settings are captured by value because the returned voice outlives this call.
    return [=](double hz, double length) { return bell(hz, length, ratio, index, tau); };
}

Voice brassVoice(double brightness = 1.0, double vibrato = 0.006)
{
    return [=](double hz, double length) { return brass(hz, length, brightness, vibrato); };
}

Buffer star(double midi, bool withChord)
{
    // The ratio is just off 3, so the overtones drift slowly against the tone and the ding stays
    // alive.
    Buffer out = bell(midiToHz(midi), 1.0, 3.01, 1.6, 0.4);
    mixInto(out, bell(midiToHz(midi + 12), 0.6, 2.0, 0.8, 0.2), 0.0, 0.3f);
    if (withChord) {
        // For the note 96 these are 84, 88 and 91, a major triad that starts an octave below the
        // star's own note.
        for (double below : {12.0, 8.0, 5.0}) mixInto(out, bell(midiToHz(midi - below), 1.2, 2.0, 1.0, 0.6), 0.0, 0.25f);
    }
    // A few glints above the ding.
    mixInto(out, play({{0.1, midi + 19, 0.3, 0.2f}, {0.18, midi + 24, 0.3, 0.15f}}, bellVoice(2.0, 0.8, 0.08)), 0.0);
    addReverb(out, 0.2f);
    return out;
}

// A slow-swelling shimmer of gently detuned sines.
Buffer shimmer(std::initializer_list<double> midis, double seconds)
{
    std::vector<double> hz;
    for (double midi : midis) hz.push_back(midiToHz(midi));
    return render(seconds, [&](double t) {
        // The squared sine is zero at both ends and leaves them gently, so the layer slips in and
        // out unnoticed.
        const double swell = std::pow(std::sin(kPi * t / seconds), 2.0);
        double sum = 0.0;
        // Each pitch is a pair 0.4 % apart, which beats about 4 times a second at note 84.
        for (double f : hz) sum += std::sin(2.0 * kPi * f * 0.998 * t) + std::sin(2.0 * kPi * f * 1.002 * t);
        // Dividing by the number of sines keeps the peak within 1 however many pitches are given.
        return static_cast<float>(sum * swell / (2.0 * hz.size()));
    });
}

Buffer timpani(double midi)
{
    return partials(midiToHz(midi), 0.9, {{1.0, 1.0, 0.35}, {1.5, 0.4, 0.2}, {1.98, 0.25, 0.15}});
}

}  // namespace

Buffer rainbow()
{
    std::vector<Note> run;
    // A major pentatonic over two octaves. The loop below counts its 11 entries by hand, so change
    // both together.
    const double scale[] = {72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96};
    for (int i = 0; i < 11; ++i) run.push_back({i * 0.05, scale[i], 0.6, 0.5f});
    Buffer out = play(run, bellVoice(2.0, 1.2, 0.25));
    // Runs from 0.1 to 1.1 s and so ends with the last bell, which starts at 0.5 s and lasts 0.6
    // s.
    mixInto(out, shimmer({84, 88, 91}, 1.0), 0.1, 0.25f);
    addReverb(out, 0.3f, 0.8);
    return out;
}

Buffer win()
{
    Buffer out = play({{0.0, 67, 0.11}, {0.12, 72, 0.11}, {0.24, 76, 0.11}, {0.36, 79, 0.3}, {0.68, 76, 0.12}},
                      brassVoice(1.2));
    // The chord's notes already carry their start of 0.82 s, so the phrase is mixed in at 0.0; an
    // offset here would delay it twice.
    mixInto(out, play(chord(0.82, {72, 76, 79, 84}, 1.0, 0.4f), brassVoice(1.0, 0.008)), 0.0);
    // The drum moves from the fifth (43) to the root (48), so the final chord arrives as a
    // resolution.
    mixInto(out, timpani(43), 0.0, 0.5f);
    mixInto(out, timpani(48), 0.82, 0.6f);
    mixInto(out, bell(midiToHz(96), 1.2, 2.0, 1.0, 0.4), 0.82, 0.2f);
    addReverb(out, 0.22f, 0.7);
    return out;
}

Buffer defeat()
{
    // The sad trombone: three falling steps and a long, wobbling last note.
    Buffer out = play({{0.0, 55, 0.38}, {0.42, 54, 0.38}, {0.84, 53, 0.38}}, brassVoice(0.7));
    // Keeps the 0.42 s step of the phrase, one semitone further down. A vibrato depth of 0.03,
    // five times the default, makes the wobble.
    mixInto(out, brass(midiToHz(52), 1.1, 0.7, 0.03), 1.26);
    addReverb(out, 0.18f, 0.6);
    return out;
}

// The three star clips play 88, 91 and 96, so in a row they climb through a major triad, and only
// the third adds the chord.
Buffer star1() { return star(88, false); }
Buffer star2() { return star(91, false); }
Buffer star3() { return star(96, true); }

Buffer boxReward()
{
    Buffer out = play({{0.0, 72, 0.6}, {0.06, 76, 0.6}, {0.12, 79, 0.6}, {0.18, 84, 0.6}, {0.24, 88, 0.6},
                       {0.30, 91, 0.8}},
                      [](double hz, double length) { return pluck(hz, length, 0.6, 1.0); });
    // The chord waits until 0.42 s, 0.12 s after the last pluck and twice the spacing of the run,
    // so it stands out as the arrival.
    for (double midi : {84.0, 88.0, 91.0}) mixInto(out, vibraphone(midiToHz(midi), 1.1), 0.42, 0.35f);
    mixInto(out, bell(midiToHz(96), 1.0, 2.0, 1.0, 0.35), 0.42, 0.25f);
    mixInto(out, shimmer({96, 100, 103}, 0.8), 0.45, 0.12f);
    addReverb(out, 0.25f);
    return out;
}

Buffer levelNew()
{
    // A glissando up an octave leads into a two-note brass call.
    Oscillator glissando(Wave::Sine);
    Buffer out = renderVoice(0.4, [&](double t) {
        // The fade begins at 0.25 s, just when the glide reaches the upper octave, and clears the
        // way for the brass at 0.3 s.
        const float level = static_cast<float>(std::min(1.0, t / 0.02)) * expDecay(std::max(0.0, t - 0.25), 0.03);
        return glissando.next(glide(midiToHz(72), midiToHz(84), t, 0.25)) * level;
    });
    mixInto(out, play({{0.3, 79, 0.12}, {0.44, 84, 0.6}}, brassVoice(1.2)), 0.0, 0.8f);
    // These two notes sit below the 84 that starts at the same 0.44 s and complete a major triad
    // with it.
    mixInto(out, play(chord(0.44, {76, 79}, 0.6, 0.4f), brassVoice(0.9)), 0.0);
    mixInto(out, bell(midiToHz(96), 0.8, 2.0, 1.0, 0.3), 0.44, 0.2f);
    addReverb(out, 0.2f);
    return out;
}

Buffer praise0()
{
    Buffer out = play({{0.0, 79, 0.5}, {0.12, 84, 0.7}}, [](double hz, double length) { return marimba(hz, length); });
    // The voice joins on the second note, an octave below it.
    mixInto(out, vocal(midiToHz(72), 0.45), 0.12, 0.35f);
    addReverb(out, 0.15f);
    return out;
}

Buffer praise1()
{
    Buffer out = play({{0.0, 76, 0.6}, {0.1, 79, 0.6}, {0.2, 84, 0.9}}, bellVoice(3.5, 1.5, 0.3));
    mixInto(out, vocal(midiToHz(76), 0.5), 0.2, 0.35f);
    addReverb(out, 0.18f);
    return out;
}

Buffer praise2()
{
    Buffer out = play({{0.0, 74, 0.6}, {0.07, 78, 0.6}, {0.14, 81, 0.6}, {0.21, 86, 0.7}, {0.28, 90, 0.9}},
                      [](double hz, double length) { return pluck(hz, length, 0.55, 1.1); });
    // The voice enters with the last and highest pluck and sings the root of the run's major
    // chord.
    mixInto(out, vocal(midiToHz(74), 0.55), 0.28, 0.35f);
    addReverb(out, 0.2f);
    return out;
}

Buffer praise3()
{
    Buffer out = play({{0.0, 79, 0.5}, {0.08, 81, 0.5}, {0.16, 83, 0.5}, {0.24, 86, 0.5}},
                      [](double hz, double length) { return vibraphone(hz, length); });
    // The chord gathers notes of the run and adds 91 on top; each is held at 0.3 because four of
    // them and two voices start together.
    for (double midi : {79.0, 83.0, 86.0, 91.0}) mixInto(out, vibraphone(midiToHz(midi), 1.1), 0.32, 0.3f);
    mixInto(out, vocal(midiToHz(71), 0.7), 0.32, 0.3f);
    mixInto(out, vocal(midiToHz(74), 0.7), 0.32, 0.25f);
    addReverb(out, 0.22f);
    return out;
}

Buffer praise4()
{
    // Notes written as 0.08 s sound for about 0.18 s, since brass() has a minimum length, so at 70
    // ms apart they run into each other as a fanfare.
    Buffer out = play({{0.0, 72, 0.08}, {0.07, 76, 0.08}, {0.14, 79, 0.08}, {0.21, 84, 0.08}, {0.28, 88, 0.25}},
                      brassVoice(1.3));
    mixInto(out, play(chord(0.42, {72, 76, 79, 84}, 0.9, 0.35f), brassVoice(1.0, 0.008)), 0.0);
    mixInto(out, play({{0.42, 96, 1.0, 0.25f}, {0.5, 100, 0.8, 0.18f}, {0.58, 103, 0.8, 0.15f}},
                      bellVoice(2.0, 1.0, 0.35)), 0.0);
    // Three voices sing the full triad where the smaller praises have one or two, and each is
    // quieter to make room.
    for (double midi : {72.0, 76.0, 79.0}) mixInto(out, vocal(midiToHz(midi), 0.9), 0.42, 0.22f);
    mixInto(out, timpani(48), 0.42, 0.5f);
    addReverb(out, 0.25f, 0.7);
    return out;
}

}  // namespace soundgen::clips
