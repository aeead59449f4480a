#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fmt/format.h>

namespace tartlet {
namespace {

constexpr mode_t kOwnerOnly = 0600;
constexpr int kMaxSetAsideNames = 10000;

std::string Failure(std::string_view step, const std::filesystem::path& file) {
    return fmt::format("{} {}: {}", step, file.string(), std::strerror(errno));
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

// The previous target becomes the backup through a temporary link renamed over the backup, so
// that there is never a moment without a backup once one exists.
void LinkBackup(const std::filesystem::path& target, const std::filesystem::path& backup) {
    std::filesystem::path staged = backup;
    staged += ".tmp";
    ::unlink(staged.c_str());
    if (::link(target.c_str(), staged.c_str()) != 0) return;  // no previous target: keep the old backup
    if (::rename(staged.c_str(), backup.c_str()) != 0) ::unlink(staged.c_str());
}

}  // namespace

AtomicFile::ReadResult AtomicFile::Read(const std::filesystem::path& file) {
    ReadResult result;
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) {
            result.exists = true;
            result.error = Failure("open", file);
        }
        return result;
    }
    result.exists = true;
    char buffer[16384];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.error = Failure("read", file);
            break;
        }
        if (got == 0) break;
        result.contents.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return result;
}

bool AtomicFile::Write(const std::filesystem::path& target, std::string_view contents, std::string& error,
                       const std::filesystem::path* backup) {
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly);
    if (fd < 0) {
        error = Failure("create", temporary);
        return false;
    }
    ::fchmod(fd, kOwnerOnly);
    bool ok = WriteAll(fd, contents);
    if (!ok) error = Failure("write", temporary);
    if (ok && ::fsync(fd) != 0) {
        error = Failure("sync", temporary);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        error = Failure("close", temporary);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (backup) LinkBackup(target, *backup);
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        error = Failure("rename", temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (!SyncFolder(target.parent_path())) {
        error = Failure("sync folder of", target);
        return false;  // the new state is in place, but not yet known to survive a power cut
    }
    return true;
}

std::optional<std::filesystem::path> AtomicFile::SetAside(const std::filesystem::path& file) {
    for (int n = 1; n <= kMaxSetAsideNames; ++n) {
        std::filesystem::path aside = file;
        aside += fmt::format(".damaged-{}", n);
        // Both refuse an existing name, so an earlier damaged copy is never replaced; the link is
        // for file systems whose rename has no such flag.
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno == EINVAL && ::link(file.c_str(), aside.c_str()) == 0) {
            ::unlink(file.c_str());
            return aside;
        }
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace tartlet
