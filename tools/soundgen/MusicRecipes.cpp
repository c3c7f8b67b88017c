// The loops: the background music and the spinning reel of the dollar doubling screen.
// Both render a little past their length and fold the ringing tail back onto the start,
// so the seam of the loop cannot be heard.
#include "ClipRecipes.h"
#include "Instruments.h"

#include <vector>

namespace soundgen::clips {

namespace {

constexpr double kBeat = 0.5;  // 120 beats per minute
constexpr int kBeatsPerBar = 4;

struct Chord {
    double bass;         // root, low register
    double tones[3];     // close voicing around middle C
};

constexpr Chord kC{48, {60, 64, 67}};
constexpr Chord kG{43, {59, 62, 67}};
constexpr Chord kAm{45, {60, 64, 69}};
constexpr Chord kF{41, {60, 65, 69}};

Buffer roundBass(double hz, double length)
{
    return partials(hz, length, {{1.0, 1.0, 0.35}, {2.0, 0.35, 0.2}, {3.0, 0.1, 0.1}});
}

Buffer softKeys(double hz, double length) { return pluck(hz, length, 0.4, 1.8); }

Buffer melodyVoice(double hz, double length)
{
    Buffer out = marimba(hz, length + 0.5);
    mixInto(out, vibraphone(hz * 0.5, length + 0.5), 0.0, 0.15f);
    return out;
}

// A warm sustained chord: detuned triangles, lowpassed, swelling in and out over `seconds`.
Buffer pad(const Chord& chord, double seconds)
{
    std::vector<Oscillator> oscillators;
    std::vector<double> hz;
    for (double midi : chord.tones) {
        for (double detune : {0.997, 1.003}) {
            oscillators.emplace_back(Wave::Triangle, detune - 0.997);
            hz.push_back(midiToHz(midi) * detune);
        }
    }
    OnePole warm;
    warm.setCutoff(1500);
    const Adsr envelope{0.3, 0.2, 0.8, 0.4};
    return render(seconds + 0.4, [&](double t) {
        float sum = 0.0f;
        for (std::size_t i = 0; i < oscillators.size(); ++i) sum += oscillators[i].next(hz[i]);
        return warm.lowpass(sum / static_cast<float>(oscillators.size())) * envelope.at(t, seconds);
    });
}

void addBar(Buffer& out, const Chord& chord, int bar)
{
    const double start = bar * kBeatsPerBar * kBeat;
    // Bass: root, a push on the "and", the fifth, the octave.
    mixInto(out, play({{start, chord.bass, 0.7}, {start + 1.5 * kBeat, chord.bass, 0.25, 0.7f},
                       {start + 2 * kBeat, chord.bass + 7, 0.45}, {start + 3 * kBeat, chord.bass + 12, 0.45}},
                      roundBass),
           0.0, 0.55f);
    // Keys: the chord broken into eighths.
    static constexpr int kPattern[] = {0, 1, 2, 1, 0, 1, 2, 1};
    std::vector<Note> arpeggio;
    for (int i = 0; i < 8; ++i) arpeggio.push_back({start + i * kBeat / 2, chord.tones[kPattern[i]], 0.5, i % 2 ? 0.7f : 1.0f});
    mixInto(out, play(arpeggio, softKeys), 0.0, 0.16f);
    mixInto(out, pad(chord, kBeatsPerBar * kBeat), start, 0.08f);
    // Drums: kick on one and three, clap on two and four, hats on the eighths.
    for (int beat = 0; beat < kBeatsPerBar; ++beat) {
        const double at = start + beat * kBeat;
        if (beat % 2 == 0) mixInto(out, kick(), at, 0.5f);
        else mixInto(out, clap(3000 + bar * 4 + beat), at, 0.12f);
        mixInto(out, hat(3100 + bar * 8 + beat * 2, 0.02), at, 0.05f);
        mixInto(out, hat(3101 + bar * 8 + beat * 2, 0.035), at + kBeat / 2, 0.08f);
    }
}

}  // namespace

Buffer bgm()
{
    const Chord progression[] = {kC, kG, kAm, kF, kC, kG, kF, kG};
    Buffer out;
    for (int bar = 0; bar < 8; ++bar) addBar(out, progression[bar], bar);

    // The tune, in beats; the last bar climbs back down to lead into the first.
    struct Step {
        double beat, length, midi;
    };
    static constexpr Step kTune[] = {
        {0, 1, 76},  {1, 1, 79},   {2, 1.5, 84},  {3.5, 0.5, 83},  {4, 1.5, 83},  {5.5, 0.5, 81}, {6, 2, 79},
        {8, 1, 81},  {9, 1, 84},   {10, 1.5, 88}, {11.5, 0.5, 86}, {12, 1, 84},   {13, 1, 81},   {14, 2, 77},
        {16, 1, 76}, {17, 1, 79},  {18, 1, 84},   {19, 1, 88},     {20, 1.5, 86}, {21.5, 0.5, 84}, {22, 2, 83},
        {24, 1, 81}, {25, 1, 84},  {26, 1.5, 88}, {27.5, 0.5, 86}, {28, 2, 86},   {30, 1, 83},   {31, 1, 79},
    };
    std::vector<Note> tune;
    for (const Step& step : kTune) tune.push_back({step.beat * kBeat, step.midi, step.length * kBeat});
    mixInto(out, play(tune, melodyVoice), 0.0, 0.3f);

    addReverb(out, 0.15f, 0.6);
    foldIntoLoop(out, 8 * kBeatsPerBar * kBeat);
    return out;
}

Buffer reelSpin()
{
    // Two bars: C then D, the step up keeps the spin feeling tense.
    const double roots[] = {48, 50};
    const double arpeggios[][4] = {{72, 76, 79, 84}, {74, 78, 81, 86}};
    const double sixteenth = kBeat / 4;
    Buffer out;
    for (int bar = 0; bar < 2; ++bar) {
        const double start = bar * kBeatsPerBar * kBeat;
        for (int step = 0; step < 16; ++step) {
            const double at = start + step * sixteenth;
            const float accent = step % 4 == 0 ? 1.0f : 0.6f;
            mixInto(out, hat(3200 + bar * 16 + step, 0.012), at, 0.35f * accent);
            mixInto(out, chirp(Wave::Sine, 2400, 2200, 0.01, 0.005, 0.03), at, 0.15f * accent);
            mixInto(out, marimba(midiToHz(arpeggios[bar][step % 4]), 0.3), at, 0.25f * accent);
            if (step % 2 == 0) mixInto(out, roundBass(midiToHz(roots[bar]), 0.22), at, 0.35f);
            if (step % 4 == 0) mixInto(out, kick(), at, 0.4f);
        }
    }
    addReverb(out, 0.1f, 0.4);
    foldIntoLoop(out, 2 * kBeatsPerBar * kBeat);
    return out;
}

}  // namespace soundgen::clips
