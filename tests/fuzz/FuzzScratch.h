// A private temporary folder for one fuzz process, and the small file
// helpers the targets share. The readers under test take paths, so each
// input is written to disk first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace fuzz {

// Stops the run with a message: a broken invariant is a finding like a
// crash, and libFuzzer keeps the input that caused it.
[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "fuzz invariant broken: %s\n", what);
    std::abort();
}

inline void Check(bool condition, const char* what) {
    if (!condition) Fail(what);
}

// Made on first use, removed with everything in it when the process ends.
class ScratchFolder {
public:
    static const std::filesystem::path& Path() {
        static ScratchFolder folder;
        return folder.path_;
    }

    // Removes everything inside the folder (not the folder itself).
    static void Empty() {
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(Path(), ignored)) {
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }

private:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantorel-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) Fail("cannot make a temporary folder");
        path_ = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    std::filesystem::path path_;
};

// Writes size bytes to path, replacing the file; false on failure.
inline bool WriteFile(const std::filesystem::path& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = size == 0 || std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && written;
}

// The whole file at path as bytes; "(unreadable)" when it cannot be read.
inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return "(unreadable)";
    std::string bytes;
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
    std::fclose(file);
    return bytes;
}

}  // namespace fuzz
