/*
 * Answers the device questions from environment variables and a build-time macro. systemLanguage
 * walks the variables in order through the `environment` function and passes the first usable
 * entry to LanguageOfLocale.
 */
#include "platform/LinuxDevice.h"

#include <cstdlib>

#ifndef TARTLET_VERSION
#error "TARTLET_VERSION comes from the build (the project version)"
#endif

namespace tartlet {
namespace {

constexpr const char* kLanguageVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

std::optional<std::string> ProcessEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

}  // namespace

LinuxDevice::LinuxDevice(std::string deviceId, Environment environment)
    : id(std::move(deviceId)), environment(environment ? std::move(environment) : ProcessEnvironment) {}

std::string LinuxDevice::systemLanguage() const {
    for (const char* name : kLanguageVariables) {
        std::optional<std::string> value = environment(name);
        if (!value || value->empty()) continue;
        std::string_view first = *value;
        // "ru:en" gives "ru", and a value without a colon is kept whole. A value such as ":ru" has
        // an empty first entry, so the next variable is tried.
        first = first.substr(0, first.find(':'));  // LANGUAGE is a list in order of preference
        if (!first.empty()) return LanguageOfLocale(first);
    }
    return LanguageOfLocale({});
}

std::string LinuxDevice::appVersion() const {
    return TARTLET_VERSION;
}

std::string LinuxDevice::LanguageOfLocale(std::string_view locale) {
    return locale.starts_with("ru") ? "Russian" : "English";
}

}  // namespace tartlet
