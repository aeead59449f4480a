#pragma once
// The server's log: stderr and <data dir>/server.log (rotated). Errors are logged by code name.
// Never pass a token, a device id or the server key to it.

#include <fmt/format.h>

#include <filesystem>
#include <string_view>

namespace tartlet::server::log {

enum class Level { Debug, Info, Warning, Error };

/// Adds the rotated file sink in `dataDir`; before this, lines go to stderr only.
void Open(const std::filesystem::path& dataDir);
void SetLevel(std::string_view name);
void Write(Level level, std::string_view text);

template <typename... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace tartlet::server::log
