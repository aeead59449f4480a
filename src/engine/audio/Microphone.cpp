#include "engine/audio/Microphone.h"

#include "engine/Log.h"

#include <SDL.h>

#include <algorithm>

namespace tartlet {
namespace {

class SdlMicrophone : public Microphone {
public:
    ~SdlMicrophone() override { Stop(); }

    bool Start(int frequency) override {
        Stop();
        SDL_AudioSpec wanted{};
        wanted.freq = frequency;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 1;
        wanted.samples = kBufferFrames;
        wanted.callback = nullptr;  // queued: the main thread dequeues
        SDL_AudioSpec got{};
        device_ = SDL_OpenAudioDevice(nullptr, 1, &wanted, &got, 0);
        if (device_ == 0) {
            Log::Warning("Microphone: cannot open the capture device: {}", SDL_GetError());
            return false;
        }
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
        return bytes / sizeof(float);
    }

private:
    static constexpr Uint16 kBufferFrames = 1024;
    SDL_AudioDeviceID device_ = 0;
};

bool EnsureAudio() {
    return SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
}

}  // namespace

bool Microphone::Available() {
    return EnsureAudio() && SDL_GetNumAudioDevices(1) > 0;
}

std::unique_ptr<Microphone> Microphone::OpenDefault() {
    if (!Available()) return nullptr;
    return std::make_unique<SdlMicrophone>();
}

}  // namespace tartlet
