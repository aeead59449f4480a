#include "engine/audio/VoicePlayer.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <map>
#include <mutex>

namespace tartlet {
namespace {

constexpr int kDeviceFrequency = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kFrameBytes = kDeviceChannels * static_cast<int>(sizeof(std::int16_t));
constexpr int kBufferFrames = 1024;  // about 23 ms of latency
constexpr int kMixChannels = 32;
constexpr float kMaxGain = 10.0f;  // +20 dB, the mixer's ceiling
constexpr float kPcm16 = 32768.0f;

// SDL_mixer is one global mixer: a second player would fight the first over its channels.
std::atomic<bool> deviceTaken{false};

/// One mixer channel as our effect sees it. The gain is written by the main thread and read by
/// SDL_mixer's; the tap is written by SDL_mixer's thread and read by the main one.
struct Slot {
    std::atomic<float> gain{0.0f};
    std::atomic<bool> fresh{true};  // start at the gain instead of ramping up to it
    float applied = 0.0f;           // SDL_mixer's thread only
    mutable std::mutex tapMutex;
    std::array<float, VoicePlayer::kTapFrames> tap{};
    std::size_t tapWritten = 0;
};

void ApplyGainAndTap(int, void* stream, int length, void* data) {
    Slot& slot = *static_cast<Slot*>(data);
    auto* samples = static_cast<std::int16_t*>(stream);
    const int frames = length / kFrameBytes;
    const float target = slot.gain.load(std::memory_order_relaxed);
    if (slot.fresh.exchange(false)) slot.applied = target;
    const float step = frames > 0 ? (target - slot.applied) / static_cast<float>(frames) : 0.0f;
    std::lock_guard lock(slot.tapMutex);
    for (int frame = 0; frame < frames; ++frame) {
        const float gain = slot.applied + step * static_cast<float>(frame + 1);
        for (int channel = 0; channel < kDeviceChannels; ++channel) {
            std::int16_t& sample = samples[frame * kDeviceChannels + channel];
            const float value = std::clamp(static_cast<float>(sample) * gain, -kPcm16, kPcm16 - 1.0f);
            sample = static_cast<std::int16_t>(value);
            if (channel == 0) slot.tap[slot.tapWritten++ % slot.tap.size()] = value / kPcm16;
        }
    }
    slot.applied = target;
}

/// A clip in the device's format at one pitch. SDL_mixer only borrows the bytes.
struct DeviceChunk {
    std::weak_ptr<const AudioClip> clip;
    std::vector<std::uint8_t> bytes;
    Mix_Chunk chunk{};
};

std::unique_ptr<DeviceChunk> Convert(const ClipPtr& clip, float pitch) {
    // Playing at a pitch is playing the samples as if they had been taken that much faster.
    const int sourceRate = std::max(1, static_cast<int>(std::lround(static_cast<float>(clip->frequency()) * pitch)));
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), sourceRate,
                                                 AUDIO_S16SYS, kDeviceChannels, kDeviceFrequency);
    if (!stream) {
        Log::Warning("Cannot convert the clip \"{}\" for the device: {}", clip->name(), SDL_GetError());
        return nullptr;
    }
    const auto samples = clip->samples();
    auto converted = std::make_unique<DeviceChunk>();
    converted->clip = clip;
    if (SDL_AudioStreamPut(stream, samples.data(), static_cast<int>(samples.size_bytes())) == 0 &&
        SDL_AudioStreamFlush(stream) == 0) {
        converted->bytes.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
        const int got = SDL_AudioStreamGet(stream, converted->bytes.data(), static_cast<int>(converted->bytes.size()));
        converted->bytes.resize(static_cast<std::size_t>(std::max(got, 0)));
    }
    SDL_FreeAudioStream(stream);
    converted->chunk.allocated = 0;
    converted->chunk.abuf = converted->bytes.data();
    converted->chunk.alen = static_cast<Uint32>(converted->bytes.size());
    converted->chunk.volume = MIX_MAX_VOLUME;
    return converted;
}

int PitchKey(float pitch) {
    return static_cast<int>(std::lround(pitch * 1000.0f));
}

}  // namespace

struct VoicePlayer::Device {
    std::array<Slot, kMixChannels> slots;
    std::array<bool, kMixChannels> busy{};
    std::map<std::pair<const AudioClip*, int>, std::unique_ptr<DeviceChunk>> chunks;

    ~Device() {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        deviceTaken = false;
    }

    static std::unique_ptr<Device> Open() {
        if (deviceTaken.exchange(true)) {
            Log::Warning("The sound device is already in use; this audio runs silent");
            return nullptr;
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Info("No audio ({}); the game runs silent", SDL_GetError());
            deviceTaken = false;
            return nullptr;
        }
        // No changes allowed: SDL converts to the hardware, and our effect can rely on the format.
        if (Mix_OpenAudioDevice(kDeviceFrequency, AUDIO_S16SYS, kDeviceChannels, kBufferFrames, nullptr, 0) != 0) {
            Log::Info("No audio device ({}); the game runs silent", Mix_GetError());
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            deviceTaken = false;
            return nullptr;
        }
        Mix_AllocateChannels(kMixChannels);
        Log::Info("Audio on \"{}\"", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?");
        return std::unique_ptr<Device>(new Device);
    }

    /// The clip at this pitch in the device's format, made on first use and then kept.
    DeviceChunk* ChunkFor(const ClipPtr& clip, float pitch) {
        const auto key = std::make_pair(clip.get(), PitchKey(pitch));
        auto it = chunks.find(key);
        if (it != chunks.end() && it->second->clip.lock() == clip) return it->second.get();
        // A clip that has died is on no channel (a voice keeps its clip alive), so its bytes can go.
        std::erase_if(chunks, [](const auto& entry) { return entry.second->clip.expired(); });
        auto converted = Convert(clip, pitch);
        if (!converted) return nullptr;
        return (chunks[key] = std::move(converted)).get();
    }

    int FreeChannel() const {
        for (int channel = 0; channel < kMixChannels; ++channel) {
            if (!busy[static_cast<std::size_t>(channel)] && Mix_Playing(channel) == 0) return channel;
        }
        return -1;
    }

private:
    Device() = default;
};

struct VoicePlayer::Voice {
    VoiceId id = 0;
    VoiceRequest request;
    bool started = false;
    double position = 0.0;            // in clip frames
    int channel = -1;                 // -1: virtual
    std::unique_ptr<Mix_Chunk> view;  // the chunk from the start frame on, borrowing its bytes
};

VoicePlayer::VoicePlayer(bool silent) {
    if (!silent) device_ = Device::Open();
}

VoicePlayer::~VoicePlayer() {
    for (Voice& voice : voices_) End(voice);
    voices_.clear();
    device_.reset();
}

void VoicePlayer::Prepare(const ClipPtr& clip) {
    if (device_ && clip) device_->ChunkFor(clip, 1.0f);
}

VoicePlayer::VoiceId VoicePlayer::Start(VoiceRequest request) {
    if (!request.clip) return 0;
    request.pitch = std::clamp(std::isfinite(request.pitch) ? request.pitch : 1.0f, kMinPitch, kMaxPitch);
    request.startFrame = request.loop ? 0 : std::clamp(request.startFrame, 0, request.clip->frames());
    Voice& voice = voices_.emplace_back();
    voice.id = nextId_++;
    voice.request = std::move(request);
    voice.position = voice.request.startFrame;
    if (!(voice.request.delay > 0.0f)) Begin(voice);
    return voice.id;
}

void VoicePlayer::Begin(Voice& voice) {
    voice.started = true;
    if (!device_) return;
    const ClipPtr& clip = voice.request.clip;
    DeviceChunk* converted = device_->ChunkFor(clip, voice.request.pitch);
    const int channel = device_->FreeChannel();
    if (!converted || converted->chunk.alen == 0) return;
    if (channel < 0) {
        Log::Debug("Every sound channel is busy; \"{}\" plays unheard", clip->name());
        return;
    }
    Mix_Chunk* chunk = &converted->chunk;
    if (voice.request.startFrame > 0) {
        const Uint32 chunkFrames = converted->chunk.alen / kFrameBytes;
        const auto skip =
            static_cast<Uint32>(static_cast<double>(voice.request.startFrame) / clip->frames() * chunkFrames);
        if (skip >= chunkFrames) return;
        voice.view = std::make_unique<Mix_Chunk>(converted->chunk);
        voice.view->abuf += skip * kFrameBytes;
        voice.view->alen -= skip * kFrameBytes;
        chunk = voice.view.get();
    }
    Slot& slot = device_->slots[static_cast<std::size_t>(channel)];
    {
        std::lock_guard lock(slot.tapMutex);
        slot.tap.fill(0.0f);
        slot.tapWritten = 0;
    }
    slot.gain = Gain(voice);
    slot.fresh = true;
    // Playing drops a channel's effects, so ours is added after; the channel stays muted until
    // it is, so that no buffer is ever mixed without its gain.
    Mix_Volume(channel, 0);
    if (Mix_PlayChannel(channel, chunk, voice.request.loop ? -1 : 0) < 0) {
        Log::Warning("Cannot play \"{}\": {}", clip->name(), Mix_GetError());
        Mix_Volume(channel, MIX_MAX_VOLUME);
        voice.view.reset();
        return;
    }
    Mix_RegisterEffect(channel, ApplyGainAndTap, nullptr, &slot);
    Mix_Volume(channel, MIX_MAX_VOLUME);
    if (paused_) Mix_Pause(channel);
    device_->busy[static_cast<std::size_t>(channel)] = true;
    voice.channel = channel;
}

void VoicePlayer::End(Voice& voice) {
    if (device_ && voice.channel >= 0) {
        Mix_HaltChannel(voice.channel);  // also drops our effect, under SDL_mixer's lock
        device_->busy[static_cast<std::size_t>(voice.channel)] = false;
    }
    voice.channel = -1;
    voice.view.reset();
}

bool VoicePlayer::Sounding(const Voice& voice) const {
    if (!voice.started) return true;
    if (voice.channel >= 0) return Mix_Playing(voice.channel) != 0;
    return voice.request.loop || voice.position < voice.request.clip->frames();
}

void VoicePlayer::Stop(VoiceId id) {
    std::erase_if(voices_, [&](Voice& voice) {
        if (voice.id != id) return false;
        End(voice);
        return true;
    });
}

void VoicePlayer::StopOwner(std::uint64_t owner) {
    if (owner == 0) return;
    std::erase_if(voices_, [&](Voice& voice) {
        if (voice.request.owner != owner) return false;
        End(voice);
        return true;
    });
}

bool VoicePlayer::IsPlaying(VoiceId id) const {
    const Voice* voice = Find(id);
    return voice && Sounding(*voice);
}

bool VoicePlayer::OwnerPlaying(std::uint64_t owner) const {
    return owner != 0 && std::any_of(voices_.begin(), voices_.end(), [&](const Voice& voice) {
               return voice.request.owner == owner && Sounding(voice);
           });
}

int VoicePlayer::Position(VoiceId id) const {
    const Voice* voice = Find(id);
    if (!voice || !Sounding(*voice)) return 0;
    return std::min(static_cast<int>(voice->position), voice->request.clip->frames());
}

void VoicePlayer::SetVolume(VoiceId id, float volume) {
    if (Voice* voice = Find(id)) voice->request.volume = volume;
    RefreshGains();
}

void VoicePlayer::SetOwnerVolume(std::uint64_t owner, float volume) {
    for (Voice& voice : voices_) {
        if (voice.request.owner == owner) voice.request.sourceVolume = volume;
    }
    RefreshGains();
}

void VoicePlayer::SetGroupVolumes(std::vector<float> volumes) {
    groupVolumes_ = std::move(volumes);
    RefreshGains();
}

float VoicePlayer::Gain(const Voice& voice) const {
    const auto group = static_cast<std::size_t>(voice.request.group);
    const float groupVolume = group < groupVolumes_.size() ? groupVolumes_[group] : 1.0f;
    const float gain = voice.request.sourceVolume * voice.request.volume * groupVolume;
    return std::isfinite(gain) ? std::clamp(gain, 0.0f, kMaxGain) : 0.0f;
}

void VoicePlayer::RefreshGains() {
    if (!device_) return;
    for (const Voice& voice : voices_) {
        if (voice.channel >= 0) device_->slots[static_cast<std::size_t>(voice.channel)].gain = Gain(voice);
    }
}

void VoicePlayer::Update(float seconds) {
    if (paused_ || !(seconds > 0.0f)) seconds = 0.0f;
    // Index by position: starting a delayed voice never adds to the list, but keep it plain.
    for (std::size_t i = 0; i < voices_.size(); ++i) {
        Voice& voice = voices_[i];
        if (!voice.started) {
            voice.request.delay -= seconds;
            if (voice.request.delay <= 0.0f) Begin(voice);
            continue;
        }
        const int frames = voice.request.clip->frames();
        voice.position += static_cast<double>(seconds) * voice.request.clip->frequency() * voice.request.pitch;
        if (voice.request.loop && frames > 0 && voice.position >= frames)
            voice.position = std::fmod(voice.position, frames);
    }
    std::erase_if(voices_, [&](Voice& voice) {
        if (Sounding(voice)) return false;
        End(voice);
        return true;
    });
}

void VoicePlayer::Pause(bool paused) {
    paused_ = paused;
    if (!device_) return;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void VoicePlayer::OwnerOutput(std::uint64_t owner, std::span<float> out) const {
    std::fill(out.begin(), out.end(), 0.0f);
    if (!device_ || owner == 0) return;
    const std::size_t count = std::min(out.size(), static_cast<std::size_t>(kTapFrames));
    const std::size_t first = out.size() - count;  // older than the tap keeps: left at zero
    for (const Voice& voice : voices_) {
        if (voice.request.owner != owner || voice.channel < 0) continue;
        const Slot& slot = device_->slots[static_cast<std::size_t>(voice.channel)];
        std::lock_guard lock(slot.tapMutex);
        const std::size_t have = std::min(count, slot.tapWritten);
        for (std::size_t i = 0; i < have; ++i) {
            const std::size_t written = slot.tapWritten - have + i;
            out[first + count - have + i] += slot.tap[written % slot.tap.size()];
        }
    }
}

int VoicePlayer::VoiceCount() const {
    return static_cast<int>(voices_.size());
}

VoicePlayer::Voice* VoicePlayer::Find(VoiceId id) {
    const auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& voice) { return voice.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const VoicePlayer::Voice* VoicePlayer::Find(VoiceId id) const {
    return const_cast<VoicePlayer*>(this)->Find(id);
}

}  // namespace tartlet
