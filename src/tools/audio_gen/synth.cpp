/*
 * Holds the sample-level arithmetic for mono audio kept as doubles: time conversion, mixing,
 * noise, filtering, sine generation, reverb, level control and output as WAV bytes. Noise, Svf,
 * Rotor and Reverb each carry state from one sample to the next, so an instance serves one stream
 * and must be stepped in sample order. The whole-signal functions edit their argument in place.
 * Levels are free to exceed 1 until encodeWav clamps them, so normalize belongs before it.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace vorrald::audio {

// Rounds to the nearest sample, so 0.0012 s (52.92 samples) becomes 53; negative times count as
// zero.
std::size_t sampleCount(double secs) {
    return static_cast<std::size_t>(std::llround(std::max(0.0, secs) * sampleRate));
}

double seconds(std::size_t sample) {
    return static_cast<double>(sample) / sampleRate;
}

Signal silence(double secs) {
    return Signal(sampleCount(secs), 0.0);
}

void mixInto(Signal& dst, const Signal& src, double atSeconds, double gain) {
    const std::size_t at = sampleCount(atSeconds);
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0);
    for (std::size_t i = 0; i < src.size(); ++i) dst[at + i] += gain * src[i];
}

// Xorshift maps a zero state to zero for good, so a zero seed is replaced.
Noise::Noise(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}

double Noise::white() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
    // The top 53 bits give an exact double in [0, 1).
    return static_cast<double>(r >> 11) * (2.0 / 9007199254740992.0) - 1.0;
}

// Takes exactly one draw from white(), so adding or reordering calls changes every later value
// from the same generator.
double Noise::uniform(double lo, double hi) {
    return lo + (hi - lo) * 0.5 * (white() + 1.0);
}

// The cutoff stops at 0.45 of the sample rate because tan() runs to infinity at half of it. Only
// coefficients change here, not the integrator state, so a sweep continues without a jump. Until
// the first call process() passes its input straight to `high`. `q` must not be zero.
void Svf::set(double cutoffHz, double q) {
    const double fc = std::clamp(cutoffHz, 10.0, 0.45 * sampleRate);
    const double g = std::tan(pi * fc / sampleRate);
    k_ = 1.0 / q;
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

Svf::Out Svf::process(double x) {
    const double v3 = x - ic2_;
    const double v1 = a1_ * ic1_ + a2_ * v3;
    const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    // The high output is what remains, so low + k_ * band + high always adds up to the input.
    return {v2, v1, x - k_ * v1 - v2};
}

Rotor::Rotor(double hz, double phase)
    : c_(std::cos(2.0 * pi * hz / sampleRate)),
      s_(std::sin(2.0 * pi * hz / sampleRate)),
      x_(std::cos(phase)),
      y_(std::sin(phase)) {}

double Rotor::next() {
    const double out = y_;
    // Held in a local because the next line still needs the old x_.
    const double x = c_ * x_ - s_ * y_;
    y_ = s_ * x_ + c_ * y_;
    x_ = x;
    return out;
}

// On a signal shorter than both fades together the ramps overlap and their weights multiply.
void fadeEnds(Signal& s, double inSeconds, double outSeconds) {
    const std::size_t n = s.size();
    const std::size_t fin = std::min(n, sampleCount(inSeconds));
    const std::size_t fout = std::min(n, sampleCount(outSeconds));
    // Both ramps reach exactly zero on the first and the last sample.
    for (std::size_t i = 0; i < fin; ++i) {
        s[i] *= 0.5 - 0.5 * std::cos(pi * static_cast<double>(i) / static_cast<double>(fin));
    }
    for (std::size_t i = 0; i < fout; ++i) {
        const double w = 0.5 - 0.5 * std::cos(pi * static_cast<double>(i) / static_cast<double>(fout));
        s[n - 1 - i] *= w;
    }
}

void removeDc(Signal& s, double fadeInSeconds, double fadeOutSeconds) {
    if (s.empty()) return;
    double sum = 0.0;
    for (double v : s) sum += v;
    const double mean = sum / static_cast<double>(s.size());
    for (double& v : s) v -= mean;
    fadeEnds(s, fadeInSeconds, fadeOutSeconds);
}

double peak(const Signal& s) {
    double p = 0.0;
    for (double v : s) p = std::max(p, std::abs(v));
    return p;
}

void normalize(Signal& s, double targetPeak) {
    const double p = peak(s);
    // Silence has no peak to scale from, and dividing by it would give infinity.
    if (p <= 0.0) return;
    const double g = targetPeak / p;
    for (double& v : s) v *= g;
}

namespace {
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
void putTag(std::vector<std::uint8_t>& out, std::string_view tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}
}  // namespace

std::vector<std::uint8_t> encodeWav(const Signal& s) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(s.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: the 44-byte header less 8 is 36.
    put32(out, 36 + dataBytes);
    putTag(out, "WAVE");
    putTag(out, "fmt ");
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, sampleRate);
    put32(out, sampleRate * 2);  // byte rate
    put16(out, 2);               // block align
    put16(out, 16);              // bits per sample
    putTag(out, "data");
    put32(out, dataBytes);
    for (double v : s) {
        // Scaling by 32767 keeps both signs symmetric: -1.0 becomes -32767, and nothing overflows
        // 16 bits.
        const long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    return out;
}

void writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("cannot open " + path.string() + " for writing");
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) throw std::runtime_error("cannot write " + path.string());
}

// Each 12 notes double the frequency from note 69 at 440 Hz; note 60 gives about 261.6 Hz.
double midiToHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

}  // namespace vorrald::audio

namespace vorrald::audio {

Reverb::Reverb(double roomSize, double damping) : feedback_(roomSize), damping_(damping) {
    // Mutually prime delays (in samples at 44.1 kHz) so the echoes do not pile up into a pitch.
    for (std::size_t len : {1116u, 1188u, 1277u, 1356u, 1422u, 1491u, 1557u, 1617u}) {
        combs_.push_back({std::vector<double>(len, 0.0)});
    }
    for (std::size_t len : {556u, 441u, 341u, 225u}) allPasses_.push_back({std::vector<double>(len, 0.0)});
}

// The combs run side by side on the same input and are averaged, then the all-passes run in
// series. Each slot is read before it is overwritten, which makes the delay the full buffer
// length: output stays zero for the first 1116 samples, about 25 ms.
double Reverb::process(double x) {
    double sum = 0.0;
    for (Comb& c : combs_) {
        const double out = c.buf[c.at];
        // A one-pole low-pass inside the loop, so high frequencies fade faster on every pass. Its
        // gain at DC is 1, which leaves feedback_ to set the decay; it must stay below 1 for the
        // echoes to die away.
        c.store = out * (1.0 - damping_) + c.store * damping_;
        c.buf[c.at] = x + c.store * feedback_;
        c.at = (c.at + 1) % c.buf.size();
        sum += out;
    }
    double y = sum / static_cast<double>(combs_.size());
    for (AllPass& a : allPasses_) {
        const double delayed = a.buf[a.at];
        a.buf[a.at] = y + delayed * 0.5;
        a.at = (a.at + 1) % a.buf.size();
        y = delayed - y;
    }
    return y;
}

}  // namespace vorrald::audio
