// vorrald-audio-gen: renders the game's sound effects and its music into a directory.
//
//   vorrald-audio-gen [--effects-only | --music-wav] OUTPUT_DIR
//
// By default it writes the 21 effect WAVs and encodes the music to MP3 with the `lame` encoder,
// which is therefore needed only to regenerate the music. --music-wav writes the music as a WAV
// instead (no encoder needed); --effects-only skips the music. The same run always writes the same
// WAV bytes: every noise source has a fixed seed.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#if defined(_WIN32)
#include <process.h>
#else
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#endif

#include "effects.h"
#include "prelude.h"
#include "synth.h"

namespace {

namespace fs = std::filesystem;
using namespace vorrald::audio;

constexpr std::string_view musicName = "Merrow-prelude-in-c-major-piano";

int usage() {
    std::fputs("usage: vorrald-audio-gen [--effects-only | --music-wav] OUTPUT_DIR\n", stderr);
    return 2;
}

// Runs lame on an argument vector, never through a shell, so paths need no escaping. Mono at
// 128 kbit/s keeps the whole audio folder far below its size budget while the piano stays clean.
bool encodeMp3(const fs::path& wav, const fs::path& mp3) {
    std::vector<std::string> args{"lame",      "--quiet",    "--noreplaygain",
                                  "-m",        "m",          "-b",
                                  "128",       "--cbr",      "-q",
                                  "2",         "--tt",       "Prelude in C major, BWV 846",
                                  "--ta",      "J. S. Bach", wav.string(),
                                  mp3.string()};
#if defined(_WIN32)
    // The Windows loader joins the arguments with spaces; a path there cannot hold a quote, so
    // quoting every argument is enough.
    for (std::string& a : args) a = '"' + a + '"';
#endif
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

#if defined(_WIN32)
    const std::intptr_t status = _spawnvp(_P_WAIT, "lame", argv.data());
    if (status == -1) {
        std::fprintf(stderr,
                     "cannot run lame (%s): it is needed to encode the music; "
                     "install it or use --music-wav\n",
                     std::strerror(errno));
        return false;
    }
    const bool ok = status == 0;
#else
    pid_t pid = 0;
    const int err = posix_spawnp(&pid, "lame", nullptr, nullptr, argv.data(), environ);
    if (err != 0) {
        std::fprintf(stderr,
                     "cannot run lame (%s): it is needed to encode the music; "
                     "install it or use --music-wav\n",
                     std::strerror(err));
        return false;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) < 0) {
        std::perror("waitpid");
        return false;
    }
    const bool ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
#endif
    if (!ok) std::fputs("lame failed to encode the music\n", stderr);
    return ok;
}

int run(bool music, bool musicAsWav, const fs::path& dir) {
    fs::create_directories(dir);
    for (const EffectRecipe& r : effectRecipes()) {
        writeFile(dir / r.file, encodeWav(r.render()));
        std::printf("%s\n", std::string(r.file).c_str());
    }
    if (!music) return 0;

    const std::vector<std::uint8_t> wav = encodeWav(renderPrelude());
    if (musicAsWav) {
        writeFile(dir / (std::string(musicName) + ".wav"), wav);
        std::printf("%s.wav\n", std::string(musicName).c_str());
        return 0;
    }
    // The intermediate WAV sits next to the output under a fixed name and is removed afterwards.
    const fs::path tmp = dir / (std::string(musicName) + ".render.wav");
    const fs::path mp3 = dir / (std::string(musicName) + ".mp3");
    writeFile(tmp, wav);
    const bool ok = encodeMp3(tmp, mp3);
    fs::remove(tmp);
    if (!ok) return 1;
    std::printf("%s.mp3\n", std::string(musicName).c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    bool music = true, musicAsWav = false;
    const char* dir = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--effects-only")
            music = false;
        else if (a == "--music-wav")
            musicAsWav = true;
        else if (!a.starts_with("-") && dir == nullptr)
            dir = argv[i];
        else
            return usage();
    }
    if (dir == nullptr || (!music && musicAsWav)) return usage();
    try {
        return run(music, musicAsWav, dir);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vorrald-audio-gen: %s\n", e.what());
        return 1;
    }
}
