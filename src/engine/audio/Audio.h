#pragma once
// The sound service, one per app. It opens the audio device, or runs silent when there is none
// or when told to (tests, the bot): then every call still does its bookkeeping (what plays, for
// how long, at what volume) and nothing sounds.
//
// Clips are loaded by name from the sounds folder: "ui/click" is <folder>/ui/click.wav. The app
// preloads them, so that nothing is read or decoded during play; a name that is not there is
// logged once and gives none. Sounds play as one-shots into a mixer group, on AudioSources that
// components own, or as music: one loop at a time that cross-fades into the next.
//
// The app calls Update once a frame with real (unscaled) time, and Pause when it is minimised.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tartlet {

struct AudioCore;

struct AudioOptions {
    std::filesystem::path soundsFolder;
    /// No device at all, whether or not one exists.
    bool silent = false;
    /// The mixer's exposed parameters and the group each one sets. Sources play into the first
    /// group unless told otherwise; music plays into "music".
    std::vector<std::pair<std::string, std::string>> parameters{
        {"sfx", "sfx"}, {"music", "music"}, {"ossikVoice", "voice"}};
};

class Audio {
public:
    static constexpr float kMusicFadeSeconds = 1.0f;

    explicit Audio(AudioOptions options);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    bool silent() const;
    AudioMixer& mixer();

    /// The clip of that name, loaded now if no preload brought it; none (logged once) when missing.
    ClipPtr Clip(std::string_view name);
    /// Loads the named clips; returns how many are there.
    int Preload(std::span<const std::string> names);
    /// Loads every .wav under the sounds folder; returns how many.
    int PreloadAll();

    /// Plays a clip once into a group (the first group when the name is empty).
    void PlayOneShot(const ClipPtr& clip, std::string_view group = {}, float volume = 1.0f);
    AudioSource CreateSource() { return AudioSource(*this); }

    /// Loops a clip as the music, cross-fading from what played before; the same clip again
    /// changes nothing. None stops the music.
    void PlayMusic(const ClipPtr& clip, float fadeSeconds = kMusicFadeSeconds);
    void StopMusic(float fadeSeconds = kMusicFadeSeconds);
    /// The music playing or fading in, or none.
    ClipPtr music() const;

    void Update(float seconds);
    void Pause(bool paused);
    bool paused() const;
    /// Voices sounding or waiting to start, heard or not: for tests and overviews.
    int voiceCount() const;

private:
    friend class AudioSource;

    struct MusicVoice {
        std::uint64_t voice;
        ClipPtr clip;
        float level;   // 0 to 1 along the fade
        float target;  // 1 fading in or playing, 0 fading out
        float speed;   // level a second
    };
    ClipPtr Load(const std::string& name);
    void FadeMusic(MusicVoice& music, float target, float seconds);

    AudioOptions options_;
    std::shared_ptr<AudioCore> core_;
    std::unordered_map<std::string, ClipPtr> clips_;  // none for names found missing
    std::vector<MusicVoice> music_;
    std::uint64_t musicOwner_ = 0;
    int musicGroup_ = 0;
};

}  // namespace tartlet
