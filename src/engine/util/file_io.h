#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace vorrald {

// Whole-file operations for the few files the game keeps. Failures throw std::system_error (or
// std::filesystem::filesystem_error) whose message names the path and the reason.

// The whole content of a file; files larger than `maxBytes` are refused with std::length_error
// rather than read into memory.
std::string readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Creates an empty file unless one exists, with any missing parent directories.
void createEmptyFile(const std::filesystem::path& path);

// Replaces the file's content so that a crash or a full disk leaves either the old content or the
// new one, never a mix: the text goes to a temporary file beside it, is flushed to the disk and
// then renamed over the old file. Missing parent directories are created.
void replaceFileContent(const std::filesystem::path& path, std::string_view content);

// A path built from UTF-8 text, on every platform.
std::filesystem::path pathFromUtf8(std::string_view text);

}  // namespace vorrald
