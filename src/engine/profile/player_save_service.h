#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "async/task.h"
#include "profile/player_save.h"

namespace vorrald {

// A profile file that could not be used, and where it went.
struct UnreadableProfile {
    // Why it could not be read, in the reader's or the system's words (not JSON, a key missing, a
    // read error...), for the log.
    std::string reason;
    // Where the file was moved; empty when it was not, in which case it is still at the save
    // location: it could not be read now (a permission, a disk error), which a later try may not
    // meet, or it could not be moved.
    std::filesystem::path setAsidePath;
    // What went wrong, in a sentence for the player.
    std::string explanation;
    friend bool operator==(const UnreadableProfile&, const UnreadableProfile&) = default;
};

// `load` found a profile it could not use.
class UnreadableProfileError : public std::runtime_error {
public:
    explicit UnreadableProfileError(UnreadableProfile profile);
    const UnreadableProfile& profile() const { return profile_; }

private:
    UnreadableProfile profile_;
};

// Finds, reads and writes the one profile file. It keeps no state beyond where the file lives.
class PlayerSaveService {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    // `applicationSupportDirectory` is the platform's per-user directory for the application's own
    // files, as UTF-8 text; `clock` stamps the names of files set aside.
    explicit PlayerSaveService(std::string applicationSupportDirectory, Clock clock = std::chrono::system_clock::now);

    // The directory's text followed by the literal "\saves\save" on every platform: profiles that
    // already exist are only found there. Where "/" separates folders, that is one file beside
    // the directory.
    std::filesystem::path saveFile() const;

    // None when there is no file (an empty one is then created, so the location is known to work)
    // or when the file is empty. A file that cannot be used is never deleted or overwritten: one
    // whose content is refused, or that is not a regular file, is renamed to
    // "<save file>.unreadable-<UTC time>" (with "-2", "-3"... when that name is taken); one that
    // cannot be read now (no permission, a disk error) stays where it is. UnreadableProfileError
    // says why and where it is. Failing to create the empty file throws
    // std::filesystem::filesystem_error or std::system_error. What an interrupted write left
    // beside the file is removed first.
    Task<std::optional<PlayerSave>> load();

    // Replaces the file's content with the profile, never leaving a half-written file behind.
    // Throws when the file cannot be written.
    Task<void> save(PlayerSave save);

private:
    UnreadableProfile setAside(const std::filesystem::path& file, std::string reason, std::string explanation) const;

    std::string applicationSupportDirectory_;
    Clock clock_;
};

}  // namespace vorrald
