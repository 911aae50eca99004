// vorrald-profile-bench: times the profile reader on the inputs that cost it the most, each as
// large as a profile file may be. Start-up reads the profile on the UI thread, so every one of them
// must take well under 100 ms.
//
//   vorrald-profile-bench [--repeat N]
//
// Prints one line per input: its name, its size, whether the reader accepted it, and the fastest
// and the median of N reads in milliseconds of processor time (on a busy machine, wall time
// measures the other processes too).

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/player_save.h"
#include "profile/save_json.h"

namespace {

using namespace vorrald;

// A valid profile whose last member is `name` with a value that `element` repeats as often as the
// size limit allows, or `count` times: `[element,element,...]`, or what `wrap` makes of that list.
// A list cut short by `count` is followed by a string that fills the rest of the file.
std::string profileWithFiller(std::string_view name, std::string_view element,
                              const std::function<std::string(std::string)>& wrap = {},
                              std::size_t count = std::string::npos) {
    const std::string profile = writePlayerSave(PlayerSave::create("Quarvel"));
    const std::string head = profile.substr(0, profile.size() - 1) + ",\"" + std::string(name) + "\":";
    const std::string emptyWrapped = wrap ? wrap("") : "[]";
    const std::size_t room = maxSaveTextBytes - head.size() - emptyWrapped.size() - 1;
    std::string list;
    list.reserve(room);
    for (std::size_t i = 0; i < count && list.size() + element.size() + 1 <= room; ++i) {
        if (!list.empty()) list += ',';
        list += element;
    }
    std::string text = head + (wrap ? wrap(list) : "[" + list + "]") + "}";
    const std::string padding = R"(,"z":"")";
    if (text.size() + padding.size() < maxSaveTextBytes) {
        text.insert(text.size() - 1, padding);
        text.insert(text.size() - 2, maxSaveTextBytes - text.size(), 'z');
    }
    return text;
}

// `{"k0":0,"k1":0,...}` with `count` members, all named alike when `repeated`.
std::string wideObject(std::size_t count, bool repeated) {
    std::string object = "{";
    for (std::size_t i = 0; i < count; ++i)
        object += (i ? ",\"" : "\"") + (repeated ? std::string("k") : "k" + std::to_string(i)) + "\":0";
    return object + "}";
}

// The profile with four usage maps of as many members as an object may have, with names long
// enough to fill the file.
std::string fullUsageMaps() {
    const std::string profile = writePlayerSave(PlayerSave::create("Quarvel"));
    const std::size_t entries = 4 * maxSaveObjectMembers;
    const std::size_t nameLength = (maxSaveTextBytes - profile.size()) / entries - 6;
    std::string text = profile;
    for (const char* map : {"\"pieceUsage\":{}", "\"effectUsage\":{}"}) {
        std::string members;
        for (std::size_t i = 0; i < maxSaveObjectMembers; ++i) {
            std::string name = std::to_string(i);
            name.resize(nameLength, 'x');
            members += (i ? ",\"" : "\"") + name + "\":1";
        }
        const std::string filled = std::string(map).substr(0, std::string_view(map).size() - 1) + members + "}";
        for (std::size_t at = text.find(map); at != std::string::npos; at = text.find(map, at + filled.size()))
            text.replace(at, std::string_view(map).size(), filled);
    }
    return text;
}

struct Input {
    std::string name;
    std::string text;
};

std::vector<Input> inputs() {
    // The profile object and the list take two of the levels.
    const std::string deepest = std::string(maxSaveJsonDepth - 2, '[') + std::string(maxSaveJsonDepth - 2, ']');
    return {
        {"list of empty objects", profileWithFiller("x", "{}")},
        {"list of empty lists", profileWithFiller("x", "[]")},
        {"list of one-member objects", profileWithFiller("x", R"({"a":0})")},
        {"list of widest objects", profileWithFiller("x", wideObject(maxSaveObjectMembers, false))},
        {"list of widest objects, one key repeated", profileWithFiller("x", wideObject(maxSaveObjectMembers, true))},
        {"widest objects up to the value limit", profileWithFiller("x", wideObject(maxSaveObjectMembers, false), {},
                                                                   maxSaveJsonValues / (maxSaveObjectMembers + 1) - 1)},
        {"empty objects up to the value limit", profileWithFiller("x", "{}", {}, maxSaveJsonValues - 200)},
        {"one long string", profileWithFiller("x", "0", {}, 1)},
        {"list of deepest lists", profileWithFiller("x", deepest)},
        {"list of numbers", profileWithFiller("x", "1.7976931348623157e308")},
        {"list of escaped strings", profileWithFiller("x", R"("\u00e9\ud83d\udc51\n")")},
        {"achievements listed over and over",
         profileWithFiller("y", R"({"data":"Use my credit","progress":2500})",
                           [](std::string list) { return "0,\"achievements\":{\"achievements\":[" + list + "]}"; })},
        {"usage maps at the member limit", fullUsageMaps()},
    };
}

double millisecondsToRead(const std::string& text, bool& accepted) {
    const std::clock_t start = std::clock();
    try {
        readPlayerSave(text);
        accepted = true;
    } catch (const SaveFormatError&) {
        accepted = false;
    }
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

}  // namespace

int main(int argc, char* argv[]) {
    int repeat = 5;
    if (argc == 3 && std::string_view(argv[1]) == "--repeat")
        repeat = std::max(1, std::atoi(argv[2]));
    else if (argc != 1) {
        std::fputs("usage: vorrald-profile-bench [--repeat N]\n", stderr);
        return 2;
    }
    double worst = 0;
    for (const Input& input : inputs()) {
        std::vector<double> times;
        bool accepted = false;
        for (int i = 0; i < repeat; ++i) times.push_back(millisecondsToRead(input.text, accepted));
        std::sort(times.begin(), times.end());
        worst = std::max(worst, times[times.size() / 2]);
        std::printf("%-42s %8zu bytes  %-8s  best %9.2f ms  median %9.2f ms\n", input.name.c_str(), input.text.size(),
                    accepted ? "accepted" : "refused", times.front(), times[times.size() / 2]);
    }
    std::printf("worst median %.2f ms\n", worst);
}
