#pragma once
// The server's settings: a table of named texts with defaults, filled from `--set key=value`
// and from the optional file <data dir>/server.conf (key=value lines, '#' comments). The command
// line wins over the file. Every value the server reads has a default here, so an unknown key is
// refused at start rather than silently ignored.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace tartlet::server {

class ServerSettings {
public:
    ServerSettings();

    /// Sets one key; false (and nothing set) for a key without a default.
    bool Set(const std::string& key, const std::string& value);
    /// Parses "key=value"; false when malformed or unknown.
    bool SetFromText(const std::string& assignment);
    /// Reads key=value lines; a missing file is fine. Returns the unknown or malformed lines.
    std::optional<std::string> LoadFile(const std::filesystem::path& file);

    const std::string& Text(const std::string& key) const;
    std::int64_t Integer(const std::string& key) const;  // 0 for text that is no number
    bool Flag(const std::string& key) const;             // "1", "true", "on", "yes"

    std::filesystem::path dataDir;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace tartlet::server
