#pragma once
// Whole-file reads and writes that a kill at any moment cannot tear. A write goes to a temporary
// file beside the target, is synced, and is renamed over the target; the folder is synced after,
// so the rename itself survives a power cut. Files are owner-only. Preferences and the device id
// are written through here; both run on the data folder, which one game holds at a time, so the
// fixed temporary name cannot collide.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace tartlet {

class AtomicFile {
public:
    struct ReadResult {
        bool exists = false;
        std::string contents;
        std::string error;  // set when the file exists but could not be read
    };

    static ReadResult Read(const std::filesystem::path& file);

    /// Replaces `target` with `contents`. With a `backup` path, the previous target (when there is
    /// one) becomes the backup first, by a hard link, so at every moment the old state is whole in
    /// one of the two. On failure the target is untouched and `error` says which step failed.
    static bool Write(const std::filesystem::path& target, std::string_view contents, std::string& error,
                      const std::filesystem::path* backup = nullptr);

    /// Moves a file out of the way under a new name ("<file>.damaged-1", -2, ...), never replacing
    /// an existing file. Returns the new name, or nothing when the move failed.
    static std::optional<std::filesystem::path> SetAside(const std::filesystem::path& file);
};

}  // namespace tartlet
