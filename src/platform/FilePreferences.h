#pragma once
// Preferences kept in one owner-only file of the data folder (PreferencesFormat), with the last
// good copy beside it as "<file>.bak". A background writer stores each flushed state atomically
// (AtomicFile), in the order of the flushes; when flushes come faster than the disk, it writes only
// the newest, which holds all the earlier ones. A kill at any moment leaves the old or the new file.
// A damaged file found on opening is set aside under a new name and the backup is used. A failed
// write (a full disk) is logged, keeps the file as it was, and is tried again at the next flush.
// The destructor stores what is still unsaved and waits for it.

#include "platform/Preferences.h"
#include "platform/PreferencesFormat.h"

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

namespace tartlet {

class FilePreferences : public Preferences {
public:
    explicit FilePreferences(std::filesystem::path file);
    ~FilePreferences() override;
    FilePreferences(const FilePreferences&) = delete;
    FilePreferences& operator=(const FilePreferences&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool Has(std::string_view key) const override;
    void Delete(std::string_view key) override;
    void Flush() override;

    /// Blocks until every flush queued so far is written or has failed. True when the last
    /// write succeeded.
    bool WaitForWrites();

    const std::filesystem::path& file() const { return path; }
    std::filesystem::path backupFile() const;

private:
    void Load();
    void Store(std::string_view key, PreferenceValue value);
    void WriterLoop();

    std::filesystem::path path;
    PreferenceMap values;  // the main thread's state
    bool dirty = false;

    // Shared with the writer, under `mutex`.
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<PreferenceMap> pending;
    std::uint64_t queuedGeneration = 0;
    std::uint64_t finishedGeneration = 0;
    bool lastWriteOk = true;
    bool stopping = false;

    std::thread writer;
};

}  // namespace tartlet
