/*
 * Keeps a list of voices and takes each from waiting, through started, to ended. Start adds a
 * voice and begins it at once or leaves that to Update, which counts down delays, moves positions
 * and then drops voices that no longer sound. Stop, StopOwner, Update and the destructor all go
 * through End, so a channel is halted while its voice still holds the clip. Volume setters store
 * the new value and push fresh gains to the device.
 */
#include "engine/audio/VoicePlayer.h"

#include <algorithm>
#include <cmath>

namespace tartlet {
namespace {

constexpr float kMaxGain = 10.0f;  // +20 dB, the mixer's ceiling

}  // namespace

VoicePlayer::VoicePlayer(bool silent) {
    if (!silent) device_ = VoiceDevice::Open();
}

// Runs before the members are destroyed, so the device and the clips both still exist while the
// channels are halted.
VoicePlayer::~VoicePlayer() {
    for (Voice& voice : voices_) End(voice);
}

void VoicePlayer::Prepare(const ClipPtr& clip) {
    if (device_ && clip) device_->Prepare(clip);
}

VoicePlayer::VoiceId VoicePlayer::Start(VoiceRequest request) {
    if (!request.clip) return 0;
    // Clamping would let NaN through, so a pitch that is not finite becomes 1 first.
    request.pitch = std::clamp(std::isfinite(request.pitch) ? request.pitch : 1.0f, kMinPitch, kMaxPitch);
    // The clip's length itself is allowed: frame 5000 of a 3000-frame clip becomes 3000, and a
    // virtual voice there ends at the next Update.
    request.startFrame = request.loop ? 0 : std::clamp(request.startFrame, 0, request.clip->frames());
    Voice& voice = voices_.emplace_back();
    // Ids count up from 1, which leaves 0 to mean no voice.
    voice.id = nextId_++;
    voice.request = std::move(request);
    voice.position = voice.request.startFrame;
    // Written as a negation so that a NaN delay begins now; in Update it would never count down to
    // zero.
    if (!(voice.request.delay > 0.0f)) Begin(voice);
    return voice.id;
}

void VoicePlayer::Begin(Voice& voice) {
    voice.started = true;
    if (!device_) return;
    const VoiceRequest& request = voice.request;
    // Without a channel the voice stays virtual: it still ends when its clip would have.
    voice.channel = device_->Play(request.clip, request.pitch, request.startFrame, request.loop, Gain(voice));
}

void VoicePlayer::End(Voice& voice) {
    if (device_) device_->Halt(voice.channel);
    voice.channel = -1;
}

// A waiting voice counts as sounding, or Update would drop it before it began. A real channel is
// asked directly; a virtual voice goes by its counted position, and a virtual loop lasts until
// stopped.
bool VoicePlayer::Sounding(const Voice& voice) const {
    if (!voice.started) return true;
    if (voice.channel >= 0) return device_->Playing(voice.channel);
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
    // 0 stands for no owner, so matching it would stop unrelated voices.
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
    // Position is counted from frame time, not read from the channel, so it can run past the end
    // while the channel still plays.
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
    // A negative group turns into a huge index and, like one past the end, gets volume 1.
    const auto group = static_cast<std::size_t>(voice.request.group);
    const float groupVolume = group < groupVolumes_.size() ? groupVolumes_[group] : 1.0f;
    const float gain = voice.request.sourceVolume * voice.request.volume * groupVolume;
    return std::isfinite(gain) ? std::clamp(gain, 0.0f, kMaxGain) : 0.0f;
}

void VoicePlayer::RefreshGains() {
    if (!device_) return;
    for (const Voice& voice : voices_) device_->SetGain(voice.channel, Gain(voice));
}

void VoicePlayer::Update(float seconds) {
    // Negative and NaN times count as zero too. The passes below still run, so voices that have
    // ended are removed even while paused.
    if (paused_ || !(seconds > 0.0f)) seconds = 0.0f;
    for (Voice& voice : voices_) {
        if (!voice.started) {
            voice.request.delay -= seconds;
            if (voice.request.delay <= 0.0f) Begin(voice);
            continue;
        }
        const int frames = voice.request.clip->frames();
        // Half a second of a 44100 Hz clip at pitch 2 moves 44100 frames.
        voice.position += static_cast<double>(seconds) * voice.request.clip->frequency() * voice.request.pitch;
        if (voice.request.loop && frames > 0 && voice.position >= frames) {
            // The remainder also covers a step longer than the loop: 3200 in a 1000-frame clip
            // becomes 200.
            voice.position = std::fmod(voice.position, frames);
        }
    }
    std::erase_if(voices_, [&](Voice& voice) {
        if (Sounding(voice)) return false;
        End(voice);
        return true;
    });
}

void VoicePlayer::Pause(bool paused) {
    paused_ = paused;
    if (device_) device_->Pause(paused);
}

void VoicePlayer::OwnerOutput(std::uint64_t owner, std::span<float> out) const {
    // AddOutput adds to what is there, so the buffer must start at zero.
    std::fill(out.begin(), out.end(), 0.0f);
    if (!device_ || owner == 0) return;
    for (const Voice& voice : voices_) {
        if (voice.request.owner == owner) device_->AddOutput(voice.channel, out);
    }
}

int VoicePlayer::VoiceCount() const {
    return static_cast<int>(voices_.size());
}

// The pointer holds only until voices_ next grows or shrinks.
VoicePlayer::Voice* VoicePlayer::Find(VoiceId id) {
    const auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& voice) { return voice.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

const VoicePlayer::Voice* VoicePlayer::Find(VoiceId id) const {
    return const_cast<VoicePlayer*>(this)->Find(id);
}

}  // namespace tartlet
