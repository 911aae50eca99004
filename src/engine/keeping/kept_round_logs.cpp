#include "keeping/kept_round_logs.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "util/file_io.h"
#include "util/utc_stamp.h"

namespace vorrald::kept_round_logs {

namespace {

constexpr std::string_view prefix = "round-";
constexpr std::string_view suffix = ".txt";

// What a kept log's name says: "round-<UTC time>-<seed>.txt", or "...-<seed>-<copy>.txt" for the
// second, third... log of that seed in one second.
struct KeptName {
    std::chrono::system_clock::time_point endedAt;
    std::uint32_t seed = 0;
    unsigned copy = 1;
};

// Takes a decimal number off the front of `text`: digits only, no sign, within the type.
template <class Number>
bool takeNumber(std::string_view& text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end == text.data()) return false;
    text.remove_prefix(std::size_t(end - text.data()));
    return true;
}

std::optional<KeptName> parseKeptName(std::string_view name) {
    if (!name.starts_with(prefix) || !name.ends_with(suffix)) return std::nullopt;
    name.remove_prefix(prefix.size());
    name.remove_suffix(suffix.size());
    KeptName parsed;
    const auto endedAt = parseUtcFileStamp(name);
    constexpr std::size_t stampLength = 16;
    if (!endedAt || name.size() <= stampLength || name[stampLength] != '-') return std::nullopt;
    parsed.endedAt = *endedAt;
    name.remove_prefix(stampLength + 1);
    if (!takeNumber(name, parsed.seed)) return std::nullopt;
    if (name.starts_with('-')) {
        name.remove_prefix(1);
        if (!takeNumber(name, parsed.copy) || parsed.copy < 2) return std::nullopt;
    }
    if (!name.empty()) return std::nullopt;
    return parsed;
}

// A kept log's file with what its name says, for ordering by age: "-2" was written after the
// name without it, and "-10" after "-9", which the names' own order does not give.
struct KeptFile {
    std::filesystem::path path;
    KeptName name;
};

bool olderThan(const KeptFile& a, const KeptFile& b) {
    return std::tie(a.name.endedAt, a.name.copy, a.path) < std::tie(b.name.endedAt, b.name.copy, b.path);
}

std::vector<KeptFile> keptFilesIn(const std::filesystem::path& folder, std::error_code& error) {
    std::vector<KeptFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code status;
        if (!entry.is_regular_file(status)) continue;
        if (const auto name = parseKeptName(entry.path().filename().string())) files.push_back({entry.path(), *name});
    }
    std::ranges::sort(files, olderThan);
    return files;
}

}  // namespace

std::filesystem::path freeName(const std::filesystem::path& folder, const ActionLog& log,
                               std::chrono::system_clock::time_point now) {
    const std::string stem = std::string(prefix) + utcFileStamp(now) + "-" + std::to_string(log.seed);
    std::filesystem::path file = folder / (stem + std::string(suffix));
    for (int n = 2; std::filesystem::exists(file); ++n)
        file = folder / (stem + "-" + std::to_string(n) + std::string(suffix));
    return file;
}

std::filesystem::path keep(const std::filesystem::path& folder, const ActionLog& log,
                           std::chrono::system_clock::time_point now) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = freeName(folder, log, now);
    std::ostringstream text;
    writeActionLog(text, log);
    replaceFileContent(file, text.str());

    // Only the files named as kept logs count: another file in the folder is not the game's.
    std::error_code error;
    const std::vector<KeptFile> logs = keptFilesIn(folder, error);
    if (error) throw std::filesystem::filesystem_error("Cannot list the kept round logs", folder, error);
    for (std::size_t i = 0; i + kept < logs.size(); ++i) std::filesystem::remove(logs[i].path);
    return file;
}

std::vector<Entry> list(const std::filesystem::path& folder) {
    std::error_code error;
    std::vector<KeptFile> files = keptFilesIn(folder, error);
    std::vector<Entry> entries;
    for (auto file = files.rbegin(); file != files.rend(); ++file) {
        Entry& entry = entries.emplace_back(Entry{file->path, file->name.endedAt, file->name.seed, std::nullopt});
        try {
            std::istringstream text(readWholeFile(file->path, maxLogBytes));
            entry.log = readActionLog(text);
            entry.seed = entry.log->seed;
        } catch (const std::exception&) {
            // Another version's format, or damaged: the history lists it by its name alone.
        }
    }
    return entries;
}

}  // namespace vorrald::kept_round_logs
