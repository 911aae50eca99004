/*
 * Stores finished rounds' action logs as text files in one folder and reads them back. The file
 * name carries the data that matters later: a UTC stamp leads it, so sorting by name is what finds
 * the oldest logs to delete and what orders the list. Writing lets failures reach the caller,
 * while listing skips whatever it cannot parse.
 */
#include "round/kept_round_logs.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "util/file_io.h"
#include "util/utc_stamp.h"

namespace vorrald::kept_round_logs {

namespace {

constexpr std::string_view prefix = "round-";
constexpr std::string_view suffix = ".txt";

bool isKeptLog(const std::filesystem::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    return entry.is_regular_file() && name.starts_with(prefix) && name.ends_with(suffix);
}

}  // namespace

std::filesystem::path freeName(const std::filesystem::path& folder, const ActionLog& log,
                               std::chrono::system_clock::time_point now) {
    const std::string stem = std::string(prefix) + utcFileStamp(now) + "-" + std::to_string(log.seed);
    std::filesystem::path file = folder / (stem + std::string(suffix));
    // The first collision yields "-2" and the number climbs until no file has that name, so an
    // existing log is not overwritten.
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

    // The time leads the name, so the names sort by age.
    std::vector<std::filesystem::path> logs;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (isKeptLog(entry)) logs.push_back(entry.path());
    std::ranges::sort(logs);
    // Adding on the left keeps the unsigned arithmetic from wrapping when there are fewer than ten
    // logs. With 12 logs, indices 0 and 1 are removed.
    for (std::size_t i = 0; i + kept < logs.size(); ++i) std::filesystem::remove(logs[i]);
    return file;
}

std::vector<Entry> list(const std::filesystem::path& folder) {
    std::vector<Entry> entries;
    std::error_code error;
    // With `error` passed, a folder that cannot be opened gives the end iterator, so the list is
    // simply empty.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!isKeptLog(entry)) continue;
        const std::string name = entry.path().filename().string();
        const auto endedAt = parseUtcFileStamp(std::string_view(name).substr(prefix.size()));
        if (!endedAt) continue;
        try {
            std::istringstream text(readWholeFile(entry.path(), maxLogBytes));
            entries.push_back({entry.path(), *endedAt, readActionLog(text)});
        } catch (const std::exception&) {
            // Not a log the game wrote: the history has nothing to show of it.
        }
    }
    // Descending names put the latest stamp first.
    std::ranges::sort(entries, [](const Entry& a, const Entry& b) { return a.file.filename() > b.file.filename(); });
    return entries;
}

}  // namespace vorrald::kept_round_logs
