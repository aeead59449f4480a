#pragma once
// The pet's voice: one clip per animation name, either the built-in one of the scene or the
// player's own recording. A local preference "default" + name (0 or missing: built-in, 1: the
// recording) chooses; recordings are 16-bit WAV files named after the animation in the data
// folder, loaded when the voice player starts (a file that cannot be read is skipped).
//
// Repeat-after-me: while it is on, the pet listens ("Listening") once the player speaks, and when
// the player has been quiet for `pausePreviosPlay` seconds it says the capture back in a higher
// voice ("Talk"). Recording: RecAudioStart(name) opens the microphone and captures up to `timeClip` seconds;
// StopRecord (or the time running out) keeps the capture in `savedClip` and raises `endRecord`;
// SavedClip then writes it and switches that name to the recording. Repeat-after-me (RepeatOn)
// keeps the microphone open, and a capture is played back as `repeatClip`. The microphone is open
// only while the player records or has repeat on; without one, `hasMicrophone` is false and the
// home panel disables those controls.
//
// The first instance is `inst`. AnimationController plays voices through PlayClip; the home panel
// calls RecAudioStart, RepeatOn/RepeatOff and PlayClip and reads `repeatengOn`.

#include "core/sound/SoundClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tartlet {

class Microphone;

class VoiceManager : public Component {
public:
    static void Describe(Schema<VoiceManager>& schema);

    static inline Ref<VoiceManager> inst;
    static constexpr int kMeterSamples = 1024;
    static constexpr float kMeterReference = 0.1f;  // rms of 0 dB
    static constexpr float kSpeakingDb = -20.0f;    // louder than this, the player speaks
    static constexpr float kRepeatPitch = 1.4f;     // the pet repeats in a higher voice

    static std::string PreferenceKey(const std::string& name) { return "default" + name; }

    void PlayClip(std::string name);
    void PlayDefaultClipVoice(std::string name);
    void RecAudioStart(std::string animName);
    /// Ends the recording in progress and keeps it.
    void StopRecord();
    void RepeatOn();
    void RepeatOff();
    void CleanManager() { ResetRecorder(); }
    void CleanClip();
    /// Writes the kept capture and plays it for its name from now on; nothing without one.
    void SavedClip();
    void DefaultVoiceClipOn(std::string animName);
    /// Copies the capture into `repeatClip` and/or `savedClip`, never past its end.
    void RecClip();
    void PlayRepetClip();
    /// Loudness of what a source plays, in dB against an rms of 0.1.
    static float GetDBValue(const AudioSource& source);
    static float DecibelsOf(std::span<const float> samples);
    /// Loudness of any number of samples, in the same dB.
    static float RmsDecibels(std::span<const float> samples);

    /// Takes the machine's first capture device (none: the default, when one appears).
    void ChoiseDefaultMicrophone();
    /// Whether there is a microphone; keeps the chosen one while it is still there.
    void ChekMicrophoneDevices();
    /// Where a recording is read from: "file:///" + folder + "/" + name + ".wav".
    static std::string RecordingUrl(const std::string& folder, const std::string& name);
    /// The file path of such a location.
    static std::string PathOfUrl(const std::string& url);
    static constexpr const char* kFileScheme = "file:///";

    // Capture hooks the scene may call; the capture itself runs per frame.
    void StartVoiceListener() {}
    void AnalyzeRepeatClip() {}
    void AnalyzeRecordClip() {}

    bool recording() const { return recording_; }
    bool hasMicrophone() const { return hasMicrophone_; }
    bool microphoneOpen() const { return microphoneOpen_; }
    const std::map<std::string, ClipPtr>& recordings() const { return repeatedClips; }
    AudioSource& source() { return sourceAudio; }

    std::vector<SoundClip> defaultClips;
    std::map<std::string, ClipPtr> repeatedClips;
    bool repeatengOn = false;
    std::string animationName;
    ClipPtr repeatClip, savedClip;
    bool recordRepeatClip = false;
    bool recordSavedCleap = false;
    int timeSemple = 0;
    float volumeVoice = 1;
    std::string choisenMicrophone;  // device name; empty: the default
    int timeClip = 5;               // seconds of the longest capture
    int frequencyClip = 44100;      // Hz
    float chekRecordTime = 1;       // seconds
    float chekPlayClipTime = 0.2f;
    float pausePreviosPlay = 0.5f;
    Event<> endRecord;

protected:
    void OnStarted() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    void ResetRecorder();
    void LoadRecordings();
    bool OpenMicrophone();
    void CloseMicrophone();
    void Capture();
    void FinishRecord();
    void StartRepeat();
    void FinishRepeat();
    Routine EndTalk(float seconds);
    std::string Folder() const;

    AudioSource sourceAudio;
    std::unique_ptr<Microphone> ownMicrophone_;
    Microphone* microListener = nullptr;  // the open capture, a test's or ownMicrophone_
    bool hasMicrophone_ = false;
    bool microphoneOpen_ = false;
    bool recording_ = false;
    std::vector<float> captured_;  // mono, at frequencyClip
    // working copies of the timers, back to their settings on a reset
    float recordTimer_ = 1, playTimer_ = 0.2f, pauseTimer_ = 0.5f;
};

}  // namespace tartlet
