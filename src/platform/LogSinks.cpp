/*
 * Builds one spdlog logger over a stderr sink and, when it can be opened, a rotating file sink,
 * then installs it as the engine's log sink. Messages pass the engine's level first and each
 * sink's own level after that. The destructor detaches the logger from the engine before flushing
 * it.
 */
#include "platform/LogSinks.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>

namespace tartlet {
namespace {

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return spdlog::level::debug;
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
    case LogLevel::Fault: return spdlog::level::critical;
    }
    return spdlog::level::info;
}

}  // namespace

struct LogSinks::Impl {
    std::shared_ptr<spdlog::logger> logger;
    // Stays null when the file could not be opened; the constructor uses that to choose the
    // engine's level.
    std::shared_ptr<spdlog::sinks::sink> file;
};

std::filesystem::path LogSinks::FileIn(const std::filesystem::path& folder) {
    return folder / "tartlet.log";
}

std::optional<LogLevel> LogSinks::ParseLevel(std::string_view word) {
    if (word == "debug") return LogLevel::Debug;
    if (word == "info") return LogLevel::Info;
    if (word == "warning") return LogLevel::Warning;
    if (word == "error") return LogLevel::Error;
    return std::nullopt;
}

LogSinks::LogSinks(const std::filesystem::path& folder, const Options& options) : impl(std::make_unique<Impl>()) {
    auto terminal = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    terminal->set_level(ToSpd(options.terminalLevel));
    terminal->set_pattern("[%l] %v");
    std::vector<spdlog::sink_ptr> sinks{terminal};
    std::string fileFailure;
    try {
        // The rotating sink renames tartlet.log to tartlet.1.log and so on; it never deletes more
        // than the oldest.
        impl->file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(
            FileIn(folder).string(), options.maxFileBytes, std::max<std::size_t>(options.keptFiles, 1) - 1);
        impl->file->set_level(ToSpd(options.fileLevel));
        impl->file->set_pattern("%Y-%m-%d %H:%M:%S.%e %t [%l] %v");
        sinks.push_back(impl->file);
    } catch (const spdlog::spdlog_ex& failure) {
        fileFailure = failure.what();
    }
    impl->logger = std::make_shared<spdlog::logger>("tartlet", sinks.begin(), sinks.end());
    impl->logger->set_level(spdlog::level::trace);  // each sink filters for itself
    // Warnings and worse reach the disk at once; lesser lines may stay buffered until a later
    // flush.
    impl->logger->flush_on(spdlog::level::warn);

    // The engine must let through what the more detailed sink wants: with Warning and Info it is
    // set to Info. This relies on LogLevel being ordered from detailed to severe.
    Log::SetLevel(std::min(options.terminalLevel, impl->file ? options.fileLevel : options.terminalLevel));
    Log::SetSink([logger = impl->logger](LogLevel level, std::string_view text) { logger->log(ToSpd(level), text); });
    // Reported last, when the new sink is in place to carry it.
    if (!fileFailure.empty()) Log::Warning("Log - no log file in {}: {}", folder.string(), fileFailure);
}

LogSinks::~LogSinks() {
    Log::SetSink({});
    impl->logger->flush();
}

void LogSinks::FlushFile() {
    impl->logger->flush();
}

}  // namespace tartlet
