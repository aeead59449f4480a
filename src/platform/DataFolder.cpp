/*
 * Turns a chosen or default path into an open data folder held by one process. Open makes the
 * folder, takes the lock, then loads or creates the device id, in that order, so two first runs at
 * once cannot each write an id. A step that fails fills `error` and yields no object; once the
 * object exists, it owns the lock's descriptor.
 */
#include "platform/DataFolder.h"

#include "engine/Log.h"
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace tartlet {
namespace {

constexpr mode_t kOwnerOnlyFolder = 0700;
constexpr mode_t kOwnerOnlyFile = 0600;
constexpr const char* kLockFile = "tartlet.lock";
constexpr const char* kDeviceIdFile = "device-id";
constexpr std::size_t kDeviceIdBytes = 16;

// Accepts 32 hex digits in either case. The cast matters because isxdigit is undefined for
// negative char values.
bool IsDeviceId(std::string_view text) {
    return text.size() == kDeviceIdBytes * 2 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

// getrandom may return fewer bytes than asked or be interrupted by a signal, so the loop continues
// from `filled` until the buffer is full.
std::optional<std::string> RandomHex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    std::size_t filled = 0;
    while (filled < bytes) {
        ssize_t got = ::getrandom(raw.data() + filled, bytes - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        filled += static_cast<std::size_t>(got);
    }
    std::string hex;
    // Two padded digits per byte keep the length fixed: byte 10 becomes "0a", and 16 bytes give
    // the 32 digits IsDeviceId expects.
    for (unsigned char c : raw) hex += fmt::format("{:02x}", c);
    return hex;
}

// Makes the folder and its missing parents; the folder itself is owner-only when made here.
bool MakeFolder(const std::filesystem::path& folder, std::string& error) {
    std::error_code failure;
    if (folder.has_parent_path()) std::filesystem::create_directories(folder.parent_path(), failure);
    // A failure to make the parents is not checked above, because mkdir then fails too and its
    // errno goes into the message. EEXIST may also mean a plain file, which the next check
    // refuses.
    if (::mkdir(folder.c_str(), kOwnerOnlyFolder) != 0 && errno != EEXIST) {
        error = fmt::format("Cannot make the data folder {}: {}", folder.string(), std::strerror(errno));
        return false;
    }
    if (!std::filesystem::is_directory(folder, failure)) {
        error = fmt::format("The data folder {} is not a folder", folder.string());
        return false;
    }
    return true;
}

}  // namespace

std::filesystem::path DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // XDG's base directory rules ignore a relative XDG_DATA_HOME.
    if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "tartlet";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && home[0] ? home : ".") / ".local/share/tartlet";
}

std::unique_ptr<DataFolder> DataFolder::Open(const std::optional<std::filesystem::path>& explicitFolder,
                                             std::string& error) {
    std::filesystem::path folder = explicitFolder ? *explicitFolder : DefaultPath();
    if (!MakeFolder(folder, error)) return nullptr;
    std::filesystem::path lockPath = folder / kLockFile;
    // The lock belongs to the open descriptor, not to the file's existence, so a lock file left by
    // a killed game blocks nobody. O_CLOEXEC keeps programs started by the game from inheriting
    // the descriptor and holding the lock after it exits.
    int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnlyFile);
    if (fd < 0) {
        error = fmt::format("Cannot open {}: {}", lockPath.string(), std::strerror(errno));
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // The message is built before close, which could change errno.
        error = errno == EWOULDBLOCK
                    ? fmt::format("Another Tartlet is already running with data folder {}", folder.string())
                    : fmt::format("Cannot lock {}: {}", lockPath.string(), std::strerror(errno));
        ::close(fd);
        return nullptr;
    }
    std::unique_ptr<DataFolder> opened(new DataFolder(std::move(folder), fd));
    // On failure `opened` is destroyed here, which closes the descriptor and frees the lock.
    if (!opened->LoadOrMakeDeviceId(error)) return nullptr;
    return opened;
}

DataFolder::DataFolder(std::filesystem::path folder, int lockFd) : folder(std::move(folder)), lockFd(lockFd) {}

DataFolder::~DataFolder() {
    if (lockFd >= 0) ::close(lockFd);  // closing the last descriptor releases the lock
}

bool DataFolder::LoadOrMakeDeviceId(std::string& error) {
    std::filesystem::path file = File(kDeviceIdFile);
    AtomicFile::ReadResult stored = AtomicFile::Read(file);
    std::string_view text = stored.contents;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    if (stored.exists && stored.error.empty() && IsDeviceId(text)) {
        id = std::string(text);
        return true;
    }
    if (stored.exists) {
        // Keep the unreadable one for a person to look at; the device gets a new identity.
        auto aside = AtomicFile::SetAside(file);
        Log::Warning("DataFolder - the device id file was damaged; set aside as {}, making a new one",
                     aside ? aside->string() : std::string("(could not move it)"));
    }
    auto made = RandomHex(kDeviceIdBytes);
    if (!made) {
        error = "Cannot make a device id: no random numbers";
        return false;
    }
    if (!AtomicFile::Write(file, *made + "\n", error)) return false;
    // Set after the write has succeeded, so an id that was not stored is never handed out.
    id = *made;
    return true;
}

}  // namespace tartlet
