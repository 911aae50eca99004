// vorrald-audio-gen-check: checks a directory of effect files against what the game's audio
// service loads and plays without trouble.
//
//   vorrald-audio-gen-check [--with-music] DIR [SAME_DIR]
//
// Every effect file must exist and be a 44.1 kHz 16-bit mono PCM WAV, shorter than a second, not
// clipped, not silent, starting and ending at rest and without a DC offset. With SAME_DIR every
// file must also be byte-identical there (two runs of the generator). With --with-music the music
// file must be there too, and the whole directory must stay inside its size budget.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "audio/audio_service.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uintmax_t budgetBytes = 6'000'000;
int failures = 0;

void fail(const std::string& what) {
    std::fprintf(stderr, "FAIL %s\n", what.c_str());
    ++failures;
}

std::optional<Bytes> readAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    if (!f) return std::nullopt;
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

std::uint32_t le(const Bytes& b, std::size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

bool tagAt(const Bytes& b, std::size_t at, std::string_view tag) {
    return at + 4 <= b.size() && std::string_view(reinterpret_cast<const char*>(&b[at]), 4) == tag;
}

void checkWav(const std::string& name, const Bytes& b) {
    if (b.size() < 12 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE"))
        return fail(name + ": not a RIFF WAVE file");
    if (le(b, 4, 4) + 8 != b.size()) return fail(name + ": RIFF size does not match the file");
    bool sawFormat = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::uint32_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (body + size > b.size()) return fail(name + ": chunk runs past the end of the file");
        if (tagAt(b, at, "fmt ")) {
            if (size < 16) return fail(name + ": short format chunk");
            if (le(b, body, 2) != 1 || le(b, body + 2, 2) != 1 || le(b, body + 4, 4) != 44100 ||
                le(b, body + 8, 4) != 88200 || le(b, body + 12, 2) != 2 || le(b, body + 14, 2) != 16) {
                return fail(name + ": not 44.1 kHz 16-bit mono PCM");
            }
            sawFormat = true;
        } else if (tagAt(b, at, "data")) {
            if (!sawFormat) return fail(name + ": data before format");
            const std::size_t count = size / 2;
            const double secs = static_cast<double>(count) / 44100.0;
            if (secs < 0.02 || secs > 0.9) fail(name + ": lasts " + std::to_string(secs) + " s");
            if (count == 0) return;
            auto sample = [&](std::size_t i) { return static_cast<std::int16_t>(le(b, body + 2 * i, 2)); };
            int peak = 0;
            double sum = 0.0;
            for (std::size_t i = 0; i < count; ++i) {
                peak = std::max(peak, std::abs(static_cast<int>(sample(i))));
                sum += sample(i);
            }
            if (peak > 31000) fail(name + ": peak " + std::to_string(peak) + " is at or near clipping");
            if (peak < 1600) fail(name + ": nearly silent");
            if (std::abs(sample(0)) > 16 || std::abs(sample(count - 1)) > 16)
                fail(name + ": does not start and end at rest");
            if (std::abs(sum / static_cast<double>(count)) > 160.0) fail(name + ": DC offset");
            return;
        }
        at = body + size + (size & 1);
    }
    fail(name + ": no data chunk");
}

}  // namespace

int main(int argc, char** argv) {
    bool withMusic = false;
    std::vector<fs::path> dirs;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--with-music")
            withMusic = true;
        else
            dirs.emplace_back(argv[i]);
    }
    if (dirs.empty() || dirs.size() > 2) {
        std::fputs("usage: vorrald-audio-gen-check [--with-music] DIR [SAME_DIR]\n", stderr);
        return 2;
    }

    for (std::string_view file : vorrald::AudioService::effectFiles) {
        const std::string name(file);
        const std::optional<Bytes> bytes = readAll(dirs[0] / name);
        if (!bytes) {
            fail(name + ": missing");
            continue;
        }
        checkWav(name, *bytes);
        if (dirs.size() == 2 && readAll(dirs[1] / name) != bytes)
            fail(name + ": differs between the two runs");
    }

    if (withMusic) {
        const std::string music(vorrald::AudioService::musicFile);
        const std::optional<Bytes> mp3 = readAll(dirs[0] / music);
        // An MP3 starts with an ID3 tag or directly with a frame's sync bits.
        const bool id3 = mp3 && mp3->size() > 3 && (*mp3)[0] == 'I' && (*mp3)[1] == 'D' && (*mp3)[2] == '3';
        const bool sync = mp3 && mp3->size() > 2 && (*mp3)[0] == 0xFF && ((*mp3)[1] & 0xE0) == 0xE0;
        if (!mp3 || mp3->size() < 100'000 || !(id3 || sync)) fail(music + ": missing or not an MP3 file");
        std::uintmax_t total = 0;
        for (const fs::directory_entry& e : fs::directory_iterator(dirs[0])) {
            if (e.is_regular_file()) total += e.file_size();
        }
        if (total > budgetBytes) fail("the audio folder holds " + std::to_string(total) + " bytes");
    }

    if (failures == 0) std::puts("all audio files pass");
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
