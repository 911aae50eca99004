#include "effects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vorrald::audio {
namespace {

// A raised-cosine rise over `attack`, then an exponential decay with time constant `tau`.
double attackDecay(double t, double attack, double tau) {
    if (t < 0.0) return 0.0;
    if (t < attack) return 0.5 - 0.5 * std::cos(pi * t / attack);
    return std::exp(-(t - attack) / tau);
}

struct Mode {
    double hz, amp, tau;
};

// Struck resonances: a sum of exponentially decaying sines, the basis of every knock and ring.
Signal modal(double durSeconds, double attack, std::span<const Mode> modes, Noise* phases = nullptr) {
    Signal out(sampleCount(durSeconds), 0.0);
    for (const Mode& m : modes) {
        Rotor osc(m.hz, phases ? phases->uniform(0.0, 2.0 * pi) : 0.0);
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += m.amp * attackDecay(seconds(i), attack, m.tau) * osc.next();
        }
    }
    return out;
}

enum class Band { Low, Pass, High };

// A filtered noise burst, the contact and scrape part of a sound.
Signal noiseBurst(double durSeconds, std::uint64_t seed, Band band, double hz, double q, double attack,
                  double tau) {
    Noise noise(seed);
    Svf f;
    f.set(hz, q);
    Signal out(sampleCount(durSeconds), 0.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const Svf::Out o = f.process(noise.white());
        const double v = band == Band::Low ? o.low : band == Band::Pass ? o.band : o.high;
        out[i] = v * attackDecay(seconds(i), attack, tau);
    }
    return out;
}

// Every file leaves here centred, with soft ends and at its level below full scale.
Signal finish(Signal s, double targetPeak, double fadeIn, double fadeOut) {
    removeDc(s, fadeIn, fadeOut);
    normalize(s, targetPeak);
    return s;
}

// --- clicks and hover ticks --------------------------------------------------------------------

struct ClickShape {
    double hz, tau, noiseHz, noiseAmp, bodyHz, dur, level;
};

// Eight close relatives: the pitch and the damping of a small plastic tick move a little.
constexpr std::array<ClickShape, 8> clicks{{
    {2100, 0.0050, 3500, 0.50, 520, 0.050, 0.50},
    {3000, 0.0035, 5000, 0.35, 700, 0.040, 0.35},  // the lightest: it answers a pointer entering
    {1700, 0.0060, 3000, 0.60, 430, 0.050, 0.50},
    {2500, 0.0045, 4200, 0.45, 610, 0.050, 0.50},
    {1900, 0.0070, 2800, 0.40, 480, 0.060, 0.50},
    {2800, 0.0040, 6000, 0.55, 650, 0.045, 0.45},
    {1500, 0.0080, 2500, 0.50, 380, 0.060, 0.50},
    {2300, 0.0055, 3800, 0.50, 560, 0.050, 0.55},  // the button press
}};

Signal click(int index) {
    const ClickShape& c = clicks[static_cast<std::size_t>(index)];
    const std::array<Mode, 3> modes{{
        {c.hz, 1.0, c.tau},
        {c.hz * 2.61, 0.3, c.tau * 0.5},
        {c.bodyHz, 0.35, c.tau * 2.0},
    }};
    Signal s = modal(c.dur, 0.0004, modes);
    mixInto(s,
            noiseBurst(c.dur, 100 + static_cast<std::uint64_t>(index), Band::Pass, c.noiseHz, 0.9, 0.0003,
                       0.0009),
            0.0, c.noiseAmp * 2.0);
    return finish(std::move(s), c.level, 0.0003, c.dur * 0.3);
}

template <int N>
Signal clickN() {
    return click(N - 1);
}

Signal hover(double hz, std::uint64_t seed) {
    const double dur = 0.035;
    const std::array<Mode, 2> modes{{{hz, 1.0, 0.0025}, {hz * 0.5, 0.25, 0.004}}};
    Signal s = modal(dur, 0.001, modes);
    mixInto(s, noiseBurst(dur, seed, Band::Low, 1500, 0.7, 0.001, 0.002), 0.0, 0.4);
    return finish(std::move(s), 0.22, 0.0005, 0.012);
}

Signal hover01() {
    return hover(3400, 201);
}
Signal hover02() {
    return hover(2900, 202);
}

// --- board and combat ---------------------------------------------------------------------------

// A wooden piece set down: a low knock from the board, wood resonances and the contact itself,
// then a faint second contact as the piece settles.
Signal tapOnce(std::uint64_t seed) {
    const double dur = 0.2;
    const std::array<Mode, 5> wood{{
        {240, 1.00, 0.030},
        {610, 0.55, 0.020},
        {1130, 0.35, 0.012},
        {1870, 0.20, 0.007},
        {2950, 0.12, 0.004},
    }};
    Signal s = modal(dur, 0.0005, wood);
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = seconds(i);
        phase += 2.0 * pi * (105.0 + 55.0 * std::exp(-t / 0.012)) / sampleRate;
        s[i] += 0.6 * attackDecay(t, 0.0008, 0.025) * std::sin(phase);
    }
    mixInto(s, noiseBurst(dur, seed, Band::Pass, 2500, 0.8, 0.0003, 0.0025), 0.0, 1.2);
    return s;
}

Signal tap01() {
    Signal s = tapOnce(301);
    mixInto(s, tapOnce(302), 0.022, 0.18);
    s.resize(sampleCount(0.2));
    return finish(std::move(s), 0.7, 0.0004, 0.05);
}

// A few small coins meeting: each strike rings with a disc's inharmonic modes.
Signal coinStrike(double baseHz, Noise& rnd) {
    const double dur = 0.6;
    constexpr std::array<double, 7> ratio{1.0, 1.59, 2.14, 2.30, 2.65, 2.92, 3.50};
    constexpr std::array<double, 7> amp{1.0, 0.7, 0.55, 0.5, 0.4, 0.3, 0.2};
    constexpr std::array<double, 7> tau{0.16, 0.13, 0.10, 0.09, 0.075, 0.065, 0.05};
    std::array<Mode, 7> modes{};
    for (std::size_t k = 0; k < modes.size(); ++k) {
        modes[k] = {baseHz * ratio[k] * rnd.uniform(0.995, 1.005), amp[k], tau[k]};
    }
    Signal s = modal(dur, 0.0003, modes, &rnd);
    mixInto(s, noiseBurst(0.02, static_cast<std::uint64_t>(baseHz), Band::High, 4000, 0.7, 0.0002, 0.001),
            0.0, 0.5);
    return s;
}

Signal coins01() {
    Noise rnd(401);
    Signal s = silence(0.6);
    const std::array<std::array<double, 3>, 4> strikes{{
        {0.000, 2050, 1.00},
        {0.065, 2380, 0.75},
        {0.130, 1870, 0.85},
        {0.230, 2640, 0.50},
    }};
    for (const auto& [at, hz, gain] : strikes) mixInto(s, coinStrike(hz, rnd), at, gain);
    s.resize(sampleCount(0.6));
    return finish(std::move(s), 0.6, 0.0003, 0.15);
}

// A dull body blow: a falling low sine, a puff of dark noise and a small knock, gently saturated.
Signal hit01() {
    const double dur = 0.32;
    Signal s(sampleCount(dur), 0.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = seconds(i);
        phase += 2.0 * pi * (55.0 + 110.0 * std::exp(-t / 0.035)) / sampleRate;
        s[i] = attackDecay(t, 0.0015, 0.075) * std::sin(phase);
    }
    mixInto(s, noiseBurst(dur, 501, Band::Low, 700, 0.7, 0.001, 0.035), 0.0, 1.4);
    mixInto(s, noiseBurst(dur, 502, Band::Pass, 1800, 1.0, 0.0004, 0.004), 0.0, 0.5);
    for (double& v : s) v = std::tanh(1.6 * v);
    return finish(std::move(s), 0.8, 0.0005, 0.06);
}

// A shield taking a blow: the inharmonic modes of a plate, each doubled slightly off pitch so the
// ring shimmers, over a bright strike.
Signal metal01() {
    const double dur = 0.8;
    const double base = 520.0;
    constexpr std::array<std::array<double, 3>, 9> partials{{
        {1.00, 1.00, 0.55},
        {2.32, 0.80, 0.42},
        {2.76, 0.70, 0.38},
        {3.85, 0.55, 0.30},
        {4.53, 0.50, 0.25},
        {5.92, 0.40, 0.18},
        {7.14, 0.30, 0.13},
        {8.47, 0.25, 0.10},
        {10.30, 0.18, 0.07},
    }};
    std::vector<Mode> modes;
    for (const auto& [ratio, amp, tau] : partials) {
        modes.push_back({base * ratio, amp, tau});
        modes.push_back({base * ratio * 1.004, amp * 0.5, tau * 0.9});
    }
    Noise phases(601);
    Signal s = modal(dur, 0.0003, modes, &phases);
    mixInto(s, noiseBurst(dur, 602, Band::High, 2500, 0.7, 0.0002, 0.005), 0.0, 2.0);
    return finish(std::move(s), 0.7, 0.0003, 0.15);
}

// A bubble bursting: a sine whose pitch falls fast as it fades.
Signal pop01() {
    const double dur = 0.11;
    Signal s(sampleCount(dur), 0.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = seconds(i);
        phase += 2.0 * pi * (330.0 + 850.0 * std::exp(-t / 0.018)) / sampleRate;
        const double env = attackDecay(t, 0.0015, 0.028);
        s[i] = env * (std::sin(phase) + 0.15 * std::sin(2.0 * phase));
    }
    mixInto(s, noiseBurst(dur, 701, Band::Pass, 3000, 1.0, 0.0003, 0.001), 0.0, 0.3);
    return finish(std::move(s), 0.6, 0.0005, 0.03);
}

// --- swooshes -----------------------------------------------------------------------------------

// Air moving past: noise through a band-pass that opens as the sound swells and closes as it goes,
// loudest and brightest at `peakAt` (a fraction of the length).
Signal swoosh(double dur, double loHz, double hiHz, double q, double peakAt, std::uint64_t seed,
              double level) {
    Noise noise(seed);
    Svf main;
    Svf upper;
    Signal s(sampleCount(dur), 0.0);
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double u = seconds(i) / dur;
        const double w = u < peakAt ? 0.5 * u / peakAt : 0.5 + 0.5 * (u - peakAt) / (1.0 - peakAt);
        const double bump = std::pow(std::sin(pi * w), 2.0);
        const double hz = loHz * std::pow(hiHz / loHz, bump);
        main.set(hz, q);
        upper.set(hz * 1.7, q * 1.5);
        const double x = noise.white();
        s[i] = std::pow(bump, 1.5) * (main.process(x).band + 0.4 * upper.process(x).band);
    }
    return finish(std::move(s), level, 0.005, 0.02);
}

Signal swoosh01() {
    return swoosh(0.30, 500, 4200, 1.2, 0.45, 801, 0.45);
}
Signal swoosh02() {
    return swoosh(0.42, 300, 2200, 1.5, 0.40, 802, 0.55);
}
Signal swoosh03() {
    return swoosh(0.38, 400, 3200, 1.3, 0.42, 803, 0.50);
}

// --- trumpet calls ------------------------------------------------------------------------------

struct BrassNote {
    double midi, at, dur;
};

// One brass note: harmonics of a sawtooth whose upper ones only come in as the note gets loud
// (what makes brass bright when blown hard), a lip scoop into the pitch, a late vibrato, and a
// resonance near 1.3 kHz for the bell.
Signal brassNote(double midi, double dur, std::uint64_t seed) {
    const double hz = midiToHz(midi);
    const double release = 0.06;
    Signal s(sampleCount(dur + release), 0.0);
    const int harmonics = std::min(20, static_cast<int>(9000.0 / hz));
    std::vector<double> formant(static_cast<std::size_t>(harmonics) + 1, 0.0);
    for (int k = 1; k <= harmonics; ++k) {
        const double o = std::log2(k * hz / 1300.0);
        formant[static_cast<std::size_t>(k)] = 0.6 + 1.2 * std::exp(-o * o / (2.0 * 0.7 * 0.7));
    }
    Noise noise(seed);
    Svf breath;
    breath.set(2.0 * hz, 2.0);
    double phase = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = seconds(i);
        double env;
        if (t < 0.045) {
            env = std::pow(t / 0.045, 1.5);
        } else {
            env = 0.85 + 0.15 * std::exp(-(t - 0.045) / 0.06);
        }
        if (t > dur) env *= 0.5 + 0.5 * std::cos(pi * std::min(1.0, (t - dur) / release));
        const double vibrato = 0.003 * std::clamp((t - 0.12) / 0.15, 0.0, 1.0) * std::sin(2.0 * pi * 5.6 * t);
        const double f = hz * (1.0 - 0.025 * std::exp(-t / 0.02)) * (1.0 + vibrato);
        phase += 2.0 * pi * f / sampleRate;
        double v = 0.0;
        for (int k = 1; k <= harmonics; ++k) {
            v += std::pow(env, 1.0 + 0.3 * (k - 1)) / k * formant[static_cast<std::size_t>(k)] *
                 std::sin(k * phase);
        }
        s[i] = v + 0.02 * env * breath.process(noise.white()).band;
    }
    return s;
}

Signal fanfare(std::span<const BrassNote> notes, std::uint64_t seed) {
    Signal s;
    for (const BrassNote& n : notes) mixInto(s, brassNote(n.midi, n.dur, seed++), n.at);
    s.resize(s.size() + sampleCount(0.02), 0.0);
    return finish(std::move(s), 0.7, 0.002, 0.03);
}

// C5, G5, E5, G4 as MIDI notes.
constexpr double g4 = 67, c5 = 72, e5 = 76, g5 = 79;

Signal trumpet01() {
    const std::array<BrassNote, 2> notes{{{c5, 0.0, 0.13}, {g5, 0.16, 0.46}}};
    return fanfare(notes, 901);
}

Signal trumpet02() {
    const std::array<BrassNote, 3> notes{{{g4, 0.0, 0.11}, {c5, 0.13, 0.11}, {e5, 0.26, 0.42}}};
    return fanfare(notes, 911);
}

// The call that opens every turn: two short pick-up notes and a held fourth above.
Signal trumpet03() {
    const std::array<BrassNote, 3> notes{{{g4, 0.0, 0.10}, {g4, 0.13, 0.10}, {c5, 0.26, 0.42}}};
    return fanfare(notes, 921);
}

constexpr std::array<EffectRecipe, 21> recipes{{
    {"tap_01.wav", tap01},         {"click_01.wav", clickN<1>},   {"click_02.wav", clickN<2>},
    {"click_03.wav", clickN<3>},   {"click_04.wav", clickN<4>},   {"click_05.wav", clickN<5>},
    {"click_06.wav", clickN<6>},   {"click_07.wav", clickN<7>},   {"click_08.wav", clickN<8>},
    {"coins_01.wav", coins01},     {"hit_01.wav", hit01},         {"hover_01.wav", hover01},
    {"hover_02.wav", hover02},     {"metal_01.wav", metal01},     {"pop_01.wav", pop01},
    {"swoosh_01.wav", swoosh01},   {"swoosh_02.wav", swoosh02},   {"swoosh_03.wav", swoosh03},
    {"trumpet_01.wav", trumpet01}, {"trumpet_02.wav", trumpet02}, {"trumpet_03.wav", trumpet03},
}};

}  // namespace

std::span<const EffectRecipe> effectRecipes() {
    return recipes;
}

}  // namespace vorrald::audio
