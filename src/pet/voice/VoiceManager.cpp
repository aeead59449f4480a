/*
 * Records the player and plays voices, with one microphone and one sample buffer serving both
 * deliberate recordings and repeat-after-me. OnFrame calls Capture, which appends to captured_ and
 * decides when a capture is over; RecClip then copies the buffer into the clips selected by
 * recordRepeatClip and recordSavedCleap. A finished recording stays in memory until a listener of
 * endRecord calls SavedClip, which writes it and sets the preference that PlayClip reads.
 */
#include "pet/voice/VoiceManager.h"

#include "engine/data/Readers.h"

#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Engine.h"
#include "pet/anim/AnimationController.h"
#include "platform/DataFolder.h"
#include "platform/Preferences.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

namespace tartlet {
namespace {

constexpr const char* kVoiceGroup = "voice";  // the mixer group under "ossikVoice"
constexpr int kMaxCaptureSeconds = 100;       // the most any copy of a capture holds

/// A clip's animation name: its sound's name without the folder ("pet/Refuse" is "Refuse").
std::string ClipKey(const SoundClip& entry) {
    const auto slash = entry.name.rfind('/');
    return slash == std::string::npos ? entry.name : entry.name.substr(slash + 1);
}

}  // namespace

void VoiceManager::Describe(Schema<VoiceManager>& schema) {
    schema.Field("defaultClips", &VoiceManager::defaultClips);
    schema.Field("volumeVoice", &VoiceManager::volumeVoice);
    schema.Field("choisenMicrophone", &VoiceManager::choisenMicrophone);
    schema.Field("timeClip", &VoiceManager::timeClip);
    schema.Field("frequencyClip", &VoiceManager::frequencyClip);
    schema.Field("chekRecordTime", &VoiceManager::chekRecordTime);
    schema.Field("chekPlayClipTime", &VoiceManager::chekPlayClipTime);
    schema.Field("pausePreviosPlay", &VoiceManager::pausePreviosPlay);
    schema.Operation("PlayClip", &VoiceManager::PlayClip);
    schema.Operation("PlayDefaultClipVoice", &VoiceManager::PlayDefaultClipVoice);
    schema.Operation("RecAudioStart", &VoiceManager::RecAudioStart);
    schema.Operation("StopRecord", &VoiceManager::StopRecord);
    schema.Operation("RepeatOn", &VoiceManager::RepeatOn);
    schema.Operation("RepeatOff", &VoiceManager::RepeatOff);
    schema.Operation("CleanManager", &VoiceManager::CleanManager);
    schema.Operation("CleanClip", &VoiceManager::CleanClip);
    schema.Operation("SavedClip", &VoiceManager::SavedClip);
    schema.Operation("DefaultVoiceClipOn", &VoiceManager::DefaultVoiceClipOn);
    schema.Operation("RecClip", &VoiceManager::RecClip);
    schema.Operation("PlayRepetClip", &VoiceManager::PlayRepetClip);
    schema.Operation("ChoiseDefaultMicrophone", &VoiceManager::ChoiseDefaultMicrophone);
    schema.Operation("ChekMicrophoneDevices", &VoiceManager::ChekMicrophoneDevices);
    schema.Operation("StartVoiceListener", &VoiceManager::StartVoiceListener);
    schema.Operation("AnalyzeRepeatClip", &VoiceManager::AnalyzeRepeatClip);
    schema.Operation("AnalyzeRecordClip", &VoiceManager::AnalyzeRecordClip);
}

void VoiceManager::OnStarted() {
    // The first instance to start keeps the role; later ones do not replace it.
    if (!inst) inst = this;
    if (auto* audio = engine().Service<Audio>()) {
        sourceAudio = audio->CreateSource();
        sourceAudio.group(kVoiceGroup);
    }
    repeatengOn = false;
    // A test's microphone comes as a service; otherwise the machine's, when it has one.
    microListener = engine().Service<Microphone>();
    ChekMicrophoneDevices();
    LoadRecordings();
}

void VoiceManager::OnDestroyed() {
    CloseMicrophone();
}

std::string VoiceManager::Folder() const {
    const auto* folder = engine().Service<DataFolder>();
    // An empty result stands for no data folder; LoadRecordings and SavedClip then do nothing.
    return folder ? folder->path().string() : std::string();
}

void VoiceManager::ChekMicrophoneDevices() {
    // A microphone that is already at hand settles the question, and the machine's device list is
    // not consulted.
    if (microListener) {
        hasMicrophone_ = true;
        return;
    }
    const std::vector<std::string> names = Microphone::DeviceNames();
    hasMicrophone_ = !names.empty();
    if (std::find(names.begin(), names.end(), choisenMicrophone) == names.end()) ChoiseDefaultMicrophone();
}

void VoiceManager::ChoiseDefaultMicrophone() {
    const std::vector<std::string> names = Microphone::DeviceNames();
    choisenMicrophone = names.empty() ? std::string() : names.front();
}

std::string VoiceManager::RecordingUrl(const std::string& folder, const std::string& name) {
    return kFileScheme + folder + "/" + name + ".wav";
}

std::string VoiceManager::PathOfUrl(const std::string& url) {
    // "file:///" + an absolute folder doubles the root's slash; the path is the same.
    std::string path = url.starts_with(kFileScheme) ? "/" + url.substr(std::string_view(kFileScheme).size()) : url;
    return std::filesystem::path(path).lexically_normal().string();
}

void VoiceManager::LoadRecordings() {
    const std::string folder = Folder();
    if (folder.empty()) return;
    // Files are looked up by the names of the built-in clips, so a recording under another name is
    // not loaded here.
    for (const SoundClip& entry : defaultClips) {
        const std::string key = ClipKey(entry);
        const std::filesystem::path path = PathOfUrl(RecordingUrl(folder, key));
        std::error_code error;
        // The error_code overload reports failure instead of throwing; a path that cannot be
        // checked is treated as absent.
        if (!std::filesystem::exists(path, error)) continue;
        WavFile::Result read = WavFile::Read(path);
        if (!read || read.clip->frames() == 0) {
            Log::Warning("VoiceManager: skipping the recording {}: {}", path.string(), read.error);
            continue;
        }
        repeatedClips[key] = read.clip;
    }
}

void VoiceManager::PlayClip(std::string name) {
    const auto* preferences = engine().Service<Preferences>();
    // A name with no stored preference reads as 0 and so gets the built-in voice.
    if (!preferences || preferences->GetInt(PreferenceKey(name), 0) == 0) {
        PlayDefaultClipVoice(name);
        return;
    }
    if (auto found = repeatedClips.find(name); found != repeatedClips.end()) {
        // PlayRepetClip leaves the shared source at the raised pitch, so it is set back before a
        // normal voice plays.
        sourceAudio.pitch(1);
        sourceAudio.PlayOneShot(found->second);
    }
}

void VoiceManager::PlayDefaultClipVoice(std::string name) {
    // The search runs from the back: of several entries with the same key the last one that has a
    // clip wins.
    auto found = std::find_if(defaultClips.rbegin(), defaultClips.rend(),
                              [&](const SoundClip& entry) { return entry.clip && ClipKey(entry) == name; });
    if (found != defaultClips.rend()) {
        sourceAudio.pitch(1);
        sourceAudio.PlayOneShot(found->clip);
    }
}

void VoiceManager::RecAudioStart(std::string animName) {
    // The name must be set for the whole capture: RecClip labels the clip with it, SavedClip
    // builds the file name from it, and UIVoiceRecord compares it to recognize its own capture.
    animationName = animName;
    Log::Info("Record {}", animName);
    // This also clears recordRepeatClip, dropping a repeat in progress, so the new capture goes to
    // savedClip alone.
    ResetRecorder();
    recordSavedCleap = true;
    captured_.clear();
    recording_ = OpenMicrophone();
}

void VoiceManager::StopRecord() {
    // A capture that already ended at full length has cleared recording_, so a late stop does not
    // raise endRecord again.
    if (recording_) FinishRecord();
}

void VoiceManager::RepeatOn() {
    if (inst) inst->repeatengOn = true;
    ResetRecorder();
    recordSavedCleap = false;
    captured_.clear();
    OpenMicrophone();
}

void VoiceManager::RepeatOff() {
    if (inst) inst->repeatengOn = false;
    ResetRecorder();
    // A recording in progress keeps the microphone; FinishRecord closes it later, as repeat is now
    // off.
    if (!recording_) CloseMicrophone();
}

void VoiceManager::CleanClip() {
    repeatClip.reset();
    savedClip.reset();
    // Without a name SavedClip does nothing until the next RecAudioStart sets one.
    animationName.clear();
}

// Resets the flags and timers of a capture but leaves captured_, recording_ and savedClip alone;
// RecAudioStart and RepeatOn empty the buffer themselves.
void VoiceManager::ResetRecorder() {
    repeatClip.reset();
    timeSemple = 0;
    recordTimer_ = chekRecordTime;
    playTimer_ = chekPlayClipTime;
    pauseTimer_ = pausePreviosPlay;
    recordRepeatClip = false;
}

bool VoiceManager::OpenMicrophone() {
    // Recording and repeat share the open device, so a second request succeeds without starting it
    // again.
    if (microphoneOpen_) return true;
    if (!microListener) {
        ownMicrophone_ = Microphone::Open(choisenMicrophone);
        // microListener only borrows: a microphone from the service is not owned here, while one
        // opened here belongs to ownMicrophone_. CloseMicrophone stops the device but keeps the
        // object for the next start.
        microListener = ownMicrophone_.get();
    }
    hasMicrophone_ = microListener != nullptr;
    microphoneOpen_ = microListener && microListener->Start(frequencyClip);
    return microphoneOpen_;
}

void VoiceManager::CloseMicrophone() {
    if (microphoneOpen_ && microListener) microListener->Stop();
    microphoneOpen_ = false;
}

void VoiceManager::OnFrame() {
    if (microphoneOpen_) Capture();
}

void VoiceManager::Capture() {
    // With the defaults the limit is 5 * 44100 = 220500 samples, and a chunk holds 4411, about a
    // tenth of a second. The clamps keep a negative length or a rate below 1 from producing a huge
    // unsigned size.
    const std::size_t limit = static_cast<std::size_t>(std::max(0, timeClip)) * std::max(1, frequencyClip);
    std::vector<float> chunk(static_cast<std::size_t>(std::max(1, frequencyClip)) / 10 + 1);
    bool loud = false;
    for (std::size_t read; (read = microListener->Read(chunk)) > 0;) {
        if (!recording_ && !repeatengOn) continue;  // drained and dropped
        // Loudness is judged per chunk read. The -20 dB threshold against the 0.1 reference
        // corresponds to an rms of 0.01.
        const bool speaking = RmsDecibels(std::span<const float>(chunk.data(), read)) > kSpeakingDb;
        loud = loud || speaking;
        if (!recording_ && !recordRepeatClip) {
            // Repeat-after-me listens until the player speaks.
            if (!speaking) continue;
            // StartRepeat empties the buffer, and the chunk that triggered it is appended just
            // below, so the beginning of the speech is kept.
            StartRepeat();
        }
        // The inner min prevents unsigned wraparound if the limit was lowered below what is
        // already held. With 220000 of 220500 samples held, only 500 of a full chunk are taken.
        const std::size_t room = limit - std::min(limit, captured_.size());
        captured_.insert(captured_.end(), chunk.begin(), chunk.begin() + static_cast<long>(std::min(read, room)));
        if (captured_.size() >= limit) break;
    }
    const bool full = captured_.size() >= limit;
    if (recording_ && full) FinishRecord();
    if (recordRepeatClip && !recording_) {
        // One loud chunk in the frame restores the whole pause; otherwise the frame's time is
        // taken off, even if no samples arrived. At 0.02 s per frame, a 0.5 s pause takes about 25
        // quiet frames in a row.
        pauseTimer_ = loud ? pausePreviosPlay : pauseTimer_ - engine().time().deltaTime;
        // A full buffer ends the capture even while the player is still speaking.
        if (pauseTimer_ <= 0 || full) FinishRepeat();
    }
}

float VoiceManager::RmsDecibels(std::span<const float> samples) {
    // No samples count as infinitely quiet, which avoids dividing by zero and stays below any
    // speaking threshold.
    if (samples.empty()) return -std::numeric_limits<float>::infinity();
    float sum = 0;
    for (float sample : samples) sum += sample * sample;
    return 20.0f * std::log10(std::sqrt(sum / static_cast<float>(samples.size())) / kMeterReference);
}

void VoiceManager::StartRepeat() {
    recordRepeatClip = true;
    // Keeps RecClip from replacing a savedClip with what the pet is only meant to repeat.
    recordSavedCleap = false;
    captured_.clear();
    pauseTimer_ = pausePreviosPlay;
    // The pet pricks up its ears; its clip holds still while the recording runs.
    if (AnimationController::inst) AnimationController::inst->PlayListening();
}

void VoiceManager::FinishRepeat() {
    // Must run before the flag is cleared, since RecClip fills repeatClip only while
    // recordRepeatClip is set.
    RecClip();
    recordRepeatClip = false;
    captured_.clear();
    pauseTimer_ = pausePreviosPlay;
    if (!repeatClip) return;
    if (auto* pet = AnimationController::inst.get()) {
        pet->ContinueAnimatorListening();
        pet->PlayTalkInRepeat();
    }
    PlayRepetClip();
    // The raised pitch shortens playback, so the talk animation is timed to match: a capture of
    // 2.8 s lasts 2.8 / 1.4 = 2 s.
    StartRoutine(EndTalk(repeatClip->length() / kRepeatPitch));
}

Routine VoiceManager::EndTalk(float seconds) {
    co_await Seconds(seconds);
    // The controller is looked up again after the wait because it may have gone in the meantime.
    if (AnimationController::inst) AnimationController::inst->StopTalkInRepeat();
}

void VoiceManager::FinishRecord() {
    // Cleared before endRecord is raised, so listeners find the recorder idle and may start
    // another capture.
    recording_ = false;
    RecClip();
    captured_.clear();
    if (!repeatengOn) CloseMicrophone();
    // Raised last, because UIVoiceRecord's handler calls SavedClip at once and needs the clip that
    // RecClip made.
    endRecord.Raise();
}

void VoiceManager::RecClip() {
    if (captured_.empty()) return;
    const std::size_t most = static_cast<std::size_t>(std::max(1, frequencyClip)) * kMaxCaptureSeconds;
    // The ceiling is 100 s of samples; a default capture of 220500 is far below it and is copied
    // whole. The clip gets its own copy, so the buffer can be cleared afterwards.
    const std::size_t count = std::min(most, captured_.size());
    auto clip = std::make_shared<AudioClip>(
        animationName, 1, std::max(1, frequencyClip),
        std::vector<float>(captured_.begin(), captured_.begin() + static_cast<long>(count)));
    if (recordRepeatClip) repeatClip = clip;
    if (recordSavedCleap) savedClip = clip;
}

void VoiceManager::SavedClip() {
    if (!savedClip || savedClip->frames() == 0 || animationName.empty()) return;
    const std::string folder = Folder();
    if (folder.empty()) return;
    const auto path = std::filesystem::path(folder) / (animationName + ".wav");
    // The file is written before the map and the preference change, so a failed write leaves the
    // name's current voice in use.
    if (const std::string error = WavFile::Write(path, *savedClip); !error.empty()) {
        Log::Warning("VoiceManager: cannot save {}: {}", path.string(), error);
        return;
    }
    repeatedClips[animationName] = savedClip;
    if (auto* preferences = engine().Service<Preferences>()) preferences->SetInt(PreferenceKey(animationName), 1);
}

void VoiceManager::DefaultVoiceClipOn(std::string animName) {
    // Only the choice changes: the recording stays on disk and in repeatedClips.
    if (auto* preferences = engine().Service<Preferences>()) preferences->SetInt(PreferenceKey(animName), 0);
}

void VoiceManager::PlayRepetClip() {
    if (!repeatClip) return;
    // The source is stopped before its clip is exchanged, which cuts off a repeat that is still
    // playing. Playback starts at sample timeSemple, which ResetRecorder puts back to 0.
    sourceAudio.Stop();
    sourceAudio.clip(repeatClip);
    sourceAudio.loop(false);
    sourceAudio.volume(volumeVoice);
    sourceAudio.pitch(kRepeatPitch);
    sourceAudio.timeSamples(timeSemple);
    sourceAudio.Play();
}

float VoiceManager::DecibelsOf(std::span<const float> samples) {
    float sum = 0;
    for (float sample : samples) sum += sample * sample;
    // The divisor is fixed at 1024, so the span should hold that many samples, as GetDBValue
    // provides. With 256 samples of 0.1 the rms comes out as 0.05, about -6 dB instead of 0;
    // RmsDecibels divides by the actual count.
    const float rms = std::sqrt(sum / static_cast<float>(kMeterSamples));
    return 20.0f * std::log10(rms / kMeterReference);
}

float VoiceManager::GetDBValue(const AudioSource& source) {
    std::vector<float> samples(kMeterSamples);
    source.GetOutputData(samples);
    return DecibelsOf(samples);
}

}  // namespace tartlet

TARTLET_COMPONENT_NAMED(tartlet::VoiceManager, "VoiceManager")
