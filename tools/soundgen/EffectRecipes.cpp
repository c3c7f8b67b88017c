// Sound effects: taps, shots, bursts, pickups and machines. Each noise source has its own fixed
// seed so a clip renders the same every time.
#include "ClipRecipes.h"
#include "Instruments.h"

#include <algorithm>
#include <cmath>

namespace soundgen::clips {

namespace {

// A small dull knock: a falling sine body and a click of noise.
Buffer knock(double hz, std::uint32_t seed)
{
    // The body starts at 1.6 times the asked pitch and drops onto it in 30 ms, so 200 Hz begins at
    // 320 Hz; that quick fall makes it a knock rather than a tone.
    Buffer out = chirp(Wave::Sine, hz * 1.6, hz, 0.03, 0.07, 0.3);
    mixInto(out, noiseSweep(seed, 0.03, 2500, 1200, 1.0, 0.0, 0.006), 0.0, 0.8f);
    return out;
}

// The buffer runs 40 ms past the held time to hold the 30 ms release, otherwise the tone would be
// cut off with a click. A beep held for 0.1 s therefore lasts 0.14 s.
Buffer beep(double hz, double held)
{
    Oscillator square(Wave::Square), triangle(Wave::Triangle);
    Svf soften;
    soften.set(3000.0, 0.7);
    const Adsr envelope{0.005, 0.03, 0.8, 0.03};
    return render(held + 0.04, [&](double t) {
        return soften.process(0.35f * square.next(hz) + 0.65f * triangle.next(hz)).low * envelope.at(t, held);
    });
}

// A cork-like pop: a short downward sine and a snap of noise.
Buffer pop(std::uint32_t seed)
{
    Buffer out = chirp(Wave::Sine, 320, 140, 0.025, 0.025, 0.1);
    mixInto(out, noiseSweep(seed, 0.03, 2000, 1200, 1.0, 0.0, 0.005), 0.0, 0.8f);
    return out;
}

// High random pings from a pentatonic set, scattered over `span` seconds.
void scatterPings(Buffer& out, std::uint32_t seed, int count, double from, double span, double lowestMidi,
                  float gain)
{
    // Ten semitone offsets over two octaves, matching the factor 10 that turns a uniform draw into
    // an index; change both together. With a lowest note of 96 the pings lie between 96 and 117.
    static constexpr double kPentatonic[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};
    Noise dice(seed);
    for (int i = 0; i < count; ++i) {
        // Time, pitch and level come from one generator in this order, so adding or swapping a
        // draw changes the pings that follow as well.
        const double at = from + dice.range(0.0, span);
        const double midi = lowestMidi + kPentatonic[static_cast<int>(dice.uniform() * 10)];
        const float level = gain * static_cast<float>(dice.range(0.5, 1.0));
        mixInto(out, bell(midiToHz(midi), 0.4, 2.0, 0.8, 0.08), at, level);
    }
}

}  // namespace

Buffer key()
{
    // The pitch sweep takes 30 ms but the level decays with 12 ms, so the blip has mostly faded
    // before it reaches 1500 Hz.
    Buffer out = chirp(Wave::Sine, 2100, 1500, 0.03, 0.012, 0.08);
    mixInto(out, chirp(Wave::Triangle, 700, 600, 0.02, 0.02, 0.08), 0.0, 0.5f);
    mixInto(out, noiseSweep(101, 0.02, 4000, 3000, 1.0, 0.0, 0.003), 0.0, 0.8f);
    return out;
}

Buffer launch()
{
    // The noise peaks at 50 ms and then fades, while its centre keeps climbing to 3200 Hz over the
    // full 0.32 s.
    Buffer out = noiseSweep(201, 0.32, 600, 3200, 1.5, 0.05, 0.09);
    mixInto(out, chirp(Wave::Sine, 320, 760, 0.12, 0.07, 0.3), 0.0, 0.3f);
    return out;
}

Buffer ground()
{
    Noise dice(301);
    Buffer out;
    double at = 0.0;
    float gain = 1.0f;
    // Six knocks, each at 0.8 times the level of the one before, so the last plays at about 0.33.
    // The gaps are drawn between 60 and 130 ms, which puts the last knock between 0.3 and 0.65 s.
    // Adding i to the seed gives each its own click.
    for (std::uint32_t i = 0; i < 6; ++i) {
        const double hz = dice.range(150, 230);
        mixInto(out, knock(hz, 310 + i), at, gain);
        at += dice.range(0.06, 0.13);
        gain *= 0.8f;
    }
    addReverb(out, 0.12f, 0.4);
    return out;
}

Buffer clear()
{
    // A bubble's pitch rises as it collapses.
    Buffer out = chirp(Wave::Sine, 550, 1700, 0.06, 0.045, 0.25);
    mixInto(out, chirp(Wave::Sine, 1100, 3000, 0.05, 0.025, 0.2), 0.0, 0.3f);
    mixInto(out, noiseSweep(401, 0.03, 3000, 2000, 1.0, 0.0, 0.004), 0.0, 0.9f);
    // The bell enters at 30 ms, halfway through the main sweep, so it reads as a glint of the pop
    // and not as a second event.
    mixInto(out, bell(2637, 0.3, 2.0, 0.6, 0.08), 0.03, 0.18f);
    addReverb(out, 0.08f, 0.3);
    return out;
}

Buffer switchs()
{
    Buffer out = noiseSweep(501, 0.16, 1200, 4000, 1.2, 0.03, 0.05);
    // The first tone rises to 880 Hz by 60 ms and the second sets out from 880 Hz at 80 ms, so the
    // two join into one up-and-down gesture.
    mixInto(out, chirp(Wave::Triangle, 520, 880, 0.06, 0.05, 0.14), 0.0, 0.5f);
    mixInto(out, chirp(Wave::Triangle, 880, 660, 0.05, 0.05, 0.14), 0.08, 0.45f);
    return out;
}

Buffer bomb()
{
    Noise noise(601);
    Svf filter;
    Buffer out = renderVoice(1.4, [&](double t) {
        // The cutoff is set again for each sample, closing from 5000 to 120 Hz within a second:
        // the blast starts as a bright crack and ends as a rumble.
        filter.set(glide(5000, 120, t, 1.0), 0.8);
        return filter.process(noise.white()).low * expDecay(t, 0.32);
    });
    mixInto(out, chirp(Wave::Sine, 110, 32, 0.4, 0.3, 1.0), 0.0, 1.1f);
    // Clipping comes after the low thump is mixed in, so noise and thump distort together, and
    // before the reverb, so the tail itself is not clipped.
    softClip(out, 1.8f);
    addReverb(out, 0.15f, 0.6);
    return out;
}

Buffer lightning()
{
    Noise noise(701), jitter(702);
    Oscillator buzz(Wave::Saw);
    Svf highpass;
    // The buzz moves between 70 and 220 Hz, below this corner, so its fundamental is held back and
    // the harmonics carry the sound.
    highpass.set(500, 0.7);
    double hz = 140.0;
    float gate = 1.0f;
    double nextJump = 0.0;
    // The arc jumps in pitch and flickers on and off every few milliseconds.
    Buffer out = renderVoice(0.75, [&](double t) {
        // The pitch, gate and next jump time live outside the lambda and persist between samples.
        // As nextJump starts at 0, the first sample already draws a pitch; after that each state
        // holds for 8 to 25 ms, and about one in four is dimmed to 0.15.
        if (t >= nextJump) {
            hz = jitter.range(70, 220);
            gate = jitter.uniform() < 0.75 ? 1.0f : 0.15f;
            nextJump = t + jitter.range(0.008, 0.025);
        }
        // About one sample in twenty is a spike at 0.8, the rest stay at 0.05, which gives
        // separate crackles instead of an even hiss.
        const float crackle = noise.white() * (noise.uniform() < 0.05 ? 0.8f : 0.05f);
        return highpass.process(0.8f * buzz.next(hz) + 0.4f * crackle).high * gate * expDecay(t, 0.2);
    });
    // The strike: a crack of noise and a bolt diving from high to low.
    mixInto(out, noiseSweep(703, 0.06, 6000, 2500, 0.7, 0.0, 0.012), 0.0, 1.6f);
    mixInto(out, chirp(Wave::Saw, 3000, 200, 0.1, 0.06, 0.2), 0.0, 0.5f);
    mixInto(out, noiseSweep(704, 0.7, 180, 90, 0.7, 0.02, 0.25), 0.0, 1.2f);
    softClip(out, 2.5f);  // overdriven, as an arc should sound; it also thickens the thin crackle
    return out;
}

Buffer laser()
{
    Oscillator saw(Wave::Saw), sub(Wave::Square);
    Svf filter;
    Buffer out = renderVoice(0.45, [&](double t) {
        // A 32 Hz wobble of 3 % either way rides on the falling pitch.
        const double hz = glide(1900, 240, t, 0.32) * (1.0 + 0.03 * std::sin(2.0 * kPi * 32.0 * t));
        // The cutoff follows at three times the current pitch, from around 5700 Hz down to 720 Hz,
        // so the tone colour stays alike through the dive.
        filter.set(hz * 3.0, 3.0);
        const float x = 0.7f * saw.next(hz) + 0.3f * sub.next(hz * 0.5);
        return filter.process(x).low * expDecay(t, 0.12);
    });
    addEcho(out, 0.09, 0.35f, 0.5f);
    return out;
}

Buffer hammer()
{
    // Inharmonic partials of a struck metal bar.
    Buffer out = partials(480, 0.9, {{1.0, 0.5, 0.45}, {2.76, 0.35, 0.25}, {5.40, 0.22, 0.14}, {8.93, 0.12, 0.07}});
    // The thump and the noise supply the weight of the blow; the partials alone would only ring.
    // The upper partials die first, with 0.07 s at 8.93 times the pitch against 0.45 s for the
    // fundamental.
    mixInto(out, chirp(Wave::Sine, 150, 60, 0.08, 0.09, 0.4), 0.0, 1.0f);
    mixInto(out, noiseSweep(1001, 0.05, 1800, 600, 0.8, 0.0, 0.012), 0.0, 1.2f);
    addReverb(out, 0.1f, 0.5);
    return out;
}

Buffer sand()
{
    Noise grains(1101), hiss(1102);
    Svf grainFilter, hissFilter;
    grainFilter.set(5000, 1.0);
    hissFilter.set(3500, 0.7);
    const double length = 0.9;
    return render(length, [&](double t) {
        // Half a sine wave over the clip: zero at both ends and 1 at 0.45 s, so it starts and
        // stops without a click. It depends on using the same length as the render call.
        const double swell = std::sin(kPi * t / length);
        // The chance of a grain per sample grows from 2 % to 8 % with the swell, and the swell
        // scales the level again below, so the middle is both denser and louder.
        const float grain = grains.uniform() < 0.02 + 0.06 * swell ? grains.white() : 0.0f;
        // The grain filter runs on the zero samples too, which lets each grain ring out after its
        // single impulse.
        const float mix = grainFilter.process(grain).band + 0.15f * hissFilter.process(hiss.white()).band;
        return mix * static_cast<float>(swell);
    });
}

Buffer air()
{
    Buffer out = noiseSweep(1201, 0.16, 1200, 2200, 0.9, 0.01, 0.04);
    mixInto(out, chirp(Wave::Sine, 800, 1400, 0.04, 0.03, 0.12), 0.005, 0.3f);
    return out;
}

Buffer airGold()
{
    // Built on air(), so a change there is heard in both clips. The coin's strike falls at 40 ms
    // and its main tone at 100 ms.
    Buffer out = air();
    mixInto(out, coinDing(1568), 0.04, 0.6f);
    return out;
}

Buffer warning()
{
    Buffer out;
    // Each beep lasts 0.14 s and the next starts after 0.19 s, leaving 50 ms of silence between
    // them.
    for (int i = 0; i < 3; ++i) mixInto(out, beep(880, 0.1), i * 0.19);
    return out;
}

Buffer open()
{
    // The whoosh swells for 0.25 s and then drops quickly, clearing the way for the pop at 0.3 s
    // and the bells, a fifth apart, at 0.32 s.
    Buffer out = noiseSweep(1401, 0.35, 300, 4500, 1.2, 0.25, 0.05);
    mixInto(out, pop(1402), 0.3, 0.6f);
    mixInto(out, bell(1568, 0.8, 2.0, 1.0, 0.3), 0.32, 0.45f);
    mixInto(out, bell(2349, 0.8, 2.0, 1.0, 0.25), 0.32, 0.3f);
    addReverb(out, 0.15f);
    return out;
}

Buffer card()
{
    Buffer out = noiseSweep(1501, 0.03, 3000, 2200, 1.4, 0.0, 0.006);
    // A second flick 55 ms after the first, with a seed of its own so it is not an exact copy.
    mixInto(out, noiseSweep(1502, 0.03, 3600, 2600, 1.4, 0.0, 0.006), 0.055, 0.8f);
    mixInto(out, noiseSweep(1503, 0.1, 800, 2500, 0.8, 0.03, 0.03), 0.0, 0.5f);
    mixInto(out, chirp(Wave::Sine, 1200, 1500, 0.03, 0.04, 0.15), 0.09, 0.3f);
    return out;
}

Buffer bubblePot()
{
    Noise dice(1601);
    Buffer out = noiseSweep(1602, 1.2, 250, 200, 0.7, 0.1, 0.8);
    // Scaled here, before the bubbles are mixed in; later the loop would turn them down as well.
    for (float& sample : out) sample *= 0.35f;  // the boil stays under the bubbles
    for (int i = 0; i < 16; ++i) {
        const double at = dice.range(0.0, 1.0);
        const double hz = dice.range(280, 700);
        const float gain = static_cast<float>(dice.range(0.35, 1.0));
        // Each bubble rises to 2.3 times its starting pitch, 280 Hz to 644 Hz for the lowest. The
        // latest starts before 1.0 s and lasts 0.12 s, so it ends within the 1.2 s boil.
        mixInto(out, chirp(Wave::Sine, hz, hz * 2.3, 0.05, 0.03, 0.12), at, gain);
    }
    return out;
}

Buffer bubbleExtra()
{
    Buffer out = chirp(Wave::Triangle, 380, 900, 0.1, 0.07, 0.2);
    // Starts while the first blip is still sounding, 70 ms before its end, and about a fifth
    // higher, so the pair climbs without a gap.
    mixInto(out, chirp(Wave::Triangle, 560, 1300, 0.1, 0.07, 0.2), 0.13);
    return out;
}

Buffer bubbleScroll()
{
    Buffer out;
    double gap = 0.025;
    std::uint32_t seed = 1800;
    // The gap is added before it grows, so ticks fall at 0, 25, 53 and 84 ms and so on, slowing
    // like a scroll that runs out. Twelve ticks fit, the last at about 0.52 s.
    for (double at = 0.0; at < 0.55; at += gap, gap *= 1.12) {
        Buffer tick = noiseSweep(seed++, 0.02, 3500, 3000, 2.0, 0.0, 0.003);
        mixInto(tick, chirp(Wave::Sine, 1800, 1700, 0.01, 0.006, 0.03), 0.0, 0.4f);
        mixInto(out, tick, at);
    }
    return out;
}

Buffer cardCoin() { return coinDing(1319); }

Buffer cardDollar()
{
    Buffer out = noiseSweep(2001, 0.05, 2500, 1500, 1.0, 0.0, 0.01);
    mixInto(out, noiseSweep(2002, 0.15, 600, 300, 0.8, 0.02, 0.05), 0.03, 0.7f);
    mixInto(out, chirp(Wave::Sine, 180, 120, 0.03, 0.04, 0.15), 0.05, 0.5f);
    // The "ching": a bright bell triad, doubled a hair sharp so it shimmers.
    for (double hz : {1568.0, 2093.0, 2637.0}) {
        mixInto(out, bell(hz, 1.0, 2.0, 1.3, 0.35), 0.1, 0.3f);
        // The copy lies 0.3 % higher, so it beats against its partner about 5 times a second at
        // 1568 Hz and 8 times at 2637 Hz.
        mixInto(out, bell(hz * 1.003, 1.0, 2.0, 1.3, 0.35), 0.1, 0.15f);
    }
    addReverb(out, 0.12f);
    return out;
}

Buffer oneOpen()
{
    Buffer out = pop(2101);
    // The rise reaches its top at 0.29 s; the bell comes in just before, at 0.27 s, and caps it.
    mixInto(out, chirp(Wave::Triangle, 400, 1600, 0.25, 0.15, 0.4), 0.04, 0.5f);
    mixInto(out, bell(2093, 0.6, 2.0, 1.0, 0.2), 0.27, 0.35f);
    return out;
}

Buffer penqian()
{
    Noise dice(2201);
    Buffer out = noiseSweep(2202, 0.4, 800, 5000, 1.0, 0.05, 0.15);
    static constexpr double kPitches[] = {2093, 2349, 2637, 3136, 3520};
    // Dense at first, thinning out as the coins land.
    for (int i = 0; i < 30; ++i) {
        // The power bends the even draw towards zero: a draw of 0.5 lands at about 0.43 s, so half
        // the coins are expected in the first third of the 1.4 s.
        const double at = 1.4 * std::pow(dice.uniform(), 1.7);
        const double hz = kPitches[static_cast<int>(dice.uniform() * 5)];
        const float gain = static_cast<float>(dice.range(0.35, 0.9));
        mixInto(out, bell(hz, 0.35, 2.0, 1.0, 0.09), at, gain);
    }
    addReverb(out, 0.18f, 0.6);
    return out;
}

Buffer reelStop()
{
    Buffer out = chirp(Wave::Sine, 200, 70, 0.05, 0.08, 0.3);
    mixInto(out, noiseSweep(2301, 0.05, 1500, 700, 0.9, 0.0, 0.012), 0.0, 0.9f);
    // The two bells step up a fourth after the thud, at 0.12 and 0.24 s.
    mixInto(out, bell(1319, 0.6, 2.0, 1.0, 0.2), 0.12, 0.5f);
    mixInto(out, bell(1760, 0.8, 2.0, 1.0, 0.3), 0.24, 0.55f);
    addReverb(out, 0.12f);
    return out;
}

Buffer specialBubble()
{
    Buffer out = noiseSweep(2401, 0.35, 400, 6000, 1.3, 0.3, 0.04);
    // A major seventh chord on 84, placed with the thump at 0.32 s, right after the whoosh has
    // peaked at 0.3 s. Move these times together, or the burst loses its impact.
    for (double midi : {84.0, 88.0, 91.0, 95.0}) mixInto(out, bell(midiToHz(midi), 1.0, 1.5, 1.5, 0.35), 0.32, 0.3f);
    mixInto(out, chirp(Wave::Sine, 140, 50, 0.15, 0.15, 0.5), 0.32, 0.7f);
    scatterPings(out, 2402, 6, 0.4, 0.4, 96, 0.2f);
    addReverb(out, 0.2f);
    return out;
}

Buffer sparkle()
{
    Buffer out;
    // Full gain, since the pings are the whole clip here; in specialBubble() they sit at 0.2 above
    // other layers.
    scatterPings(out, 2501, 10, 0.0, 0.6, 96, 1.0f);
    addReverb(out, 0.3f);
    return out;
}

}  // namespace soundgen::clips
