#pragma once
// The device on Linux. The system language comes from the first set one of LANGUAGE (its first
// entry), LC_ALL, LC_MESSAGES and LANG: a value starting with "ru" is Russian, anything else
// (also "C" and nothing) English. The environment is read through a function, so tests can give
// their own. The version is the build's project version.

#include "platform/Device.h"

#include <functional>
#include <optional>
#include <string_view>

namespace tartlet {

class LinuxDevice : public Device {
public:
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    /// `environment` defaults to the process environment.
    explicit LinuxDevice(std::string deviceId, Environment environment = {});

    const std::string& deviceId() const override { return id; }
    std::string systemLanguage() const override;
    std::string platformName() const override { return "Linux"; }
    std::string appVersion() const override;

    /// The language name for a locale value ("ru_RU.UTF-8" gives "Russian").
    static std::string LanguageOfLocale(std::string_view locale);

private:
    std::string id;
    Environment environment;
};

}  // namespace tartlet
