/*
 * Passes lines to one spdlog logger, which starts with stderr alone and is replaced by one that
 * also writes a file once Open succeeds. A mutex guards the swap, so lines may come from several
 * threads.
 */
#include "server/ServerLog.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace tartlet::server::log {
namespace {

constexpr std::size_t kLogFileBytes = 8 * 1024 * 1024;
// Counts the rotated files beside the current one, so the log takes up about 24 MiB at most.
constexpr std::size_t kLogFiles = 2;

std::mutex mutex;

// Returns a reference so that Open can replace the logger; callers hold the mutex.
std::shared_ptr<spdlog::logger>& Logger() {
    static std::shared_ptr<spdlog::logger> logger = [] {
        auto made = std::make_shared<spdlog::logger>("server", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made->set_level(spdlog::level::info);
        return made;
    }();
    return logger;
}

}  // namespace

void Open(const std::filesystem::path& dataDir) {
    std::lock_guard lock(mutex);
    try {
        auto file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>((dataDir / "server.log").string(),
                                                                           kLogFileBytes, kLogFiles);
        auto& logger = Logger();
        // Carries over a level set before Open.
        auto level = logger->level();
        logger = std::make_shared<spdlog::logger>(
            "server", spdlog::sinks_init_list{std::make_shared<spdlog::sinks::stderr_color_sink_mt>(), file});
        logger->set_level(level);
        logger->flush_on(spdlog::level::warn);
    } catch (const spdlog::spdlog_ex& error) {
        Logger()->warn("cannot open the log file: {}", error.what());
    }
}

void SetLevel(std::string_view name) {
    std::lock_guard lock(mutex);
    // An unknown name means info.
    auto level = name == "debug"     ? spdlog::level::debug
                 : name == "warning" ? spdlog::level::warn
                 : name == "error"   ? spdlog::level::err
                                     : spdlog::level::info;
    Logger()->set_level(level);
}

void Write(Level level, std::string_view text) {
    std::shared_ptr<spdlog::logger> logger;
    {
        std::lock_guard lock(mutex);
        // The copy keeps the old logger alive if Open swaps it during the write.
        logger = Logger();
    }
    switch (level) {
    // Passing the text as an argument keeps braces in it from being read as a format.
    case Level::Debug: logger->debug("{}", text); break;
    case Level::Info: logger->info("{}", text); break;
    case Level::Warning: logger->warn("{}", text); break;
    case Level::Error: logger->error("{}", text); break;
    }
}

}  // namespace tartlet::server::log
