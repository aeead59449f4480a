/*
 * Turns clip names into loaded clips and runs the music fades on top of the voice player in the
 * shared core. A name goes through Clip, which consults the cache, to Load, which reads the file
 * and stores the outcome, good or bad. Mixer changes come back through a listener to ApplyMixer,
 * which hands the player fresh group volumes. Music is a list of voices with a level and a target:
 * PlayMusic and StopMusic set targets, Update moves the levels and drops voices that have faded
 * out.
 */
#include "engine/audio/Audio.h"

#include "engine/Log.h"
#include "engine/audio/AudioCore.h"
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <system_error>

namespace tartlet {
namespace {

constexpr std::string_view kSoundExtension = ".wav";
constexpr std::string_view kMusicGroup = "music";

/// A clip name is a relative path inside the sounds folder, without the extension.
bool IsClipName(std::string_view name) {
    // Refuses "/click", "ui\click" and "ui/../click"; "ui/a..b" passes, because ".." counts only
    // as a whole path part.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(name)) {
        if (part == "..") return false;
    }
    return true;
}

}  // namespace

int AudioCore::Group(std::string_view name, int fallback) const {
    if (name.empty()) return fallback;
    if (auto found = mixer.FindGroup(name)) return *found;
    Log::Warning("The audio mixer has no group \"{}\"", name);
    return fallback;
}

void AudioCore::ApplyMixer() {
    std::vector<float> volumes;
    for (int group = 0; group < mixer.GroupCount(); ++group) volumes.push_back(mixer.GroupVolume(group));
    player.SetGroupVolumes(std::move(volumes));
}

Audio::Audio(AudioOptions options) : options_(std::move(options)), core_(std::make_shared<AudioCore>(options_.silent)) {
    AudioCore* core = core_.get();
    // The core owns this listener, so it captures a plain pointer; a shared one would make the
    // core keep itself alive.
    core->mixer.OnChanged([core] { core->ApplyMixer(); });
    for (const auto& [parameter, group] : options_.parameters) core->mixer.Expose(parameter, group);
    // Comes after the exposed parameters, so that the first of them supplies group 0, the default
    // for one-shots. With the default options this finds "music" at index 1.
    musicGroup_ = core->mixer.AddGroup(kMusicGroup);
    musicOwner_ = core->nextOwner++;
    core->ApplyMixer();
}

Audio::~Audio() = default;

bool Audio::silent() const {
    return core_->player.silent();
}

AudioMixer& Audio::mixer() {
    return core_->mixer;
}

ClipPtr Audio::Clip(std::string_view name) {
    const std::string key(name);
    // A null entry is a hit too, which keeps a missing file from being read and logged again.
    if (auto it = clips_.find(key); it != clips_.end()) return it->second;
    return Load(key);
}

ClipPtr Audio::Load(const std::string& name) {
    ClipPtr clip;
    if (!IsClipName(name)) {
        Log::Warning("\"{}\" is not a sound name", name);
    } else {
        std::filesystem::path path = options_.soundsFolder / name;
        path += kSoundExtension;
        WavFile::Result result = WavFile::Read(path);
        if (result) {
            clip = std::move(result.clip);
            core_->player.Prepare(clip);
        } else {
            Log::Warning("No sound \"{}\": {}", name, result.error);
        }
    }
    clips_[name] = clip;
    return clip;
}

int Audio::Preload(std::span<const std::string> names) {
    return static_cast<int>(
        std::count_if(names.begin(), names.end(), [&](const std::string& name) { return Clip(name) != nullptr; }));
}

int Audio::PreloadAll() {
    std::error_code ec;
    std::vector<std::string> names;
    for (auto it = std::filesystem::recursive_directory_iterator(options_.soundsFolder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != kSoundExtension) continue;
        std::filesystem::path name = std::filesystem::relative(it->path(), options_.soundsFolder);
        names.push_back(name.replace_extension().generic_string());
    }
    if (ec) Log::Warning("Cannot list the sounds in {}: {}", options_.soundsFolder.string(), ec.message());
    std::sort(names.begin(), names.end());
    return Preload(names);
}

void Audio::PlayOneShot(const ClipPtr& clip, std::string_view group, float volume) {
    core_->player.Start({.clip = clip, .group = core_->Group(group, 0), .volume = std::max(volume, 0.0f)});
}

void Audio::PlayMusic(const ClipPtr& clip, float fadeSeconds) {
    if (!clip) {
        StopMusic(fadeSeconds);
        return;
    }
    // The same clip, fading out after a change of mind, comes back rather than starting over.
    auto same = std::find_if(music_.begin(), music_.end(), [&](const MusicVoice& music) { return music.clip == clip; });
    // Changes the entries but not the list, so the iterator found above stays valid.
    for (MusicVoice& music : music_) {
        if (music.clip != clip) FadeMusic(music, 0.0f, fadeSeconds);
    }
    if (same != music_.end()) {
        FadeMusic(*same, 1.0f, fadeSeconds);
    } else {
        const float level = fadeSeconds > 0.0f ? 0.0f : 1.0f;
        const auto voice = core_->player.Start(
            {.clip = clip, .group = musicGroup_, .volume = level, .loop = true, .owner = musicOwner_});
        music_.push_back({voice, clip, level, 1.0f, 0.0f});
        FadeMusic(music_.back(), 1.0f, fadeSeconds);
    }
    // A zero step moves no fade, but it sends the levels to the player and removes at once a voice
    // that a zero-length fade has put at 0.
    Update(0.0f);
}

void Audio::StopMusic(float fadeSeconds) {
    for (MusicVoice& music : music_) FadeMusic(music, 0.0f, fadeSeconds);
    Update(0.0f);
}

// The speed covers the whole range from 0 to 1 in the given time, so a partial fade ends sooner: 2
// seconds give a speed of 0.5, and a level of 0.4 reaches 0 after 0.8 seconds.
void Audio::FadeMusic(MusicVoice& music, float target, float seconds) {
    music.target = target;
    if (seconds > 0.0f) {
        music.speed = 1.0f / seconds;
    } else {
        music.level = target;
    }
}

ClipPtr Audio::music() const {
    for (const MusicVoice& music : music_) {
        if (music.target > 0.0f) return music.clip;
    }
    return nullptr;
}

void Audio::Update(float seconds) {
    // Fades hold while paused; the negated comparison also turns a NaN time into 0.
    const float step = paused() || !(seconds > 0.0f) ? 0.0f : seconds;
    VoicePlayer& player = core_->player;
    std::erase_if(music_, [&](MusicVoice& music) {
        const float change = music.speed * step;
        music.level = music.target > music.level ? std::min(music.level + change, music.target)
                                                 : std::max(music.level - change, music.target);
        player.SetVolume(music.voice, music.level);
        // A voice just fading in also has level 0, so the target must be 0 too before it is
        // dropped.
        if (music.target > 0.0f || music.level > 0.0f) return false;
        player.Stop(music.voice);
        return true;
    });
    player.Update(seconds);
}

void Audio::Pause(bool paused) {
    core_->player.Pause(paused);
}

bool Audio::paused() const {
    return core_->player.paused();
}

int Audio::voiceCount() const {
    return core_->player.VoiceCount();
}

}  // namespace tartlet
