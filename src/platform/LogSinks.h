#pragma once
// Where the engine's log goes once the app is up: the terminal stays quiet (warnings and worse,
// on stderr), and the data folder keeps the full log, rotated so that it never grows past a few
// files. The app makes one of these after opening the data folder and keeps it for the run; its
// destructor flushes the file and puts the engine's default sink back.

#include "engine/Log.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace tartlet {

class LogSinks {
public:
    struct Options {
        LogLevel terminalLevel = LogLevel::Warning;
        LogLevel fileLevel = LogLevel::Info;
        std::size_t maxFileBytes = 4 * 1024 * 1024;
        std::size_t keptFiles = 3;  // tartlet.log, tartlet.1.log, ... the oldest is dropped
    };

    /// Installs the sinks; the file is `folder`/tartlet.log. When the file cannot be opened, the
    /// terminal sink is installed alone and a warning says so.
    LogSinks(const std::filesystem::path& folder, const Options& options);
    ~LogSinks();
    LogSinks(const LogSinks&) = delete;
    LogSinks& operator=(const LogSinks&) = delete;

    static std::filesystem::path FileIn(const std::filesystem::path& folder);
    /// "debug", "info", "warning", "error"; nothing for any other word.
    static std::optional<LogLevel> ParseLevel(std::string_view word);

    void FlushFile();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace tartlet
