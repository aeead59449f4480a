#pragma once
// The player's microphone: mono float samples at a rate asked for, captured on SDL's audio thread
// into a queue that the main thread drains once a frame. It is open only while someone records;
// Open answers none when the machine has no capture device (the dummy driver of the tests has
// none), and callers then disable their record controls. Tests hand the engine a Microphone of
// their own as a service to inject samples; the pet's voice player is the caller.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tartlet {

class Microphone {
public:
    virtual ~Microphone() = default;
    /// Starts capturing at `frequency` frames a second; false when it cannot.
    virtual bool Start(int frequency) = 0;
    virtual void Stop() = 0;
    /// Moves up to out.size() captured samples into `out`; returns how many.
    virtual std::size_t Read(std::span<float> out) = 0;

    /// Whether the machine has a capture device at all.
    static bool Available();
    /// The default capture device, or none.
    static std::unique_ptr<Microphone> OpenDefault();
    /// The machine's capture devices by name (none on the dummy driver).
    static std::vector<std::string> DeviceNames();
    /// The capture device of that name ("": the default), or none.
    static std::unique_ptr<Microphone> Open(const std::string& name);
};

}  // namespace tartlet
