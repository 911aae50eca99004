/*
 * Gives tests a scratch directory that lives as long as its object, and helpers that write and
 * read whole files byte for byte.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

namespace vorrald::testing {

// A fresh directory under the system's temporary folder, removed with everything in it.
class TempDirectory {
public:
    TempDirectory() {
        std::random_device entropy;
        for (;;) {
            path_ = std::filesystem::temp_directory_path() / ("vorrald-test-" + std::to_string(entropy()));
            // False means the name is already taken, so the loop draws another number; other
            // errors throw.
            if (std::filesystem::create_directory(path_)) break;
        }
    }
    // A copy would remove the same directory a second time, perhaps while the other object still
    // uses it.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory() {
        std::error_code ignored;
        // The error_code overload reports failure without throwing, as an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline void writeFile(const std::filesystem::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace vorrald::testing
