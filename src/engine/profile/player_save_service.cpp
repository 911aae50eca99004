/*
 * Loads and saves the profile file and decides what happens to one that cannot be used. Content
 * that is damaged, or something that is not a file, is moved aside under a stamped name, while a
 * failed read leaves the file in place. Either way load throws an UnreadableProfileError, whose
 * setAsidePath is empty if the file was not moved; PlayerSaveProvider then refuses to write over
 * it.
 */
#include "profile/player_save_service.h"

#include <cstdio>
#include <system_error>
#include <utility>

#include "profile/save_json.h"
#include "util/file_io.h"
#include "util/utc_stamp.h"

namespace vorrald {

namespace fs = std::filesystem;

namespace {

constexpr const char* damagedExplanation = "The profile file is damaged, or was changed by another program.";
constexpr const char* notAFileExplanation = "Where the profile belongs there is something other than a file.";

// What the system said ("Permission denied"), without the operation and the path that a
// std::system_error adds.
std::string readFailureExplanation(const std::exception& error) {
    // Null when the error is not a system error; the sentence then ends without a cause.
    const auto* systemError = dynamic_cast<const std::system_error*>(&error);
    return "The profile file cannot be read" + (systemError ? ": " + systemError->code().message() : std::string()) +
           ".";
}

bool taken(const fs::path& path) {
    std::error_code error;
    // A dangling link counts as taken: renaming over it would replace it.
    return fs::exists(fs::symlink_status(path, error));
}

}  // namespace

// The base class is built before profile_, so the message is complete before the profile is moved
// from.
UnreadableProfileError::UnreadableProfileError(UnreadableProfile profile)
    : std::runtime_error("unreadable profile: " + profile.reason +
                         (profile.setAsidePath.empty() ? std::string("; it could not be moved aside")
                                                       : "; moved to " + profile.setAsidePath.string())),
      profile_(std::move(profile)) {}

PlayerSaveService::PlayerSaveService(std::string applicationSupportDirectory, Clock clock)
    : applicationSupportDirectory_(std::move(applicationSupportDirectory)), clock_(std::move(clock)) {}

fs::path PlayerSaveService::saveFile() const { return pathFromUtf8(applicationSupportDirectory_ + "\\saves\\save"); }

Task<std::optional<PlayerSave>> PlayerSaveService::load() {
    const fs::path file = saveFile();
    removeUnfinishedWrite(file);
    if (!taken(file)) {
        createEmptyFile(file);
        co_return std::nullopt;
    }
    std::string text;
    // The specific handlers must come before std::exception, which would otherwise catch their
    // errors too and leave a damaged file in place.
    try {
        text = readWholeFile(file, maxSaveTextBytes);
    } catch (const NotARegularFileError& e) {
        throw UnreadableProfileError(setAside(file, e.what(), notAFileExplanation));
    } catch (const std::length_error& e) {
        throw UnreadableProfileError(setAside(file, e.what(), damagedExplanation));
    } catch (const std::exception& e) {
        // Perhaps only for now (a permission, a disk that fails or is not there yet): the file
        // stays where it is, untouched.
        throw UnreadableProfileError({e.what(), {}, readFailureExplanation(e)});
    }
    // An empty file, such as the one created above on a first start, means no profile yet and not
    // a damaged one.
    if (text.empty()) co_return std::nullopt;
    try {
        co_return readPlayerSave(text);
    } catch (const SaveFormatError& e) {
        throw UnreadableProfileError(setAside(file, e.what(), damagedExplanation));
    }
}

Task<void> PlayerSaveService::save(PlayerSave save) {
    // The text is made before the file is touched, so a profile the writer refuses leaves the old
    // file as it was.
    replaceFileContent(saveFile(), writePlayerSave(save));
    co_return;
}

// Reports its own failures in the result instead of throwing: the path stays empty and the reason
// gains the cause, so the original problem is still told.
UnreadableProfile PlayerSaveService::setAside(const fs::path& file, std::string reason, std::string explanation) const {
    const std::optional<fs::path> target = freeNameBeside(file, ".unreadable-" + utcFileStamp(clock_()));
    if (!target) return {std::move(reason) + "; no free name to move it to", {}, std::move(explanation)};
    std::error_code error;
    fs::rename(file, *target, error);
    if (error) return {std::move(reason) + "; moving it aside failed: " + error.message(), {}, std::move(explanation)};
    return {std::move(reason), *target, std::move(explanation)};
}

}  // namespace vorrald
