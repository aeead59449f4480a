#pragma once
// The player's data folder: preferences, the full log, the bundle cache and the device id live
// here. It is `$XDG_DATA_HOME/tartlet` (else ~/.local/share/tartlet), or a folder given with
// `--data-dir`, so that two players can run on one machine. One game holds a folder at a time: it
// takes an exclusive lock on a file inside for as long as this object lives, and a second game on
// the same folder is refused with a message that says so. The app opens it once and hands it on.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tartlet {

class DataFolder {
public:
    /// Opens (creating owner-only) `explicitFolder`, or the default one. Nothing when the folder
    /// cannot be made, or another game holds it; `error` then says why.
    static std::unique_ptr<DataFolder> Open(const std::optional<std::filesystem::path>& explicitFolder,
                                            std::string& error);

    /// `$XDG_DATA_HOME/tartlet`, else `$HOME/.local/share/tartlet`.
    static std::filesystem::path DefaultPath();

    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }
    std::filesystem::path File(std::string_view name) const { return folder / name; }
    /// Random, 128 bits as 32 hex digits; made on the first run and kept in a file of its own.
    const std::string& deviceId() const { return id; }

private:
    DataFolder(std::filesystem::path folder, int lockFd);
    bool LoadOrMakeDeviceId(std::string& error);

    std::filesystem::path folder;
    int lockFd = -1;
    std::string id;
};

}  // namespace tartlet
