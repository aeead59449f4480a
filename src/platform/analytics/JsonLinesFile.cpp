/*
 * Appends lines to a file, opening and closing it for each one. Append checks the line's length,
 * then Write finds the file's size, rotates if the line would not fit, and writes. The size is
 * kept in size_ between lines rather than read from the disk each time; a failed open, write or
 * rotation clears it, so the next line measures the file again.
 */
#include "platform/analytics/JsonLinesFile.h"

#include "engine/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace tartlet {
namespace fs = std::filesystem;
namespace {

constexpr mode_t kOwnerOnly = 0600;

bool MakeFolder(const fs::path& folder) {
    if (folder.empty()) return true;
    std::error_code error;
    if (fs::is_directory(folder, error)) return true;
    // create_directories also returns false when the folder has appeared since the check above, so
    // a second look decides.
    if (!fs::create_directories(folder, error) && !fs::is_directory(folder)) return false;
    fs::permissions(folder, fs::perms::owner_all, error);
    return true;
}

// write may take fewer bytes than asked, or be interrupted by a signal: if 60 of 100 bytes are
// taken, the next turn offers the other 40.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

JsonLinesFile::JsonLinesFile(fs::path file, Limits limits) : file_(std::move(file)), limits_(limits) {}

fs::path JsonLinesFile::Rotated(const fs::path& file, std::size_t n) {
    fs::path rotated = file;
    rotated += "." + std::to_string(n);
    return rotated;
}

bool JsonLinesFile::Append(std::string_view line) noexcept {
    try {
        // The 1 is the line break. The file bound is tested too, because rotation cannot make room
        // for a line bigger than an empty file.
        if (line.size() + 1 > limits_.maxLineBytes || line.size() + 1 > limits_.maxFileBytes) {
            ++failures_;
            Log::Warning("JsonLinesFile - dropped a line of {} bytes for {}", line.size(), file_.filename().string());
            return false;
        }
        if (!Write(line)) return false;
        if (failing_) Log::Info("JsonLinesFile - {} is written again", file_.filename().string());
        failing_ = false;
        return true;
    } catch (...) {
        Fail("out of memory");
        return false;
    }
}

bool JsonLinesFile::Write(std::string_view line) {
    if (!size_) {
        if (!MakeFolder(file_.parent_path())) {
            Fail("its folder cannot be made");
            return false;
        }
        std::error_code error;
        const auto existing = fs::file_size(file_, error);
        // A file that does not exist yet gives an error here and counts as empty.
        size_ = error ? 0 : static_cast<std::size_t>(existing);
    }
    // With a bound of 4096 and 4000 bytes in the file, a line of 95 still fits and one of 96
    // rotates first.
    if (*size_ > 0 && *size_ + line.size() + 1 > limits_.maxFileBytes && !Rotate()) return false;

    std::string bytes;
    bytes.reserve(line.size() + 1);
    bytes.append(line);
    bytes.push_back('\n');
    const int fd = ::open(file_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) {
        Fail(std::strerror(errno));
        size_.reset();  // look again next time: the folder may be back
        return false;
    }
    const bool ok = WriteAll(fd, bytes);
    // Saved before close, which can change errno.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!ok || !closed) {
        Fail(std::strerror(ok ? errno : writeErrno));
        // Part of the line may have reached the file, so the old count no longer holds.
        size_.reset();
        return false;
    }
    *size_ += bytes.size();
    return true;
}

bool JsonLinesFile::Rotate() {
    std::error_code error;
    if (limits_.keptFiles == 0) {
        fs::remove(file_, error);
    } else {
        // The oldest goes first so that no rename lands on a file still to be moved: with
        // keptFiles 3, .3 is removed, .2 becomes .3, .1 becomes .2 and the current file becomes
        // .1.
        fs::remove(Rotated(file_, limits_.keptFiles), error);
        for (std::size_t n = limits_.keptFiles; n > 1; --n) {
            fs::rename(Rotated(file_, n - 1), Rotated(file_, n), error);  // a gap in the chain is fine
        }
        fs::rename(file_, Rotated(file_, 1), error);
    }
    if (fs::exists(file_, error)) {
        // The old file could not be moved: writing on would break the bound, so this line is lost.
        Fail("it cannot be rotated");
        size_.reset();
        return false;
    }
    size_ = 0;
    return true;
}

void JsonLinesFile::Fail(std::string_view why) noexcept {
    ++failures_;
    if (failing_) return;
    // Set before logging, so a log that throws is not tried again for each lost line.
    failing_ = true;
    try {
        Log::Warning("JsonLinesFile - {} cannot be written: {}", file_.filename().string(), why);
    } catch (...) {
        // the log itself failed: nothing is left to tell, and this is noexcept
    }
}

}  // namespace tartlet
