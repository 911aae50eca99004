#pragma once
// A small offline synthesiser: mono signals as vectors of doubles at one fixed rate, the building
// blocks the sound recipes share, and the 16-bit WAV encoding of the result.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace vorrald::audio {

inline constexpr int sampleRate = 44100;
inline constexpr double pi = 3.14159265358979323846;

using Signal = std::vector<double>;

std::size_t sampleCount(double seconds);
double seconds(std::size_t sample);
Signal silence(double seconds);

// Adds `src` × gain into `dst` from `atSeconds` on, growing `dst` when `src` runs past its end.
void mixInto(Signal& dst, const Signal& src, double atSeconds, double gain = 1.0);

// A fixed-seed noise source (xorshift64*), so that every run renders the same bytes.
class Noise {
public:
    explicit Noise(std::uint64_t seed);
    double white();  // uniform in [-1, 1)
    double uniform(double lo, double hi);

private:
    std::uint64_t state_;
};

// Topology-preserving state-variable filter: stays stable while its cutoff is swept per sample,
// which the swooshes and the key-dependent hammer noise need.
class Svf {
public:
    struct Out {
        double low, band, high;
    };
    void set(double cutoffHz, double q);
    Out process(double x);

private:
    double a1_ = 0, a2_ = 0, a3_ = 0, k_ = 1;
    double ic1_ = 0, ic2_ = 0;
};

// A sine partial advanced by rotation rather than a sin() per sample: the piano renders hundreds
// of millions of partial samples and this keeps the generator at a few seconds.
class Rotor {
public:
    Rotor(double hz, double phase = 0.0);
    double next();

private:
    double c_, s_, x_, y_;
};

// Raised-cosine fade at both ends: nothing starts or stops on a non-zero sample.
void fadeEnds(Signal& s, double inSeconds, double outSeconds);
// Subtracts the mean, then fades the ends again so the correction itself adds no step.
void removeDc(Signal& s, double fadeInSeconds, double fadeOutSeconds);
double peak(const Signal& s);
void normalize(Signal& s, double targetPeak);

// 44.1 kHz, 16-bit PCM, mono; samples are rounded and clamped to [-1, 1].
std::vector<std::uint8_t> encodeWav(const Signal& s);
void writeFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

double midiToHz(double note);

}  // namespace vorrald::audio

namespace vorrald::audio {

// A plain mono room (parallel damped combs into series all-passes). Cheap, and enough to put the
// dry piano into a space.
class Reverb {
public:
    Reverb(double roomSize, double damping);
    double process(double x);

private:
    struct Comb {
        std::vector<double> buf;
        std::size_t at = 0;
        double store = 0;
    };
    struct AllPass {
        std::vector<double> buf;
        std::size_t at = 0;
    };
    std::vector<Comb> combs_;
    std::vector<AllPass> allPasses_;
    double feedback_, damping_;
};

}  // namespace vorrald::audio
