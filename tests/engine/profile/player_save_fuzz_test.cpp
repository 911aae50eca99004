#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "profile/player_save.h"
#include "support/profile_round_trip.h"

namespace vorrald {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

#if defined(__SANITIZE_ADDRESS__)
#define VORRALD_FUZZ_UNDER_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VORRALD_FUZZ_UNDER_SANITIZER 1
#endif
#endif

// How many damaged profiles one run reads; raise it with VORRALD_PROFILE_FUZZ_INPUTS for a long run.
// An unoptimised sanitizer build reads each about fifteen times slower, so it reads fewer.
std::uint64_t inputCount() {
    if (const char* count = std::getenv("VORRALD_PROFILE_FUZZ_INPUTS")) return std::strtoull(count, nullptr, 10);
#if defined(VORRALD_FUZZ_UNDER_SANITIZER)
    return 5000;
#else
    return 20000;
#endif
}

std::vector<SaveJson> validProfiles() {
    std::vector<SaveJson> profiles;
    for (const PlayerSave& save : testing::sampleProfiles()) profiles.push_back(SaveJson::parse(writePlayerSave(save)));
    return profiles;
}

// Damages valid profiles in the ways a disk, an editor or a careless tool might: structural
// changes to the JSON (dropped keys, other types, huge numbers, deep nesting, strange strings)
// and byte changes to its text.
class ProfileMutator {
public:
    explicit ProfileMutator(std::uint64_t seed) : random_(seed) {}

    std::string damage(SaveJson json) {
        const std::size_t structural = below(4);
        for (std::size_t i = 0; i < structural; ++i) changeStructure(json);
        std::string text = below(4) == 0 ? json.dump(below(2) ? 2 : -1) : writeSaveJson(json);
        const std::size_t bytewise = structural == 0 ? 1 + below(3) : below(3);
        for (std::size_t i = 0; i < bytewise; ++i) changeBytes(text);
        return text;
    }

private:
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }

    void collect(SaveJson& node, std::vector<SaveJson*>& nodes) {
        nodes.push_back(&node);
        if (node.is_structured())
            for (auto& child : node) collect(child, nodes);
    }

    SaveJson strangeValue() {
        switch (below(16)) {
            case 0: return 1;
            case 1: return 1.0;
            case 2: return -1;
            case 3: return nullptr;
            case 4: return true;
            case 5: return SaveJson::array();
            case 6: return SaveJson::object();
            case 7: return 1e308;
            case 8: return std::numeric_limits<std::uint64_t>::max();
            case 9: return std::numeric_limits<std::int64_t>::min();
            case 10: return std::string(below(2) ? 5000 : 3, 'x');
            case 11: return "Speedrunner";
            case 12: return below(2) ? "windowed" : "fullscreen";
            case 13: return below(2) ? "2024-02-30T10:00:00" : "2024-03-05T14:07:09.1+05:30";
            case 14: return 5e-324;
            default: return "Novice";
        }
    }

    void changeStructure(SaveJson& json) {
        std::vector<SaveJson*> nodes;
        collect(json, nodes);
        SaveJson& node = *nodes[below(nodes.size())];
        switch (below(5)) {
            case 0:  // drop a member or an element
                if (node.is_object() && !node.empty())
                    node.erase(std::next(node.begin(), static_cast<long>(below(node.size()))));
                else if (node.is_array() && !node.empty())
                    node.erase(below(node.size()));
                break;
            case 1: node = strangeValue(); break;
            case 2:
                if (node.is_object())
                    node["extra" + std::to_string(below(3))] = strangeValue();
                else if (node.is_array())
                    node.push_back(strangeValue());
                break;
            case 3: {  // bury the value in nesting
                const std::size_t depth = 1 + below(below(8) == 0 ? 60 : 4);
                for (std::size_t i = 0; i < depth; ++i) node = SaveJson::array({node});
                break;
            }
            default:  // a number at the edge of what a double or an integer holds
                if (node.is_number()) {
                    const double huge = node.get<double>() * 1e300;
                    node = below(2) ? SaveJson(-node.get<double>()) : SaveJson(std::isfinite(huge) ? huge : 1e308);
                }
                break;
        }
    }

    void changeBytes(std::string& text) {
        using namespace std::string_literals;
        static const std::string interesting = "{}[]\":,\\.-+eE0123456789 \t\n\x00\xff\xc3\xa9tfn"s;
        static const char* const replacements[] = {"1e400",
                                                   "99999999999999999999999",
                                                   "-9223372036854775809",
                                                   "1.0",
                                                   "0",
                                                   "null",
                                                   "\"\\u0000\"",
                                                   "\"\\ud800\"",
                                                   "1E-400"};
        const std::size_t at = text.empty() ? 0 : below(text.size());
        switch (below(7)) {
            case 0:
                if (!text.empty()) text[at] = static_cast<char>(text[at] ^ (1 << below(8)));
                break;
            case 1:
                text.insert(at, 1, below(3) ? interesting[below(interesting.size())] : static_cast<char>(below(256)));
                break;
            case 2: text.erase(at, 1 + below(8)); break;
            case 3: text.insert(at, text.substr(at, 1 + below(40))); break;
            case 4: text.resize(at); break;
            case 5: text.insert(at, replacements[below(std::size(replacements))]); break;
            default: {
                const std::size_t depth = below(100) == 0 ? 100000 : 1 + below(200);
                text.insert(at, std::string(depth, below(2) ? '[' : '{'));
                break;
            }
        }
    }

    std::mt19937_64 random_;
};

std::string printable(const std::string& text) {
    std::string shown;
    for (unsigned char c : text.substr(0, 400)) {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
        shown += (c >= 0x20 && c < 0x7f) ? std::string(1, static_cast<char>(c)) : std::string(escaped);
    }
    return shown;
}

// Damaged profiles are read back as a profile or refused with a SaveFormatError: never a crash, a
// hang, another exception or (under the sanitizers) a leak. A profile that is accepted is written in
// a form that reads back to itself. (tests/fuzz has the coverage-guided form of this test.)
TEST(PlayerSaveFuzz, DamagedProfilesAreReadOrRefusedCleanly) {
    const std::vector<SaveJson> profiles = validProfiles();
    const std::uint64_t count = inputCount();
    std::uint64_t accepted = 0, refused = 0;
    const auto started = steady_clock::now();
    for (std::uint64_t i = 0; i < count; ++i) {
        // Each input has its own seed, so a failure names the one input to replay.
        ProfileMutator mutator(0x5eed0000 + i);
        const std::string text = mutator.damage(profiles[i % profiles.size()]);
        bool wasAccepted = false;
        const std::optional<std::string> failure = testing::roundTripFailure(text, &wasAccepted);
        ASSERT_FALSE(failure) << "input " << i << ": " << *failure << "\n" << printable(text);
        ++(wasAccepted ? accepted : refused);
    }
    const double seconds = duration<double>(steady_clock::now() - started).count();
    std::printf("profile fuzz: %llu inputs, %llu read, %llu refused, %.2f s\n", static_cast<unsigned long long>(count),
                static_cast<unsigned long long>(accepted), static_cast<unsigned long long>(refused), seconds);
    // Both outcomes are exercised, or the damage is too mild or too wild to test anything.
    EXPECT_GT(accepted, count / 50);
    EXPECT_GT(refused, count / 50);
}

}  // namespace
}  // namespace vorrald
