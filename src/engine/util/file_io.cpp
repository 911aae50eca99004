#include "util/file_io.h"

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <sys/stat.h>
#include <sys/types.h>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vorrald {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void fail(int error, std::string_view what, const fs::path& path) {
    throw std::system_error(error, std::generic_category(), std::string(what) + " " + path.string());
}

// An open file descriptor, closed on every path out.
class OpenFile {
public:
    // `read` never waits to open (a named pipe would wait for a writer); `createNew` makes a file
    // that did not exist, never following a link.
    enum class Mode { read, create, createNew };

    OpenFile(const fs::path& path, Mode mode) : path_(path) {
#if defined(_WIN32)
        const int flags = mode == Mode::read     ? _O_RDONLY | _O_BINARY
                          : mode == Mode::create ? _O_WRONLY | _O_CREAT | _O_BINARY
                                                 : _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY;
        fd_ = ::_wopen(path.c_str(), flags, _S_IREAD | _S_IWRITE);
#else
        const int flags = mode == Mode::read     ? O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC
                          : mode == Mode::create ? O_WRONLY | O_CREAT | O_CLOEXEC
                                                 : O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
        fd_ = ::open(path.c_str(), flags, 0644);
#endif
        if (fd_ < 0) fail(errno, "cannot open", path);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (fd_ >= 0) closeDescriptor();
    }

    // Reads up to `count` bytes; 0 at the end of the file.
    std::size_t read(char* buffer, std::size_t count) {
        for (;;) {
#if defined(_WIN32)
            const int got = ::_read(fd_, buffer, static_cast<unsigned>(count));
#else
            const ssize_t got = ::read(fd_, buffer, count);
#endif
            if (got >= 0) return static_cast<std::size_t>(got);
            if (errno != EINTR) fail(errno, "cannot read", path_);
        }
    }

    void writeAll(std::string_view content) {
        while (!content.empty()) {
#if defined(_WIN32)
            const auto chunk = static_cast<unsigned>(std::min<std::size_t>(content.size(), 1u << 30));
            const int wrote = ::_write(fd_, content.data(), chunk);
#else
            const ssize_t wrote = ::write(fd_, content.data(), content.size());
#endif
            if (wrote < 0) {
                if (errno == EINTR) continue;
                fail(errno, "cannot write", path_);
            }
            content.remove_prefix(static_cast<std::size_t>(wrote));
        }
    }

    bool isRegularFile() const {
#if defined(_WIN32)
        struct _stat64 status;
        return ::_fstat64(fd_, &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG;
#else
        struct stat status;
        return ::fstat(fd_, &status) == 0 && S_ISREG(status.st_mode);
#endif
    }

    // Gives the file the permission bits of `model`, when that is a regular file.
    void copyPermissionsOf([[maybe_unused]] const fs::path& model) {
#if !defined(_WIN32)
        struct stat status;
        if (::stat(model.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return;
        if (::fchmod(fd_, status.st_mode & 07777) != 0) fail(errno, "cannot set the permissions of", path_);
#endif
    }

    // Waits until the content is on the disk, not only in the system's cache.
    void flushToDisk() {
#if defined(_WIN32)
        if (::_commit(fd_) != 0) fail(errno, "cannot flush", path_);
#else
        if (::fsync(fd_) != 0) fail(errno, "cannot flush", path_);
#endif
    }

    // Closing can report a write that failed late (on network file systems, for example).
    void close() {
        if (closeDescriptor() != 0) fail(errno, "cannot close", path_);
    }

private:
    int closeDescriptor() {
        const int fd = fd_;
        fd_ = -1;
#if defined(_WIN32)
        return ::_close(fd);
#else
        return ::close(fd);
#endif
    }

    fs::path path_;
    int fd_ = -1;
};

fs::path unfinishedWriteOf(const fs::path& path) {
    fs::path temporary = path;
    temporary += ".saving";
    return temporary;
}

void createParentDirectories(const fs::path& path) {
    const fs::path parent = path.parent_path();
    if (!parent.empty()) fs::create_directories(parent);
}

// Makes a rename inside `directory` survive a power cut; best effort, as not every system can.
void flushDirectory([[maybe_unused]] const fs::path& directory) {
#if !defined(_WIN32)
    const int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
#endif
}

}  // namespace

std::string readWholeFile(const fs::path& path, std::uintmax_t maxBytes) {
    // Looked at before opening, so that no device is opened at all, and again once open, in case
    // the path changed between the two.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    const auto refuse = [&path] { throw NotARegularFileError("not a regular file: " + path.string()); };
    if (!error && !fs::is_regular_file(status)) refuse();
    OpenFile file(path, OpenFile::Mode::read);
    if (!file.isRegularFile()) refuse();
    std::string content;
    char buffer[16384];
    while (const std::size_t got = file.read(buffer, sizeof buffer)) {
        if (content.size() + got > maxBytes) throw std::length_error("file too large: " + path.string());
        content.append(buffer, got);
    }
    file.close();
    return content;
}

void createEmptyFile(const fs::path& path) {
    createParentDirectories(path);
    OpenFile(path, OpenFile::Mode::create).close();
}

void replaceFileContent(const fs::path& path, std::string_view content) {
    createParentDirectories(path);
    const fs::path temporary = unfinishedWriteOf(path);
    // Opening an existing file under that name would write wherever a link planted there points.
    removeUnfinishedWrite(path);
    OpenFile file(temporary, OpenFile::Mode::createNew);
    try {
        file.copyPermissionsOf(path);
        file.writeAll(content);
        file.flushToDisk();
        file.close();
        fs::rename(temporary, path);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    flushDirectory(path.parent_path());
}

void removeUnfinishedWrite(const fs::path& path) {
    // A link is removed, not what it points to; a folder with something in it stays, and the write
    // then fails to create its file.
    std::error_code ignored;
    fs::remove(unfinishedWriteOf(path), ignored);
}

std::optional<fs::path> freeNameBeside(const fs::path& file, const std::string& suffix) {
    const auto taken = [](const fs::path& path) {
        std::error_code error;
        return fs::exists(fs::symlink_status(path, error));
    };
    fs::path target = file;
    target += suffix;
    for (int counter = 2; taken(target); ++counter) {
        if (counter > 1000) return std::nullopt;
        target = file;
        target += suffix + "-" + std::to_string(counter);
    }
    return target;
}

fs::path pathFromUtf8(std::string_view text) {
    return fs::path(std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

}  // namespace vorrald
