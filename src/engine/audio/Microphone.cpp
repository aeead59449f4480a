/*
 * Records through an SDL capture device in queue mode: Start opens and runs it, Read drains the
 * queue, and Stop closes it. The static functions start SDL's audio subsystem when needed, so they
 * do not depend on Audio having opened a device.
 */
#include "engine/audio/Microphone.h"

#include "engine/Log.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace tartlet {
namespace {

class SdlMicrophone : public Microphone {
public:
    explicit SdlMicrophone(std::string name = {}) : name_(std::move(name)) {}
    ~SdlMicrophone() override { Stop(); }

    bool Start(int frequency) override {
        // Closes an earlier device, so a second Start leaves none open behind it.
        Stop();
        SDL_AudioSpec wanted{};
        wanted.freq = frequency;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 1;
        wanted.samples = kBufferFrames;
        wanted.callback = nullptr;  // queued: the main thread dequeues
        SDL_AudioSpec got{};
        // The final 0 allows no format changes: SDL converts, and Read can take the bytes as mono
        // floats.
        device_ = SDL_OpenAudioDevice(name_.empty() ? nullptr : name_.c_str(), 1, &wanted, &got, 0);
        if (device_ == 0) {
            Log::Warning("Microphone: cannot open the capture device: {}", SDL_GetError());
            return false;
        }
        // SDL opens devices paused.
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    void Stop() override {
        if (device_ == 0) return;
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }

    std::size_t Read(std::span<float> out) override {
        if (device_ == 0 || out.empty()) return 0;
        const Uint32 bytes = SDL_DequeueAudio(device_, out.data(), static_cast<Uint32>(out.size_bytes()));
        // 4096 bytes are 1024 samples; what does not fit in the buffer stays queued.
        return bytes / sizeof(float);
    }

private:
    static constexpr Uint16 kBufferFrames = 1024;
    std::string name_;  // empty: the default device
    SDL_AudioDeviceID device_ = 0;
};

bool EnsureAudio() {
    return SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

bool Microphone::Available() {
    // SDL may answer -1 when it cannot list devices, which counts as none.
    return EnsureAudio() && SDL_GetNumAudioDevices(1) > 0;
}

std::unique_ptr<Microphone> Microphone::OpenDefault() {
    return Open({});
}

std::vector<std::string> Microphone::DeviceNames() {
    std::vector<std::string> names;
    if (!EnsureAudio()) return names;
    const int count = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i) {
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
    }
    return names;
}

std::unique_ptr<Microphone> Microphone::Open(const std::string& name) {
    // The name is not checked here; a device that will not open makes Start return false.
    if (!Available()) return nullptr;
    return std::make_unique<SdlMicrophone>(name);
}

}  // namespace tartlet
