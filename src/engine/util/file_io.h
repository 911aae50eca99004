#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace vorrald {

// Whole-file operations for the few files the game keeps. Failures throw std::system_error (or
// std::filesystem::filesystem_error) whose message names the path and the reason.

// The path names something other than a regular file: a folder, a named pipe, a device.
class NotARegularFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole content of a regular file. Anything else is refused with NotARegularFileError without
// waiting (opening a named pipe would wait for a writer), and files larger than `maxBytes` with
// std::length_error rather than read into memory.
std::string readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Creates an empty file unless one exists, with any missing parent directories.
void createEmptyFile(const std::filesystem::path& path);

// Replaces the file's content so that a crash or a full disk leaves either the old content or the
// new one, never a mix: the text goes to a temporary file beside it ("<file>.saving"), is flushed
// to the disk and then renamed over the old file, whose permissions it keeps. The temporary file is
// always a new one: whatever had its name (a link, a crash's leftover) is removed first, and
// nothing is written through a link. Missing parent directories are created.
void replaceFileContent(const std::filesystem::path& path, std::string_view content);

// Removes the temporary file that a write of `path` interrupted by a crash or a kill left behind.
void removeUnfinishedWrite(const std::filesystem::path& path);

// A free name beside `file` to move it aside to: `<file><suffix>`, else `<file><suffix>-2` and so on
// up to `-1000`; none when every one is taken (a dangling link counts as taken: renaming over it
// would replace it).
std::optional<std::filesystem::path> freeNameBeside(const std::filesystem::path& file, const std::string& suffix);

// A path built from UTF-8 text, on every platform.
std::filesystem::path pathFromUtf8(std::string_view text);

}  // namespace vorrald
