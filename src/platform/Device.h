#pragma once
// What the game asks about the machine it runs on: the device id (from the data folder), the
// system language as the game names it ("Russian" or "English"), the platform's name ("Linux", also
// the folder name of its content bundles) and the app's version.

#include <string>

namespace tartlet {

class Device {
public:
    virtual ~Device() = default;
    virtual const std::string& deviceId() const = 0;
    virtual std::string systemLanguage() const = 0;
    virtual std::string platformName() const = 0;
    virtual std::string appVersion() const = 0;
};

}  // namespace tartlet
