#pragma once
// An append-only file of JSON lines in the data folder that never grows past its bound: when the
// next line would take it over `maxFileBytes`, it becomes `<name>.1` (the older ones move up one,
// and the one past `keptFiles` is dropped), and a new file starts. So the files of one recorder
// take at most maxFileBytes * (keptFiles + 1) bytes. The analytics recorders and the social
// stand-in write through it.
//
// Nothing here throws: a disk that is full, gone or read-only makes Append return false, counts a
// failure and logs one warning (and one more each time writing breaks again after it worked).
// Each line is written whole with one write call, so a kill can cut at most the last line short.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace tartlet {

class JsonLinesFile {
public:
    struct Limits {
        std::size_t maxFileBytes = 1024 * 1024;
        std::size_t keptFiles = 2;             // rotated files beside the current one
        std::size_t maxLineBytes = 64 * 1024;  // a longer line is dropped, not cut
    };

    JsonLinesFile(std::filesystem::path file, Limits limits);

    /// Appends `line` and a line break; `line` must hold no line break. False when it was not
    /// written (too long, or the disk refused).
    bool Append(std::string_view line) noexcept;

    const std::filesystem::path& path() const { return file_; }
    const Limits& limits() const { return limits_; }
    std::size_t failureCount() const { return failures_; }
    /// `<file>.<n>`, the n-th older file (n from 1).
    static std::filesystem::path Rotated(const std::filesystem::path& file, std::size_t n);

private:
    bool Write(std::string_view line);
    bool Rotate();
    void Fail(std::string_view why) noexcept;

    std::filesystem::path file_;
    Limits limits_;
    std::optional<std::size_t> size_;  // of the current file; unknown until the first write
    std::size_t failures_ = 0;
    bool failing_ = false;
};

}  // namespace tartlet
