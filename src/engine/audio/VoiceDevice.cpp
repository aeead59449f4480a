/*
 * Plays clips on SDL_mixer channels in one fixed 16-bit stereo format. Play gets converted bytes
 * from Chunk, picks a channel, resets its slot and attaches ApplyGainAndTap, which SDL_mixer runs
 * while mixing to scale each buffer and record it for meters. The slot is what the two sides
 * share: SetGain writes the atomic gain, and AddOutput reads the tap under its mutex. A channel
 * returned by Play stays reserved until Halt, even after its sound has ended.
 */
#include "engine/audio/VoiceDevice.h"

#include "engine/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tartlet {
namespace {

constexpr int kDeviceFrequency = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kFrameBytes = kDeviceChannels * static_cast<int>(sizeof(std::int16_t));
constexpr int kBufferFrames = 1024;  // about 23 ms of latency
constexpr float kPcm16 = 32768.0f;

// SDL_mixer has one output device per process, so one VoiceDevice at a time may hold it.
std::atomic<bool> deviceTaken{false};

void ApplyGainAndTap(int, void* stream, int length, void* data) {
    VoiceDevice::Slot& slot = *static_cast<VoiceDevice::Slot*>(data);
    auto* samples = static_cast<std::int16_t*>(stream);
    const int frames = length / kFrameBytes;
    const float target = slot.gain.load(std::memory_order_relaxed);
    // A new sound takes its gain at once instead of ramping from the one its channel's previous
    // sound left.
    if (slot.fresh.exchange(false)) slot.applied = target;
    const float step = frames > 0 ? (target - slot.applied) / static_cast<float>(frames) : 0.0f;
    std::lock_guard lock(slot.tapMutex);
    for (int frame = 0; frame < frames; ++frame) {
        // Spreads a gain change over the buffer, since a sudden jump would click: from 0 to 1 over
        // 1024 frames, each frame adds 1/1024 and the last reaches the target.
        const float gain = slot.applied + step * static_cast<float>(frame + 1);
        for (int channel = 0; channel < kDeviceChannels; ++channel) {
            std::int16_t& sample = samples[frame * kDeviceChannels + channel];
            // Gain may exceed 1, and the result must still fit 16 bits: 30000 at gain 2 becomes
            // 32767.
            const float value = std::clamp(static_cast<float>(sample) * gain, -kPcm16, kPcm16 - 1.0f);
            sample = static_cast<std::int16_t>(value);
            if (channel == 0) slot.tap[slot.tapWritten++ % slot.tap.size()] = value / kPcm16;
        }
    }
    slot.applied = target;
}

// Pitches that round to the same thousandth share a conversion: 1.0004 and 1 both give 1000.
int PitchKey(float pitch) {
    return static_cast<int>(std::lround(pitch * 1000.0f));
}

}  // namespace

/// SDL_mixer only borrows the bytes.
struct VoiceDevice::Converted {
    // Weak, so the cache does not keep a clip alive.
    std::weak_ptr<const AudioClip> clip;
    std::vector<std::uint8_t> bytes;
    Mix_Chunk chunk{};
};

struct VoiceDevice::View {
    // A copy of a converted chunk, moved forward to a start frame; the bytes still belong to the
    // Converted.
    Mix_Chunk chunk{};
};

VoiceDevice::VoiceDevice() = default;

std::unique_ptr<VoiceDevice> VoiceDevice::Open() {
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
    Mix_AllocateChannels(kChannels);
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info("Audio on \"{}\"", driver ? driver : "?");
    return std::unique_ptr<VoiceDevice>(new VoiceDevice);
}

VoiceDevice::~VoiceDevice() {
    // Comes first, so that mixing is done with the slots and chunks before the members are
    // destroyed.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceTaken = false;
}

VoiceDevice::Converted* VoiceDevice::Chunk(const ClipPtr& clip, float pitch) {
    const auto key = std::make_pair(clip.get(), PitchKey(pitch));
    // A new clip can get the address of a dead one, so the weak pointer must confirm the match.
    if (auto it = chunks_.find(key); it != chunks_.end() && it->second->clip.lock() == clip) return it->second.get();
    // A clip that has died is on no channel (a voice keeps its clip alive), so its bytes can go.
    std::erase_if(chunks_, [](const auto& entry) { return entry.second->clip.expired(); });

    // Playing at a pitch is playing the samples as if they had been taken that much faster.
    const int sourceRate = std::max(1, static_cast<int>(std::lround(static_cast<float>(clip->frequency()) * pitch)));
    // A 22050 Hz clip at pitch 2 is declared as 44100 Hz, which gives half the frames of pitch 1.
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(clip->channels()), sourceRate,
                                                 AUDIO_S16SYS, kDeviceChannels, kDeviceFrequency);
    if (!stream) {
        Log::Warning("Cannot convert the clip \"{}\" for the device: {}", clip->name(), SDL_GetError());
        return nullptr;
    }
    auto converted = std::make_unique<Converted>();
    converted->clip = clip;
    const auto samples = clip->samples();
    // The flush brings out the samples the resampler still holds back. If either call fails, the
    // chunk is cached empty and Play answers -1 for it.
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
    return (chunks_[key] = std::move(converted)).get();
}

int VoiceDevice::FreeChannel() const {
    for (int channel = 0; channel < kChannels; ++channel) {
        // The flag covers a channel whose sound has ended but which has not been halted yet;
        // reusing it would let that late Halt cut off the new sound.
        if (!busy_[static_cast<std::size_t>(channel)] && Mix_Playing(channel) == 0) return channel;
    }
    return -1;
}

int VoiceDevice::Play(const ClipPtr& clip, float pitch, int startFrame, bool loop, float gain) {
    Converted* converted = Chunk(clip, pitch);
    if (!converted || converted->chunk.alen == 0) return -1;
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Debug("Every sound channel is busy; \"{}\" plays unheard", clip->name());
        return -1;
    }
    const auto index = static_cast<std::size_t>(channel);
    Mix_Chunk* chunk = &converted->chunk;
    if (startFrame > 0 && !loop) {
        const Uint32 frames = converted->chunk.alen / kFrameBytes;
        // The start counts clip frames and the chunk device frames, so the position carries over
        // as a share: frame 11025 of 22050, in a chunk of 44100 frames, skips 22050 frames or
        // 88200 bytes.
        const auto skip = static_cast<Uint32>(static_cast<double>(startFrame) / clip->frames() * frames);
        if (skip >= frames) return -1;
        views_[index] = std::make_unique<View>(View{converted->chunk});
        views_[index]->chunk.abuf += skip * kFrameBytes;
        views_[index]->chunk.alen -= skip * kFrameBytes;
        chunk = &views_[index]->chunk;
    }
    Slot& slot = slots_[index];
    {
        // With the count at 0, AddOutput adds nothing from the channel's previous sound.
        std::lock_guard lock(slot.tapMutex);
        slot.tap.fill(0.0f);
        slot.tapWritten = 0;
    }
    slot.gain = gain;
    slot.fresh = true;
    // Playing drops a channel's effects, so ours is added after; the channel stays muted until
    // it is, so that no buffer is ever mixed without its gain.
    Mix_Volume(channel, 0);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Warning("Cannot play \"{}\": {}", clip->name(), Mix_GetError());
        Mix_Volume(channel, MIX_MAX_VOLUME);
        views_[index].reset();
        return -1;
    }
    Mix_RegisterEffect(channel, ApplyGainAndTap, nullptr, &slot);
    Mix_Volume(channel, MIX_MAX_VOLUME);
    // Pause reached only the channels playing at that time, so a new one is paused here.
    if (paused_) Mix_Pause(channel);
    busy_[index] = true;
    return channel;
}

void VoiceDevice::Halt(int channel) {
    if (channel < 0 || channel >= kChannels) return;
    Mix_HaltChannel(channel);  // also drops our effect, under SDL_mixer's lock
    busy_[static_cast<std::size_t>(channel)] = false;
    // Freed after the halt, because a playing channel still reads its chunk.
    views_[static_cast<std::size_t>(channel)].reset();
}

bool VoiceDevice::Playing(int channel) const {
    return channel >= 0 && channel < kChannels && Mix_Playing(channel) != 0;
}

void VoiceDevice::SetGain(int channel, float gain) {
    if (channel >= 0 && channel < kChannels) slots_[static_cast<std::size_t>(channel)].gain = gain;
}

void VoiceDevice::Pause(bool paused) {
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

void VoiceDevice::AddOutput(int channel, std::span<float> out) const {
    if (channel < 0 || channel >= kChannels) return;
    const Slot& slot = slots_[static_cast<std::size_t>(channel)];
    std::lock_guard lock(slot.tapMutex);
    const std::size_t have = std::min({out.size(), slot.tap.size(), slot.tapWritten});
    // Right-aligned, newest last: with 5 samples to give and room for 8, indices 3 to 7 are used.
    // Values are added to what is there, so a caller can sum several channels into a buffer it has
    // cleared.
    const std::size_t first = out.size() - have;
    for (std::size_t i = 0; i < have; ++i) {
        out[first + i] += slot.tap[(slot.tapWritten - have + i) % slot.tap.size()];
    }
}

}  // namespace tartlet
