#include "prelude.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vorrald::audio {
namespace {

// "C4" is middle C (MIDI 60); accidentals as '#' or 'b'.
constexpr int note(std::string_view name) {
    constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int semitone = steps[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#')
        ++semitone, ++at;
    else if (name[at] == 'b')
        --semitone, ++at;
    return 12 * (name[at] - '0' + 1) + semitone;
}

using Chord = std::array<std::string_view, 5>;

// Bars 1 to 32: one five-note chord each, bass first, played as the same broken figure twice.
constexpr std::array<Chord, 32> chords{{
    {"C4", "E4", "G4", "C5", "E5"},   {"C4", "D4", "A4", "D5", "F5"},  {"B3", "D4", "G4", "D5", "F5"},
    {"C4", "E4", "G4", "C5", "E5"},   {"C4", "E4", "A4", "E5", "A5"},  {"C4", "D4", "F#4", "A4", "D5"},
    {"B3", "D4", "G4", "D5", "G5"},   {"B3", "C4", "E4", "G4", "C5"},  {"A3", "C4", "E4", "G4", "C5"},
    {"D3", "A3", "D4", "F#4", "C5"},  {"G3", "B3", "D4", "G4", "B4"},  {"G3", "Bb3", "E4", "G4", "C#5"},
    {"F3", "A3", "D4", "A4", "D5"},   {"F3", "Ab3", "D4", "F4", "B4"}, {"E3", "G3", "C4", "G4", "C5"},
    {"E3", "F3", "A3", "C4", "F4"},   {"D3", "F3", "A3", "C4", "F4"},  {"G2", "D3", "G3", "B3", "F4"},
    {"C3", "E3", "G3", "C4", "E4"},   {"C3", "G3", "Bb3", "C4", "E4"}, {"F2", "F3", "A3", "C4", "E4"},
    {"F#2", "C3", "A3", "C4", "Eb4"}, {"Ab2", "F3", "B3", "C4", "D4"}, {"G2", "F3", "G3", "B3", "D4"},
    {"G2", "E3", "G3", "C4", "E4"},   {"G2", "D3", "G3", "C4", "F4"},  {"G2", "D3", "G3", "B3", "F4"},
    {"G2", "Eb3", "A3", "C4", "F#4"}, {"G2", "E3", "G3", "C4", "G4"},  {"G2", "D3", "G3", "C4", "F4"},
    {"G2", "D3", "G3", "B3", "F4"},   {"C2", "C3", "G3", "Bb3", "E4"},
}};

// Bars 33 and 34 leave the figure: the line turns back down over the tonic pedal.
constexpr std::array<std::array<std::string_view, 16>, 2> codaBars{{
    {"C2", "C3", "F3", "A3", "C4", "F4", "C4", "A3", "C4", "A3", "F3", "A3", "F3", "D3", "F3", "D3"},
    {"C2", "B2", "G3", "B3", "D4", "F4", "D4", "B3", "D4", "B3", "G3", "B3", "D4", "F4", "E4", "D4"},
}};

constexpr Chord finalChord{"C2", "C3", "E4", "G4", "C5"};

// A gentle rise to the dominant pedal (bars 24 to 31) and a softer close.
constexpr std::array<double, 35> barLevel{
    0.50, 0.52, 0.52, 0.50, 0.52, 0.55, 0.55, 0.52, 0.52, 0.55, 0.52, 0.55,
    0.56, 0.56, 0.53, 0.52, 0.52, 0.55, 0.50, 0.55, 0.58, 0.62, 0.64, 0.60,
    0.60, 0.62, 0.64, 0.68, 0.66, 0.64, 0.62, 0.60, 0.56, 0.52, 0.55,
};

// Length of one bar relative to the base tempo: a ritardando over the last bars.
double barStretch(int bar) {
    switch (bar) {
        case 32:
            return 1.03;
        case 33:
            return 1.08;
        case 34:
            return 1.16;
        default:
            return 1.0;
    }
}

constexpr double sixteenth = 0.225;  // about 67 quarter notes a minute
constexpr double leadIn = 0.02;
constexpr double finalHold = 6.0;
constexpr double tail = 1.6;

struct Strike {
    int midi;
    double at, hold, velocity;
};

// Turns the note data into timed strikes. A note rings until the same key is struck again or the
// pedal changes at the bar line, which is how the figure is played.
std::vector<Strike> score() {
    Noise human(846);
    std::vector<Strike> strikes;
    double barStart = leadIn;
    for (int bar = 1; bar <= 34; ++bar) {
        const double step = sixteenth * barStretch(bar);
        const double barEnd = barStart + 16 * step;
        std::array<int, 16> keys{};
        for (int i = 0; i < 16; ++i) {
            if (bar <= 32) {
                constexpr std::array<int, 8> figure{0, 1, 2, 3, 4, 2, 3, 4};
                keys[i] = note(chords[static_cast<std::size_t>(bar - 1)][figure[i % 8]]);
            } else {
                keys[i] = note(codaBars[static_cast<std::size_t>(bar - 33)][static_cast<std::size_t>(i)]);
            }
        }
        // In the coda the two pedal notes are struck once and held through the bar.
        const bool coda = bar > 32;
        for (int i = 0; i < 16; ++i) {
            if (coda && i > 1 && (keys[i] == keys[0] || keys[i] == keys[1])) continue;
            double at = barStart + i * step;
            if (i > 0) at += human.uniform(-0.004, 0.004);
            double end = barEnd;
            for (int j = i + 1; j < 16; ++j) {
                if (keys[j] == keys[i]) {
                    end = barStart + j * step;
                    break;
                }
            }
            // Bass first, then a small arch over the upper notes; the repeated half a shade softer.
            constexpr std::array<double, 8> shape{0.08, 0.02, 0.0, 0.01, 0.03, -0.02, 0.0, 0.01};
            double v = barLevel[static_cast<std::size_t>(bar - 1)] + shape[static_cast<std::size_t>(i % 8)];
            if (!coda && i >= 8) v -= 0.03;
            v += human.uniform(-0.025, 0.025);
            strikes.push_back({keys[i], at, std::max(0.05, end - at), v});
        }
        barStart = barEnd;
    }
    // The closing chord, rolled from the bass up and left to ring.
    for (std::size_t k = 0; k < finalChord.size(); ++k) {
        const double roll = 0.055 * static_cast<double>(k);
        strikes.push_back(
            {note(finalChord[k]), barStart + roll, finalHold - roll, barLevel[34] + (k == 0 ? 0.05 : 0.0)});
    }
    return strikes;
}

// One piano key: partials stretched by string stiffness, two slightly detuned strings per key,
// each partial with a quick then a slow decay (higher ones faster), a hammer spectrum that
// brightens with velocity, a soft hammer thump, and the damper closing after `hold`.
void playKey(Signal& out, const Strike& s, Noise& rnd) {
    const double f = midiToHz(s.midi);
    const double stiffness = 5e-5 * std::pow(2.0, (s.midi - 21) / 18.0);
    const int partials = std::clamp(static_cast<int>(8000.0 / f), 1, 18);
    const double slope = 1.45 - 0.55 * s.velocity;
    const double tau1 = std::clamp(3.2 * std::pow(261.6 / f, 0.55), 0.6, 7.0);
    const double damper = 0.07;
    const double length = s.hold + 0.45;
    const double gain = std::pow(std::max(0.05, s.velocity), 1.6);

    const std::size_t start = sampleCount(s.at);
    const std::size_t n = sampleCount(length);
    if (out.size() < start + n) out.resize(start + n, 0.0);

    // Per-sample factors shared by all partials: the hammer contact, the damper, a closing ramp.
    std::vector<double> shell(n);
    const std::size_t holdEnd = sampleCount(s.hold);
    const double attack = 0.0012;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = seconds(i);
        double v = t < attack ? 0.5 - 0.5 * std::cos(pi * t / attack) : 1.0;
        if (i > holdEnd) v *= std::exp(-(t - s.hold) / damper);
        shell[i] = v;
    }
    const std::size_t ramp = std::min(n, sampleCount(0.02));
    for (std::size_t i = 0; i < ramp; ++i)
        shell[n - 1 - i] *= static_cast<double>(i) / static_cast<double>(ramp);

    std::vector<double> voice(n, 0.0);
    for (int k = 1; k <= partials; ++k) {
        const double fk = k * f * std::sqrt(1.0 + stiffness * k * k);
        if (fk > 0.45 * sampleRate) break;
        const double amp = std::abs(std::sin(pi * k * 0.122)) / std::pow(k, slope);
        const double tau = tau1 / (1.0 + 0.12 * (k - 1) * std::pow(f / 261.6, 0.3));
        const double fast = std::exp(-1.0 / (0.25 * tau * sampleRate));
        const double slow = std::exp(-1.0 / (tau * sampleRate));
        const double cents = rnd.uniform(0.3, 0.6);
        for (double detune : {-cents, cents}) {
            Rotor osc(fk * std::pow(2.0, detune / 1200.0), rnd.uniform(0.0, 2.0 * pi));
            double ef = 0.7 * 0.5 * amp;
            double es = 0.3 * 0.5 * amp;
            for (std::size_t i = 0; i < n; ++i) {
                voice[i] += (ef + es) * osc.next();
                ef *= fast;
                es *= slow;
            }
        }
    }

    Svf thump;
    thump.set(std::min(6000.0, 1500.0 + 2.5 * f), 0.7);
    const std::size_t thumpLen = std::min(n, sampleCount(0.03));
    for (std::size_t i = 0; i < thumpLen; ++i) {
        const double t = seconds(i);
        const double env = t < 0.0005 ? t / 0.0005 : std::exp(-(t - 0.0005) / 0.004);
        voice[i] += 0.25 * s.velocity * env * thump.process(rnd.white()).low;
    }

    for (std::size_t i = 0; i < n; ++i) out[start + i] += gain * shell[i] * voice[i];
}

}  // namespace

Signal renderPrelude() {
    const std::vector<Strike> strikes = score();
    Noise rnd(1722);  // the year the first book of the collection was finished
    Signal dry;
    for (const Strike& s : strikes) playKey(dry, s, rnd);
    dry.resize(dry.size() + sampleCount(tail), 0.0);

    Reverb room(0.84, 0.3);
    Signal out(dry.size());
    // A DC blocker (a pole at about 3.5 Hz) keeps the track centred on zero.
    double prevIn = 0.0, prevOut = 0.0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        const double wet = dry[i] + 0.22 * room.process(dry[i]);
        prevOut = wet - prevIn + 0.9995 * prevOut;
        prevIn = wet;
        out[i] = prevOut;
    }
    fadeEnds(out, leadIn, 1.2);
    normalize(out, 0.84);
    if (peak(out) > 0.85) throw std::logic_error("prelude normalisation failed");
    return out;
}

}  // namespace vorrald::audio
