/*
 * Keeps the values in memory and hands whole snapshots to a background thread that writes them to
 * disk. Getters and setters use `values` without the mutex, so they belong to one thread; Flush
 * copies that map into `pending`, where WriterLoop picks it up. Two generation counters tell
 * WaitForWrites when a flush has been dealt with.
 */
#include "platform/FilePreferences.h"

#include "engine/Log.h"
#include "platform/AtomicFile.h"

namespace tartlet {
namespace {

enum class FileState { Missing, Good, Damaged };

// Changes `values` only when the result is Good, so a failed read leaves the map as it was. A file
// that exists but cannot be read counts as Damaged.
FileState ReadInto(const std::filesystem::path& file, PreferenceMap& values) {
    AtomicFile::ReadResult read = AtomicFile::Read(file);
    if (!read.exists) return FileState::Missing;
    if (!read.error.empty()) {
        Log::Error("Preferences - {}", read.error);
        return FileState::Damaged;
    }
    auto parsed = PreferencesFormat::Read(read.contents);
    if (!parsed) return FileState::Damaged;
    values = std::move(*parsed);
    return FileState::Good;
}

void SetAsideDamaged(const std::filesystem::path& file) {
    if (auto aside = AtomicFile::SetAside(file)) {
        Log::Warning("Preferences - {} is damaged; kept as {}", file.string(), aside->string());
    } else {
        Log::Error("Preferences - {} is damaged and could not be set aside", file.string());
    }
}

template <typename T>
const T* Lookup(const PreferenceMap& values, std::string_view key) {
    auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

FilePreferences::FilePreferences(std::filesystem::path file) : path(std::move(file)) {
    Load();
    // Started after Load, so the writer cannot replace the files while they are being read.
    writer = std::thread([this] { WriterLoop(); });
}

FilePreferences::~FilePreferences() {
    {
        std::lock_guard lock(mutex);
        if (!lastWriteOk) dirty = true;  // one more try at what a failed write did not store
    }
    if (dirty) Flush();
    // Waiting comes before `stopping`, and join comes last, since destroying a joinable
    // std::thread ends the program.
    WaitForWrites();
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    writer.join();
}

std::filesystem::path FilePreferences::backupFile() const {
    std::filesystem::path backup = path;
    backup += ".bak";
    return backup;
}

void FilePreferences::Load() {
    FileState main = ReadInto(path, values);
    if (main == FileState::Good) return;
    if (main == FileState::Damaged) SetAsideDamaged(path);
    std::filesystem::path backup = backupFile();
    // The backup is also tried when the main file is missing, for example after an earlier run set
    // it aside. `dirty` stays false, so loading the copy does not by itself cause a write.
    FileState copy = ReadInto(backup, values);
    if (copy == FileState::Good) {
        Log::Warning("Preferences - using the last good copy {}", backup.string());
    } else if (copy == FileState::Damaged) {
        SetAsideDamaged(backup);
    }
}

int FilePreferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Lookup<int>(values, key);
    return value ? *value : fallback;
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
    const float* value = Lookup<float>(values, key);
    return value ? *value : fallback;
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Lookup<std::string>(values, key);
    return value ? *value : std::string(fallback);
}

void FilePreferences::Store(std::string_view key, PreferenceValue value) {
    auto found = values.find(key);
    if (found == values.end()) {
        values.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
    dirty = true;
}

void FilePreferences::SetInt(std::string_view key, int value) {
    Store(key, value);
}
void FilePreferences::SetFloat(std::string_view key, float value) {
    Store(key, value);
}
void FilePreferences::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

bool FilePreferences::Has(std::string_view key) const {
    return values.find(key) != values.end();
}

void FilePreferences::Delete(std::string_view key) {
    auto found = values.find(key);
    if (found == values.end()) return;
    values.erase(found);
    dirty = true;
}

void FilePreferences::Flush() {
    {
        std::lock_guard lock(mutex);
        // The writer gets its own copy, so setters can go on changing `values` during a slow
        // write.
        pending = values;  // replaces an older snapshot the writer has not taken yet
        ++queuedGeneration;
    }
    // Cleared when the snapshot is queued, not when it is stored; a failed write shows in
    // `lastWriteOk` instead.
    dirty = false;
    changed.notify_all();
}

bool FilePreferences::WaitForWrites() {
    std::unique_lock lock(mutex);
    std::uint64_t target = queuedGeneration;
    // Uses >= because generations can be skipped: if flushes 1, 2 and 3 come before the writer
    // wakes, it writes the third snapshot and `finishedGeneration` goes from 0 to 3. With nothing
    // queued this returns at once.
    changed.wait(lock, [&] { return finishedGeneration >= target; });
    return lastWriteOk;
}

void FilePreferences::WriterLoop() {
    std::filesystem::path backup = backupFile();
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [&] { return pending.has_value() || stopping; });
        // A pending snapshot wins over `stopping`, so the thread leaves only when nothing is
        // queued.
        if (!pending) return;
        PreferenceMap snapshot = std::move(*pending);
        // Moving out of the optional leaves it engaged; without the reset the next round would
        // store a moved-from map.
        pending.reset();
        // Read under the same lock as the snapshot, so the number matches its contents even if a
        // new flush arrives during the write.
        std::uint64_t generation = queuedGeneration;
        lock.unlock();

        std::string error;
        bool ok = AtomicFile::Write(path, PreferencesFormat::Write(snapshot), error, &backup);
        if (!ok) Log::Error("Preferences - could not store {}: {}", path.string(), error);

        lock.lock();
        lastWriteOk = ok;
        finishedGeneration = generation;
        changed.notify_all();
    }
}

}  // namespace tartlet
